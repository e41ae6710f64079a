#include "scenes/sound_wiring.h"

#include <string>
#include <utility>

#include "engine/prefs.h"
#include "fight/kite_fly.h"
#include "home/fortune_wheel_manager.h"
#include "home/sound_cue.h"
#include "home/sound_manager.h"
#include "state/pref_keys.h"

namespace manja::scenes {

namespace {

// A cue object named after the operation it runs.
home::Sound_Cue* cue(engine::World& world, engine::GameObject* parent, const std::string& op,
                     std::function<int64_t()> when = {}) {
  auto* obj = world.create(op, parent ? parent->transform() : nullptr);
  auto* c = obj->add_component<home::Sound_Cue>();
  c->Operation = op;
  c->When = std::move(when);
  return c;
}

int64_t wallet() {
  return engine::prefs().get_int(state::kMTotalCoins);
}

}  // namespace

void wire_home_sounds(engine::World& world, home::HomeScreen& screen) {
  auto* cues = world.create("Sound_Cues");
  // A level may have left its music on: the home screen brings the menu music back.
  cue(world, cues, "BG_Play");
  cue(world, cues, "PointCollect_Sound", wallet);

  auto* wheel_canvas = screen.Spin_Canvas.get();
  if (!wheel_canvas) return;
  if (auto* wheel = wheel_canvas->get_component_in_children<home::FortuneWheelManager>(true))
    if (auto* turn = wheel->TurnButton.get())
      turn->on_click.add([] { home::Sound_Manager::play_on_live("BT_Spin_CLICK_Sound"); });
  // Only while the wheel is on screen: the free-spin video's wait ends there.
  cue(world, wheel_canvas, "ClockAlert_Sound",
      [] { return engine::prefs().get_int(state::kEnableTime) < 1 ? 1 : 0; });
}

void wire_kite_fly_sounds(engine::World& world, fight::PlayArea& level) {
  auto* cues = world.create("Sound_Cues");
  cue(world, cues, "PlayareaBG_Sound");
  cue(world, cues, "Horn_Sound", [] { return fight::Kite_Fly::Kite_Patch == 1.0f ? 1 : 0; });
  cue(world, cues, "PointCollect_Sound", wallet);
  if (auto* won = level.LevelUP_Can.get()) cue(world, won, "LVL_Complete_Sound");
  if (auto* lost = level.GameOver_Can.get()) cue(world, lost, "GameOver_Sound");
}

}  // namespace manja::scenes
