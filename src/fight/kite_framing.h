#pragma once
// The camera composes the fight. It never moves (the kite turns towards where it stands); it
// turns and zooms, smoothly, so that the player's kite and the nearest opponent it could
// reach are both inside the fight room (the window less the interface), or, with none in
// reach, so that the view opens towards where the opponents are. Hard limits hold whatever
// the smoothing: the kite lies inside the room, drawn between kMinDp and kMaxShare of the
// window's shorter side, and the view keeps its pitch between kMinPitch and kMaxPitch (it
// never looks down at the roofs or straight up).
#include <vector>

#include "engine/camera.h"
#include "engine/script.h"
#include "engine/transform.h"
#include "fight/ai_spawing.h"
#include "fight/kite_fly.h"

namespace manja::fight {

class KiteFraming final : public engine::Script {
  MANJA_SCRIPT(KiteFraming)
 public:
  static constexpr float kTurnRate = 4;  // of the outstanding turn, per second
  static constexpr float kZoomRate = 2.5f;
  // Drawn size: the kite's bounds, longest side, in dp (the shorter side is 360 dp) and as a
  // share of the shorter side. A kite rolled half over is drawn 0.71 as tall as upright.
  static constexpr float kMinDp = 24;
  static constexpr float kMaxShare = 0.3f;
  static constexpr float kWantDp = 44;        // upright, when nothing asks for a wider view
  static constexpr float kLandscapeFov = 60;  // vertical, degrees
  static constexpr float kPortraitHorizontalFov = 45;  // narrow windows open up vertically
  static constexpr float kMinFov = 2;
  static constexpr float kWidestFov = 80;  // only when a kite close by needs it
  static constexpr float kMinPitch = 2;    // degrees above the horizon
  static constexpr float kMaxPitch = 50;

  // The camera it turns; it runs after the kites have moved (its object is made after
  // theirs), so that it frames where they are drawn this frame.
  engine::Ref<engine::Camera> Cam;
  engine::Ref<engine::Transform> Kite;
  float Kite_Height = 2.6f;  // the kite model, top to bottom, in world units
  // For the opponents in reach: the player's kite (its hand) and the spawners.
  engine::Ref<Kite_Fly> Player;
  std::vector<engine::Ref<AI_Spawing>> Spawners;
  // How long the player's string can get, in world units.
  float Max_Reach = Kite_Fly::kMaxLength / Kite_Fly::kLengthPerUnit;

  void Start() override;
  void Update() override;

  // The widest view for this window shape.
  static float base_fov(float aspect);
  // The kite's drawn height in dp as the camera sees it now (upright).
  float drawn_dp() const;
  // The opponent the view makes room for: the nearest one the player's string could reach.
  AI_Kite* focus() const;

  // Yaw and pitch (degrees) that show world direction `dir` at viewport (u, v) with the view's
  // half-extents tan_w, tan_h; the roll stays level.
  struct Aim {
    float yaw = 0, pitch = 0;
  };
  static Aim aim_at(engine::Vec3 dir, float u, float v, float tan_w, float tan_h);

 private:
  void frame(float turn_share, float zoom_share);
  float yaw_ = 0, pitch_ = 0;
};

}  // namespace manja::fight
