#pragma once
// Text cues over the fight ("TAP TAP TAP!", the opening hints) are put where they cover
// neither the player's kite nor, in an engagement, the point where the strings cross: at
// their own place when that is clear, else in the row of the fight room nearest to it that
// is, else above or below the kite, whichever covers least (the kite and the crossing count
// most, then the other cues, then the interface), and clear of each other. A cue keeps
// its place while it stays clear, so it does not hop about as the kite moves. Each cue is
// moved by its Transform's position, in canvas units, over its laid-out place.
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fight/detect_patch.h"
#include "fight/kite_fly.h"

namespace manja::fight {

class CuePlacer final : public engine::Script {
  MANJA_SCRIPT(CuePlacer)
 public:
  std::vector<engine::Ref<engine::GameObject>> Cues;  // the first placed first
  engine::Ref<engine::Camera> Cam;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<Kite_Fly> Player;
  engine::Ref<Detect_Patch> Patch;  // the engagement's opponent

  void Update() override;

  // The point between the two strings where they come closest: where an engagement's strings
  // cross.
  static engine::Vec3 crossing(engine::Vec3 a0, engine::Vec3 a1, engine::Vec3 b0, engine::Vec3 b1);
  // Something a cue should not cover, and how much covering it costs per pixel.
  struct Avoid {
    engine::Rect rect;
    float weight = 1;
  };
  // Where a cue drawn at `base` goes, kept inside `bounds`: the first of `candidates`
  // (centres) whose rect overlaps nothing in `avoid`, else the one that costs least.
  static engine::Rect place(const engine::Rect& base, const std::vector<engine::Vec2>& candidates,
                            const std::vector<Avoid>& avoid, const engine::Rect& bounds);
};

}  // namespace manja::fight
