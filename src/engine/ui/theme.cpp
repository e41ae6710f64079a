/*
 * Picks a style's colours from the one shared theme, built on first use; styles without a case
 * here get secondary.
 */
#include "engine/ui/theme.h"

namespace manja::engine {

const Swatch& Theme::swatch(Style s) const {
  switch (s) {
    case Style::Primary:
      return primary;
    case Style::Danger:
      return danger;
    case Style::Icon:
      return icon_button;
    default:
      return secondary;
  }
}

Theme& theme() {
  static Theme t;
  return t;
}

}  // namespace manja::engine
