#pragma once
// Stored values of another type than their key's (a save edited by hand or by another
// program). One that reads as the same number is that number (engine::Prefs reads it so);
// one that does not is copied aside once, under "kept-aside:KEY", and told, before the game
// can write over it: nothing of the player's is overwritten unsaid.
#include <string>
#include <vector>

#include "engine/prefs.h"

namespace manja::state {

inline constexpr const char* kKeptAsidePrefix = "kept-aside:";

// Copies aside every stored value that is of a foreign type and not the same number, unless
// a copy already holds it, and says so: one line per value copied now, none for one told
// before.
std::vector<std::string> keep_foreign_values_aside(engine::Prefs& prefs);

}  // namespace manja::state
