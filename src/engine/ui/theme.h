#pragma once
// The one look of the interface: a palette per style, the pictures buttons, panels, sliders
// and icons are drawn with, and the font family. The scenes fill it before the first scene is
// built; the layout reads it, so every scene and every backend draws alike.
#include <array>
#include <string>

#include "engine/math.h"
#include "engine/texture.h"
#include "engine/ui/look.h"

namespace manja::engine {

struct Swatch {
  Color fill{0.2f, 0.3f, 0.6f, 1};
  Color text{1, 1, 1, 1};
};

struct Theme {
  Swatch primary, secondary, danger, icon_button, disabled;
  Color panel{1, 1, 1, 1};       // a dialog's card
  Color panel_text{0, 0, 0, 1};  // body and numbers on it
  Color title_text{0, 0, 0, 1};
  Color world_text{1, 1, 1, 1};     // labels over the 3D view or a picture
  Color world_outline{0, 0, 0, 1};  // drawn around them
  Color dim{0, 0, 0, 0.6f};         // behind a modal dialog
  Color track{0, 0, 0, 0.45f};      // sliders and bars
  Color fill{1, 0.72f, 0.01f, 1};
  Color switch_on{0.1f, 0.6f, 0.3f, 1}, switch_off{0.45f, 0.47f, 0.5f, 1};
  // Pieces of the game's own: a day's tile of the daily bonus, a shop item's card (faces'
  // dark lines show on it), an opponent marker's rim and its fill before it takes a string's
  // colour, a test ad's view.
  Color day_card{1, 1, 1, 1}, item_card{1, 1, 1, 1};
  Color marker_edge{1, 1, 1, 1}, marker_fill{0.5f, 0.5f, 0.5f, 1};
  Color test_ad{0.2f, 0.3f, 0.6f, 1};

  TexturePtr button;  // a white rounded box, sliced
  TexturePtr card;    // a white rounded panel, sliced
  TexturePtr round;   // a white disc: icon buttons, slider knobs
  TexturePtr glow;
  float button_border = 0;  // slice width in the picture's pixels
  float card_border = 0;
  std::array<TexturePtr, kIconCount> icons{};

  std::string font = "DejaVuSans";
  std::string bold_font = "DejaVuSans-Bold";

  const TexturePtr& icon(Icon i) const { return icons[static_cast<size_t>(i)]; }
  // Line icons take the colour of the words beside them; coloured ones keep their own.
  std::array<bool, kIconCount> tint{};
  bool tinted(Icon i) const { return tint[static_cast<size_t>(i)]; }
  const Swatch& swatch(Style s) const;
};

Theme& theme();

}  // namespace manja::engine
