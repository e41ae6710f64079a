#pragma once
// The frame loop. One frame, in order:
//   pending scene load -> input (the back key closes the topmost dialog first) -> Start for new
//   scripts -> physics step and trigger callbacks -> Update -> timed routines due -> render ->
//   end-of-frame routines -> deferred destruction.
// Engine owns the world, scene manager, time, random and input; while it exists the free
// accessors (world(), scenes(), time(), random(), input(), platform()) reach its parts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_input.h"
#include "engine/world.h"
#include "platform/services.h"

namespace manja::engine {

// Draws the world once per frame (null in headless runs).
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render(World& world) = 0;
};

class Engine {
 public:
  Engine(platform::Platform& platform, uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;

  // Builds and wakes the first scene; no frame has run yet.
  void start(std::string_view first_scene);
  // Runs one frame of real_dt seconds.
  void step(float real_dt);
  void set_renderer(Renderer* r) { renderer_ = r; }

  // Device state forwarded to every live script.
  void set_focus(bool focused);
  void set_paused(bool paused);

  World& world() { return *world_; }
  SceneManager& scenes() { return scenes_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  UiInput& ui_input() { return ui_input_; }
  Screen& screen() { return screen_; }
  // Real seconds since the active scene started (its fade-in is drawn over those).
  double scene_age() const { return time_.unscaled_time - scene_started_; }
  platform::Platform& platform() { return platform_; }

 private:
  platform::Platform& platform_;
  std::unique_ptr<World> world_;
  SceneManager scenes_;
  Time time_;
  Random random_;
  Input input_;
  UiInput ui_input_;
  Screen screen_;
  uint64_t scene_seen_ = 0;
  double scene_started_ = 0;
  Renderer* renderer_ = nullptr;
  Engine* previous_ = nullptr;
};

Engine& engine();
// The live engine, or null: lets the free accessors fall back when no engine runs.
Engine* current_engine();
platform::Platform& platform();
UiInput& ui_input();

}  // namespace manja::engine
