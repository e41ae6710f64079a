#pragma once
// Transform resets, vector arithmetic, 2D aiming and world-to-interface coordinates.
#include <optional>

#include "engine/math.h"

namespace manja::engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
}  // namespace manja::engine

namespace manja::Utility::TransformRelate {

// The way a 2D picture faces at rotation 0, in degrees clockwise from +x.
enum class FacingDirection { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };

// Canvas units from the canvas centre; the main camera when camera is null. With no camera
// at all the centre is returned and an error logged.
engine::Vec2 WorldToCanvas(const engine::Canvas& canvas, engine::Vec3 world_position,
                           const engine::Camera* camera = nullptr);
engine::Vec3 ChangeVector3(engine::Vec3 org, std::optional<float> x = std::nullopt,
                           std::optional<float> y = std::nullopt,
                           std::optional<float> z = std::nullopt);
engine::Vec3 Vector3Abs(engine::Vec3 org);
engine::Vec3 Vector3Division(engine::Vec3 org, float value);
void ResetTransform(engine::Transform* trans);
void ResetRectTransform(engine::RectTransform* rectTrans);
// The rotation about +z that turns a picture facing `facing` towards target.
engine::Quat LookAt2D(engine::Vec2 startingPosition, engine::Vec2 targetPosition,
                      FacingDirection facing);
// Its Euler angles, each in [0, 360).
engine::Vec3 LookAt2DAngle(engine::Vec2 startingPosition, engine::Vec2 targetPosition,
                           FacingDirection facing);

}  // namespace manja::Utility::TransformRelate
