#pragma once
// A marker at the edge of the view for every opponent kite the camera does not show, placed
// where a turn towards it would bring it in and tinted with that opponent's string colour.
// The markers are interface objects stretched over the canvas; each is placed by its
// anchors, so it sits right at any window size.
#include <vector>

#include "engine/camera.h"
#include "engine/script.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fight/ai_spawing.h"

namespace manja::fight {

class EdgeMarkers final : public engine::Script {
  MANJA_SCRIPT(EdgeMarkers)
 public:
  // How far in from the view's edges a marker's centre sits (viewport units).
  static constexpr float kInset = 0.045f;
  static constexpr const char* kFillName = "Marker_Fill";

  // The scene's camera, and the spawners whose opponents get markers.
  engine::Ref<engine::Camera> Cam;
  std::vector<engine::Ref<AI_Spawing>> Spawners;
  // One marker per opponent that may fly at once, turned to point the way (0 = up); its
  // Image child kFillName, the same place in Marker_Fills, takes the string's colour.
  std::vector<engine::Ref<engine::GameObject>> Markers;
  std::vector<engine::Ref<engine::Image>> Marker_Fills;

  void Update() override;

  struct Place {
    bool shown = false;
    engine::Vec2 at{0.5f, 0.5f};  // viewport
    float angle = 0;              // degrees about the view axis, 0 pointing up
  };
  // Where the marker of something at viewport (x, y) goes; shown only when it is off view.
  static Place place_for(float x, float y, bool in_front);
};

}  // namespace manja::fight
