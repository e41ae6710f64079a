#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/physics.h"

namespace manja::engine {

namespace {
Engine* g_engine = nullptr;
}

Engine* current_engine() {
  return g_engine;
}

Engine& engine() {
  if (!g_engine) {
    std::fputs("ENGINE: engine() called with no live engine\n", stderr);
    std::abort();
  }
  return *g_engine;
}

platform::Platform& platform() {
  return engine().platform();
}

Engine::Engine(platform::Platform& platform, uint64_t seed) : platform_(platform) {
  previous_ = g_engine;
  g_engine = this;
  random_.seed(seed);
  world_ = std::make_unique<World>();
}

Engine::~Engine() {
  // Scripts still reach time(), scenes() and the rest from their OnDestroy.
  world_.reset();
  if (g_engine == this) g_engine = previous_;
}

void Engine::start(std::string_view first_scene) {
  scenes_.load_scene(first_scene);
  scenes_.process_pending(*world_);
}

void Engine::step(float real_dt) {
  if (!std::isfinite(real_dt) || real_dt < 0) real_dt = 0;
  float scale = std::isfinite(time_.time_scale) ? std::max(0.0f, time_.time_scale) : 0.0f;
  time_.unscaled_delta_time = real_dt;
  time_.delta_time = real_dt * scale;
  time_.time += time_.delta_time;
  time_.unscaled_time += real_dt;
  ++time_.frame_count;

  scenes_.process_pending(*world_);
  input_.begin_frame();
  world_->start_new_scripts();
  physics::step(*world_, time_.delta_time);
  world_->update_scripts();
  world_->routines().tick_timed();
  if (renderer_) renderer_->render(*world_);
  world_->routines().tick_end_of_frame();
  world_->tick_delayed_destroy(time_.time);
  world_->flush_destroyed();
}

void Engine::set_focus(bool focused) {
  world_->broadcast_focus(focused);
}
void Engine::set_paused(bool paused) {
  world_->broadcast_pause(paused);
}

}  // namespace manja::engine
