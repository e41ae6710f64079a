#pragma once
// Keeps the player's kite framed by the camera it faces. The camera never moves (the kite
// turns towards where it stands); it turns, smoothly, once the kite leaves the middle of the
// view, and narrows its field of view when the kite would be drawn too small. Hard limits
// hold whatever the smoothing: the kite's centre stays within the middle of the view and its
// drawn height never falls below kMinDp.
#include "engine/camera.h"
#include "engine/script.h"
#include "engine/transform.h"

namespace manja::fight {

class KiteFraming final : public engine::Script {
  MANJA_SCRIPT(KiteFraming)
 public:
  // Viewport offsets from the centre (the view spans -0.5..0.5 each way).
  static constexpr float kDeadZone = 0.15f;
  static constexpr float kHardLimit = 0.34f;
  static constexpr float kTurnRate = 5;  // of the outstanding turn, per second
  static constexpr float kZoomRate = 3;
  // Drawn kite height in dp (the window's shorter side is 360 dp).
  static constexpr float kWantDp = 32;
  static constexpr float kMinDp = 26;
  static constexpr float kLandscapeFov = 60;           // vertical, degrees
  static constexpr float kPortraitHorizontalFov = 45;  // narrow windows open up vertically
  static constexpr float kMinFov = 3;
  static constexpr float kMaxPitch = 85;

  engine::Ref<engine::Transform> Kite;
  float Kite_Height = 2.6f;  // the kite model, top to bottom, in world units

  void Start() override;
  void Update() override;

  // The widest view for this window shape.
  static float base_fov(float aspect);
  // The field of view at which something `height` tall at `distance` is drawn `dp` high.
  static float fov_for_size(float height, float distance, float dp, float aspect);
  // The kite's drawn height in dp as the camera sees it now.
  float drawn_dp() const;

 private:
  void frame(float turn_share, float zoom_share);
  void turn(float share, float limit);
  engine::Camera* camera();
  engine::Ref<engine::Camera> camera_;
};

}  // namespace manja::fight
