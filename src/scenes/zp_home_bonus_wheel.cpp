// The daily bonus canvas (shown at start, so a due bonus claims itself at once) and the
// wheel canvas, whose disc carries the eight prizes where the pointer meets them.
#include <string>

#include "engine/audio_source.h"
#include "engine/particle_system.h"
#include "engine/ui/image.h"
#include "fight/rotate_image.h"
#include "home/fortune_wheel_manager.h"
#include "home/welcome_bonus_free.h"
#include "home/wheel_prizes.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

namespace {

constexpr float kDiscRadius = 300;
constexpr float kPrizeRadius = 200;

engine::AudioSource* player(engine::World& world, const std::string& name,
                            engine::GameObject* parent, float seconds) {
  auto* source = world.create(name, parent->transform())->add_component<engine::AudioSource>();
  source->set_clip(stand_in_clip(name, seconds));
  return source;
}

engine::ParticleSystem* particles(engine::World& world, engine::GameObject* parent) {
  return ui(world, "Coin_Particle", parent)->add_component<engine::ParticleSystem>();
}

void build_bonus(engine::World& world, Home& home, engine::GameObject* wheel_canvas) {
  auto* canvas = panel(world, "DailyReward_Canvas", home.canvas, true);
  home.screen->DailyReward_Canvas = canvas;
  auto* bonus = canvas->add_component<home::Welcome_Bonus_FREE>();
  bonus->DailyReward_Canvas = canvas;
  bonus->Spin_Canvas = wheel_canvas;
  auto* claim = button(world, "CLIMB_BT", canvas, {0, -200}, {300, 100});
  claim->on_click.add(bonus, "BT_RewardAccept");
  bonus->CLIMB_BT = claim->game_object();
  bonus->Reward_Value_TXT = label(world, "Reward_Value_TXT", canvas, {0, 0});
  bonus->Coin_Particle = particles(world, canvas);
  // Outside the bonus canvas, which closes while they still sound.
  bonus->Collect_audio = player(world, "Collect_audio", home.canvas, 1);
  bonus->SpinActive_audio = player(world, "SpinActive_audio", home.canvas, 0.8f);
  auto* close = button(world, "DailyReward_Close", canvas, {400, 300}, {80, 80});
  hides_on_click(close, canvas);
  close->on_click.add(home.screen, "BT_PlaySound");
}

// Sector S sits at +S on the disc, so the disc resting at -S brings it under the pointer.
void build_disc(engine::World& world, engine::GameObject* disc) {
  for (float sector : home::kSectorAngles) {
    int prize = home::prize_for_angle(static_cast<int>(home::resting_angle(-sector)));
    auto* text = label(world, "Sector_" + std::to_string(static_cast<int>(sector)), disc, {0, 0},
                       std::to_string(prize));
    auto* t = text->game_object()->transform();
    t->set_local_position(engine::quat_from_euler({0, 0, sector}) *
                          engine::Vec3{0, kPrizeRadius, 0});
    t->set_local_euler_angles({0, 0, sector});
  }
}

void build_wheel(engine::World& world, Home& home, engine::GameObject* canvas) {
  auto* wheel = canvas->add_component<home::FortuneWheelManager>();
  // A shine turning slowly behind the disc.
  auto* shine = ui(world, "Wheel_Shine", canvas, {0, 0}, {800, 800});
  shine->add_component<engine::Image>()->sprite = stand_in_texture("Wheel_Shine");
  shine->add_component<fight::Rotate_Image>();
  auto* disc = ui(world, "Circle", canvas, {0, 0}, {2 * kDiscRadius, 2 * kDiscRadius});
  disc->add_component<engine::Image>()->sprite = stand_in_texture("Wheel_Disc");
  wheel->Circle = disc;
  build_disc(world, disc);
  ui(world, "Wheel_Pointer", canvas, {0, kDiscRadius + 20}, {40, 60});

  auto* turn = button(world, "TurnButton", canvas, {0, -420}, {300, 100});
  turn->on_click.add(wheel, "TurnWheel");
  wheel->TurnButton = turn;
  auto* video = button(world, "WatchVideo_BT", canvas, {500, -420}, {300, 100});
  video->on_click.add(wheel, "WatchVideo_FreeSpin");
  wheel->WatchVideo_BT = video;

  auto* delta = label(world, "CoinsDeltaText", canvas, {0, 380});
  delta->game_object()->set_active(false);
  wheel->CoinsDeltaText = delta;
  wheel->CurrentCoinsText = label(world, "CurrentCoinsText", canvas, {-600, 300});
  wheel->Total_SPIN_Text = label(world, "Total_SPIN_Text", canvas, {-600, -420});
  wheel->TotalCoin_TXT = label(world, "TotalCoin_TXT", canvas, {700, 480});
  auto* back = button(world, "Back_Enable", canvas, {-850, 480}, {100, 100});
  hides_on_click(back, canvas);
  back->on_click.add(home.screen, "BT_PlaySound");
  back->game_object()->set_active(false);
  wheel->Back_Enable = back->game_object();
  wheel->Coin_Particle = particles(world, canvas);
  wheel->Spin_Audio = player(world, "Spin_Audio", canvas, 10);
  wheel->Spin_Collect_audio = player(world, "Spin_Collect_audio", canvas, 1);
}

}  // namespace

void build_bonus_and_wheel(engine::World& world, Home& home) {
  // Hidden until the bonus opens it; the wheel wakes (three spins) on that first showing.
  auto* wheel_canvas = panel(world, "Spin_Canvas", home.canvas, false);
  home.screen->Spin_Canvas = wheel_canvas;
  build_wheel(world, home, wheel_canvas);
  build_bonus(world, home, wheel_canvas);
}

}  // namespace manja::scenes::home_scene
