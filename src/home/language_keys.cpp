/*
 * Restyles the keys from the current language every frame, so a change needs no notification;
 * empty references and keys without a Look are skipped.
 */
#include "home/language_keys.h"

#include "engine/i18n/language.h"
#include "engine/ui/look.h"

namespace manja::home {

void LanguageKeys::Update() {
  const std::string now = engine::i18n::language();
  for (auto& [code, key] : keys)
    if (auto* obj = key.get())
      if (auto* look = obj->get_component<engine::Look>())
        look->style = code == now ? engine::Style::Primary : engine::Style::Secondary;
}

}  // namespace manja::home
