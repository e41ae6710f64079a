// The game's one look: the palette of every style, the pictures controls are drawn with, the
// icons, and the few colours of our own pieces (bonus days, shop cards, markers, test ads).
#include "scenes/theme_setup.h"

#include <cstdint>
#include <string>
#include <vector>

#include "assets/procedural.h"
#include "engine/ui/theme.h"
#include "scenes/stand_in_assets.h"

namespace manja::scenes::ui {
namespace {

using engine::Color;

Color hex(uint32_t rgb, float a = 1) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

}  // namespace

void install_theme() {
  auto& th = engine::theme();
  th.primary = {hex(0x15803d), hex(0xffffff)};
  th.secondary = {hex(0x1d4ed8), hex(0xffffff)};
  th.danger = {hex(0xb91c1c), hex(0xffffff)};
  th.icon_button = {hex(0x1e3a8a), hex(0xffffff)};
  th.disabled = {hex(0x6b7280), hex(0xffffff)};
  th.panel = hex(0xfff8eb);
  th.panel_text = hex(0x3f2a14);
  th.title_text = hex(0x9a3412);
  th.world_text = hex(0xffffff);
  th.world_outline = hex(0x1b2436);
  th.dim = {0.02f, 0.03f, 0.08f, 0.62f};
  th.track = {0, 0, 0, 0.35f};
  th.fill = hex(0xf59e0b);
  th.switch_on = hex(0x15803d);
  th.switch_off = hex(0x6b7280);
  th.day_card = {0.98f, 0.86f, 0.6f, 1};
  th.item_card = {0.45f, 0.64f, 0.92f, 0.95f};
  th.marker_edge = {0.96f, 0.96f, 0.96f, 0.9f};
  th.marker_fill = {0.5f, 0.5f, 0.5f, 0.95f};
  th.test_ad = {0.13f, 0.33f, 0.72f, 1};
  th.button = stand_in_texture("UI_Key");
  th.card = stand_in_texture("UI_Card");
  th.round = stand_in_texture("UI_Round");
  th.glow = stand_in_texture("UI_Glow");
  th.button_border = 32;
  th.card_border = 32;
  // The pictures' list is in the order of engine::Icon after None, one for each.
  const std::vector<std::string> icons = assets::icon_names();
  for (size_t i = 0; i < icons.size(); ++i) th.icons[i + 1] = stand_in_texture(icons[i]);
  // The drawn-in-colour icons; the rest are white lines that take the text's colour.
  th.tint.fill(true);
  for (engine::Icon coloured :
       {engine::Icon::Coin, engine::Icon::Star, engine::Icon::CutKite, engine::Icon::Gift,
        engine::Icon::Spin, engine::Icon::Kite, engine::Icon::Face})
    th.tint[static_cast<size_t>(coloured)] = false;
}

}  // namespace manja::scenes::ui
