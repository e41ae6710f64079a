/*
 * Checks the geometry and scene helpers: 2D facing, vector edits, transform resets,
 * world-to-canvas mapping, sprite depth and pointer tests over the interface. The facing and
 * vector tests are pure arithmetic, while the rest build objects in the engine fixture and read
 * their state or the captured log. Results that pass through rotations or projections are compared
 * within a tolerance, and plain assignments are compared exactly.
 */
#include "util/transform_relate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "util/sprite_relate.h"
#include "util/ugui_relate.h"
#include "util_test_support.h"

namespace manja::Utility {
namespace {

using engine::Vec2;
using engine::Vec3;
using TransformRelate::FacingDirection;

MATCHER_P(NearVec3, v, "") {
  return glm::length(arg - v) < 1e-3f;
}
// Ten times looser than the 3D matcher, as it compares canvas units, where values reach the
// hundreds.
MATCHER_P(NearVec2, v, "") {
  return glm::length(arg - v) < 1e-2f;
}

// Gives the local direction in which an unrotated picture with this facing points. Rotating it by
// the LookAt2D result must therefore yield the direction to the target.
Vec3 facing_vector(FacingDirection f) {
  switch (f) {
    case FacingDirection::UP:
      return {0, 1, 0};
    case FacingDirection::DOWN:
      return {0, -1, 0};
    case FacingDirection::LEFT:
      return {-1, 0, 0};
    case FacingDirection::RIGHT:
      return {1, 0, 0};
  }
  return {};
}

TEST(LookAt2D, TurnsThePicturesFrontTowardsTheTarget) {
  const Vec2 targets[] = {{1, 0}, {0, 1}, {-3, 0}, {0, -2}, {2, 2}, {-1, 4}};
  for (FacingDirection f :
       {FacingDirection::UP, FacingDirection::DOWN, FacingDirection::LEFT, FacingDirection::RIGHT})
    for (Vec2 to : targets) {
      // Off the origin, so a helper that used the target position instead of the difference
      // between the points would fail.
      const Vec2 from{1, -1};
      const engine::Quat q = TransformRelate::LookAt2D(from, from + to, f);
      const Vec2 dir = glm::normalize(to);
      EXPECT_THAT(q * facing_vector(f), NearVec3(Vec3(dir, 0)))
          << static_cast<int>(f) << " to " << to.x << "," << to.y;
    }
}

TEST(LookAt2D, AngleIsAboutZInRange) {
  struct Case {
    Vec2 to;
    FacingDirection facing;
    float z;
  };
  // The angle is the target's direction less the facing's own: towards (1, 0) at 0 degrees, a
  // picture facing down at 270 must turn by 90, since 0 - 270 + 360 = 90.
  const Case cases[] = {
      {{1, 0}, FacingDirection::RIGHT, 0},  {{1, 0}, FacingDirection::DOWN, 90},
      {{1, 0}, FacingDirection::UP, 270},   {{1, 0}, FacingDirection::LEFT, 180},
      {{0, 1}, FacingDirection::RIGHT, 90}, {{-1, -1}, FacingDirection::RIGHT, 225},
  };
  for (const auto& c : cases) {
    const Vec3 e = TransformRelate::LookAt2DAngle({0, 0}, c.to, c.facing);
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 0, 1e-3f);
    // Values just under a full turn count as zero here: 359.9999 + 0.01 wraps to 0.0099, and
    // taking 0.01 off leaves -0.0001, within the tolerance of 0.
    EXPECT_NEAR(std::fmod(e.z + 0.01f, 360.0f) - 0.01f, c.z, 1e-3f)
        << static_cast<int>(c.facing) << " to " << c.to.x << "," << c.to.y;
  }
  const engine::Quat none = TransformRelate::LookAt2D({0, 0}, {1, 0}, FacingDirection::RIGHT);
  // A quaternion and its negative describe the same rotation, so a w of -1 is also no rotation.
  EXPECT_NEAR(std::fabs(none.w), 1, 1e-6f);
}

TEST(TransformRelate, VectorHelpers) {
  const Vec3 v{1, -2, 3};
  EXPECT_EQ(TransformRelate::ChangeVector3(v), v);
  // nullopt keeps a component, while a given value replaces it. Zero is a real value, as the next
  // line shows by setting x to 0.
  EXPECT_EQ(TransformRelate::ChangeVector3(v, std::nullopt, 9.0f), Vec3(1, 9, 3));
  EXPECT_EQ(TransformRelate::ChangeVector3(v, 0.0f, std::nullopt, -1.0f), Vec3(0, -2, -1));
  EXPECT_EQ(TransformRelate::Vector3Abs({-1, 0, -0.5f}), Vec3(1, 0, 0.5f));
  EXPECT_EQ(TransformRelate::Vector3Division({2, -4, 6}, 2), Vec3(1, -2, 3));
  // Division by zero is not intercepted; floating-point rules turn 1/0 into infinity.
  EXPECT_TRUE(std::isinf(TransformRelate::Vector3Division({1, 1, 1}, 0).x));
}

class SceneHelpersTest : public util_test::EngineTest {};

TEST_F(SceneHelpersTest, ResetsRestoreDefaults) {
  auto* go = world().create("Thing", world().create("Parent")->transform());
  go->transform()->set_local_position({1, 2, 3});
  go->transform()->set_local_euler_angles({10, 20, 30});
  go->transform()->set_local_scale({2, 2, 2});
  auto* rt = go->add_component<engine::RectTransform>();
  rt->anchor_min = {0, 0};
  rt->anchor_max = {1, 1};
  rt->pivot = {0, 1};
  rt->anchored_position = {5, 5};
  rt->size_delta = {7, 8};

  TransformRelate::ResetRectTransform(rt);
  EXPECT_EQ(rt->anchored_position, Vec2(0, 0));
  for (Vec2 p : {rt->anchor_min, rt->anchor_max, rt->pivot}) EXPECT_EQ(p, Vec2(0.5f, 0.5f));
  // The rect reset leaves the size as it was, and the local position too, as checked below;
  // clearing that position is left to ResetTransform.
  EXPECT_EQ(rt->size_delta, Vec2(7, 8));
  EXPECT_EQ(go->transform()->local_rotation(), engine::quat_identity());
  EXPECT_EQ(go->transform()->local_scale(), Vec3(1, 1, 1));
  EXPECT_EQ(go->transform()->local_position(), Vec3(1, 2, 3));

  TransformRelate::ResetTransform(go->transform());
  EXPECT_EQ(go->transform()->local_position(), Vec3(0, 0, 0));
  TransformRelate::ResetTransform(nullptr);
  TransformRelate::ResetRectTransform(nullptr);
}

TEST_F(SceneHelpersTest, WorldToCanvasMapsViewportAroundTheCentre) {
  auto* canvas = world().create("Canvas")->add_component<engine::Canvas>();
  // Equal screen and reference sizes keep the canvas scale out of the expected numbers.
  canvas->reference_resolution = canvas->screen_size = {1920, 1080};
  auto* cam_obj = world().create("Main Camera");
  // Moved away from the origin so that the mapping has to go through the camera's view.
  cam_obj->transform()->set_position({4, 1, -10});
  auto* cam = cam_obj->add_component<engine::Camera>();

  // Viewport (1, 0) is the bottom right corner. Measured from the centre it lies at (1 - 0.5) *
  // 1920 = 960 and (0 - 0.5) * 1080 = -540.
  const Vec3 corner = cam->viewport_to_world_point({1, 0, 25});
  const Vec3 centre = cam->viewport_to_world_point({0.5f, 0.5f, 25});
  EXPECT_THAT(TransformRelate::WorldToCanvas(*canvas, corner, cam), NearVec2(Vec2(960, -540)));
  EXPECT_THAT(TransformRelate::WorldToCanvas(*canvas, centre, cam), NearVec2(Vec2(0, 0)));

  // With no camera passed, the main camera is found by this tag, so it is set just before the
  // shorter call.
  cam_obj->set_tag("MainCamera");
  EXPECT_THAT(TransformRelate::WorldToCanvas(*canvas, corner), NearVec2(Vec2(960, -540)));

  cam_obj->set_active(false);
  // Once the only tagged camera is inactive there is none to map with, so the result falls back to
  // zero and an error is logged.
  EXPECT_EQ(TransformRelate::WorldToCanvas(*canvas, corner), Vec2(0, 0));
  ASSERT_FALSE(log_.lines.empty());
  EXPECT_EQ(log_.lines.back().level, engine::LogLevel::Error);
}

TEST_F(SceneHelpersTest, SetDepthSetsSortingOrderOrLogsNull) {
  auto* sprite = world().create("Flag")->add_component<engine::SpriteRenderer>();
  SpriteRelate::SetDepth(sprite, 12);
  EXPECT_EQ(sprite->sorting_order, 12);
  EXPECT_TRUE(log_.lines.empty());
  // A null sprite is logged and skipped, without a crash.
  SpriteRelate::SetDepth(nullptr, 3);
  EXPECT_EQ(log_.lines, (std::vector<util_test::LogCapture::Line>{
                            {engine::LogLevel::Error, "SpriteRenderer is Null!!"}}));
}

TEST_F(SceneHelpersTest, PointerOverInterfaceFollowsRaycastTargets) {
  auto* canvas_obj = world().create("Canvas");
  auto* canvas = canvas_obj->add_component<engine::Canvas>();
  canvas->reference_resolution = canvas->screen_size = {1920, 1080};
  auto* button = world().create("Button", canvas_obj->transform());
  button->add_component<engine::RectTransform>()->size_delta = {200, 100};
  auto* image = button->add_component<engine::Image>();

  // The first point is the middle of the 1920 by 1080 screen, where the button is; the second lies
  // near a corner, well clear of it.
  const Vec2 on{960, 540}, off{10, 10};
  EXPECT_EQ(UGUIRelate::UIRaycast(*canvas, on), (std::vector<engine::Graphic*>{image}));
  EXPECT_TRUE(UGUIRelate::UIRaycast(*canvas, off).empty());
  EXPECT_TRUE(UGUIRelate::IsPointerOverUIObject(*canvas, on));
  EXPECT_FALSE(UGUIRelate::IsPointerOverUIObject(*canvas, off));

  // The version without arguments takes the position from the engine's input and finds the canvas
  // itself, so both are varied from here on.
  engine_.input().set_pointer_position(on);
  EXPECT_TRUE(UGUIRelate::IsPointerOverUIObject());
  // The pointer stays on the button while first the image and then the canvas is switched off;
  // each must be enough to stop the hit.
  image->raycast_target = false;
  EXPECT_FALSE(UGUIRelate::IsPointerOverUIObject());
  image->raycast_target = true;
  canvas_obj->set_active(false);
  EXPECT_FALSE(UGUIRelate::IsPointerOverUIObject());
  // Moved off before the canvas comes back, so the final false is due to the position alone.
  engine_.input().set_pointer_position(off);
  canvas_obj->set_active(true);
  EXPECT_FALSE(UGUIRelate::IsPointerOverUIObject());
}

}  // namespace
}  // namespace manja::Utility
