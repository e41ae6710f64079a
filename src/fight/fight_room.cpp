#include "fight/fight_room.h"

#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/view_room.h"
#include "engine/world.h"

namespace manja::fight {

engine::Rect FightRoom::inset(float by) const {
  const engine::Vec2 half = area.size() * 0.5f;
  const engine::Vec2 k{std::min(by, half.x), std::min(by, half.y)};
  return {area.min + k, area.max - k};
}

namespace {
constexpr uint64_t kFramesPerLayout = 6;

// Bit for bit, so that the free rectangle kept is the one a new search would find.
bool same_rects(const std::vector<engine::Rect>& a, const std::vector<engine::Rect>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(engine::Rect)) == 0);
}
}  // namespace

const FightRoom::Overlay* FightRoom::overlay(engine::Handle object) const {
  for (const auto& o : overlays)
    if (o.object == object) return &o;
  return nullptr;
}

const FightRoom& fight_room() {
  // Laying the interface out costs more than the rest of a frame: it is done again when
  // something was shown, hidden or moved in the hierarchy, when the window changes, and a few
  // times a second for what animates (a pulsing button).
  static FightRoom room;
  static const engine::World* world_seen = nullptr;
  static uint64_t frame_seen = 0, epoch_seen = 0;
  static engine::Screen screen_seen;
  static bool area_known = false;
  auto& world = engine::world();
  const auto& screen = engine::screen();
  const uint64_t frame = engine::time().frame_count;
  if (&world == world_seen && engine::hierarchy::epoch == epoch_seen &&
      frame - frame_seen < kFramesPerLayout && frame >= frame_seen &&
      screen.width == screen_seen.width && screen.height == screen_seen.height &&
      screen.reserved == screen_seen.reserved && screen.safe_area == screen_seen.safe_area)
    return room;
  world_seen = &world, frame_seen = frame, screen_seen = screen;
  epoch_seen = engine::hierarchy::epoch;
  const auto ui = engine::lay_out(world, screen, 1e9, engine::Elements::Placed);
  const int width = std::max(1, screen.width), height = std::max(1, screen.height);
  auto covers = engine::covering_rects(ui);
  // The controls mostly stay put from one layout to the next: the free rectangle is searched
  // for again only when a covering rectangle or the window changed.
  const bool same_area =
      area_known && width == room.width && height == room.height && same_rects(covers, room.covers);
  room.width = width, room.height = height;
  room.covers = std::move(covers);
  room.overlays.clear();
  room.controls.clear();
  room.labels.clear();
  for (const auto& e : ui.elements) {
    if (auto* o = engine::object_cast<engine::GameObject>(engine::handles::resolve(e.object));
        o && o->get_component<engine::ViewOverlay>())
      room.overlays.push_back({e.object, e.rect, o->transform()->local_position()});
    else if (e.rect.size().x <= 0 || e.rect.size().y <= 0)
      continue;
    else if (e.object == e.control)
      room.controls.push_back(e.rect);
    else if (e.kind == "label" && !e.control)
      room.labels.push_back(e.rect);
  }
  if (same_area) return room;
  const engine::Rect window{{0, 0},
                            {static_cast<float>(room.width), static_cast<float>(room.height)}};
  room.area = engine::largest_free_rect(window, room.covers);
  if (room.area.size().x <= 0 || room.area.size().y <= 0) room.area = window;
  area_known = true;
  return room;
}

}  // namespace manja::fight
