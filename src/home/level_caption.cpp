/*
 * Formats the stored level number into the label, with a pattern known only at run time.
 */
#include "home/level_caption.h"

#include <fmt/format.h>

#include "engine/prefs.h"
#include "state/pref_keys.h"

namespace manja::home {

void LevelCaption::Start() {
  if (auto* text = label.get())
    text->set_text(fmt::format(fmt::runtime(format), engine::prefs().get_int(state::kMLevelNo)));
}

}  // namespace manja::home
