/*
 * Finds the pictures a world shows that still have no pixels and paints them on a few worker
 * threads. pictures_in_view builds the list, largest first; the PaintAhead workers then take
 * entries through one shared atomic index and call texture_pixels, which stores each result for
 * later callers. The list does not change after construction, so only the index needs to be
 * atomic.
 */
#include "assets/paint_ahead.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "assets/procedural.h"
#include "engine/render_settings.h"
#include "engine/renderable.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/world.h"

namespace manja::assets {

std::vector<engine::TexturePtr> pictures_in_view(
    const engine::World& world, const std::vector<engine::TexturePtr>& also,
    const std::function<bool(const engine::Texture&)>& held) {
  std::vector<engine::TexturePtr> out;
  std::set<const engine::Texture*> seen;
  auto add = [&](const engine::TexturePtr& t) {
    if (t && seen.insert(t.get()).second && !is_painted(*t) && !(held && held(*t)))
      out.push_back(t);
  };
  for (auto* i : world.find_objects_of_type<engine::Image>()) add(i->sprite);
  for (auto* i : world.find_objects_of_type<engine::RawImage>()) add(i->texture);
  for (auto* s : world.find_objects_of_type<engine::SpriteRenderer>()) add(s->sprite);
  for (auto* r : world.find_objects_of_type<engine::Renderable>())
    for (auto& m : r->materials())
      if (m) add(m->main_texture());
  if (auto& sky = engine::render_settings().skybox) add(sky->main_texture());
  for (const auto& t : also) add(t);
  // The biggest first, so no worker is left with a large one at the end.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return a->width * a->height > b->width * b->height;
  });
  return out;
}

PaintAhead::PaintAhead(std::vector<engine::TexturePtr> pictures, unsigned threads)
    : pictures_(std::move(pictures)) {
  // hardware_concurrency may return 0 when the count is unknown; the clamp still gives one worker
  // then, while 8 or 16 hardware threads give 4.
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
  // An empty list starts no threads.
  threads = static_cast<unsigned>(std::min<size_t>(threads, pictures_.size()));
  auto work = [this] {
    // fetch_add hands out each index once, so no two workers take the same entry.
    for (size_t k; (k = next_.fetch_add(1)) < pictures_.size();) texture_pixels(*pictures_[k]);
  };
  try {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back(work);
  } catch (const std::system_error&) {
    // No threads to be had (a browser without them): what no worker takes is painted here.
    if (workers_.empty()) work();
  }
}

PaintAhead::~PaintAhead() {
  wait();
}

void PaintAhead::wait() {
  for (auto& w : workers_)
    if (w.joinable()) w.join();
  // With the list emptied, a second call, such as the destructor's after an explicit wait, does
  // nothing.
  workers_.clear();
}

}  // namespace manja::assets
