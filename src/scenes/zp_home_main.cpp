// The main home panel: background, wallet, level, stars, cut kites, weather choice, the
// equipped kite and reel, play and mode buttons and the openers of the other panels.
#include <string>

#include "home/dialog_auto_close.h"
#include "scenes/catalogue.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

void build_main(engine::World& world, Home& home) {
  auto* s = home.screen;
  auto* bg = picture(world, "BG_Img", home.canvas, {0, 0}, {1920, 1080});
  s->BG_Img = bg;
  for (const auto& w : catalogue::weathers())
    s->All_BG_Img.push_back(stand_in_texture(w.home_background));
  for (int k = 1; k <= catalogue::kKiteCount; ++k)
    s->All_Kite.push_back(stand_in_texture(catalogue::kite_texture(k)));
  for (int r = 1; r <= catalogue::kReelCount; ++r)
    s->All_Reel.push_back(stand_in_texture(catalogue::reel_texture(r)));

  auto* p = panel(world, "HomeScree_Pannel", home.canvas, true);
  home.panel = p;
  s->HomeScree_Pannel = p;
  s->TotalCoin_TXT = label(world, "TotalCoin_TXT", p, {700, 480});
  s->Current_Level_TXT = label(world, "Current_Level_TXT", p, {0, 480});
  s->Cur_Star_TXT = label(world, "Cur_Star_TXT", p, {-700, 480});
  s->TotalCutKites_TXT = label(world, "TotalCutKites_TXT", p, {-700, 420});
  s->SM_Kite = picture(world, "SM_Kite", p, {-300, 0}, {240, 240});
  s->SM_Reel = picture(world, "SM_Reel", p, {-300, 0}, {120, 120});

  auto* money = label(world, "Money_GET_Animation_TXT", p, {700, 400});
  money->game_object()->add_component<home::Dialog_Auto_Close>();
  money->game_object()->set_active(false);
  s->Money_GET_Animation_TXT = money;

  for (int w = 1; w <= catalogue::kWeatherCount; ++w) {
    auto* b = button(world, "Select_Weather_" + std::to_string(w), p,
                     {-450.0f + 300.0f * static_cast<float>(w - 1), -300}, {240, 140});
    b->on_click.add(s, "Select_Weather", std::to_string(w));
    b->on_click.add(s, "BT_PlaySound");
    auto* glow = ui(world, "Select_Weather_Glow", b->game_object(), {0, 0}, {260, 160});
    glow->set_active(false);
    s->Select_Weather_Glow.push_back(glow);
  }

  button(world, "BT_PlayClick", p, {300, -80}, {320, 120})->on_click.add(s, "BT_PlayClick");
  button(world, "Mode1", p, {650, -80})->on_click.add(s, "Mode1");
  button(world, "Mode2", p, {650, -160})->on_click.add(s, "Mode2");
}

}  // namespace manja::scenes::home_scene
