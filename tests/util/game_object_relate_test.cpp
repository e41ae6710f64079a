/*
 * Exercises the GameObject helpers against a live engine world: searching, clearing,
 * instantiating, showing, sorting, copying components and setting layers. Tests build small
 * hierarchies with make, call one helper, then read the resulting tree and component state.
 * WakeCounter reveals helpers that wake sleeping objects as a side effect, while Tint and DeepTint
 * supply an exact and a derived type for the copy rules. Null arguments are mixed into many tests,
 * because the helpers are expected to tolerate them.
 */
#include "util/game_object_relate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "util_test_support.h"

namespace manja::Utility {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
namespace G = GameObjectRelate;

// Counts its wake-ups: helpers that move objects around must not wake sleeping ones.
class WakeCounter : public engine::Script {
  MANJA_SCRIPT(WakeCounter)
 public:
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  // Starts at zero and only rises, so a sum of zero with enables proves that neither callback ever
  // ran.
  int awakes = 0;
  int enables = 0;
};

// Takes part in GetCopyOf by assigning its state.
class Tint : public engine::Component {
  MANJA_COMPONENT(Tint)
 public:
  Tint() = default;
  Tint(const Tint&) = default;
  // Copies the two state fields and leaves the Component base alone, so the assigned object keeps
  // its own handle and owner. GetCopyOfCopiesOnlyBetweenSameTypes depends on this; a new field
  // must be added here as well, or copies will miss it.
  Tint& operator=(const Tint& o) {
    shade = o.shade;
    label = o.label;
    return *this;
  }
  int shade = 0;
  std::string label;
};

// Adds no state. It exists to have a run-time type that differs from Tint while still being passed
// as a Tint pointer.
class DeepTint : public Tint {
  MANJA_COMPONENT(DeepTint)
};

class GameObjectRelateTest : public util_test::EngineTest {
 protected:
  // Without a parent the object becomes a root of the world. Calls can be nested to build a chain,
  // since the new object is returned.
  GameObject* make(const std::string& name, GameObject* parent = nullptr) {
    return world().create(name, parent ? parent->transform() : nullptr);
  }
  // Returns the names in sibling order, which makes a reordering visible as a plain vector
  // comparison.
  static std::vector<std::string> child_names(const Transform* t) {
    std::vector<std::string> out;
    for (const Transform* c : t->children()) out.push_back(c->game_object()->name());
    return out;
  }
};

// Two objects are named T: one three levels down under A, one two levels down under B. Getting the
// deeper one proves that A's branch is exhausted before B is looked at; a breadth-first search
// would return the other. The target itself counts as a match, and the comparison is
// case-sensitive.
TEST_F(GameObjectRelateTest, SearchChildIsDepthFirstFromTargetItself) {
  GameObject* root = make("Root");
  GameObject* a = make("A", root);
  GameObject* deep = make("T", make("A1", a));
  make("T", make("B", root));

  EXPECT_EQ(G::SearchChild(root->transform(), "Root"), root->transform());
  EXPECT_EQ(G::SearchChild(root->transform(), "T"), deep->transform());
  EXPECT_EQ(G::SearchChild(a->transform(), "B"), nullptr);
  EXPECT_EQ(G::SearchChild(root->transform(), "t"), nullptr);
  EXPECT_EQ(G::SearchChild(nullptr, "T"), nullptr);
}

TEST_F(GameObjectRelateTest, PartNameSearchLooksAtDirectChildrenOnly) {
  GameObject* root = make("List");
  GameObject* k1 = make("Kite_Item_1", root);
  GameObject* reel = make("Reel_Item_1", root);
  // Matches the prefix but sits one level too deep, so it must be missing from both results below.
  make("Kite_Item_9", reel);
  GameObject* k2 = make("Kite_Item_2", root);

  EXPECT_EQ(G::SearchChildsPartName(root->transform(), "Kite_"),
            (std::vector<Transform*>{k1->transform(), k2->transform()}));
  // The part may stand anywhere in the name, not just at its start: Kite_Item_1, Reel_Item_1 and
  // Kite_Item_2 make three.
  EXPECT_EQ(G::SearchChildsPartName(root->transform(), "_Item_").size(), 3u);
  EXPECT_TRUE(G::SearchChildsPartName(root->transform(), "kite").empty());
}

TEST_F(GameObjectRelateTest, ClearChildrenEmptiesAtOnceWithoutWakingSleepers) {
  GameObject* parent = make("Panel");
  // The parent is put to sleep before it gets children, so the counters added below start out
  // never woken.
  parent->set_active(false);
  std::vector<engine::Ref<GameObject>> kids;
  std::vector<WakeCounter*> counters;
  for (const char* n : {"a", "b", "c"}) {
    GameObject* k = make(n, parent);
    counters.push_back(k->add_component<WakeCounter>());
    kids.emplace_back(k);
  }
  G::ClearChildren(parent->transform());
  // The parent must be empty straight after the call, without waiting for a frame, so that code
  // can refill the panel at once.
  EXPECT_EQ(parent->transform()->child_count(), 0u);
  // The counters are raw pointers, so they are read before the step that finishes off their
  // objects.
  for (auto* c : counters) EXPECT_EQ(c->awakes + c->enables, 0);
  engine_.step(0.02f);
  // A Ref tests false once its object is gone, so it can be checked after the step where a raw
  // pointer could not.
  for (auto& k : kids) EXPECT_FALSE(k);
}

TEST_F(GameObjectRelateTest, InstantiateUnderParentResetsAndTakesLayer) {
  GameObject* parent = make("Holder");
  // The parent is moved and scaled so that local and world values differ. A helper that reset the
  // world position or kept the world scale would fail the local checks below.
  parent->transform()->set_position({5, 1, 0});
  parent->transform()->set_local_scale({2, 2, 2});
  parent->set_layer(5);
  GameObject* prefab = make("Item");
  prefab->transform()->set_position({3, 3, 3});
  prefab->transform()->set_local_euler_angles({0, 45, 0});
  make("Icon", prefab);

  GameObject* named = G::InstantiateGameObject(parent, "Fresh");
  GameObject* copy = G::InstantiateGameObject(parent, prefab);
  // Both overloads, by name and by prefab, must leave the new object in the same state under the
  // parent.
  for (GameObject* go : {named, copy}) {
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(go->transform()->local_position(), Vec3(0, 0, 0));
    EXPECT_EQ(go->transform()->local_rotation(), engine::quat_identity());
    EXPECT_EQ(go->transform()->local_scale(), Vec3(1, 1, 1));
    EXPECT_EQ(go->layer(), 5);
  }
  EXPECT_EQ(named->name(), "Fresh");
  EXPECT_NE(copy, prefab);
  // The prefab's children come along with the copy.
  EXPECT_NE(G::SearchChild(copy->transform(), "Icon"), nullptr);
  // The reset must touch the copy alone, so the prefab keeps its place.
  EXPECT_EQ(prefab->transform()->position(), Vec3(3, 3, 3));
  // The cast selects the prefab overload; a bare nullptr could also convert to the name parameter.
  EXPECT_EQ(G::InstantiateGameObject(parent, static_cast<const GameObject*>(nullptr)), nullptr);
}

// With no parent there is nothing to align to, so the reset and the layer change are both skipped:
// the copy keeps position (3, 3, 3) and layer 2 from the prefab.
TEST_F(GameObjectRelateTest, InstantiateWithoutParentLeavesObjectAsMade) {
  GameObject* prefab = make("Item");
  prefab->transform()->set_position({3, 3, 3});
  prefab->set_layer(2);
  GameObject* copy = G::InstantiateGameObject(nullptr, prefab);
  EXPECT_EQ(copy->transform()->parent(), nullptr);
  EXPECT_EQ(copy->transform()->position(), Vec3(3, 3, 3));
  EXPECT_EQ(copy->layer(), 2);
}

TEST_F(GameObjectRelateTest, InstantiatedLayoutFillsOnlyABoxStretchedBothWays) {
  struct Case {
    Vec2 anchor_min, anchor_max;
    Vec2 size_after;
  };
  // Anchors running from 0 to 1 on both axes stretch the box, so its size_delta is zeroed to fill
  // the parent. The second row stretches in x but has y fixed at 0.5, and the third is a point;
  // both keep 50 by 40, since zeroing would collapse an unstretched axis.
  const Case cases[] = {
      {{0, 0}, {1, 1}, {0, 0}},
      {{0, 0.5f}, {1, 0.5f}, {50, 40}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {50, 40}},
  };
  GameObject* parent = make("Canvas_Panel");
  for (const auto& c : cases) {
    GameObject* prefab = make("Row");
    auto* rt = prefab->add_component<engine::RectTransform>();
    rt->anchor_min = c.anchor_min;
    rt->anchor_max = c.anchor_max;
    rt->anchored_position = {10, 20};
    rt->size_delta = {50, 40};
    prefab->transform()->set_local_scale({3, 3, 3});

    auto* out = G::InstantiateGameObject(parent, prefab)->get_component<engine::RectTransform>();
    ASSERT_NE(out, nullptr);
    // The anchored position is cleared whatever the anchors are; the size is the part that depends
    // on them.
    EXPECT_EQ(out->anchored_position, Vec2(0, 0));
    EXPECT_EQ(out->size_delta, c.size_after) << c.anchor_min.y << " " << c.anchor_max.y;
    EXPECT_EQ(out->transform()->local_scale(), Vec3(1, 1, 1));
  }
}

TEST_F(GameObjectRelateTest, ShowHideAndIdentity) {
  // The null in the middle must be stepped over, not end the loop, so the object after it is
  // checked too.
  std::vector<GameObject*> gos{make("a"), nullptr, make("b")};
  G::SetObjectArrayActive(gos, false);
  EXPECT_FALSE(gos[0]->active_self());
  EXPECT_FALSE(gos[2]->active_self());
  G::SetObjectActiveToggle(gos[2]);
  EXPECT_TRUE(gos[2]->active_self());
  G::SetObjectActiveToggle(nullptr);

  EXPECT_TRUE(G::CompareGameObject(gos[0], gos[0]));
  // Same name, different object: the comparison goes by identity.
  GameObject* twin = make("a");
  EXPECT_FALSE(G::CompareGameObject(gos[0], twin));
}

TEST_F(GameObjectRelateTest, OneActiveTabSwitch) {
  struct Case {
    int id;
    int shown;  // index expected shown, -1 for none
  };
  // The array holds three entries, so id 3 is past the end, -1 is before the start and 2 hits the
  // null entry. These three hide everything and return null instead of failing.
  const Case cases[] = {{1, 1}, {0, 0}, {-1, -1}, {3, -1}, {2, -1}};
  std::vector<GameObject*> tabs{make("Tab0"), make("Tab1"), nullptr};
  for (const auto& c : cases) {
    // Both tabs are switched on again for each row, so a tab found hidden was hidden by this call
    // and not by the one before.
    tabs[0]->set_active(true);
    tabs[1]->set_active(true);
    bool all_hidden_at_callback = false;
    GameObject* got = G::SetObjectArrayOneActive(tabs, c.id, [&] {
      // The callback has to run between hiding the old tabs and showing the chosen one. Sampling
      // the state inside it is the way to see that moment, as it is over when the call returns.
      all_hidden_at_callback = !tabs[0]->active_self() && !tabs[1]->active_self();
    });
    EXPECT_TRUE(all_hidden_at_callback) << c.id;
    EXPECT_EQ(got, c.shown < 0 ? nullptr : tabs[c.shown]) << c.id;
    // Stops at two because the third entry is null.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(tabs[i]->active_self(), i == c.shown) << c.id;
  }
  // A null callback is allowed and changes nothing else.
  EXPECT_EQ(G::SetObjectArrayOneActive(tabs, 0, nullptr), tabs[0]);
}

// Case decides only between names that are otherwise equal, and then lower case goes first, so
// "kite" precedes "Kite". Digits compare as characters, which puts Kite_10 before Kite_2. Equal
// names must give false, as std::sort requires of a comparator.
TEST(NameLess, CaseInsensitiveFirstThenLowerCaseFirst) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  const Case cases[] = {
      {"apple", "Banana", true},   {"Banana", "apple", false},
      {"kite", "Kite", true},      {"Kite", "kite", false},
      {"Kite", "Kite", false},     {"Kite", "Kite_2", true},
      {"Kite_10", "Kite_2", true}, {"", "a", true},
      {"ZZ", "zz", false},
  };
  for (const auto& c : cases) EXPECT_EQ(G::NameLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

// Ordering ignores case, so Apple precedes banana. Nulls have no name to compare and must gather
// at the end.
TEST_F(GameObjectRelateTest, SortArrayByNameNullsLast) {
  GameObject* b = make("banana");
  GameObject* a = make("Apple");
  GameObject* c = make("cherry");
  std::vector<GameObject*> gos{c, nullptr, b, a};
  G::SortGameObjectArray(gos);
  EXPECT_EQ(gos, (std::vector<GameObject*>{a, b, c, nullptr}));
}

TEST_F(GameObjectRelateTest, SortHierarchyReordersChildrenKeepingTheirState) {
  GameObject* parent = make("Shelf");
  // Under an inactive parent the children never wake. A sort that detached them for a moment could
  // activate them, which the awakes check below would show.
  parent->set_active(false);
  for (const char* n : {"reel", "Kite", "arrow", "kite"}) {
    GameObject* k = make(n, parent);
    // Compared exactly afterwards, so even a small rounding drift from reparenting would be
    // noticed.
    k->transform()->set_local_position({1.1f, 2.2f, 3.3f});
    k->add_component<WakeCounter>();
  }
  G::SortHierarchyObjectChildByName(parent->transform());
  EXPECT_EQ(child_names(parent->transform()),
            (std::vector<std::string>{"arrow", "kite", "Kite", "reel"}));
  for (Transform* c : parent->transform()->children()) {
    EXPECT_EQ(c->local_position(), Vec3(1.1f, 2.2f, 3.3f));
    EXPECT_EQ(c->game_object()->get_component<WakeCounter>()->awakes, 0);
  }
}

TEST_F(GameObjectRelateTest, GetCopyOfCopiesOnlyBetweenSameTypes) {
  GameObject* go = make("Holder");
  auto* dst = go->add_component<Tint>();
  auto* src = make("Source")->add_component<Tint>();
  src->shade = 7;
  src->label = "red";
  // Taken before the copy, to prove that the component is filled in place and not replaced.
  const auto handle = dst->handle();

  EXPECT_EQ(G::GetCopyOf(dst, src), dst);
  EXPECT_EQ(dst->shade, 7);
  EXPECT_EQ(dst->label, "red");
  EXPECT_EQ(dst->handle(), handle);
  EXPECT_EQ(dst->game_object(), go);

  auto* deep = make("Deep")->add_component<DeepTint>();
  deep->shade = 99;
  // The argument is typed as Tint but is a DeepTint at run time, and that is what counts: nothing
  // is copied, so shade stays 7 and does not become 99.
  EXPECT_EQ(G::GetCopyOf<Tint>(dst, deep), nullptr);
  EXPECT_EQ(dst->shade, 7);
  EXPECT_EQ(G::GetCopyOf<Tint>(nullptr, src), nullptr);
}

TEST_F(GameObjectRelateTest, AddComponentAddsAFilledCopy) {
  auto* src = make("Source")->add_component<Tint>();
  src->shade = 3;
  GameObject* go = make("Target");
  // Unlike GetCopyOf, this creates the destination component itself and returns it once filled.
  Tint* added = G::AddComponent(go, src);
  ASSERT_NE(added, nullptr);
  EXPECT_NE(added, src);
  EXPECT_EQ(added->game_object(), go);
  EXPECT_EQ(added->shade, 3);

  // Another run-time type: a plain new component is added, and the copy reports none.
  auto* deep = make("Deep")->add_component<DeepTint>();
  deep->shade = 9;
  GameObject* other = make("Other");
  EXPECT_EQ(G::AddComponent<Tint>(other, deep), nullptr);
  // A null result does not mean that nothing happened: the blank component stays on the object,
  // with shade at its default of 0.
  ASSERT_EQ(other->get_components<Tint>().size(), 1u);
  EXPECT_EQ(other->get_component<Tint>()->shade, 0);

  // Built-in widgets are copied through their clone.
  auto* label = make("Label")->add_component<engine::Text>();
  label->set_text("<b>Hi</b>");
  label->font_size = 33;
  // The cast makes the source pointer const, so this also covers copying from a read-only source.
  engine::Text* copied = G::AddComponent(go, static_cast<const engine::Text*>(label));
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, label);
  EXPECT_EQ(copied->game_object(), go);
  EXPECT_EQ(copied->text(), "<b>Hi</b>");
  EXPECT_EQ(copied->font_size, 33);
  EXPECT_EQ(G::AddComponent<Tint>(nullptr, src), nullptr);
}

// The middle object is inactive, so a walk that visited active objects alone would miss both it
// and the leaf below it.
TEST_F(GameObjectRelateTest, LayerReachesInactiveDescendants) {
  GameObject* root = make("Root");
  GameObject* hidden = make("Hidden", root);
  hidden->set_active(false);
  GameObject* leaf = make("Leaf", hidden);
  G::SetLayerRecursively(root, 8);
  for (GameObject* go : {root, hidden, leaf}) EXPECT_EQ(go->layer(), 8) << go->name();
  G::SetLayerRecursively(nullptr, 8);
}

}  // namespace
}  // namespace manja::Utility
