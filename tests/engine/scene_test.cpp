/*
 * Checks how scenes replace one another, both at once and through a staged asynchronous load, and
 * what outlives the change. The fixture registers two small scenes as builder functions; their
 * Recorder scripts write lifecycle events to a shared journal, which the tests clear and then
 * compare in order. Both scenes also create a Manager with a Keeper, so each load after the first
 * brings a duplicate that has to remove itself. A load request takes effect in a later frame, so
 * tests call frames() between asking and checking.
 */
#include <gtest/gtest.h>

#include "engine/persistent.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "engine_test_support.h"

namespace manja::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The persistent-manager pattern: the first copy survives loads, later copies remove
// themselves in Awake.
class Keeper : public Script {
  MANJA_SCRIPT(Keeper)
 public:
  // Static, so it is shared by every copy and would carry over from one test to the next; the
  // fixture resets it before and after each test.
  static inline Ref<Keeper> instance;
  int updates = 0;
  bool started_once = false;
  void Awake() override { keep_first_copy(*this, instance); }
  void Start() override { started_once = true; }
  void Update() override { ++updates; }
  // A duplicate that removes itself is destroyed too, and it must not clear the reference to the
  // surviving first copy.
  void OnDestroy() override {
    if (instance.get() == this) instance.reset();
  }
};

// A loading screen that asks for the next scene as it wakes.
class AsksAsItWakes : public Script {
  MANJA_SCRIPT(AsksAsItWakes)
 public:
  // Static so that the test can read the operation without finding the script, whose scene is
  // replaced one frame later. The test resets it when done.
  static inline std::shared_ptr<AsyncOperation> op;
  void Awake() override { op = scenes().load_scene_async("Fly"); }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    Keeper::instance.reset();
    auto& s = engine.scenes();
    s.register_scene("Home", [](World& world) {
      world.create("Home_Root")->add_component<Recorder>();
      GameObject* keeper = world.create("Manager");
      keeper->add_component<Keeper>();
      // The Recorder on this child makes its survival visible: as long as the manager is kept, the
      // child adds nothing to the journal during a load.
      world.create("Manager_Child", keeper->transform())->add_component<Recorder>();
    });
    s.register_scene("Fly", [](World& world) {
      GameObject* root = world.create("Fly_Root");
      root->add_component<Recorder>();
      world.create("Fly_Child", root->transform())->add_component<Recorder>();
      world.create("Manager")->add_component<Keeper>();
    });
  }
  // Runs before the base fixture is torn down, so a Keeper destroyed after this point no longer
  // finds itself in instance.
  ~SceneTest() override { Keeper::instance.reset(); }
};

TEST_F(SceneTest, ImmediateLoadAppliesBeforeTheNextFramesUpdates) {
  engine.start("Home");
  EXPECT_EQ(engine.scenes().active_scene(), "Home");
  frames(1);
  journal().clear();
  Ref<GameObject> home_root = w().find("Home_Root");
  engine.scenes().load_scene("Fly");
  EXPECT_TRUE(home_root);  // nothing happens until the next frame
  EXPECT_THAT(journal(), IsEmpty());
  frames(1);
  EXPECT_FALSE(home_root);
  // The journal below has no Manager_Child entries, because the manager's subtree is neither torn
  // down nor woken again.
  EXPECT_EQ(engine.scenes().active_scene(), "Fly");
  // Old scene torn down, new one woken and started within the same frame.
  EXPECT_THAT(journal(), ElementsAre("Home_Root.OnDisable", "Home_Root.OnDestroy", "Fly_Root.Awake",
                                     "Fly_Root.OnEnable", "Fly_Child.Awake", "Fly_Child.OnEnable",
                                     "Fly_Root.Start", "Fly_Child.Start"));
  // The surviving manager keeps its child.
  GameObject* manager = Keeper::instance->game_object();
  EXPECT_EQ(manager->transform()->find("Manager_Child")->game_object()->name(), "Manager_Child");
}

TEST_F(SceneTest, DuplicateSingletonRemovesItselfAndLeavesTheFirst) {
  engine.start("Home");
  Keeper* first = Keeper::instance.get();
  ASSERT_NE(first, nullptr);
  frames(1);
  for (const char* scene : {"Fly", "Home", "Fly"}) {
    engine.scenes().load_scene(scene);
    frames(2);
  }
  EXPECT_EQ(Keeper::instance.get(), first);
  EXPECT_EQ(w().find_all("Manager").size(), 1u);
  // One frame before the loop and two for each of its three loads: 1 + 3 * 2 = 7. The count would
  // fall short if a load cost the survivor an update.
  EXPECT_EQ(first->updates, 7);
  EXPECT_TRUE(first->started_once);
  // The duplicates never started or updated: only the first one's count moved.
  for (auto* k : w().find_objects_of_type<Keeper>()) EXPECT_EQ(k, first);
}

TEST_F(SceneTest, UnknownSceneIsALoggedErrorAndChangesNothing) {
  engine.start("Home");
  size_t objects = w().objects().size();
  engine.scenes().load_scene("ZP_Nowhere");
  EXPECT_EQ(engine.scenes().load_scene_async("ZP_Nowhere"), nullptr);
  frames(2);
  EXPECT_TRUE(log.has_error_containing("SCENE: unknown scene 'ZP_Nowhere'"));
  // One error from each of the two calls above. This is checked before the bad start below, so
  // that call is not part of the count.
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_EQ(engine.scenes().active_scene(), "Home");
  EXPECT_EQ(w().objects().size(), objects);
  EXPECT_TRUE(w().find("Home_Root"));
  engine.start("Nowhere_Either");
  EXPECT_EQ(engine.scenes().active_scene(), "Home");
}

// Progress goes from 0 to 0.9 once the scene is built and held, and reaches 1 when it is
// activated. While held, its objects exist but lookups by name don't return them.
TEST_F(SceneTest, AsyncLoadStagesThenActivatesWhenAllowed) {
  engine.start("Home");
  frames(1);
  journal().clear();
  auto op = engine.scenes().load_scene_async("Fly");
  ASSERT_NE(op, nullptr);
  // Has to be set before the next frame runs: left allowed, the load would build and activate in
  // that same frame.
  op->allow_scene_activation = false;
  EXPECT_EQ(op->progress, 0.0f);
  frames(1);  // built in the frame after the call, held back
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->is_done);
  frames(5);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_THAT(journal(), IsEmpty());  // no lifecycle while staged
  EXPECT_EQ(w().find("Fly_Root"), nullptr);
  EXPECT_TRUE(w().find_all("Fly_Root").empty());
  EXPECT_TRUE(w().find("Home_Root"));
  EXPECT_EQ(engine.scenes().active_scene(), "Home");

  op->allow_scene_activation = true;
  frames(1);
  EXPECT_TRUE(op->is_done);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(engine.scenes().active_scene(), "Fly");
  EXPECT_EQ(w().find("Home_Root"), nullptr);
  ASSERT_NE(w().find("Fly_Root"), nullptr);
  EXPECT_THAT(journal(), ElementsAre("Home_Root.OnDisable", "Home_Root.OnDestroy", "Fly_Root.Awake",
                                     "Fly_Root.OnEnable", "Fly_Child.Awake", "Fly_Child.OnEnable",
                                     "Fly_Root.Start", "Fly_Child.Start"));
  // The staged scene brought its own Manager, whose duplicate check runs on waking, so it is gone
  // by the end of the activating frame.
  EXPECT_EQ(w().find_all("Manager").size(), 1u);
}

TEST_F(SceneTest, AsyncLoadAllowedFromTheStartActivatesTheFrameAfterTheCall) {
  engine.start("Home");
  auto op = engine.scenes().load_scene_async("Fly");
  EXPECT_FALSE(op->is_done);
  frames(1);
  EXPECT_TRUE(op->is_done);
  EXPECT_EQ(engine.scenes().active_scene(), "Fly");
}

// The asking scene is shown for at least the frame it woke in: the next one is built in the
// frame after, never inside the load that woke it.
TEST_F(SceneTest, ALoadAskedForWhileASceneWakesWaitsForTheNextFrame) {
  engine.scenes().register_scene(
      "Loader", [](World& world) { world.create("Loader_Root")->add_component<AsksAsItWakes>(); });
  engine.start("Home");
  frames(1);
  engine.scenes().load_scene("Loader");
  // This frame loads Loader and wakes its script, which asks for Fly. The request is still at
  // progress 0 afterwards, and the following frame builds and activates it.
  frames(1);
  ASSERT_NE(AsksAsItWakes::op, nullptr);
  EXPECT_EQ(AsksAsItWakes::op->progress, 0.0f);
  EXPECT_EQ(engine.scenes().active_scene(), "Loader");
  frames(1);
  EXPECT_TRUE(AsksAsItWakes::op->is_done);
  EXPECT_EQ(engine.scenes().active_scene(), "Fly");
  AsksAsItWakes::op.reset();
}

TEST_F(SceneTest, ImmediateLoadDropsAStagedScene) {
  engine.start("Home");
  auto op = engine.scenes().load_scene_async("Fly");
  op->allow_scene_activation = false;
  frames(1);
  // Taken while Home and the staged Fly both exist. Home is then replaced by a fresh Home, so a
  // lower count means the staged objects were really destroyed and not just hidden.
  size_t live = handles::live_count();
  engine.scenes().load_scene("Home");
  frames(1);
  // A dropped operation never reports done, so code that waits on is_done alone would wait
  // forever.
  EXPECT_FALSE(op->is_done);
  EXPECT_EQ(engine.scenes().active_scene(), "Home");
  EXPECT_TRUE(w().find_all("Fly_Root").empty());
  EXPECT_LT(handles::live_count(), live);
  frames(3);
  EXPECT_EQ(engine.scenes().active_scene(), "Home");
}

// The mark sits on a child whose root is unmarked, so the child goes down with its root.
TEST_F(SceneTest, SurvivalMarkCountsOnlyOnRoots) {
  engine.start("Home");
  GameObject* root = w().create("Loose");
  GameObject* child = w().create("Marked_Child", root->transform());
  child->set_dont_destroy_on_load(true);
  Ref<GameObject> ref = child;
  engine.scenes().load_scene("Fly");
  frames(1);
  EXPECT_FALSE(ref);
}

// Two persistent overlapping boxes: the overlap is news again after a scene load, since every
// load makes physics forget what overlapped before.
TEST_F(SceneTest, EveryLoadResetsPhysicsOverlaps) {
  struct Counter : Script {
    MANJA_SCRIPT(Counter)
   public:
    int enters = 0;
    void OnTriggerEnter(BoxCollider&) override { ++enters; }
  };
  engine.start("Home");
  Counter* counter = nullptr;
  // Neither box is moved, so both stay at the default position and overlap. The counter sits on
  // the first one, whose object survives the loads, which keeps the raw pointer valid to the end.
  for (int i = 0; i < 2; ++i) {
    GameObject* go = w().create(i == 0 ? "Kite" : "Line");
    go->set_dont_destroy_on_load(true);
    go->add_component<BoxCollider>()->is_trigger = true;
    if (i == 0) counter = go->add_component<Counter>();
  }
  frames(3);
  // Three frames of unbroken overlap report a single enter, so each later increase comes from a
  // load and not from time passing.
  EXPECT_EQ(counter->enters, 1);
  engine.scenes().load_scene("Fly");
  frames(2);
  EXPECT_EQ(counter->enters, 2);
  // The asynchronous path has to reset the overlaps as well, taking the count from 2 to 3.
  auto op = engine.scenes().load_scene_async("Home");
  frames(3);
  ASSERT_TRUE(op->is_done);
  EXPECT_EQ(counter->enters, 3);
}

}  // namespace
}  // namespace manja::engine::testing
