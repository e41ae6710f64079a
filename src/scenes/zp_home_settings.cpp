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
  auto* obj = kit.fill(name, toggle);
  auto* look = obj->add_component<engine::Look>();
  look->toggle = true;
  look->on = on;
  look->caption = on ? texts::kOn : texts::kOff;
  return obj;
}

// One key per language, each named in its own script. A tap puts it in use at once (every
// caption follows at the next frame) and stores it; LanguageKeys marks the one in use.
void language_row(Kit& kit, engine::GameObject* dialog) {
  kit.label({.name = "Language_TXT",
             .parent = dialog,
             .layout = at({kCentre, {-350, -145}, {440, 90}}, {kCentre, {0, -5}, {800, 90}}),
             .text = texts::kLanguage,
             .style = Style::Body,
             .size = 48,
             .icon = Icon::None,
             .align = TextAlignment::MiddleLeft});
  auto* marks = dialog->add_component<home::LanguageKeys>();
  const auto& all = languages();
  for (size_t i = 0; i < all.size(); ++i) {
    const float k = static_cast<float>(i);
    auto* b = kit.button(std::string("Language_") + all[i].code, dialog,
                         at({kCentre, {20 + 230 * k, -145}, {220, 150}},
                            {kCentre, {-310 + 310 * k, -140}, {300, 150}}),
                         all[i].name, Style::Secondary);
    b->on_click.add([code = std::string(all[i].code)] { choose_language(code); });
    marks->keys.emplace_back(all[i].code, b->game_object());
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
                  .card = at({kCentre, {0, 0}, {1240, 860}}, {kCentre, {0, 0}, {980, 1460}}),
                  .title = texts::kSettings,
                  .close_name = "Setting_Close",
                  .close = &close});
  s->Setting_Dialog = dialog;
  close->on_click.add(s, "BT_PlaySound");
  auto* open = kit.icon_button(
      "Setting_Open", home.panel,
      at({kTopRight, {-40, -250}, {150, 150}}, {kTopRight, {-30, -260}, {150, 150}}), Icon::Gear);
  shows_on_click(open, dialog);
  open->on_click.add(s, "BT_PlaySound");

  kit.label({.name = "Volume_TXT",
             .parent = dialog,
             .layout = at({kCentre, {-330, 165}, {480, 90}}, {kCentre, {0, 500}, {800, 90}}),
             .text = texts::kVolume,
             .style = Style::Body,
             .size = 48,
             .icon = Icon::Sound,
             .align = TextAlignment::MiddleLeft});
  auto* slider =
      kit.slider("Volume_Slider", dialog,
                 at({kCentre, {230, 165}, {560, 150}}, {kCentre, {0, 385}, {800, 150}}), 0, 1, 1);
  slider->on_value_changed.add(s, "Sound_Volume");
  s->Volume_Slider = slider;

  kit.label({.name = "Vibration_TXT",
             .parent = dialog,
             .layout = at({kCentre, {-330, 10}, {480, 90}}, {kCentre, {0, 250}, {800, 90}}),
             .text = texts::kVibration,
             .style = Style::Body,
             .size = 48,
             .icon = Icon::None,
             .align = TextAlignment::MiddleLeft});
  auto* vibration = kit.node("Vibration_On_OFF", dialog,
                             at({kCentre, {130, 10}, {380, 150}}, {kCentre, {0, 120}, {380, 150}}));
  auto* toggle = vibration->add_component<engine::Button>();
  vibration->add_component<engine::Look>()->toggle = true;
  toggle->on_click.add(s, "Vibration_On_OFF");
  s->Vibrate_ON = face(kit, "Vibrate_ON", vibration, true);
  s->Vibrate_Off = face(kit, "Vibrate_Off", vibration, false);
  // Beside the switch, only where the browser offers to install the game as an app.
  auto* install = kit.button("BT_Install", dialog,
                             at({kCentre, {460, 0}, {260, 150}}, {kCentre, {335, 60}, {250, 150}}),
                             texts::kInstall, Style::Secondary, Icon::Home);
  install->game_object()->set_active(false);
  auto* offer = dialog->add_component<home::Install_Offer>();
  offer->Row = install->game_object();
  install->on_click.add(offer, "Install");

  language_row(kit, dialog);

  const Layout share = at({kCentre, {-390, -300}, {350, 150}}, {kCentre, {0, -300}, {700, 150}});
  const Layout rate = at({kCentre, {0, -300}, {350, 150}}, {kCentre, {0, -460}, {700, 150}});
  const Layout more = at({kCentre, {390, -300}, {350, 150}}, {kCentre, {0, -620}, {700, 150}});
  kit.button("BT_shareText_URL", dialog, share, texts::kShare, Style::Secondary, Icon::Share)
      ->on_click.add(home.store, "BT_shareText_URL");
  kit.button("BT_RateUS", dialog, rate, texts::kRate, Style::Secondary, Icon::Rate)
      ->on_click.add(home.store, "BT_RateUS");
  kit.button("BT_MoreGame", dialog, more, texts::kMoreGames, Style::Secondary, Icon::More)
      ->on_click.add(home.store, "BT_MoreGame");
}

}  // namespace manja::scenes::home_scene
