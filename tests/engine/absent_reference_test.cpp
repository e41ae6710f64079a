// A call through a field its scene never wired, or whose object is gone, ends the run with a
// message naming the script, its object, the field and the scene; a call through any other
// absent reference names what it was for. Either beats a crash without a word.
#include <gtest/gtest.h>

#include "engine/world.h"
#include "engine_test_support.h"

namespace manja::engine::testing {
namespace {

class Scoreboard : public Script {
  MANJA_SCRIPT(Scoreboard)
 public:
  Ref<GameObject> Score_Panel;
  int shown = 0;
  void Update() override {
    MANJA_WIRED(Score_Panel)->set_active(true);
    ++shown;
  }
};

class AbsentReferenceDeathTest : public EngineTest {
 protected:
  AbsentReferenceDeathTest() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The scene wires the field only when asked to.
    engine.scenes().register_scene("ZP_Board", [this](World& world) {
      auto* board = world.create("Board")->add_component<Scoreboard>();
      if (wire) board->Score_Panel = world.create("Score_Panel");
    });
  }
  bool wire = false;
};

// Never wired, or wired to an object destroyed since.
class AbsentFieldDeathTest : public AbsentReferenceDeathTest,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(AbsentFieldDeathTest, NamesTheScriptItsObjectTheFieldAndTheScene) {
  wire = GetParam();
  engine.start("ZP_Board");
  if (wire) w().destroy(w().find("Score_Panel"));
  EXPECT_DEATH(frames(2),
               "SCENE: Scoreboard on \"Board\" calls through its field Score_Panel, which scene "
               "ZP_Board did not wire");
}

INSTANTIATE_TEST_SUITE_P(NeverWiredOrGone, AbsentFieldDeathTest, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Gone" : "NeverWired"; });

TEST_F(AbsentReferenceDeathTest, AWiredFieldIsCalledThrough) {
  wire = true;
  engine.start("ZP_Board");
  frames(2);
  EXPECT_EQ(w().find_objects_of_type<Scoreboard>().at(0)->shown, 2);
}

TEST_F(AbsentReferenceDeathTest, AnyAbsentReferenceNamesItsType) {
  Ref<Transform> never;
  EXPECT_DEATH(never->position(),
               "ENGINE: a call through a reference to manja::engine::Transform, "
               "which is absent");
  GameObject* gone = w().create("Gone");
  Ref<GameObject> ref = gone;
  w().destroy(gone);
  frames(1);
  EXPECT_DEATH(ref->set_active(true),
               "ENGINE: a call through a reference to manja::engine::GameObject, which is absent");
}

}  // namespace
}  // namespace manja::engine::testing
