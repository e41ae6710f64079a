#include "home/loading_script.h"

#include "ads/aio_ads_manager.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "home/sound_manager.h"
#include "state/pref_keys.h"

namespace manja::home {

using engine::prefs;

namespace {

constexpr float kSteps = 99;

}  // namespace

void Loading_Script::Start() {
  engine::time().time_scale = 1;
  if (prefs().get_int(state::kMusic) == 0)
    if (auto* sound = engine::world().find(kSoundManagerObjectName))
      if (auto* manager = sound->get_component<Sound_Manager>()) manager->BG_Play();
  prefs().set_int(state::kChkHome, 0);
  ads::show_loading_ads();
  int weather = prefs().get_int(state::kSelectedWeather);
  if (BG_Img && weather >= 1 && weather <= static_cast<int>(All_BG_Img.size()))
    BG_Img->texture = All_BG_Img[weather - 1];
  start_routine(LoadNewScene());
  async = engine::scenes().load_scene_async("ZP_Kite_Fly");
  if (async) async->allow_scene_activation = false;
}

void Loading_Script::Update() {
  show_progress();
}

void Loading_Script::show_progress() {
  if (Fill_Bar) Fill_Bar->set_fill_amount(counter / 100);
}

engine::Routine Loading_Script::LoadNewScene() {
  while (counter < kSteps) {
    co_await engine::seconds(0.003f);
    counter += 1;
    // Steps come after the frame's updates: the bar shows this one in the frame it is taken,
    // so the last frame before the switch shows 0.99.
    show_progress();
  }
  if (async) async->allow_scene_activation = true;
}

}  // namespace manja::home
