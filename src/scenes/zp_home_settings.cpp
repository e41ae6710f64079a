// The settings dialog: volume slider, vibration switch, share, rate and more games.
#include "engine/ui/slider.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

void build_settings(engine::World& world, Home& home) {
  auto* s = home.screen;
  auto* dialog = panel(world, "Setting_Dialog", home.canvas, false);
  s->Setting_Dialog = dialog;
  auto* open = button(world, "Setting_Open", home.panel, {850, 300}, {100, 100});
  shows_on_click(open, dialog);
  open->on_click.add(s, "BT_PlaySound");

  auto* slider =
      ui(world, "Volume_Slider", dialog, {0, 150}, {600, 40})->add_component<engine::Slider>();
  slider->set_range(0, 1);
  slider->on_value_changed.add(s, "Sound_Volume");
  s->Volume_Slider = slider;

  auto* vibration = button(world, "Vibration_On_OFF", dialog, {0, 0}, {200, 80});
  vibration->on_click.add(s, "Vibration_On_OFF");
  s->Vibrate_ON = ui(world, "Vibrate_ON", vibration->game_object());
  s->Vibrate_Off = ui(world, "Vibrate_Off", vibration->game_object());

  button(world, "BT_shareText_URL", dialog, {-300, -150})
      ->on_click.add(home.store, "BT_shareText_URL");
  button(world, "BT_RateUS", dialog, {0, -150})->on_click.add(home.store, "BT_RateUS");
  button(world, "BT_MoreGame", dialog, {300, -150})->on_click.add(home.store, "BT_MoreGame");

  auto* close = button(world, "Setting_Close", dialog, {400, 300}, {80, 80});
  hides_on_click(close, dialog);
  close->on_click.add(s, "BT_PlaySound");
}

}  // namespace manja::scenes::home_scene
