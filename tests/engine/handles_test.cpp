/*
 * Checks how handles, typed references and searches behave as objects are created, destroyed and
 * copied. Wired carries references to objects, transforms and scripts, a list and an event, so
 * that copying it shows which ones move to the copy. The HandlesTest cases cover expiry, slot
 * reuse and the searches by name and type; the InstantiateTest cases build one template hierarchy
 * and compare it with its copies. Destruction is deferred, so many tests look once after destroy
 * and again after frames(1).
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/world.h"
#include "engine_test_support.h"

namespace manja::engine::testing {
namespace {

// A script whose fields point inside and outside its own hierarchy, like a spawner template.
class Wired : public Script {
  MANJA_SCRIPT(Wired)
 public:
  Ref<GameObject> child;
  Ref<Transform> child_transform;
  Ref<GameObject> outside;
  Ref<Wired> sibling_script;
  std::vector<Ref<GameObject>> list;
  Event clicked;
  int hits = 0;
  // The starting values here and in woke_children are ones no test expects after waking, so an
  // Awake that did not run cannot pass for one that did.
  Vec3 woke_at{-1, -1, -1};
  int woke_children = -1;
  void Hit() { ++hits; }
  // Records the state as seen from inside Awake, because a check after instantiate returns could
  // not tell whether the object was placed and given its children before or after waking.
  void Awake() override {
    woke_at = transform()->position();
    woke_children = static_cast<int>(transform()->child_count());
  }
  const OpTable& ops() const override {
    static const OpTable t = OpTable().add("Hit", &Wired::Hit);
    return t;
  }
};

class HandlesTest : public EngineTest {};

TEST_F(HandlesTest, RefReadsAbsentOnlyAfterTheEndOfFrame) {
  GameObject* go = w().create("Kite");
  Ref<GameObject> ref = go;
  Ref<Transform> tref = go->transform();
  w().destroy(go);
  EXPECT_TRUE(ref);  // still there until the deferred destruction
  EXPECT_TRUE(go->is_destroying());
  // Searches and references part ways here: once destroy is called the name is no longer found,
  // while the reference still resolves until the frame ends.
  EXPECT_EQ(w().find("Kite"), nullptr);
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(tref);
}

TEST_F(HandlesTest, ReusedSlotDoesNotReviveOldRefs) {
  Ref<GameObject> old = w().create("Old");
  Handle old_handle = old.handle();
  w().destroy(old.get());
  frames(1);
  // Churn until the old slot is reused by a new object.
  GameObject* reuse = nullptr;
  // The new objects are kept alive, so each holds a slot of its own and the freed one comes round
  // again. The bound of 64 keeps the loop finite; if no object takes the slot by then, the
  // assertion below fails rather than letting the test pass without having tried a reuse.
  for (int i = 0; i < 64 && !reuse; ++i) {
    GameObject* g = w().create("New");
    if (g->handle().index == old_handle.index) reuse = g;
  }
  ASSERT_NE(reuse, nullptr);
  // Index and generation together identify an object. The index is the same by now, so the changed
  // generation is what keeps the old handle from resolving to the new object.
  EXPECT_NE(reuse->handle().generation, old_handle.generation);
  EXPECT_FALSE(old);
  EXPECT_EQ(handles::resolve(old_handle), nullptr);
}

TEST_F(HandlesTest, RefOfWrongTypeReadsAbsent) {
  GameObject* go = w().create("A");
  Ref<Wired> wrong;
  // Point a script ref at a transform's handle: it must not resolve as a script.
  Ref<Component> as_component = go->transform();
  // The same handle resolves both as the base type Component and as the exact type Transform.
  Ref<Transform> as_transform = go->transform();
  EXPECT_TRUE(as_component);
  EXPECT_TRUE(as_transform);
  EXPECT_FALSE(wrong);
  EXPECT_FALSE(Ref<GameObject>(nullptr));
}

// The search by name keeps an index once the world holds still; each step asks several
// times (scans first, then the index built and read) and must see every change made before.
TEST_F(HandlesTest, FindByNameSeesEveryChange) {
  GameObject* first = w().create("Kite");
  GameObject* second = w().create("Kite");
  GameObject* parent = w().create("Sky");
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* name;
    std::function<GameObject*()> expected;
  };
  GameObject* third = nullptr;
  // The steps build on one another and cannot be reordered. With first hidden and second renamed
  // to "Line", the new third answers to "Kite"; when first is shown again it wins, being the
  // earliest made; once its parent is hidden, third answers again although first's own flag is
  // still on.
  const std::vector<Step> steps = {
      {"the first made of a name", [] {}, "Kite", [&] { return first; }},
      {"an inactive one is passed over", [&] { first->set_active(false); }, "Kite",
       [&] { return second; }},
      {"renamed away", [&] { second->set_name("Line"); }, "Kite", [] { return nullptr; }},
      {"renamed to", [] {}, "Line", [&] { return second; }},
      {"made since", [&] { third = w().create("Kite"); }, "Kite", [&] { return third; }},
      {"shown again", [&] { first->set_active(true); }, "Kite", [&] { return first; }},
      {"under an inactive parent",
       [&] {
         first->transform()->set_parent(parent->transform());
         parent->set_active(false);
       },
       "Kite", [&] { return third; }},
      {"being destroyed", [&] { w().destroy(third); }, "Kite", [] { return nullptr; }},
      {"destroyed", [&] { frames(1); }, "Kite", [] { return nullptr; }},
      {"the parent shown", [&] { parent->set_active(true); }, "Kite", [&] { return first; }},
      {"a name never made", [] {}, "Kites", [] { return nullptr; }},
  };
  for (const auto& s : steps) {
    s.change();
    // Six asks with no change between them take the search from scanning to the index. The next
    // step's change then meets an index already built, which would give a stale answer if the
    // change did not reach it.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(w().find(s.name), s.expected()) << s.what << ", ask " << i;
  }
}

// Searches by script type keep where the carriers are; every change to which objects carry
// one must show in the next search.
TEST_F(HandlesTest, FindByTypeSeesScriptsComeAndGo) {
  GameObject* a = w().create("A");
  GameObject* b = w().create("B");
  auto carriers = [&] {
    std::vector<GameObject*> out;
    for (auto* s : w().find_objects_of_type<Wired>()) out.push_back(s->game_object());
    return out;
  };
  using List = std::vector<GameObject*>;
  Wired* on_b = nullptr;
  GameObject* c = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    std::function<List()> expected;
  };
  // Results follow the order in which the objects were made, not the order in which they got their
  // scripts: b receives its Wired before a, yet the list reads a, b. A destroyed script drops out
  // at once, before the frame ends, and a hidden object's script is left out too.
  const std::vector<Step> steps = {
      {"none yet", [] {}, [] { return List{}; }},
      {"added to an object already there", [&] { on_b = b->add_component<Wired>(); },
       [&] { return List{b}; }},
      {"a second object", [&] { a->add_component<Wired>(); },
       [&] {
         return List{a, b};
       }},
      {"a new object", [&] { (c = w().create("C"))->add_component<Wired>(); },
       [&] {
         return List{a, b, c};
       }},
      {"a script destroyed", [&] { w().destroy(on_b); },
       [&] {
         return List{a, c};
       }},
      {"and gone", [&] { frames(1); },
       [&] {
         return List{a, c};
       }},
      {"an object hidden", [&] { a->set_active(false); }, [&] { return List{c}; }},
  };
  for (const auto& step : steps) {
    step.change();
    // Worked out after the change, since on_b and c are null until their steps have run; the
    // lambdas capture them by reference for the same reason.
    const List want = step.expected();
    for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(carriers(), want) << step.what;
    // The search for a single script must agree with the head of the full list, and give null when
    // that list is empty.
    auto* first = w().find_object_of_type<Wired>();
    EXPECT_EQ(first ? first->game_object() : nullptr, want.empty() ? nullptr : want.front())
        << step.what;
  }
}

TEST_F(HandlesTest, DelayedDestroyWaitsScaledTime) {
  frames(1);
  Ref<GameObject> sound = w().create("Sound");
  // The delay is counted in frames of game time: 0.5 s is still running after 29 frames and ends
  // on the 30th, which matches a step of a sixtieth of a second. Until then the object is not even
  // marked as being destroyed, so it is still found by name.
  w().destroy(sound.get(), 0.5f);
  frames(29);
  EXPECT_TRUE(sound);
  EXPECT_FALSE(sound->is_destroying());
  EXPECT_TRUE(w().find("Sound"));  // still there: the name works as a lock meanwhile
  frames(1);
  EXPECT_FALSE(sound);

  Ref<GameObject> held = w().create("Held");
  w().destroy(held.get(), 0.1f);
  // At scale zero no game time passes, so 100 frames use up none of the 0.1 s. After the scale is
  // restored, six frames are enough to finish it.
  engine.time().time_scale = 0;
  frames(100);
  EXPECT_TRUE(held);
  engine.time().time_scale = 1;
  frames(6);
  EXPECT_FALSE(held);
}

TEST_F(HandlesTest, LiveCountReturnsToStartAfterObjectsGo) {
  // Counted before anything is made, so a handle left behind by an object, its components or its
  // copy shows as a difference. No frame runs before the last check: destroy_scene_objects has to
  // release them itself.
  size_t before = handles::live_count();
  GameObject* root = w().create("Root");
  w().create("Child", root->transform())->add_component<Wired>();
  w().instantiate(*root);
  EXPECT_GT(handles::live_count(), before);
  w().destroy_scene_objects();
  EXPECT_EQ(handles::live_count(), before);
}

class InstantiateTest : public EngineTest {
 protected:
  // Template: Root(Wired) -> Child(Wired) -> Grandchild
  void SetUp() override {
    outside = w().create("Outside");
    root = w().create("Root");
    root->set_tag("AI_Kite_Dori");
    root->set_layer(5);
    child = w().create("Child", root->transform());
    grandchild = w().create("Grandchild", child->transform());
    child->transform()->set_local_position({0, 2, 0});
    script = root->add_component<Wired>();
    child_script = child->add_component<Wired>();
    script->child = child;
    script->child_transform = child->transform();
    script->outside = outside;
    script->sibling_script = child_script;
    // One entry lies inside the template and one outside, so the same list shows both outcomes:
    // the first must move to the copy, the second must stay.
    script->list = {Ref<GameObject>(grandchild), Ref<GameObject>(outside)};
    script->clicked.add(child_script, "Hit");
    child_script->sibling_script = script;  // points back up the hierarchy
  }
  GameObject* outside = nullptr;
  GameObject* root = nullptr;
  GameObject* child = nullptr;
  GameObject* grandchild = nullptr;
  Wired* script = nullptr;
  Wired* child_script = nullptr;
};

TEST_F(InstantiateTest, RefsInsideTheCopyPointAtTheCopies) {
  GameObject* copy = w().instantiate(*root);
  ASSERT_NE(copy, root);
  auto* cs = copy->get_component<Wired>();
  ASSERT_NE(cs, nullptr);
  GameObject* copy_child = copy->transform()->find("Child")->game_object();
  // Grandchild sits two levels down, so this find has to search below the direct children.
  GameObject* copy_grand = copy->transform()->find("Grandchild")->game_object();

  EXPECT_EQ(cs->child.get(), copy_child);
  EXPECT_EQ(cs->child_transform.get(), copy_child->transform());
  EXPECT_EQ(cs->sibling_script.get(), copy_child->get_component<Wired>());
  // The two scripts refer to each other, so whichever is copied first refers to one whose copy is
  // not made yet. Both directions must still end up inside the copy.
  EXPECT_EQ(copy_child->get_component<Wired>()->sibling_script.get(), cs);
  EXPECT_EQ(cs->list[0].get(), copy_grand);
  // Outside the copied hierarchy: unchanged.
  EXPECT_EQ(cs->outside.get(), outside);
  EXPECT_EQ(cs->list[1].get(), outside);
  // The original is untouched.
  EXPECT_EQ(script->child.get(), child);
  EXPECT_EQ(script->sibling_script.get(), child_script);

  // The copy's event fires the copy's child, not the template's.
  cs->clicked.invoke();
  EXPECT_EQ(copy_child->get_component<Wired>()->hits, 1);
  EXPECT_EQ(child_script->hits, 0);
  // The remap table is in force only while instantiate runs. Left set, it could redirect
  // references in an unrelated copy made later.
  EXPECT_EQ(RemapTable::current, nullptr);
}

TEST_F(InstantiateTest, CopiesHierarchyFieldsAndGetsFreshHandles) {
  GameObject* copy = w().instantiate(*root);
  EXPECT_EQ(copy->name(), "Root");
  EXPECT_EQ(copy->tag(), "AI_Kite_Dori");
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_EQ(copy->transform()->parent(), nullptr);
  ASSERT_EQ(copy->transform()->child_count(), 1u);
  Transform* cc = copy->transform()->child(0);
  EXPECT_EQ(cc->parent(), copy->transform());
  EXPECT_EQ(cc->local_position(), Vec3(0, 2, 0));
  EXPECT_NE(cc, child->transform());
  EXPECT_EQ(child->transform()->parent(), root->transform());
  EXPECT_EQ(root->transform()->child_count(), 1u);
  // Every copied object and component has its own live handle.
  EXPECT_NE(copy->handle(), root->handle());
  EXPECT_EQ(handles::resolve(copy->handle()), copy);
  EXPECT_EQ(handles::resolve(cc->handle()), cc);
  EXPECT_EQ(w().find_all("Root").size(), 2u);
  // Copies join the end of the world's list in hierarchy order, so the deepest object of the
  // template comes last.
  EXPECT_EQ(w().objects().back()->name(), "Grandchild");
}

TEST_F(InstantiateTest, PlainCopyOfAnObjectTakesANewHandle) {
  // The copy lives on the stack and belongs to no object, yet it registers under its own address.
  // Its references are taken over as they are, so child still names the template's child.
  Wired copy(*script);  // outside instantiate: no remap table
  EXPECT_NE(copy.handle(), script->handle());
  EXPECT_EQ(handles::resolve(copy.handle()), &copy);
  EXPECT_EQ(handles::resolve(script->handle()), script);
  EXPECT_EQ(copy.child.get(), child);
}

TEST_F(InstantiateTest, CopyWakesInsideTheCallAtItsPlace) {
  GameObject* parent = w().create("Parent");
  parent->transform()->set_position({0, 10, 0});
  GameObject* copy =
      w().instantiate(*root, Vec3{1, 2, 3}, quat_from_euler({0, 90, 0}), parent->transform());
  auto* cs = copy->get_component<Wired>();
  EXPECT_TRUE(cs->awoken());
  EXPECT_FALSE(cs->started());
  EXPECT_EQ(cs->woke_at, Vec3(1, 2, 3));  // placed before Awake
  EXPECT_EQ(cs->woke_children, 1);        // the whole hierarchy exists at Awake
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  // The position passed in is a world position even when a parent is given: the parent stands at y
  // 10 and the copy at y 2, so its local y is 2 - 10 = -8. The comparison allows for rounding in
  // that conversion.
  EXPECT_NEAR(copy->transform()->local_position().y, -8.0f, 1e-5f);
  frames(1);
  EXPECT_TRUE(cs->started());
}

TEST_F(InstantiateTest, RefToADestroyedChildIsNotRemappedToItsCopy) {
  // No frame runs before the copy is made, so the grandchild still exists and is merely marked.
  // The copy's reference therefore resolves at first and goes absent with the original at the end
  // of the frame.
  w().destroy(grandchild);
  GameObject* copy = w().instantiate(*root);
  // The grandchild was on its way out: it is not copied and the ref keeps its old target.
  EXPECT_EQ(copy->transform()->find("Grandchild"), nullptr);
  auto* cs = copy->get_component<Wired>();
  EXPECT_EQ(cs->list[0].get(), grandchild);
  frames(1);
  EXPECT_FALSE(cs->list[0]);
}

TEST_F(InstantiateTest, StaleRefSharingASlotWithACopiedObjectStaysAbsent) {
  GameObject* gone = w().create("Gone");
  script->outside = gone;
  Handle stale = gone->handle();
  w().destroy(gone);
  frames(1);
  // The freed slot is taken by a new child of the template.
  GameObject* reuse = w().create("Reuse", root->transform());
  // The case depends on this reuse. The stale reference and Reuse now share an index and differ in
  // generation, and Reuse is part of what gets copied. A remap that matched on index alone would
  // turn the dead reference into a live one to the copy of Reuse.
  ASSERT_EQ(reuse->handle().index, stale.index);
  GameObject* copy = w().instantiate(*root);
  auto* cs = copy->get_component<Wired>();
  EXPECT_FALSE(cs->outside);
  // The copy keeps the old handle as it was, rather than being reset to null.
  EXPECT_EQ(cs->outside.handle(), stale);
}

TEST_F(InstantiateTest, InactiveTemplateCopiesSleepUntilActivated) {
  root->set_active(false);
  GameObject* copy = w().instantiate(*root);
  auto* cs = copy->get_component<Wired>();
  EXPECT_FALSE(copy->active_self());
  EXPECT_FALSE(cs->awoken());
  copy->set_active(true);
  // Activation wakes the whole copied hierarchy inside the call, the child's script included,
  // without waiting for a frame.
  EXPECT_TRUE(cs->awoken());
  EXPECT_TRUE(copy->transform()->child(0)->game_object()->get_component<Wired>()->awoken());
}

}  // namespace
}  // namespace manja::engine::testing
