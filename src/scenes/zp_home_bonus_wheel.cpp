// The daily bonus canvas (opened at start when a claim is waiting, so it claims itself at
// once, and by a gift on the home panel) and the
// wheel canvas, whose disc carries the eight prizes where the pointer meets them.
#include <string>

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/look.h"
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
// Distance of a prize label from the disc's centre. A label of 220 by 70 has its outer corners
// about 259 out, inside the radius of 300.
constexpr float kPrizeRadius = 200;

engine::AudioSource* player(engine::World& world, const std::string& name,
                            engine::GameObject* parent, float seconds) {
  auto* source = world.create(name, parent->transform())->add_component<engine::AudioSource>();
  source->set_clip(stand_in_clip(name, seconds));
  return source;
}

// Covers the whole parent and draws with the theme's coin, so the theme has to be installed before
// a scene is built; register_scenes sees to that.
engine::ParticleSystem* particles(Kit& kit, engine::GameObject* parent) {
  auto* ps = kit.fill("Coin_Particle", parent)->add_component<engine::ParticleSystem>();
  ps->texture = engine::theme().icon(Icon::Coin);
  return ps;
}

// Seven day tiles in a row, as many lines as the card's width needs (two upright), each with
// its reward, a today mark and a tick.
void build_week(Kit& kit, engine::GameObject* column, home::DailyBonusView* view) {
  auto* week = kit.row("Bonus_Week", column, 20, false);
  week->get_component<engine::Stack>()->rules.wrap = true;
  for (int d = 1; d <= 7; ++d) {
    auto* tile = kit.node("Bonus_Day_" + std::to_string(d), week, sized({180, 240}));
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
                  .card = at({kCentre, {0, 0}, {1500, 880}}, {kCentre, {0, 0}, {1000, 1300}}),
                  .title = texts::kDailyBonus,
                  .close_name = "DailyReward_Close",
                  .close = &close});
  home.screen->DailyReward_Canvas = canvas;
  auto* bonus = canvas->add_component<home::Welcome_Bonus_FREE>();
  bonus->DailyReward_Canvas = canvas;
  bonus->Spin_Canvas = wheel_canvas;
  auto* view = canvas->add_component<home::DailyBonusView>();
  auto* column = kit.body(canvas, 60, 20);
  build_week(kit, column, view);
  // The two notes share what the week and the claim leave.
  grows(kit.label({.name = "Bonus_Pays_TXT",
                   .parent = column,
                   .layout = sized({1300, 70}),
                   .text = texts::kBonusEveryDay,
                   .style = Style::Body,
                   .size = 42})
            ->game_object());
  // The bonus draws a number for this label that pays nothing: it is kept, never shown.
  bonus->Reward_Value_TXT = kit.label({.name = "Reward_Value_TXT",
                                       .parent = canvas,
                                       .layout = at({kCentre, {0, -200}, {400, 90}}),
                                       .style = Style::Number,
                                       .size = 56});
  bonus->Reward_Value_TXT->game_object()->set_active(false);
  view->claimed_note = kit.label({.name = "Bonus_Claimed_TXT",
                                  .parent = column,
                                  .layout = sized({1300, 90}),
                                  .text = texts::kBonusClaimed,
                                  .style = Style::Body,
                                  .size = 42})
                           ->game_object();
  grows(view->claimed_note.get());
  auto* claim =
      kit.button("CLIMB_BT", column, sized({460, 160}), texts::kClaim, Style::Primary, Icon::Gift);
  claim->on_click.add(bonus, "BT_RewardAccept");
  bonus->CLIMB_BT = claim->game_object();
  bonus->Coin_Particle = particles(kit, canvas);
  // Outside the bonus canvas, which closes while they still sound.
  bonus->Collect_audio = player(kit.world(), "Collect_audio", home.canvas, 1);
  bonus->SpinActive_audio = player(kit.world(), "SpinActive_audio", home.canvas, 0.8f);
  close->on_click.add(home.screen, "BT_PlaySound");
  home.canvas->add_component<home::DailyBonusOpener>()->DailyReward_Canvas = canvas;
  // The week, any time: a gift beside the other openers.
  auto* open = kit.icon_button("Bonus_Open", home.openers, sized({150, 150}), Icon::Gift);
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
  // The disc and, beside it (under it when upright), what the wheel says and the ways to spin.
  auto* sides = kit.row("Wheel_Sides", kit.body(canvas, 60, 20), 40);
  // Kept square: the pointer stands on the disc's top.
  auto* sides_rules = sides->get_component<engine::Stack>();
  sides_rules->rules.across = engine::StackAlign::Centre;
  sides_rules->portrait_across = engine::StackAlign::Stretch;
  const float holder_size = 2 * kDiscRadius + 40;
  auto* holder = kit.node("Wheel_Holder", sides, sized({holder_size, holder_size}));
  // A shine turning slowly behind the disc, its rays short enough to stay on the card.
  auto* shine = kit.node("Wheel_Shine", holder, at({kCentre, {0, 0}, {720, 720}}));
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

  auto* side = kit.stack(
      "Wheel_Side", sides, sized({840, 0}),
      {engine::StackAxis::Column, 16, 0, engine::StackAlign::Stretch, engine::StackAlign::Centre});
  side->get_component<engine::Stack>()->fit_height = true;
  // The wheel counts its last prize up in this label; the caption says what the number is.
  // Shown from the first paid win on; until then a note on how the wheel closes stands there.
  auto* notes = canvas->add_component<home::WheelNotes>();
  auto* last_win = kit.row("Last_Win", side, 20, false);
  auto* caption = kit.label({.name = "Last_Win_Caption",
                             .parent = last_win,
                             .layout = sized({300, 110}),
                             .text = texts::kLastWin,
                             .style = Style::Body,
                             .size = 46,
                             .icon = Icon::None,
                             .align = TextAlignment::MiddleLeft});
  wheel->CurrentCoinsText = kit.label({.name = "CurrentCoinsText",
                                       .parent = last_win,
                                       .layout = sized({300, 110}),
                                       .style = Style::Number,
                                       .size = 56,
                                       .icon = Icon::Coin,
                                       .align = TextAlignment::MiddleRight});
  for (auto* o : {caption->game_object(), wheel->CurrentCoinsText->game_object()}) grows(o);
  // The row comes and goes whole, so the note takes its place rather than following it.
  notes->last_win = {last_win};
  last_win->set_active(false);
  notes->close_note = kit.label({.name = "Wheel_Close_Note",
                                 .parent = side,
                                 .layout = sized({840, 110}),
                                 .text = texts::kWheelCloseNote,
                                 .style = Style::Body,
                                 .size = 38})
                          ->game_object();
  // Shown a moment after each win, in a place of its own so the buttons stay put.
  auto* delta = kit.label({.name = "CoinsDeltaText",
                           .parent = side,
                           .layout = sized({840, 100}),
                           .style = Style::Number,
                           .size = 60,
                           .icon = Icon::Coin});
  delta->game_object()->add_component<engine::StackItem>()->holds_room = true;
  delta->game_object()->set_active(false);
  wheel->CoinsDeltaText = delta;
  wheel->Total_SPIN_Text = kit.label({.name = "Total_SPIN_Text",
                                      .parent = side,
                                      .layout = sized({840, 80}),
                                      .style = Style::Body,
                                      .size = 46,
                                      .icon = Icon::Spin});
  auto* spins = kit.row("Wheel_Spins", side, 20);
  auto* turn =
      kit.button("TurnButton", spins, sized({410, 170}), texts::kSpin, Style::Primary, Icon::Spin);
  turn->on_click.add(wheel, "TurnWheel");
  wheel->TurnButton = turn;
  auto* video = kit.button("WatchVideo_BT", spins, sized({410, 170}), texts::kFreeSpin,
                           Style::Secondary, Icon::Video);
  video->on_click.add(wheel, "WatchVideo_FreeSpin");
  wheel->WatchVideo_BT = video;
  // Side by side: one size of words for both, on one line in a wide window.
  for (auto* b : {turn, video}) b->game_object()->get_component<engine::Look>()->caption_size = 48;
  auto* paid = kit.label({.name = "Bonus_Paid_TXT",
                          .parent = side,
                          .layout = sized({840, 80}),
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
