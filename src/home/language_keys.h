#pragma once
// The settings' language keys: the key of the language in use stands out (primary), the
// others not, however it was chosen (a tap, --lang, the stored choice, the locale).
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/script.h"

namespace manja::home {

class LanguageKeys final : public engine::Script {
  MANJA_SCRIPT(LanguageKeys)
 public:
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> keys;  // code, its key

  void Update() override;
};

}  // namespace manja::home
