#pragma once
// A real game run on in-memory prefs, driven through the console as a script would.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/console_game.h"
#include "engine/script.h"
#include "engine/world.h"

namespace manja::app::console::testing {

// Runs actions in given frames of its Update (1 = the first frame after it woke).
class Timeline : public engine::Script {
  MANJA_SCRIPT(Timeline)
 public:
  std::vector<std::pair<int, std::function<void()>>> at;
  int frame = 0;
  void Update() override {
    ++frame;
    for (auto& [when, what] : at)
      if (when == frame) what();
  }
};

// A line and its whole answer.
struct Exchange {
  std::string line;
  std::string answer;
};

class ConsoleTest : public test_support::ConsoleGame<> {
 protected:
  explicit ConsoleTest(std::unique_ptr<platform::PrefBackend> backend =
                           std::make_unique<platform::MemoryPrefBackend>())
      : ConsoleGame(7, bare_scenes, std::move(backend)) {}

  // The console is tested on empty scenes, whatever the game's scenes hold.
  static void bare_scenes(engine::SceneManager& scenes) {
    for (const char* name : {"ZP_Home", "ZP_Loading"}) scenes.register_scene(name, [](auto&) {});
  }
  // Runs the lines in order, each expecting its answer.
  void expect_answers(std::initializer_list<Exchange> script) {
    for (const auto& [line, answer] : script) EXPECT_EQ(run(line), answer) << "line: " << line;
  }
  engine::World& world() { return host_.engine().world(); }
  uint64_t frame_count() { return host_.engine().time().frame_count; }
  Timeline& timeline() {
    if (!timeline_) timeline_ = world().create("Timeline")->add_component<Timeline>();
    return *timeline_;
  }
  engine::GameObject* add(const char* name, engine::Vec3 pos = {0, 0, 0},
                          engine::GameObject* parent = nullptr) {
    auto* o = world().create(name, parent ? parent->transform() : nullptr);
    o->transform()->set_position(pos);
    return o;
  }

  Timeline* timeline_ = nullptr;
};

}  // namespace manja::app::console::testing
