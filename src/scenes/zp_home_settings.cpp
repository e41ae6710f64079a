// The settings dialog: volume slider, vibration switch, language, share, rate and more games.
#include <string>

#include "engine/game_object.h"
#include "engine/ui/look.h"
#include "engine/ui/slider.h"
#include "home/install_offer.h"
#include "home/language_keys.h"
#include "scenes/languages.h"
#include "scenes/player_texts.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

using namespace ui;
using engine::Icon;
using engine::Style;
using engine::TextAlignment;

namespace {

// A switch face: shown by the script when vibration is on, or off.
engine::GameObject* face(Kit& kit, const std::string& name, engine::GameObject* toggle, bool on) {
  // The face fills the switch and carries its state in its Look. Both faces are built active, so
  // it is up to the screen's script to leave just one showing.
  auto* obj = kit.fill(name, toggle);
  auto* look = obj->add_component<engine::Look>();
  look->toggle = true;
  look->on = on;
  look->caption = on ? texts::kOn : texts::kOff;
  return obj;
}

// The controls' column, right of the labels: every control as wide.
constexpr float kControl = 600;

// Controls side by side in the controls' column, from its left.
engine::GameObject* controls(Kit& kit, engine::GameObject* row, const std::string& name) {
  return kit.stack(
      name, row, sized({kControl, 150}),
      {engine::StackAxis::Row, 20, 0, engine::StackAlign::Stretch, engine::StackAlign::Start});
}

// One key per language, each named in its own script. A tap puts it in use at once (every
// caption follows at the next frame) and stores it; LanguageKeys marks the one in use.
void language_row(Kit& kit, engine::GameObject* dialog, engine::GameObject* body) {
  auto* keys = controls(kit, kit.setting_row(body, "Language_TXT", texts::kLanguage, Icon::None),
                        "Language_Keys");
  auto* marks = dialog->add_component<home::LanguageKeys>();
  for (const auto& language : languages()) {
    auto* b = kit.button(std::string("Language_") + language.code, keys, sized({200, 150}),
                         language.name, Style::Secondary);
    grows(b->game_object());
    b->on_click.add([code = std::string(language.code)] { choose_language(code); });
    marks->keys.emplace_back(language.code, b->game_object());
  }
  marks->Update();
}

}  // namespace

void build_settings(Home& home) {
  auto& kit = home.kit;
  auto* s = home.screen;
  engine::Button* close = nullptr;
  auto* dialog =
      kit.dialog({.name = "Setting_Dialog",
                  .parent = home.canvas,
                  .card = at({kCentre, {0, 0}, {1240, 880}}, {kCentre, {0, 0}, {980, 1560}}),
                  .title = texts::kSettings,
                  .close_name = "Setting_Close",
                  .close = &close});
  s->Setting_Dialog = dialog;
  close->on_click.add(s, "BT_PlaySound");
  auto* open = kit.icon_button("Setting_Open", home.openers, sized({150, 150}), Icon::Gear);
  shows_on_click(open, dialog);
  open->on_click.add(s, "BT_PlaySound");

  auto* body = kit.body(dialog, 70, 20);

  auto* slider =
      kit.slider("Volume_Slider", kit.setting_row(body, "Volume_TXT", texts::kVolume, Icon::Sound),
                 sized({kControl, 150}), 0, 1, 1);
  slider->on_value_changed.add(s, "Sound_Volume");
  s->Volume_Slider = slider;

  auto* switches = controls(
      kit, kit.setting_row(body, "Vibration_TXT", texts::kVibration, Icon::None), "Switches");
  auto* vibration = kit.node("Vibration_On_OFF", switches, sized({380, 150}));
  auto* toggle = vibration->add_component<engine::Button>();
  vibration->add_component<engine::Look>()->toggle = true;
  toggle->on_click.add(s, "Vibration_On_OFF");
  s->Vibrate_ON = face(kit, "Vibrate_ON", vibration, true);
  s->Vibrate_Off = face(kit, "Vibrate_Off", vibration, false);
  // Beside the switch, only where the browser offers to install the game as an app.
  auto* install = kit.button("BT_Install", switches, sized({240, 150}), texts::kInstall,
                             Style::Secondary, Icon::Home);
  install->game_object()->set_active(false);
  auto* offer = dialog->add_component<home::Install_Offer>();
  offer->Row = install->game_object();
  install->on_click.add(offer, "Install");

  language_row(kit, dialog, body);

  auto* links = kit.row("Setting_Links", body, 20);
  const Layout link = sized({340, 150});
  kit.button("BT_shareText_URL", links, link, texts::kShare, Style::Secondary, Icon::Share)
      ->on_click.add(home.store, "BT_shareText_URL");
  kit.button("BT_RateUS", links, link, texts::kRate, Style::Secondary, Icon::Rate)
      ->on_click.add(home.store, "BT_RateUS");
  kit.button("BT_MoreGame", links, link, texts::kMoreGames, Style::Secondary, Icon::More)
      ->on_click.add(home.store, "BT_MoreGame");
}

}  // namespace manja::scenes::home_scene
