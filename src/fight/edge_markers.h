#pragma once
// A marker for every opponent kite the fight room does not show (off the window, behind the
// camera or under the interface), on the room's edge where a turn towards it would bring it
// in, tinted with that opponent's string colour and larger the nearer the opponent is to the
// player's kite. Each spawner has its own marker, so a marker never passes to another
// opponent; its direction comes from where the opponent lies around the camera, not from the
// projection, so it does not jump to the other side when the opponent passes behind. The
// markers are interface objects stretched over the canvas, each placed by its anchors and
// kept inside the room, clear of every control.
#include <vector>

#include "engine/camera.h"
#include "engine/script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fight/ai_spawing.h"

namespace manja::fight {

class EdgeMarkers final : public engine::Script {
  MANJA_SCRIPT(EdgeMarkers)
 public:
  static constexpr const char* kFillName = "Marker_Fill";
  // The marker's half size in canvas units (its arrow, drawn largest) and its scale range.
  static constexpr float kHalfSize = 60;
  static constexpr float kNearScale = 1.15f, kFarScale = 0.6f;
  static constexpr float kFarDistance = 90;  // world units from the player's kite

  // The scene's camera, the canvas the markers lie on, the player's kite, and the spawners
  // whose opponents get markers.
  engine::Ref<engine::Camera> Cam;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> Kite;
  std::vector<engine::Ref<AI_Spawing>> Spawners;
  // One marker per spawner, turned to point the way (0 = up); its Image child kFillName, the
  // same place in Marker_Fills, takes the string's colour.
  std::vector<engine::Ref<engine::GameObject>> Markers;
  std::vector<engine::Ref<engine::Image>> Marker_Fills;

  void Update() override;

  // The marker's scale for an opponent `distance` world units from the player's kite.
  static float scale_for(float distance);
};

}  // namespace manja::fight
