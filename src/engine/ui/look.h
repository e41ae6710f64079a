#pragma once
// What an interface object looks like beyond its own graphic, declared by the scene that
// builds it: a style from the theme's palette, an icon, and for controls the caption a
// player reads. The renderer and the automation console read it; no script needs it.
//   style  primary | secondary | danger (buttons by what they do), icon (a round icon
//          button), title | body | number (labels)
//   icon   drawn in the object's box, before a label's text or beside a button's caption
// A label over the 3D view gets an outline so it reads on every sky; on a panel it takes
// the panel's text colour.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace manja::engine {

enum class Style { None, Primary, Secondary, Danger, Icon, Title, Body, Number };

enum class Icon {
  None,
  Coin,
  Star,
  CutKite,
  Gear,
  Info,
  Help,
  Close,
  Sound,
  VibrationOn,
  VibrationOff,
  Play,
  Pause,
  Home,
  Restart,
  Next,
  Prev,
  Shop,
  Video,
  Tick,
  Lock,
  Share,
  Rate,
  More,
  Gift,
  Spin,
  Kite,
  Face,
  Pull,
  LetOut,
  Tap,
  NoNet,
};
inline constexpr size_t kIconCount = static_cast<size_t>(Icon::NoNet) + 1;

std::string_view style_name(Style s);
std::string_view icon_name(Icon i);

class Look final : public Behaviour {
  MANJA_COMPONENT(Look)
 public:
  Style style = Style::None;
  Icon icon = Icon::None;
  // The words on a button or toggle, from the scenes' text table; labels keep their text.
  std::string caption;
  // A toggle's face: listed as a toggle, drawn as a switch showing `on`.
  bool toggle = false;
  bool on = false;
  // Text size in canvas units for captions; 0 fits the caption to the button.
  float caption_size = 0;
  // Drawn quiet (greyed) though usable: a control that does nothing useful just now.
  bool muted = false;
  // How much of a label shows, 0..1: a cue fading out.
  float opacity = 1;
};

}  // namespace manja::engine
