/*
 * Pins down which callbacks a script hears, in what order, and whether they come inside the call
 * or at a frame. Recorder and Hooked scripts write entries such as "A.Awake" to a shared journal,
 * and Hooked also runs a function a test gives it from inside Awake or Update. The tests act on
 * objects, step frames and compare the journal, clearing it between phases so that each comparison
 * covers just the latest action. Awake, OnEnable and OnDisable arrive at once; Start and the usual
 * OnDestroy wait for a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/world.h"
#include "engine_test_support.h"

namespace manja::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public EngineTest {
 protected:
  // In a world already running, the script wakes inside add_component, so this leaves Awake and
  // OnEnable in the journal. Tests interested in later callbacks clear it first.
  GameObject* add(const char* name, Transform* parent = nullptr) {
    GameObject* go = w().create(name, parent);
    go->add_component<Recorder>();
    return go;
  }
};

TEST_F(LifecycleTest, SceneWakesEverythingBeforeAnyStart) {
  // Callbacks are held back until the builder returns, which the check at its end confirms.
  // Objects then wake one at a time, A hearing both Awake and OnEnable before B hears anything.
  // B's off and on leaves no trace, because the state at the end of the build is what counts.
  engine.scenes().register_scene("S", [](World& world) {
    world.create("A")->add_component<Recorder>();
    GameObject* b = world.create("B");
    b->add_component<Recorder>();
    b->set_active(false);  // toggling during the build delivers nothing yet
    b->set_active(true);
    GameObject* c = world.create("C");
    c->add_component<Recorder>();
    c->set_active(false);
    EXPECT_THAT(journal(), IsEmpty());
  });
  engine.start("S");
  EXPECT_THAT(journal(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
  journal().clear();
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("A.Start", "B.Start"));
  journal().clear();

  // An object inactive at build wakes when first activated, starts the next frame.
  w().find_all("C").front()->set_active(true);
  EXPECT_THAT(journal(), ElementsAre("C.Awake", "C.OnEnable"));
  journal().clear();
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("C.Start"));
}

TEST_F(LifecycleTest, StartComesOnceJustBeforeTheFirstUpdate) {
  GameObject* go = add("A");
  auto* r = go->get_component<Recorder>();
  // Updates are counted in any case but written to the journal only when this is set, so other
  // tests can run frames without Update entries in their lists.
  r->journal_updates = true;
  EXPECT_THAT(journal(), ElementsAre("A.Awake", "A.OnEnable"));
  journal().clear();
  frames(2);
  EXPECT_THAT(journal(), ElementsAre("A.Start", "A.Update", "A.Update"));
  EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, DestroyedInAwakeNeverStartsOrUpdates) {
  // Built the way scene data is: the hook is set before the object wakes.
  engine.scenes().register_scene("S", [](World& w) {
    auto* s = w.create("Dup")->add_component<Hooked>();
    // Awake still finishes, but the object is already on its way out, so no OnEnable follows and
    // hence no OnDisable either. Having woken, it does hear OnDestroy.
    s->on_awake = [](Hooked& self) { world().destroy(self.game_object()); };
    s->journal_updates = true;
  });
  engine.start("S");
  frames(3);
  EXPECT_THAT(journal(), ElementsAre("Dup.Awake", "Dup.OnDestroy"));
  EXPECT_TRUE(w().find_all("Dup").empty());
}

TEST_F(LifecycleTest, DisableIsImmediateDestroyIsAtEndOfFrame) {
  GameObject* go = add("A");
  frames(1);
  journal().clear();
  go->set_active(false);
  EXPECT_THAT(journal(), ElementsAre("A.OnDisable"));
  go->set_active(true);
  EXPECT_THAT(journal(), ElementsAre("A.OnDisable", "A.OnEnable"));
  journal().clear();

  auto* h = go->add_component<Hooked>();
  h->on_update = [](Hooked& self) { world().destroy(self.game_object()); };
  // Drops the Awake and OnEnable that h wrote on being added.
  journal().clear();
  engine.step(kDt);  // h starts and, in its first Update, destroys the object
  // One step holds it all. Start belongs to h, since the first script started earlier. Both
  // scripts then hear OnDisable during the Update and OnDestroy at the end of the frame, which
  // gives the pairs.
  EXPECT_THAT(journal(),
              ElementsAre("A.Start", "A.OnDisable", "A.OnDisable", "A.OnDestroy", "A.OnDestroy"));
}

TEST_F(LifecycleTest, OnDisableAtOnceWhenDestroyedOnDestroyLater) {
  GameObject* go = add("A");
  journal().clear();
  w().destroy(go);
  EXPECT_THAT(journal(), ElementsAre("A.OnDisable"));
  w().destroy(go);  // a second request changes nothing
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, ChildrenFollowTheParentsActivation) {
  GameObject* parent = add("P");
  GameObject* child = add("C", parent->transform());
  GameObject* off = add("Off", parent->transform());
  off->set_active(false);
  journal().clear();

  parent->set_active(false);
  EXPECT_THAT(journal(), ElementsAre("P.OnDisable", "C.OnDisable"));
  // An object's own flag and its effective state are separate: hiding the parent leaves the
  // child's flag on, so the child returns with the parent. Off has its own flag cleared and stays
  // hidden, and silent, throughout.
  EXPECT_TRUE(child->active_self());
  EXPECT_FALSE(child->active_in_hierarchy());
  journal().clear();
  parent->set_active(true);
  EXPECT_THAT(journal(), ElementsAre("P.OnEnable", "C.OnEnable"));
  EXPECT_FALSE(off->active_in_hierarchy());
  journal().clear();

  // Reparenting under an inactive object deactivates, and back again reactivates.
  child->transform()->set_parent(off->transform());
  EXPECT_THAT(journal(), ElementsAre("C.OnDisable"));
  child->transform()->set_parent(nullptr);
  EXPECT_THAT(journal(), ElementsAre("C.OnDisable", "C.OnEnable"));
}

TEST_F(LifecycleTest, ScriptsAddedToInactiveObjectsWaitForActivation) {
  GameObject* go = w().create("A");
  go->set_active(false);
  auto* r = go->add_component<Recorder>();
  EXPECT_FALSE(r->awoken());
  go->set_active(true);
  EXPECT_TRUE(r->awoken());
  EXPECT_THAT(journal(), ElementsAre("A.Awake", "A.OnEnable"));
}

TEST_F(LifecycleTest, DisabledScriptAwakesButEnablesAndStartsOnlyWhenEnabled) {
  // Awake depends on the object being active, while OnEnable, Start and Update also need the
  // script enabled. Disabling it inside the builder matters, as in a running world it would be
  // enabled on being added.
  engine.scenes().register_scene(
      "S", [](World& world) { world.create("A")->add_component<Recorder>()->set_enabled(false); });
  engine.start("S");
  auto* r = w().find("A")->get_component<Recorder>();
  frames(2);
  EXPECT_THAT(journal(), ElementsAre("A.Awake"));
  EXPECT_EQ(r->updates, 0);
  r->set_enabled(true);
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start"));
  // OnEnable came inside set_enabled; Start and the first Update then shared the single frame,
  // hence a count of one.
  EXPECT_EQ(r->updates, 1);
  r->set_enabled(false);
  frames(2);
  EXPECT_EQ(r->updates, 1);
  EXPECT_EQ(journal().back(), "A.OnDisable");
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
  GameObject* go = add("A");
  auto* other = go->add_component<Hooked>();
  journal().clear();
  Ref<Recorder> gone = go->get_component<Recorder>();
  w().destroy(gone.get());
  EXPECT_THAT(journal(), ElementsAre("A.OnDisable"));
  // Hooked counts as a Recorder, so the lookup passes over the script being destroyed and returns
  // the other one.
  EXPECT_EQ(go->get_component<Recorder>(), other);  // the destroyed one is skipped
  frames(1);
  // The entries come from two scripts on the same object: Start is the remaining one's first
  // frame, OnDestroy the removed one's end. The removed script never started.
  EXPECT_THAT(journal(), ElementsAre("A.OnDisable", "A.Start", "A.OnDestroy"));
  EXPECT_FALSE(gone);
  EXPECT_EQ(go->components().size(), 2u);  // Transform and the other script
  // The Transform goes only with its object.
  w().destroy(go->transform());
  EXPECT_TRUE(log.has_error_containing("WORLD: a Transform cannot be destroyed"));
}

TEST_F(LifecycleTest, ScriptThatNeverWokeHearsNoDestroy) {
  GameObject* go = w().create("A");
  go->set_active(false);
  go->add_component<Recorder>();
  // Nothing woke, so there is nothing to undo: OnDestroy is paired with Awake, not with the
  // object's existence.
  w().destroy(go);
  frames(1);
  EXPECT_THAT(journal(), IsEmpty());
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndContained) {
  GameObject* a = w().create("A");
  auto* bad = a->add_component<Hooked>();
  bad->on_update = [](Hooked&) { throw std::runtime_error("boom"); };
  auto* good = add("B")->get_component<Recorder>();
  frames(2);
  EXPECT_EQ(good->updates, 2);
  // A throw neither switches the script off nor stops the frame: the script is called again in the
  // second frame, and B, which comes after it, gets both of its updates.
  EXPECT_EQ(bad->updates, 2);
  EXPECT_TRUE(log.has_error_containing("Hooked.Update threw: boom"));
}

TEST_F(LifecycleTest, FocusAndPauseReachAwakeScripts) {
  struct Device : Script {
    MANJA_SCRIPT(Device)
   public:
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  };
  auto* d = w().create("D")->add_component<Device>();
  GameObject* off = w().create("Off");
  off->set_active(false);
  auto* sleeping = off->add_component<Device>();
  engine.set_paused(true);
  engine.set_focus(false);
  engine.set_paused(false);
  // The messages arrive inside the calls, with no frame run, and in the order they were made. The
  // script on the hidden object has not woken and hears none of them.
  EXPECT_THAT(d->seen, ElementsAre("pause", "blur", "resume"));
  EXPECT_THAT(sleeping->seen, IsEmpty());
}

TEST_F(LifecycleTest, DestroyImmediateFreesAtOnceOutsideCallbacks) {
  GameObject* go = add("A");
  Ref<GameObject> ref = go;
  journal().clear();
  w().destroy_immediate(go);
  EXPECT_FALSE(ref);
  EXPECT_THAT(journal(), ElementsAre("A.OnDisable", "A.OnDestroy"));

  // From inside a script the object is freed at the end of the frame instead.
  GameObject* b = add("B");
  auto* h = b->add_component<Hooked>();
  Ref<GameObject> bref = b;
  h->on_update = [](Hooked& self) {
    world().destroy_immediate(self.game_object());
    EXPECT_TRUE(self.game_object());  // still readable by the running script
  };
  // This one frame starts h and runs its Update, and the object is gone when the frame ends.
  frames(1);
  EXPECT_FALSE(bref);
}

// The frame loop goes straight to the objects that carry scripts; what an Update adds in the
// middle of that walk (a new object, a first script on a bare one) is seen as a walk over every
// object in order would see it.
TEST_F(LifecycleTest, WhatAnUpdateAddsIsWalkedInOrder) {
  struct Case {
    const char* name;
    std::function<void(World&, GameObject* bare)> during_update;
    std::vector<std::string> expected;
  };
  // What is added wakes at once, in the middle of the walk, but starts and updates from the next
  // frame. Take the bare object: A's first Update wakes B's script, C updates, and B stays out of
  // that frame although it comes after A. The next frame opens with B.Start, then updates A, B and
  // C in order. D, made last, updates last.
  const std::vector<Case> cases = {
      {"nothing added",
       [](World&, GameObject*) {},
       {"A.Update", "C.Update", "A.Update", "C.Update"}},
      {"first script on a bare object after the caller",
       [](World&, GameObject* bare) { bare->add_component<Recorder>()->journal_updates = true; },
       {"A.Update", "B.Awake", "B.OnEnable", "C.Update", "B.Start", "A.Update", "B.Update",
        "C.Update"}},
      {"second script on a scripted object after the caller",
       [](World& world, GameObject*) {
         world.find("C")->add_component<Recorder>()->journal_updates = true;
       },
       {"A.Update", "C.Awake", "C.OnEnable", "C.Update", "C.Start", "A.Update", "C.Update",
        "C.Update"}},
      {"new object",
       [](World& world, GameObject*) {
         world.create("D")->add_component<Recorder>()->journal_updates = true;
       },
       {"A.Update", "D.Awake", "D.OnEnable", "C.Update", "D.Start", "A.Update", "C.Update",
        "D.Update"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away the previous case's objects, D included, so names and order start afresh. It
    // also removes the old hook, which refers to locals of the finished pass, before another frame
    // can run it.
    for (const char* name : {"A", "B", "C", "D"})
      for (auto* go : w().find_all(name)) w().destroy_immediate(go);
    GameObject* a = w().create("A");
    GameObject* bare = w().create("B");
    add("C")->get_component<Recorder>()->journal_updates = true;
    auto* hooked = a->add_component<Hooked>();
    hooked->journal_updates = true;
    // Gets the Start of A and C out of the way, so a Start in the compared journal belongs to
    // something the hook added.
    frames(1);
    bool done = false;
    hooked->on_update = [&](Hooked&) {
      // The hook runs in both frames but adds just once; the second frame shows how the addition
      // is treated.
      if (!done) c.during_update(w(), bare);
      done = true;
    };
    // Cleared after the setup and the settling frame, so the list holds exactly the two frames
    // that follow.
    journal().clear();
    frames(2);
    EXPECT_THAT(journal(), ::testing::ElementsAreArray(c.expected));
  }
}

}  // namespace
}  // namespace manja::engine::testing
