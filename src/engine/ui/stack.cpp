#include "engine/ui/stack.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace manja::engine {
namespace {

float finite_or_zero(float v) {
  return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}

}  // namespace

std::vector<Rect> stack_rects(const StackRules& rules, Rect box,
                              std::span<const StackEntry> items) {
  std::vector<Rect> out;
  if (items.empty()) return out;
  const bool row = rules.axis == StackAxis::Row;
  const float pad = finite_or_zero(rules.padding);
  const float gap = finite_or_zero(rules.gap);
  const Vec2 inner_min = box.min + Vec2{pad, pad};
  const Vec2 inner_size = glm::max(Vec2{0, 0}, box.size() - Vec2{2 * pad, 2 * pad});
  const float room = row ? inner_size.x : inner_size.y;
  const float cross_room = row ? inner_size.y : inner_size.x;

  float fixed = 0, shares = 0;
  for (const StackEntry& e : items) {
    if (finite_or_zero(e.grow) > 0)
      shares += finite_or_zero(e.grow);
    else
      fixed += finite_or_zero(row ? e.size.x : e.size.y);
  }
  const float gaps = gap * static_cast<float>(items.size() - 1);
  const float spare = room - gaps - fixed;
  // Fixed items shrink alike when they do not fit; gaps shrink last of all.
  const float squeeze = spare < 0 && fixed > 0 ? std::max(0.0f, room - gaps) / fixed : 1.0f;
  const float shared = shares > 0 ? std::max(0.0f, spare) : 0.0f;
  const float gap_used =
      room < gaps ? room / static_cast<float>(items.size() - 1) : gap;  // n > 1 when gaps > 0

  std::vector<float> lengths;
  float run = 0;
  for (const StackEntry& e : items) {
    const float g = finite_or_zero(e.grow);
    const float len =
        g > 0 ? shared * g / shares : finite_or_zero(row ? e.size.x : e.size.y) * squeeze;
    lengths.push_back(len);
    run += len;
  }
  run += gap_used * static_cast<float>(items.size() - 1);
  const float slack = std::max(0.0f, room - run);
  float at = rules.along == StackAlign::End      ? slack
             : rules.along == StackAlign::Centre ? slack / 2
                                                 : 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const float own_cross = finite_or_zero(row ? items[i].size.y : items[i].size.x);
    const float cross =
        rules.across == StackAlign::Stretch ? cross_room : std::min(own_cross, cross_room);
    // Across, Start is the top of a row and the left of a column.
    const float from_start = rules.across == StackAlign::End      ? cross_room - cross
                             : rules.across == StackAlign::Centre ? (cross_room - cross) / 2
                                                                  : 0;
    Rect r;
    if (row) {
      const float top = inner_min.y + cross_room - from_start;
      r.min = {inner_min.x + at, top - cross};
      r.max = {inner_min.x + at + lengths[i], top};
    } else {
      // Columns read top to bottom; canvas y grows upwards.
      const float top = inner_min.y + room - at;
      r.min = {inner_min.x + from_start, top - lengths[i]};
      r.max = {inner_min.x + from_start + cross, top};
    }
    out.push_back(r);
    at += lengths[i] + gap_used;
  }
  return out;
}

std::vector<Stacked> stacked_children(const Transform& stack_object, const Stack& stack, Rect box,
                                      bool portrait_layout) {
  std::vector<Stacked> out;
  std::vector<StackEntry> entries;
  for (const Transform* c : stack_object.children()) {
    const GameObject* item = c->game_object();
    if (!item->active_in_hierarchy() || item->is_destroying()) continue;
    const auto* irt = item->get_component<RectTransform>();
    if (!irt) continue;
    const auto* share = item->get_component<StackItem>();
    out.push_back({c, {}});
    entries.push_back({irt->rect_in(box, portrait_layout).size(), share ? share->grow : 0});
  }
  const std::vector<Rect> rects = stack_rects(stack.active(portrait_layout), box, entries);
  for (size_t i = 0; i < out.size(); ++i) out[i].rect = rects[i];
  return out;
}

Rect placed_rect(const GameObject& obj, const Rect& parent, bool portrait_layout) {
  const auto* own = obj.get_component<RectTransform>();
  const Rect alone = own ? own->rect_in(parent, portrait_layout) : parent;
  const Transform* up = obj.transform()->parent();
  const auto* stack = up ? up->game_object()->get_component<Stack>() : nullptr;
  if (!own || !stack || !stack->enabled()) return alone;
  for (const Stacked& s : stacked_children(*up, *stack, parent, portrait_layout))
    if (s.item == obj.transform()) return s.rect;
  return alone;  // hidden: it takes no room
}

}  // namespace manja::engine
