#pragma once
// Text cues over the fight ("TAP TAP TAP!", the opening hints) are put where they cover
// neither the player's kite nor, in an engagement, the point where the strings cross: at
// their own place when that is clear, else in the row nearest to it that is (a row of the
// fight room, or one flush against the kite, the crossing, an opponent's kite, a control, a
// label or another cue), centred as built or flush with a side of the room or the window;
// else where it covers least: never the kite or the crossing while any place leaves them
// clear, then the least of the controls a player presses, the opponents' kites (a player
// looking for a fight must see them), the labels and other cues (text over text reads as
// neither) and the rest of the interface. A cue keeps its place while it stays clear, so it
// does not hop about as the kite moves. Each cue is moved by its Transform's position, in
// canvas units, over its laid-out place.
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fight/ai_spawing.h"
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
  engine::Ref<Detect_Patch> Patch;                // the engagement's opponent
  std::vector<engine::Ref<AI_Spawing>> Spawners;  // whose kites a cue keeps clear of if it can

  void Update() override;

  // The point between the two strings where they come closest: where an engagement's strings
  // cross.
  static engine::Vec3 crossing(engine::Vec3 a0, engine::Vec3 a1, engine::Vec3 b0, engine::Vec3 b1);
  // Something a cue should not cover, how much covering it costs per pixel, and whether it
  // must stay clear whatever else the cue then covers (the kite, the crossing).
  struct Avoid {
    engine::Rect rect;
    float weight = 1;
    bool keep_clear = false;
  };
  // Where a cue drawn at `base` goes, kept inside `bounds`: the first of `candidates`
  // (centres) whose rect overlaps nothing in `avoid`, else the one that covers least of what
  // must stay clear and, of those, costs least (the earlier on a tie). A large label it
  // cannot help covering never outweighs a sliver of the kite.
  static engine::Rect place(const engine::Rect& base, const std::vector<engine::Vec2>& candidates,
                            const std::vector<Avoid>& avoid, const engine::Rect& bounds);
};

}  // namespace manja::fight
