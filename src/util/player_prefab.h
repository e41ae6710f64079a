#pragma once
// Flags kept in the preference store as the texts "True" and "False".
#include <string_view>

namespace manja::Utility::PlayerPrefab {

// The flag stored under tag, read case-insensitively; def when the key was never written.
// A stored text that is neither true nor false throws std::invalid_argument.
bool GetBool(std::string_view tag, bool def);
void SetBool(std::string_view tag, bool def);

}  // namespace manja::Utility::PlayerPrefab
