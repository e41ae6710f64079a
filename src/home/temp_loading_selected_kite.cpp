/*
 * Puts the selected kite's picture on whichever image component its object carries, RawImage or
 * Image, each with its own list.
 */
#include "home/temp_loading_selected_kite.h"

#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "state/pref_keys.h"

namespace manja::home {

void TEMP_LOADING_SELECTED_KITE::Start() {
  int k = engine::prefs().get_int(state::kSelectedKite);
  auto pick = [k](const std::vector<engine::TexturePtr>& list) -> engine::TexturePtr {
    // Kite numbers start at 1. A number outside the list gives null, and the callers then keep the
    // picture set in the scene.
    return k >= 1 && k <= static_cast<int>(list.size()) ? list[k - 1] : nullptr;
  };
  if (auto* picture = game_object()->get_component<engine::RawImage>())
    if (auto t = pick(All_Kite_Img)) picture->texture = t;
  if (auto* image = game_object()->get_component<engine::Image>())
    if (auto t = pick(All_Kite_Img_S)) image->sprite = t;
}

}  // namespace manja::home
