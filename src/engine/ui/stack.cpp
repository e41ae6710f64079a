/*
 * Turns the items of a row or column into rectangles, and works out the rectangle an object takes
 * when it is a stack, sits in one, or both. The arithmetic runs on plain sizes: items are cut into
 * lines, then each line shares out its length and aligns its items. The object side walks the
 * children, measures each one, and feeds those sizes to the arithmetic. Measuring is recursive,
 * because a child may itself be a stack whose height depends on its own children. Nothing is
 * cached, so each call measures again from the current tree.
 */
#include "engine/ui/stack.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace manja::engine {
namespace {

// NaN, infinities and negative numbers all become 0, so one bad size, gap or share cannot spread
// through the sums and divisions that place the other items.
float finite_or_zero(float v) {
  return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}

}  // namespace

namespace {

float along_of(const StackRules& rules, Vec2 size) {
  return finite_or_zero(rules.axis == StackAxis::Row ? size.x : size.y);
}

// Where each line of a wrapping stack starts: as many items as fit along `room`, at least one.
std::vector<size_t> line_starts(const StackRules& rules, float room,
                                std::span<const StackEntry> items) {
  // The list is never empty: even with no items it holds 0, so callers can take the first line's
  // start without a check.
  std::vector<size_t> starts{0};
  if (!rules.wrap) return starts;
  const float gap = finite_or_zero(rules.gap);
  float run = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const float len = along_of(rules, items[i].size);
    // The first test keeps an item longer than the room on a line of its own instead of leaving an
    // empty line before it. With room 100, gap 10 and three items of 40, the second ends at 90 and
    // stays, the third would end at 140, so the starts are 0 and 2.
    if (i > starts.back() && run + gap + len > room) {
      starts.push_back(i);
      run = len;
    } else {
      run += (i > starts.back() ? gap : 0) + len;
    }
  }
  return starts;
}

std::vector<Rect> one_line(const StackRules& rules, Rect box, std::span<const StackEntry> items);

}  // namespace

std::vector<Rect> stack_rects(const StackRules& rules, Rect box,
                              std::span<const StackEntry> items) {
  const bool row = rules.axis == StackAxis::Row;
  const float pad = finite_or_zero(rules.padding);
  const Vec2 inner_size = glm::max(Vec2{0, 0}, box.size() - Vec2{2 * pad, 2 * pad});
  const std::vector<size_t> starts = line_starts(rules, row ? inner_size.x : inner_size.y, items);
  if (starts.size() < 2) return one_line(rules, box, items);
  // Lines, each as thick as its thickest item, from the top (rows) or the left (columns).
  StackRules line = rules;
  line.wrap = false;
  // The band handed to each line already lies inside the padding, which would otherwise be taken
  // off twice.
  line.padding = 0;
  const float gap = finite_or_zero(rules.gap);
  std::vector<Rect> out;
  float at = 0;
  for (size_t l = 0; l < starts.size(); ++l) {
    const size_t from = starts[l], to = l + 1 < starts.size() ? starts[l + 1] : items.size();
    float thick = 0;
    for (size_t i = from; i < to; ++i)
      thick = std::max(thick, finite_or_zero(row ? items[i].size.y : items[i].size.x));
    Rect band;
    if (row) {
      const float top = box.max.y - pad - at;
      band = {{box.min.x + pad, top - thick}, {box.max.x - pad, top}};
    } else {
      const float left = box.min.x + pad + at;
      band = {{left, box.min.y + pad}, {left + thick, box.max.y - pad}};
    }
    // Each line gives one rectangle per item in item order, so the result matches the items index
    // for index; stacked_children pairs them that way.
    for (const Rect& r : one_line(line, band, items.subspan(from, to - from))) out.push_back(r);
    at += thick + gap;
  }
  return out;
}

namespace {

std::vector<Rect> one_line(const StackRules& rules, Rect box, std::span<const StackEntry> items) {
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
  // With room 300, two gaps of 20, fixed items of 100 and 60 and one growing item, spare is 100
  // and goes to the growing item. With room 200, one gap of 20 and 300 of fixed items, spare is
  // negative, so each fixed item is scaled by 180 / 300 = 0.6 and growing items get nothing.
  const float spare = room - gaps - fixed;
  // Fixed items shrink alike when they do not fit; gaps shrink last of all.
  const float squeeze = spare < 0 && fixed > 0 ? std::max(0.0f, room - gaps) / fixed : 1.0f;
  const float shared = shares > 0 ? std::max(0.0f, spare) : 0.0f;
  // Once the gaps alone overflow, the items are already down to zero length and the gaps split the
  // room: four items with gap 20 in a room of 30 stand 10 apart.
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
  // Growing items use up the spare room, so slack, and with it the alignment along the axis,
  // matters only when every item is fixed. Stretch along the axis places the run as Start does.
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

}  // namespace

namespace {

// The shown items of a stack and their own rectangles in `box`.
template <typename F>
void for_each_item(const Transform& stack_object, Rect box, bool portrait_layout, F&& f) {
  for (const Transform* c : stack_object.children()) {
    const GameObject* item = c->game_object();
    if (item->is_destroying()) continue;
    if (!item->active_in_hierarchy()) {
      const auto* keep = item->get_component<StackItem>();
      if (!keep || !keep->holds_room) continue;
    }
    const auto* irt = item->get_component<RectTransform>();
    if (!irt) continue;
    // For a nested stack that fits its height, own_rect comes back here through content_height, so
    // inner stacks are measured before the outer one.
    f(c, *item, own_rect(*item, *irt, box, portrait_layout));
  }
}

// Entries are made without their grow shares, so a growing item counts with its own size here.
// Line breaks come from the same line_starts that stack_rects uses, which keeps the height in step
// with the lines placed.
float content_height(const Transform& stack_object, const Stack& stack, Rect box,
                     bool portrait_layout) {
  const StackRules rules = stack.active(portrait_layout);
  std::vector<StackEntry> entries;
  for_each_item(
      stack_object, box, portrait_layout,
      [&](const Transform*, const GameObject&, Rect r) { entries.push_back({r.size()}); });
  const float pad = finite_or_zero(rules.padding);
  const float gap = finite_or_zero(rules.gap);
  float run = 0;
  if (rules.axis == StackAxis::Column) {
    for (size_t i = 0; i < entries.size(); ++i)
      run += (i ? gap : 0) + finite_or_zero(entries[i].size.y);
  } else {
    // A row's lines, one under another when it wraps.
    const std::vector<size_t> starts =
        line_starts(rules, std::max(0.0f, box.size().x - 2 * pad), entries);
    for (size_t l = 0; l < starts.size(); ++l) {
      const size_t to = l + 1 < starts.size() ? starts[l + 1] : entries.size();
      float thick = 0;
      for (size_t i = starts[l]; i < to; ++i)
        thick = std::max(thick, finite_or_zero(entries[i].size.y));
      run += (l ? gap : 0) + thick;
    }
  }
  return run + 2 * pad;
}

}  // namespace

Rect own_rect(const GameObject& obj, const RectTransform& rt, const Rect& parent,
              bool portrait_layout) {
  Rect r = rt.rect_in(parent, portrait_layout);
  const auto* stack = obj.get_component<Stack>();
  if (!stack || !stack->enabled() || !stack->fit_height) return r;
  const float h = content_height(*obj.transform(), *stack, r, portrait_layout);
  // The pivot's height stays put while the rest moves. A rectangle from 100 to 150 with pivot 1
  // and content 80 high becomes 70 to 150, growing downwards; with pivot 0 it would become 100 to
  // 180.
  const float pivot_y = r.min.y + r.size().y * rt.active(portrait_layout).pivot.y;
  r.min.y = pivot_y - h * rt.active(portrait_layout).pivot.y;
  r.max.y = r.min.y + h;
  return r;
}

std::vector<Stacked> stacked_children(const Transform& stack_object, const Stack& stack, Rect box,
                                      bool portrait_layout) {
  std::vector<Stacked> out;
  std::vector<StackEntry> entries;
  for_each_item(stack_object, box, portrait_layout,
                [&](const Transform* c, const GameObject& item, Rect r) {
                  const auto* share = item.get_component<StackItem>();
                  // Both lists grow together, so an index means the same child in each; the
                  // rectangle is filled in once all sizes are known.
                  out.push_back({c, {}});
                  entries.push_back({r.size(), share ? share->grow : 0});
                });
  const std::vector<Rect> rects = stack_rects(stack.active(portrait_layout), box, entries);
  for (size_t i = 0; i < out.size(); ++i) out[i].rect = rects[i];
  return out;
}

Rect placed_rect(const GameObject& obj, const Rect& parent, bool portrait_layout) {
  const auto* own = obj.get_component<RectTransform>();
  const Rect alone = own ? own_rect(obj, *own, parent, portrait_layout) : parent;
  const Transform* up = obj.transform()->parent();
  const auto* stack = up ? up->game_object()->get_component<Stack>() : nullptr;
  if (!own || !stack || !stack->enabled()) return alone;
  // One item's slot depends on all its siblings, so the whole stack is laid out to find it. To
  // place every child, call stacked_children once instead.
  for (const Stacked& s : stacked_children(*up, *stack, parent, portrait_layout))
    if (s.item == obj.transform()) return s.rect;
  return alone;  // hidden: it takes no room
}

}  // namespace manja::engine
