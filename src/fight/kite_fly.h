#pragma once
// The player's kite. It hangs on a string from the flyer's hand (StartPOS): the pull and
// loosen buttons and the length slider move it along the string, the joystick makes it climb
// where its top points, and it always faces the camera. Every control threshold compares the
// string length in scene units x 20; the label shows it x 30 as metres. Once cut in an
// engagement it drifts away under gravity and reports the loss every frame.
#include <string>

#include "engine/line_renderer.h"
#include "engine/physics.h"
#include "engine/script.h"
#include "engine/transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "state/level_statics.h"

namespace manja::fight {

class Kite_Fly final : public engine::Script {
  MANJA_SCRIPT(Kite_Fly)
 public:
  static constexpr float kLengthPerUnit = 20;
  static constexpr float kMetresPerUnit = 30;
  static constexpr float kMinLength = 220;
  static constexpr float kMaxLength = 2000;
  static constexpr float kSliderMax = 1998;
  static constexpr float kSliderMin = 225;

  bool Kite_Forward = false;
  bool Kite_Backward = false;
  engine::Ref<engine::Transform> Cam;
  engine::Ref<engine::Transform> StartPOS;
  // Shared by the whole scene: an engagement is running / the player's kite has been cut.
  static inline float& Kite_Patch = state::level_statics.Kite_Patch;
  static inline int& Cut_PlayerKite = state::level_statics.Cut_PlayerKite;
  std::string moveHorzAxis = "Horizontal";
  std::string moveVertAxis = "Vertical";
  engine::Ref<engine::Transform> Joystic_Rotation;
  engine::Ref<engine::Text> Distance_TXT;
  engine::Ref<engine::Slider> KiteFly_Slider;
  engine::Ref<engine::LineRenderer> Kite_LINE;
  // Where the kite may fly, set by the scene: its centre stays at or above Min_Height and at
  // least Min_Elevation degrees above the hand (over the roofs near and far: a kite is not
  // flown into the houses), no steeper than Max_Elevation degrees (a kite overhead stalls;
  // there steering has no way left to go but round), and downwind of the flyer, its bearing
  // from the hand within Max_Bearing degrees of +z (a kite does not fly behind its flyer,
  // where the camera stands).
  float Min_Height = -1e9f;
  float Min_Elevation = -90;
  float Max_Elevation = 90;
  float Max_Bearing = 180;

  void Start() override;
  void Update() override;
  const engine::OpTable& ops() const override;

  void BT_Khech_Down() { Kite_Forward = true; }
  void BT_Khech_UP() { Kite_Forward = false; }
  void BT_Dhil_Down() { Kite_Backward = true; }
  void BT_Dhil_UP() { Kite_Backward = false; }
  void Kite_RESET();
  void Restart();

  float distance_value() const { return Distance_Val; }

 private:
  void fall_away(float dt);
  void face_camera();
  engine::BoxCollider* string_volume();
  void follow_slider(float d);
  void keep_in_sky();

  float Speed = 5;
  float Distance_Val = 0;
  engine::Ref<engine::BoxCollider> volume_;  // StartPOS's box, found once
};

// The distance label's text for a string of `units` scene units: "330<size=20>mtr</size>".
std::string distance_label(float units);

}  // namespace manja::fight
