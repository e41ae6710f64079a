/*
 * Searches a binding's keys and pad lists; has_key ignores keys_down and the direction lists.
 */
#include "engine/ui/binding.h"

#include <algorithm>

namespace manja::engine {

bool Binding::has_key(Key k) const {
  return std::find(keys.begin(), keys.end(), k) != keys.end();
}

bool Binding::has_pad(PadButton b) const {
  return std::find(pad.begin(), pad.end(), b) != pad.end();
}

}  // namespace manja::engine
