#pragma once
// Paints the pictures a world is about to show on worker threads, so the first frame finds
// them made. Start it as soon as the first scene is built and before the slow work of opening
// the window; the main thread asks for the pictures as usual (texture_pixels) once it is done.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/texture.h"

namespace manja::engine {
class World;
}

namespace manja::assets {

// The procedural pictures not painted yet that active objects of `world` show (images,
// sprites, materials, the sky), with `also`, each once; those `held` says are kept
// elsewhere already (uploaded) are left out.
std::vector<engine::TexturePtr> pictures_in_view(
    const engine::World& world, const std::vector<engine::TexturePtr>& also = {},
    const std::function<bool(const engine::Texture&)>& held = {});

class PaintAhead {
 public:
  // Starts painting `pictures` on up to `threads` workers (0: a few, by the machine).
  explicit PaintAhead(std::vector<engine::TexturePtr> pictures, unsigned threads = 0);
  ~PaintAhead();  // waits for the workers
  PaintAhead(const PaintAhead&) = delete;
  PaintAhead& operator=(const PaintAhead&) = delete;

  // Blocks until every picture is painted.
  void wait();

 private:
  std::vector<engine::TexturePtr> pictures_;
  std::atomic<size_t> next_{0};       // the next picture a worker takes
  std::vector<std::thread> workers_;  // joined before the rest goes
};

}  // namespace manja::assets
