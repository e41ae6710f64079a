#pragma once
// Fills the engine's theme (engine/ui/theme.h) before the first scene is built.
namespace manja::scenes::ui {

void install_theme();

}  // namespace manja::scenes::ui
