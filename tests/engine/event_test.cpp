/*
 * Exercises Event by binding listeners, invoking, and comparing what reached them. Target's
 * operations write a word into its got list, with the converted argument where there is one, so
 * one comparison covers order, number of calls and parsing. Script listeners are bound by
 * operation name and argument text, plain functions directly. EventTest gives the tests a Target
 * on a live object, which the destruction test then takes away.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "engine_test_support.h"

namespace manja::engine::testing {
namespace {

class Target : public Script {
  MANJA_SCRIPT(Target)
 public:
  std::vector<std::string> got;
  void BT_Pause() { got.push_back("pause"); }
  void Select(int n) { got.push_back("select" + std::to_string(n)); }
  void Volume(float v) { got.push_back("volume" + std::to_string(static_cast<int>(v * 100))); }
  // A name binds by exact match with these strings, so 'BT_pause' finds nothing although BT_Pause
  // is there.
  const OpTable& ops() const override {
    static const OpTable t = OpTable()
                                 .add("BT_Pause", &Target::BT_Pause)
                                 .add("Select", &Target::Select)
                                 .add("Volume", &Target::Volume);
    return t;
  }
};

class EventTest : public EngineTest {
 protected:
  Target* target = w().create("Target")->add_component<Target>();
};

TEST_F(EventTest, ListenersFireInOrderWithTheirArguments) {
  Event e;
  int fn_calls = 0;
  e.add(target, "BT_Pause");
  e.add(target, "Select", "3");
  e.add([&] { ++fn_calls; });
  e.add(target, "Volume", "0.25");
  e.invoke();
  EXPECT_EQ(e.size(), 4u);
  EXPECT_EQ(fn_calls, 1);
  EXPECT_EQ(target->got, (std::vector<std::string>{"pause", "select3", "volume25"}));
}

// A binding a scene builder gets wrong stops the build where it is made, naming the script and
// the operation, rather than failing quietly when a player clicks.
TEST_F(EventTest, ABadBindingStopsWhereItIsMade) {
  struct Case {
    const char* op;
    const char* arg;
    const char* says;
  } cases[] = {
      {"Missing", "", "an operation it does not have, 'Missing' on Target"},
      {"BT_pause", "", "an operation it does not have, 'BT_pause' on Target"},
      {"Select", "three", "the operation 'Select' with an argument it cannot take, 'three'"},
      {"Volume", "", "the operation 'Volume' with an argument it cannot take, ''"},
  };
  for (const Case& c : cases) {
    Event e;
    // The death check runs add in a child process, so the stop does not end this loop and the
    // remaining cases still run.
    EXPECT_DEATH(e.add(target, c.op, c.arg), c.says) << c.op;
  }
  Event fine;
  fine.add(target, "BT_Pause", "ignored");  // an operation without an argument ignores one
  fine.add(target, "Select", "-2");
  fine.invoke();
  EXPECT_EQ(target->got, (std::vector<std::string>{"pause", "select-2"}));
}

TEST_F(EventTest, GoneTargetsAreSkipped) {
  Event e;
  e.add(target, "BT_Pause");
  w().destroy(target->game_object());
  e.invoke();  // destroyed this frame: already skipped
  frames(1);
  e.invoke();
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(EventTest, AListenerAddingListenersDoesNotRunThemThisTime) {
  Event e;
  int inner = 0;
  // Adding while invoke runs must not disturb the walk. The list grows from one to two here; the
  // second invoke runs the added listener once and appends a third.
  e.add([&] { e.add([&] { ++inner; }); });
  e.invoke();
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(e.size(), 2u);
  e.invoke();
  EXPECT_EQ(inner, 1);
  e.clear();
  EXPECT_EQ(e.size(), 0u);
}

}  // namespace
}  // namespace manja::engine::testing
