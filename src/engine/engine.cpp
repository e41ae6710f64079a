/*
 * Runs the frame loop and keeps one global pointer to the newest engine, through which the free
 * accessors find its parts. Constructing an engine puts it in front of the previous one and
 * destroying it puts that one back, so nested engines must be destroyed in reverse order. A step
 * advances time first, so that scene loading, physics and scripts see the new frame's values.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/ui/ui_frame.h"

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

UiInput& ui_input() {
  return engine().ui_input();
}

Screen& screen() {
  static Screen fallback;
  return g_engine ? g_engine->screen() : fallback;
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
  // A NaN, infinite or negative delta counts as zero, so time never runs backwards. With real_dt
  // 0.02 and time_scale 0.5, delta_time is 0.01 while unscaled_delta_time stays 0.02.
  if (!std::isfinite(real_dt) || real_dt < 0) real_dt = 0;
  float scale = std::isfinite(time_.time_scale) ? std::max(0.0f, time_.time_scale) : 0.0f;
  time_.unscaled_delta_time = real_dt;
  time_.delta_time = real_dt * scale;
  time_.time += time_.delta_time;
  time_.unscaled_time += real_dt;
  ++time_.frame_count;

  scenes_.process_pending(*world_);
  // Compared after unscaled_time has advanced, so scene_age() is 0 throughout the frame that first
  // sees a new activation count.
  if (scenes_.activations() != scene_seen_) {
    scene_seen_ = scenes_.activations();
    scene_started_ = time_.unscaled_time;
  }
  input_.begin_frame();
  dispatch_back(*world_);
  // Scripts that frame the view read the camera's shape: keep it the window's.
  if (auto* cam = Camera::main(*world_))
    cam->aspect = static_cast<float>(std::max(1, screen_.width)) / std::max(1, screen_.height);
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
