// The main home panel: background, wallet, level, stars, cut kites, weather choice, the
// equipped kite and reel, the play button and the openers of the other panels.
#include <string>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "home/dialog_auto_close.h"
#include "scenes/catalogue.h"
#include "scenes/player_texts.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

using namespace ui;
using engine::Icon;
using engine::Style;
using engine::TextAlignment;

namespace {

// Each at() takes the place for a wide window first, then the one for an upright window. Wide, the
// stars end at x = 340 and the cut kites start at 360; upright, the cut kites move below the
// stars, from -150 where the stars end at -140.
void build_counters(Home& home, engine::GameObject* p) {
  auto& kit = home.kit;
  auto* s = home.screen;
  s->Cur_Star_TXT =
      kit.label({.name = "Cur_Star_TXT",
                 .parent = p,
                 .layout = at({kTopLeft, {40, -30}, {300, 110}}, {kTopLeft, {30, -30}, {260, 110}}),
                 .text = "0",
                 .style = Style::Number,
                 .size = 56,
                 .icon = Icon::Star,
                 .align = TextAlignment::MiddleLeft});
  s->TotalCutKites_TXT = kit.label(
      {.name = "TotalCutKites_TXT",
       .parent = p,
       .layout = at({kTopLeft, {360, -30}, {300, 110}}, {kTopLeft, {30, -150}, {260, 110}}),
       .text = "0",
       .style = Style::Number,
       .size = 56,
       .icon = Icon::CutKite,
       .align = TextAlignment::MiddleLeft});
  s->Current_Level_TXT =
      kit.label({.name = "Current_Level_TXT",
                 .parent = p,
                 .layout = at({kTop, {0, -30}, {520, 110}}, {kTop, {0, -30}, {300, 110}}),
                 .style = Style::Title,
                 .size = 64});
  // The reward label below starts exactly at this one's lower edge: 30 down plus 110 high is 140.
  // Move or resize one and the other has to follow, in both layouts.
  s->TotalCoin_TXT = kit.label(
      {.name = "TotalCoin_TXT",
       .parent = p,
       .layout = at({kTopRight, {-40, -30}, {380, 110}}, {kTopRight, {-30, -30}, {340, 110}}),
       .style = Style::Number,
       .size = 56,
       .icon = Icon::Coin,
       .align = TextAlignment::MiddleRight});
  // The coins a reward just paid, under the wallet for a moment.
  auto* money = kit.label(
      {.name = "Money_GET_Animation_TXT",
       .parent = p,
       .layout = at({kTopRight, {-40, -140}, {380, 90}}, {kTopRight, {-30, -140}, {340, 90}}),
       .style = Style::Number,
       .size = 52,
       .icon = Icon::Coin,
       .align = TextAlignment::MiddleRight});
  money->game_object()->add_component<home::Dialog_Auto_Close>();
  // Starts hidden, as the label has no amount yet and would show a bare coin under the wallet.
  money->game_object()->set_active(false);
  s->Money_GET_Animation_TXT = money;
}

// Weathers count from 1 in button names and in the handler's argument, but from 0 in the lists:
// weather 3 uses kWeathers[2] and Select_Weather_Glow[2].
void build_weather(Home& home, engine::GameObject* p) {
  auto& kit = home.kit;
  auto* s = home.screen;
  kit.label({.name = "Weather_TXT",
             .parent = p,
             .layout = at({kBottom, {-720, 80}, {200, 60}}, {kBottom, {0, 380}, {600, 60}}),
             .text = texts::kWeather,
             .style = Style::Body,
             .size = 44});
  for (int w = 1; w <= catalogue::kWeatherCount; ++w) {
    // In a wide window, weathers 1 to 4 get x = -465, -155, 155 and 465, a row centred on the
    // screen with gaps of 30 between buttons 280 wide.
    const float i = static_cast<float>(w - 1);
    // Along the bottom edge, pivots in the middle: the script grows the chosen one about it.
    const Place land{kBottom, {-465.0f + 310.0f * i, 110}, {280, 150}, kCentre};
    // Upright they form two columns, odd numbers left and even right, with 1 and 2 in the upper
    // row. The places suit four weathers: a fifth would land on the third.
    const Place port{
        kBottom, {w % 2 ? -240.0f : 240.0f, w <= 2 ? 290.0f : 115.0f}, {440, 150}, kCentre};
    auto* b = kit.button("Select_Weather_" + std::to_string(w), p, at(land, port),
                         texts::kWeathers[w - 1], Style::Secondary);
    // The number travels as text, "1" for the first weather, because the handler takes a string
    // argument.
    b->on_click.add(s, "Select_Weather", std::to_string(w));
    b->on_click.add(s, "BT_PlaySound");
    // The gold rim of the weather in use.
    auto* glow = kit.fill("Select_Weather_Glow", b->game_object());
    auto* rim = glow->add_component<engine::Image>();
    rim->sprite = stand_in_texture("UI_Frame");
    rim->type = engine::ImageType::Sliced;
    // The rim covers the whole button, so it must let clicks through to it.
    rim->raycast_target = false;
    glow->set_active(false);
    // Added in loop order, which keeps each rim at its weather's number less one.
    s->Select_Weather_Glow.push_back(glow);
  }
}

}  // namespace

// Runs before the other builders that use home.openers, which is created here. It also fills the
// screen's picture lists and home.panel.
void build_main(Home& home) {
  auto& kit = home.kit;
  auto* s = home.screen;
  // A child of the canvas and not of the panel, so hiding the panel leaves the background in
  // place. It starts without a picture.
  s->BG_Img = kit.picture("BG_Img", home.canvas, at({kCentre, {0, 0}, {1920, 1080}}), nullptr,
                          engine::Fit::Screen);
  for (const auto& w : catalogue::weathers())
    s->All_BG_Img.push_back(stand_in_texture(w.home_background));
  for (int k = 1; k <= catalogue::kKiteCount; ++k)
    s->All_Kite.push_back(stand_in_texture(catalogue::kite_texture(k)));
  for (int r = 1; r <= catalogue::kReelCount; ++r)
    s->All_Reel.push_back(stand_in_texture(catalogue::reel_texture(r)));

  auto* p = kit.fill("HomeScree_Pannel", home.canvas);
  home.panel = p;
  s->HomeScree_Pannel = p;
  build_counters(home, p);
  // Down the right edge under the wallet: each dialog's builder adds its opener, in order.
  home.openers = kit.stack(
      "Openers", p, at({kTopRight, {-30, -250}, {150, 0}}),
      {engine::StackAxis::Column, 20, 0, engine::StackAlign::Centre, engine::StackAlign::Start});
  home.openers->get_component<engine::Stack>()->fit_height = true;

  const Layout preview = at({kBottom, {-420, 250}, {440, 440}}, {kBottom, {0, 1010}, {460, 460}});
  s->SM_Kite = kit.picture("SM_Kite", p, preview);
  // Keeps the reel in the middle of the kite. Wide, both centres are at height 470 (250 + 220 and
  // 365 + 105); upright they are 1240 and 1235. Moving the kite means moving this too.
  const Layout face = at({kBottom, {-420, 365}, {210, 210}}, {kBottom, {0, 1125}, {220, 220}});
  s->SM_Reel = kit.picture("SM_Reel", p, face);

  // Upright, the button spans 800 to 990 and so fits just under the kite, which starts at 1010.
  kit.button("BT_PlayClick", p,
             at({kBottom, {360, 550}, {600, 190}}, {kBottom, {0, 800}, {720, 190}}), texts::kPlay,
             Style::Primary, Icon::Play)
      ->on_click.add(s, "BT_PlayClick");
  // No mode buttons: both modes start the same game, so Play is the one way in.
  build_weather(home, p);
}

}  // namespace manja::scenes::home_scene
