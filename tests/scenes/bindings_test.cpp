// Every listener the three scenes bind names an operation its target has: the binding is
// checked where it is made, so building a scene is the test, and the counts show the scene's
// controls really were bound.
#include <gtest/gtest.h>

#include <string>

#include "../support/console_game.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/world.h"

namespace manja {
namespace {

class SceneBindings : public test_support::ConsoleGame<::testing::TestWithParam<const char*>> {
 protected:
  SceneBindings() : ConsoleGame(7) {}
};

TEST_P(SceneBindings, EveryControlIsBoundToAnOperationItsTargetHas) {
  const std::string scene = GetParam();
  ok("frames 2");
  ok("load " + scene);
  ok("frames 2");
  ASSERT_EQ(ok("scene").at(0), scene);
  size_t bound = 0;
  auto& world = host_.engine().world();
  for (auto* b : world.find_objects_of_type<engine::Button>(true))
    bound += b->on_click.size() + b->on_press.size() + b->on_release.size();
  for (auto* s : world.find_objects_of_type<engine::Slider>(true))
    bound += s->on_value_changed.size();
  EXPECT_GT(bound, 5u) << scene << " built with almost no bound controls";
}

INSTANTIATE_TEST_SUITE_P(AllScenes, SceneBindings,
                         ::testing::Values("ZP_Home", "ZP_Loading", "ZP_Kite_Fly"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
}  // namespace manja
