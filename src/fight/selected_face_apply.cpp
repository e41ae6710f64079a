#include "fight/selected_face_apply.h"

#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/ui/raw_image.h"
#include "state/pref_keys.h"

namespace manja::fight {

void Selected_Face_Apply::Start() {
  if (All_Face_Img.empty()) return;
  const int count = static_cast<int>(All_Face_Img.size());
  int face = 0;
  if (_IS_AI) {
    face = engine::random().range(0, count);
    if (auto* eyes = EyeScript.get()) {
      eyes->IS_AI_EYE = true;
      eyes->Current_Eye = face + 1;
    }
  } else {
    // Widened: a stored INT_MIN minus one would overflow.
    const int64_t reel = engine::prefs().get_int(state::kSelectedReel);
    face = reel >= 1 && reel <= count ? static_cast<int>(reel - 1) : 0;
  }
  // Reel 0 (a save never set up) or one the table does not hold shows the first face.
  if (face < 0 || face >= count) face = 0;
  if (auto* picture = game_object()->get_component<engine::RawImage>())
    picture->texture = All_Face_Img[face];
}

}  // namespace manja::fight
