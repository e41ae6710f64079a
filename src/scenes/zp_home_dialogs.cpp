// The quit, info, rate and tutorial dialogs and the shop's confirmation and watch-video
// dialogs.
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

namespace {

engine::GameObject* dialog_with_close(engine::World& world, Home& home, const std::string& name,
                                      const std::string& close_name) {
  auto* dialog = panel(world, name, home.canvas, false);
  auto* close = button(world, close_name, dialog, {300, -200});
  hides_on_click(close, dialog);
  close->on_click.add(home.screen, "BT_PlaySound");
  return dialog;
}

}  // namespace

void build_dialogs(engine::World& world, Home& home) {
  auto* s = home.screen;

  auto* quit = dialog_with_close(world, home, "Quit_Dialog", "Quit_No");
  s->Quit_Dialog = quit;
  label(world, "Quit_TXT", quit, {0, 100}, "Do you want to quit?");
  button(world, "BT_Quit", quit, {-300, -200})->on_click.add(s, "BT_Quit");

  auto* info = dialog_with_close(world, home, "Info_Dialog", "Info_Close");
  s->Info_Dialog = info;
  shows_on_click(button(world, "Info_Open", home.panel, {850, 180}, {100, 100}), info);

  auto* rate = dialog_with_close(world, home, "Rate_Dialog", "Rate_Later");
  s->Rate_Dialog = rate;
  auto* rate_now = button(world, "BT_RateUS", rate, {-300, -200});
  rate_now->on_click.add(home.store, "BT_RateUS");
  hides_on_click(rate_now, rate);

  auto* tutorial = panel(world, "Tutorial_Dialog", home.canvas, false);
  shows_on_click(button(world, "Tutorial_Open", home.panel, {850, 60}, {100, 100}), tutorial);
  auto* ok = button(world, "Tutorial_OK", tutorial, {0, -200});
  ok->on_click.add(s, "Tutorial_OK");
  hides_on_click(ok, tutorial);

  auto* confirm = dialog_with_close(world, home, "Buy_Conf_Dialog", "Buy_Conf_No");
  s->Buy_Conf_Dialog = confirm;
  auto* yes = button(world, "Kite_Buy_YES", confirm, {-300, -200});
  yes->on_click.add(s, "Kite_Buy_YES");
  hides_on_click(yes, confirm);

  auto* short_wallet = dialog_with_close(world, home, "WatchVideo_Dialog", "WatchVideo_Close");
  s->WatchVideo_Dialog = short_wallet;
  s->TotalCoin_TXT3 = label(world, "TotalCoin_TXT3", short_wallet, {0, 150});
  // The ad button script binds the money video (scene_wiring).
  auto* watch = button(world, "ADS_Admob_Reward_Show", short_wallet, {-300, -200});
  hides_on_click(watch, short_wallet);
}

}  // namespace manja::scenes::home_scene
