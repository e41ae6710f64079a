// The daily bonus canvas (opened at start when a claim is waiting, so it claims itself at
// once, and by a gift on the home panel) and the
// wheel canvas, whose disc carries the eight prizes where the pointer meets them.
#include <string>

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"
#include "fight/rotate_image.h"
#include "home/daily_bonus_opener.h"
#include "home/daily_bonus_view.h"
#include "home/fortune_wheel_manager.h"
#include "home/welcome_bonus_free.h"
#include "home/wheel_notes.h"
#include "home/wheel_prizes.h"
#include "scenes/player_texts.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

using namespace ui;
using engine::Icon;
using engine::Style;
using engine::TextAlignment;

namespace {

constexpr float kDiscRadius = 300;
constexpr float kPrizeRadius = 200;

engine::AudioSource* player(engine::World& world, const std::string& name,
                            engine::GameObject* parent, float seconds) {
  auto* source = world.create(name, parent->transform())->add_component<engine::AudioSource>();
  source->set_clip(stand_in_clip(name, seconds));
  return source;
}

engine::ParticleSystem* particles(Kit& kit, engine::GameObject* parent) {
  auto* ps = kit.fill("Coin_Particle", parent)->add_component<engine::ParticleSystem>();
  ps->texture = engine::theme().icon(Icon::Coin);
  return ps;
}

// Seven day tiles in a row (two rows upright), each with its reward, a today mark and a tick.
void build_week(Kit& kit, engine::GameObject* canvas, home::DailyBonusView* view) {
  for (int d = 1; d <= 7; ++d) {
    const float i = static_cast<float>(d - 1);
    const Place land{kCentre, {-585.0f + 195.0f * i, 90}, {180, 240}};
    const float row = d <= 4 ? 0.0f : 1.0f, col = d <= 4 ? i : i - 4;
    const Place port{
        kCentre, {-330.0f + 220.0f * col + (d > 4 ? 110.0f : 0.0f), 330 - 270 * row}, {200, 250}};
    auto* tile = kit.node("Bonus_Day_" + std::to_string(d), canvas, at(land, port));
    auto* card = tile->add_component<engine::Image>();
    card->sprite = engine::theme().card;
    card->type = engine::ImageType::Sliced;
    card->color = engine::theme().day_card;
    card->raycast_target = false;
    auto* today = kit.fill("Bonus_Today", tile);
    auto* rim = today->add_component<engine::Image>();
    rim->sprite = stand_in_texture("UI_Frame");
    rim->type = engine::ImageType::Sliced;
    rim->raycast_target = false;
    kit.label({.name = "Bonus_Day_TXT",
               .parent = tile,
               .layout = at({kTop, {0, -10}, {170, 60}}),
               .text = std::string(texts::kDay) + " " + std::to_string(d),
               .style = Style::Body,
               .size = 40});
    kit.icon("Bonus_Reward", tile, at({kCentre, {0, -5}, {90, 90}}), Icon::Spin);
    kit.label({.name = "Bonus_Amount_TXT",
               .parent = tile,
               .layout = at({kBottom, {0, 10}, {170, 60}}),
               .text = "1",
               .style = Style::Number,
               .size = 40});
    auto* tick = kit.icon("Bonus_Tick", tile, at({kTopRight, {6, 6}, {70, 70}}), Icon::Tick);
    view->day_today.push_back(today);
    view->day_ticked.push_back(tick);
  }
}

void build_bonus(Home& home, engine::GameObject* wheel_canvas) {
  auto& kit = home.kit;
  engine::Button* close = nullptr;
  auto* canvas =
      kit.dialog({.name = "DailyReward_Canvas",
                  .parent = home.canvas,
                  .card = at({kCentre, {0, 0}, {1500, 860}}, {kCentre, {0, 0}, {1000, 1300}}),
                  .title = texts::kDailyBonus,
                  .close_name = "DailyReward_Close",
                  .close = &close});
  home.screen->DailyReward_Canvas = canvas;
  auto* bonus = canvas->add_component<home::Welcome_Bonus_FREE>();
  bonus->DailyReward_Canvas = canvas;
  bonus->Spin_Canvas = wheel_canvas;
  auto* view = canvas->add_component<home::DailyBonusView>();
  build_week(kit, canvas, view);
  kit.label({.name = "Bonus_Pays_TXT",
             .parent = canvas,
             .layout = at({kCentre, {0, -110}, {1300, 70}}, {kCentre, {0, -170}, {880, 110}}),
             .text = texts::kBonusEveryDay,
             .style = Style::Body,
             .size = 42});
  // The bonus draws a number for this label that pays nothing: it is kept, never shown.
  bonus->Reward_Value_TXT = kit.label({.name = "Reward_Value_TXT",
                                       .parent = canvas,
                                       .layout = at({kCentre, {0, -200}, {400, 90}}),
                                       .style = Style::Number,
                                       .size = 56});
  bonus->Reward_Value_TXT->game_object()->set_active(false);
  view->claimed_note =
      kit.label({.name = "Bonus_Claimed_TXT",
                 .parent = canvas,
                 .layout = at({kCentre, {0, -205}, {1300, 90}}, {kCentre, {0, -330}, {880, 150}}),
                 .text = texts::kBonusClaimed,
                 .style = Style::Body,
                 .size = 42})
          ->game_object();
  auto* claim = kit.button("CLIMB_BT", canvas,
                           at({kBottom, {0, 40}, {460, 160}}, {kBottom, {0, 50}, {760, 160}}),
                           texts::kClaim, Style::Primary, Icon::Gift);
  claim->on_click.add(bonus, "BT_RewardAccept");
  bonus->CLIMB_BT = claim->game_object();
  bonus->Coin_Particle = particles(kit, canvas);
  // Outside the bonus canvas, which closes while they still sound.
  bonus->Collect_audio = player(kit.world(), "Collect_audio", home.canvas, 1);
  bonus->SpinActive_audio = player(kit.world(), "SpinActive_audio", home.canvas, 0.8f);
  close->on_click.add(home.screen, "BT_PlaySound");
  home.canvas->add_component<home::DailyBonusOpener>()->DailyReward_Canvas = canvas;
  // The week, any time: a gift beside the other openers.
  auto* open = kit.icon_button(
      "Bonus_Open", home.panel,
      at({kTopRight, {-40, -760}, {150, 150}}, {kTopRight, {-30, -770}, {150, 150}}), Icon::Gift);
  shows_on_click(open, canvas);
  open->on_click.add(home.screen, "BT_PlaySound");
}

// Sector S sits at +S on the disc, so the disc resting at -S brings it under the pointer.
void build_disc(Kit& kit, engine::GameObject* disc) {
  for (float sector : home::kSectorAngles) {
    int prize = home::prize_for_angle(static_cast<int>(home::resting_angle(-sector)));
    auto* text = kit.label({.name = "Sector_" + std::to_string(static_cast<int>(sector)),
                            .parent = disc,
                            .layout = at({kCentre, {0, 0}, {220, 70}}),
                            .text = std::to_string(prize),
                            .style = Style::Number,
                            .size = 44,
                            .icon = Icon::Coin});
    auto* t = text->game_object()->transform();
    t->set_local_position(engine::quat_from_euler({0, 0, sector}) *
                          engine::Vec3{0, kPrizeRadius, 0});
    t->set_local_euler_angles({0, 0, sector});
  }
}

void build_wheel(Home& home, engine::GameObject* canvas) {
  auto& kit = home.kit;
  auto* wheel = canvas->add_component<home::FortuneWheelManager>();
  const Layout disc_place = at({kLeft, {110, -40}, {2 * kDiscRadius + 40, 2 * kDiscRadius + 40}},
                               {kTop, {0, -190}, {2 * kDiscRadius + 40, 2 * kDiscRadius + 40}});
  auto* holder = kit.node("Wheel_Holder", canvas, disc_place);
  // A shine turning slowly behind the disc.
  auto* shine = kit.node("Wheel_Shine", holder, at({kCentre, {0, 0}, {820, 820}}));
  auto* shine_img = shine->add_component<engine::Image>();
  shine_img->sprite = stand_in_texture("Wheel_Shine");
  shine_img->raycast_target = false;
  shine->add_component<fight::Rotate_Image>();
  auto* disc =
      kit.node("Circle", holder, at({kCentre, {0, 0}, {2 * kDiscRadius, 2 * kDiscRadius}}));
  disc->add_component<engine::Image>()->sprite = stand_in_texture("Wheel_Disc");
  wheel->Circle = disc;
  build_disc(kit, disc);
  auto* pointer = kit.node("Wheel_Pointer", holder, at({kTop, {0, 30}, {90, 110}}));
  pointer->add_component<engine::Image>()->sprite = stand_in_texture("Wheel_Pointer");

  // The side column: coins, the prize, spins left and the two ways to spin.
  const auto side = [](float y_land, float y_port, engine::Vec2 size) {
    return at({kRight, {-90, y_land}, size}, {kBottom, {0, y_port}, size});
  };
  // The wheel counts its last prize up in this label; the caption says what the number is.
  // Shown from the first paid win on; until then a note on how the wheel closes stands there.
  auto* notes = canvas->add_component<home::WheelNotes>();
  auto* caption = kit.label({.name = "Last_Win_Caption",
                             .parent = canvas,
                             .layout = side(225, 760, {600, 100}),
                             .text = texts::kLastWin,
                             .style = Style::Body,
                             .size = 46,
                             .icon = Icon::None,
                             .align = TextAlignment::MiddleLeft});
  wheel->CurrentCoinsText = kit.label({.name = "CurrentCoinsText",
                                       .parent = canvas,
                                       .layout = side(225, 760, {600, 100}),
                                       .style = Style::Number,
                                       .size = 56,
                                       .icon = Icon::Coin,
                                       .align = TextAlignment::MiddleRight});
  notes->last_win = {caption->game_object(), wheel->CurrentCoinsText->game_object()};
  for (auto& o : notes->last_win) o->set_active(false);
  notes->close_note = kit.label({.name = "Wheel_Close_Note",
                                 .parent = canvas,
                                 .layout = side(225, 760, {600, 110}),
                                 .text = texts::kWheelCloseNote,
                                 .style = Style::Body,
                                 .size = 38})
                          ->game_object();
  auto* delta = kit.label({.name = "CoinsDeltaText",
                           .parent = canvas,
                           .layout = side(120, 660, {600, 100}),
                           .style = Style::Number,
                           .size = 60,
                           .icon = Icon::Coin});
  delta->game_object()->set_active(false);
  wheel->CoinsDeltaText = delta;
  wheel->Total_SPIN_Text = kit.label({.name = "Total_SPIN_Text",
                                      .parent = canvas,
                                      .layout = side(20, 570, {600, 80}),
                                      .style = Style::Body,
                                      .size = 46,
                                      .icon = Icon::Spin});
  auto* turn = kit.button("TurnButton", canvas, side(-100, 380, {600, 170}), texts::kSpin,
                          Style::Primary, Icon::Spin);
  turn->on_click.add(wheel, "TurnWheel");
  wheel->TurnButton = turn;
  auto* video = kit.button("WatchVideo_BT", canvas, side(-275, 190, {600, 170}), texts::kFreeSpin,
                           Style::Secondary, Icon::Video);
  video->on_click.add(wheel, "WatchVideo_FreeSpin");
  wheel->WatchVideo_BT = video;
  auto* paid = kit.label({.name = "Bonus_Paid_TXT",
                          .parent = canvas,
                          .layout = side(-395, 70, {600, 80}),
                          .style = Style::Body,
                          .size = 40,
                          .icon = Icon::Gift});
  auto* paid_view = canvas->add_component<home::DailyBonusView>();
  paid_view->paid_label = paid;
  paid_view->paid_format = texts::kBonusPaid;

  // The wheel keeps a wallet label of its own; the home screen's shows above the dialog.
  wheel->TotalCoin_TXT = kit.label({.name = "TotalCoin_TXT",
                                    .parent = canvas,
                                    .layout = at({kTopRight, {-170, -40}, {10, 10}}),
                                    .style = Style::Number,
                                    .size = 40});
  wheel->TotalCoin_TXT->set_enabled(false);
  wheel->Coin_Particle = particles(kit, canvas);
  wheel->Spin_Audio = player(kit.world(), "Spin_Audio", canvas, 10);
  wheel->Spin_Collect_audio = player(kit.world(), "Spin_Collect_audio", canvas, 1);
}

}  // namespace

void build_bonus_and_wheel(Home& home) {
  auto& kit = home.kit;
  // Hidden until the bonus opens it; the wheel wakes (three spins) on that first showing.
  engine::Button* back = nullptr;
  auto* wheel_canvas =
      kit.dialog({.name = "Spin_Canvas",
                  .parent = home.canvas,
                  .card = at({kCentre, {0, 0}, {1640, 880}}, {kCentre, {0, 0}, {1000, 1700}}),
                  .title = texts::kWheel,
                  .close_name = "Back_Enable",
                  .close = &back});
  home.screen->Spin_Canvas = wheel_canvas;
  build_wheel(home, wheel_canvas);
  back->on_click.add(home.screen, "BT_PlaySound");
  back->game_object()->set_active(false);
  wheel_canvas->get_component<home::FortuneWheelManager>()->Back_Enable = back->game_object();
  wheel_canvas->get_component<home::WheelNotes>()->Back_Enable = back->game_object();
  build_bonus(home, wheel_canvas);
}

}  // namespace manja::scenes::home_scene
