/*
 * Checks how local position, rotation and scale combine into world values, how world setters
 * convert back to local ones, and how the hierarchy is edited and searched. The axes are x right,
 * y up and z forward, with angles in degrees. Setters and reparenting take effect at once, so the
 * tests read results back without running a frame; only removing a destroyed child needs one.
 * Expected values are worked out by hand with quarter and half turns, which keep them on the axes.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "engine_test_support.h"

namespace manja::engine::testing {
namespace {

// Compares plain numbers, also for angles, so 359.999 and 0 count as different here. Angle checks
// pass a wider tolerance of 1e-3.
void expect_vec(Vec3 got, Vec3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

class TransformTest : public EngineTest {
 protected:
  Transform* make(const char* name, Transform* parent = nullptr) {
    return w().create(name, parent)->transform();
  }
};

TEST_F(TransformTest, WorldValuesComposeDownTheHierarchy) {
  Transform* a = make("A");
  a->set_local_position({10, 0, 0});
  a->set_local_euler_angles({0, 90, 0});
  a->set_local_scale({2, 2, 2});
  Transform* b = make("B", a);
  b->set_local_position({0, 0, 1});  // one unit along A's forward, which is world +x
  b->set_local_euler_angles({90, 0, 0});
  b->set_local_scale({1, 3, 1});

  // The local step (0, 0, 1) is doubled by A's scale, turned onto +x by its yaw and added to 10.
  expect_vec(b->position(), {12, 0, 0});
  expect_vec(b->forward(), {0, -1, 0});  // pitched down after A's yaw
  expect_vec(b->right(), {0, 0, -1});
  expect_vec(b->lossy_scale(), {2, 6, 2});
  expect_vec(b->euler_angles(), {90, 90, 0}, 1e-3f);
  // B's scale makes (0, 1, 0) into (0, 3, 0), its pitch turns that to (0, 0, 3), and its offset
  // makes it (0, 0, 4). A doubles this to 8, turns it onto +x and adds 10, giving 18.
  expect_vec(b->transform_point({0, 1, 0}), {18, 0, 0});
  expect_vec(b->inverse_transform_point(b->transform_point({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, SettingWorldValuesUnderAParent) {
  Transform* a = make("A");
  a->set_local_position({1, 2, 3});
  a->set_local_euler_angles({0, 180, 0});
  Transform* b = make("B", a);
  b->set_position({0, 0, 0});
  expect_vec(b->position(), {0, 0, 0});
  expect_vec(b->local_position(), {1, -2, 3});  // A faces -z: world -x is A's +x
  b->set_euler_angles({0, 90, 0});
  expect_vec(b->euler_angles(), {0, 90, 0}, 1e-3f);
  // The local yaw is the world yaw less the parent's: 90 - 180 = -90, which reads as 270.
  expect_vec(b->local_euler_angles(), {0, 270, 0}, 1e-3f);
}

TEST_F(TransformTest, TranslateMovesAlongOwnAxes) {
  Transform* t = make("T");
  t->set_euler_angles({0, 90, 0});
  t->translate({0, 0, 2});
  expect_vec(t->position(), {2, 0, 0});
  t->translate({0, 1, 0});
  expect_vec(t->position(), {2, 1, 0});
  // Scale does not stretch the step, a parent's rotation does turn it.
  Transform* p = make("P");
  p->set_euler_angles({0, 0, 90});
  p->set_local_scale({5, 5, 5});
  Transform* c = make("C", p);
  c->translate({1, 0, 0});
  // P's roll turns the step from +x to +y. Had P's scale applied as well, the result would be 5
  // and not 1.
  expect_vec(c->position(), {0, 1, 0});
}

TEST_F(TransformTest, LookAtUsesWorldUp) {
  Transform* t = make("T");
  // Away from the origin, so the direction has to be target minus position; using the target alone
  // would give other angles.
  t->set_position({1, 1, 1});
  t->look_at(Vec3{1, 1, 5});
  expect_vec(t->euler_angles(), {0, 0, 0}, 1e-3f);
  t->look_at(Vec3{5, 1, 1});
  expect_vec(t->forward(), {1, 0, 0});
  expect_vec(t->up(), {0, 1, 0});
  Transform* target = make("Target");
  target->set_position({1, 1, -3});
  t->look_at(*target);
  expect_vec(t->euler_angles(), {0, 180, 0}, 1e-3f);
  // Looking at its own position changes nothing.
  t->look_at(Vec3{1, 1, 1});
  // The direction has zero length here. look_rotation turns that into no rotation at all, so
  // look_at has to keep the old one itself; otherwise the yaw would read 0.
  expect_vec(t->euler_angles(), {0, 180, 0}, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
  Transform* p = make("P");
  p->set_position({5, 0, 0});
  p->set_euler_angles({0, 90, 0});
  p->set_local_scale({2, 2, 2});
  Transform* kept = make("Kept");
  kept->set_position({5, 0, 4});
  kept->set_euler_angles({0, 45, 0});
  kept->set_parent(p, true);
  expect_vec(kept->position(), {5, 0, 4});
  expect_vec(kept->euler_angles(), {0, 45, 0}, 1e-3f);
  // Under a parent scaled by 2 this takes a local scale of 0.5.
  expect_vec(kept->lossy_scale(), {1, 1, 1});
  // The world offset from P is (0, 0, 4). Undoing P's yaw puts it on local -x, and dividing by the
  // scale of 2 leaves -2.
  expect_vec(kept->local_position(), {-2, 0, 0});

  Transform* local = make("Local");
  local->set_position({0, 0, 1});
  local->set_parent(p, false);
  expect_vec(local->local_position(), {0, 0, 1});
  // The unchanged local step is doubled and turned onto +x, then added to P's 5.
  expect_vec(local->position(), {7, 0, 0});

  kept->set_parent(nullptr, true);
  expect_vec(kept->position(), {5, 0, 4});
  // Only Local remains: unparenting also has to take Kept out of P's child list.
  EXPECT_EQ(p->child_count(), 1u);
}

TEST_F(TransformTest, RefusesACycle) {
  Transform* a = make("A");
  Transform* b = make("B", a);
  Transform* c = make("C", b);
  // C lies below A, so this would close a loop, and a walk up the parents would never reach a
  // root. The old parent, here none, must stay in place.
  a->set_parent(c);
  EXPECT_EQ(a->parent(), nullptr);
  a->set_parent(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(log.has_error_containing("TRANSFORM:"));
  EXPECT_EQ(c->root(), a);
}

TEST_F(TransformTest, ChildrenOrderFindAndSiblings) {
  Transform* root = make("Root");
  Transform* a = make("A", root);
  Transform* b = make("B", root);
  Transform* a1 = make("Target", a);
  Transform* b1 = make("Target", b);
  make("target", root);  // names are case-sensitive

  EXPECT_EQ(root->child_count(), 3u);
  EXPECT_EQ(root->child(0), a);
  // An index past the end gives null, so callers can probe without checking the count.
  EXPECT_EQ(root->child(9), nullptr);
  EXPECT_EQ(b->sibling_index(), 1u);
  EXPECT_EQ(root->find("Target"), a1);  // depth first, parent before children
  // The search covers descendants only, not the transform it starts from.
  EXPECT_EQ(root->find("Root"), nullptr);
  EXPECT_EQ(b->find("Target"), b1);

  a->set_as_last_sibling();
  EXPECT_EQ(root->child(2), a);
  EXPECT_EQ(a->sibling_index(), 2u);
  // The order is now B, target, A, so B's branch is searched first and its Target wins.
  EXPECT_EQ(root->find("Target"), b1);
  a->set_as_first_sibling();
  EXPECT_EQ(root->child(0), a);
  EXPECT_EQ(b->sibling_index(), 1u);
  EXPECT_EQ(root->find("Target"), a1);
  // Puts B's branch in front again. The search below then has to skip the destroyed Target, not
  // merely meet A's first.
  a->set_as_last_sibling();

  // A destroyed object is not found even before the end of the frame.
  w().destroy(b1->game_object());
  EXPECT_EQ(root->find("Target"), a1);
  frames(1);
  // The child list itself shrinks only once the frame has run.
  EXPECT_EQ(b->child_count(), 0u);
  EXPECT_EQ(root->children().size(), 3u);
}

// With a parent scale of 0 on x, no local x can reach world x = 3, and a plain division would give
// infinity. The local value must stay finite; the position collapses to 0 on x and is still met on
// y and z.
TEST_F(TransformTest, ZeroScaleParentDoesNotPoisonChildren) {
  Transform* p = make("P");
  p->set_local_scale({0, 1, 1});
  Transform* c = make("C", p);
  c->set_position({3, 4, 5});
  Vec3 local = c->local_position();
  EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
  expect_vec(c->position(), {0, 4, 5});
}

}  // namespace
}  // namespace manja::engine::testing
