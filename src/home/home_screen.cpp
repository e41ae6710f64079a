/*
 * Keeps the home screen in step with the stored preferences. Start applies the settings and fills
 * the labels that stay fixed during a visit, while Update reads the wallet and the selected items
 * again in every frame, so a purchase or reward shows without a call to this class. The button
 * handlers mostly write a preference and then apply it at once. Kite_INDEX and Reel_INDEX are the
 * items on view in the shop and may differ from the stored selection.
 */
#include "home/home_screen.h"

#include <string>

#include "ads/aio_ads_manager.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/rect_transform.h"
#include "home/kite_select_scroll.h"
#include "state/counters.h"
#include "state/first_run.h"
#include "state/one_shot_sound.h"
#include "state/pref_keys.h"
#include "util/format_relate.h"

namespace manja::home {

namespace keys = state;
using engine::prefs;
using engine::set_shown;

namespace {

// Numbers are 1-based: 3 shows textures[2]. With 0 or a number past the end, the picture keeps
// what it had.
void show_texture(const engine::Ref<engine::RawImage>& picture,
                  const std::vector<engine::TexturePtr>& textures, int number) {
  if (!picture || number < 1 || number > static_cast<int>(textures.size())) return;
  picture->texture = textures[number - 1];
}

// A missing object counts as not shown, so back_key takes an absent dialog as closed, but an
// absent HomeScree_Pannel keeps the quit dialog from opening.
bool shown(const engine::Ref<engine::GameObject>& obj) {
  return obj && obj->active_self();
}

void set_text(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

}  // namespace

void HomeScreen::Awake() {
  instance = this;
}

void HomeScreen::Start() {
  auto& time = engine::time();
  time.time_scale = 1;
  time.target_frame_rate = 60;
  // Comes before the preferences below are read, so that they include whatever the first run
  // stores.
  state::run_first_run_block(prefs());
  engine::platform().device().set_sleep_timeout(-1);

  Kite_INDEX = prefs().get_int(keys::kSelectedKite);
  Reel_INDEX = prefs().get_int(keys::kSelectedReel);
  LVL_NO = prefs().get_int(keys::kMLevelNo);
  set_text(Current_Level_TXT, "LEVEL " + std::to_string(LVL_NO));
  set_text(Cur_Star_TXT, std::to_string(prefs().get_int(keys::kMTotalStar)));
  Check_Rate_Dialog();

  Kite_INDEX = prefs().get_int(keys::kSelectedKite);
  Check_Buy_OR_NOT();

  float volume = prefs().get_float(keys::kSetVolumeValue);
  engine::audio::set_master_volume(volume * 0.5f);
  // Set without notifying, so that showing the stored volume is not handled as a change made by
  // the player.
  if (Volume_Slider) Volume_Slider->set_value_without_notify(volume);

  bool vibration = prefs().get_int(keys::kGameVibration) != 0;
  set_shown(Vibrate_ON, vibration);
  set_shown(Vibrate_Off, !vibration);

  build_item_lists();
  start_routine(WaitFor_BannerShow());
  if (Reel_INDEX > 0) show_texture(Face, All_Reel, Reel_INDEX);
  show_texture(BG_Img, All_BG_Img, prefs().get_int(keys::kSelectedWeather));
  set_text(TotalCutKites_TXT, std::to_string(prefs().get_int(keys::kTotalCutKites)));
  ads::hide_loading_ads();
}

void HomeScreen::Update() {
  back_key();

  std::string wallet = Utility::FormatRelate::ValueToString(prefs().get_int(keys::kMTotalCoins));
  set_text(TotalCoin_TXT, wallet);
  set_text(TotalCoin_TXT2, wallet);
  set_text(TotalCoin_TXT3, wallet);

  if (Kite_INDEX > 0) show_texture(Kite, All_Kite, Kite_INDEX);
  if (Reel_INDEX > 0) show_texture(Face, All_Reel, Reel_INDEX);

  bool kite_tab = K_R_Main_Button_Id == 1;
  set_text(K_R_Title_TXT, kite_tab ? "KITE" : "REEL");
  // Entry 1 is the picture of the active tab and entry 0 that of the other, so both must exist
  // before either button is changed.
  if (SLT_BTN.size() >= 2) {
    if (_Kite_BTN) _Kite_BTN->texture = SLT_BTN[kite_tab ? 1 : 0];
    if (_Face_BTN) _Face_BTN->texture = SLT_BTN[kite_tab ? 0 : 1];
  }

  // The small pictures follow the stored selection, while Kite and Face above follow the item
  // being browsed.
  show_texture(SM_Kite, All_Kite, prefs().get_int(keys::kSelectedKite));
  show_texture(SM_Reel, All_Reel, prefs().get_int(keys::kSelectedReel));
  refresh_weather_highlight();
}

// Opens the quit dialog only from the bare home panel. With something else open, the key closes
// the settings dialog if that is showing and otherwise does nothing here.
void HomeScreen::back_key() {
  if (!engine::input().back_key_down()) return;
  bool may_quit = !shown(Quit_Dialog) && !shown(DailyReward_Canvas) && !shown(Spin_Canvas) &&
                  shown(HomeScree_Pannel) && !shown(Info_Dialog) && !shown(Rate_Dialog) &&
                  !shown(WatchVideo_Dialog) && !shown(Buy_Conf_Dialog) && !shown(Setting_Dialog);
  if (may_quit) {
    set_shown(Quit_Dialog, true);
    BT_PlaySound();
    if (auto* ads = ads::AIO_Ads_Manager::instance.get()) ads->AIO_Show_INS();
  } else if (shown(Setting_Dialog)) {
    set_shown(Setting_Dialog, false);
    BT_PlaySound();
  }
}

// Called in every frame, but the glow's own active state records what is highlighted, so the work
// is done only after the selected weather changes.
void HomeScreen::refresh_weather_highlight() {
  int w = prefs().get_int(keys::kSelectedWeather);
  if (w < 1 || w > static_cast<int>(Select_Weather_Glow.size())) return;
  if (shown(Select_Weather_Glow[w - 1])) return;
  // Works on the glow's parent, so the whole weather entry is resized and not just its glow.
  auto place = [](const engine::Ref<engine::GameObject>& glow, engine::Vec2 pivot, float scale) {
    auto* parent = glow ? glow->transform()->parent() : nullptr;
    if (!parent) return;
    if (auto* rect = parent->game_object()->get_component<engine::RectTransform>())
      rect->pivot = pivot;
    parent->set_local_scale({scale, scale, scale});
  };
  // Every entry is reset first, which returns the previously chosen one to normal size without
  // having to remember which it was.
  for (auto& glow : Select_Weather_Glow) {
    set_shown(glow, false);
    place(glow, {0.5f, 0.5f}, 1);
  }
  set_shown(Select_Weather_Glow[w - 1], true);
  place(Select_Weather_Glow[w - 1], {0.45f, 0.5f}, 1.05f);
}

engine::Routine HomeScreen::WaitFor_BannerShow() {
  co_await engine::seconds(1);
  if (auto* ads = ads::AIO_Ads_Manager::instance.get()) ads->AIO_Show_Banner();
}

void HomeScreen::Mode1() {
  // Stored before the scene is loaded, so that the next scene can already read the mode.
  prefs().set_int(keys::kSelectedMode, 1);
  engine::scenes().load_scene("ZP_Loading");
}

void HomeScreen::Mode2() {
  prefs().set_int(keys::kSelectedMode, 2);
  engine::scenes().load_scene("ZP_Loading");
}

void HomeScreen::BT_PlayClick() {
  engine::scenes().load_scene("ZP_Loading");
  Vibrate_Call();
}

void HomeScreen::BT_Quit() {
  engine::platform().device().quit();
}

void HomeScreen::Select_Weather(int Val) {
  // A number outside the scene's weathers would later index past its pictures.
  if (!All_BG_Img.empty() && (Val < 1 || Val > static_cast<int>(All_BG_Img.size()))) {
    engine::debug_log_error("HOME: no weather " + std::to_string(Val));
    return;
  }
  prefs().set_int(keys::kSelectedWeather, Val);
  show_texture(BG_Img, All_BG_Img, prefs().get_int(keys::kSelectedWeather));
}

// The slider's own value is stored and only the output is halved: 0.8 is saved as 0.8 and played
// at 0.4. Start applies the same factor, so both places must change together.
void HomeScreen::Sound_Volume() {
  if (!Volume_Slider) return;
  prefs().set_float(keys::kSetVolumeValue, Volume_Slider->value());
  engine::audio::set_master_volume(prefs().get_float(keys::kSetVolumeValue) * 0.5f);
}

void HomeScreen::Vibration_On_OFF() {
  if (prefs().get_int(keys::kGameVibration) == 1) {
    prefs().set_int(keys::kGameVibration, 0);
    set_shown(Vibrate_ON, false);
    set_shown(Vibrate_Off, true);
  } else {
    prefs().set_int(keys::kGameVibration, 1);
    set_shown(Vibrate_ON, true);
    set_shown(Vibrate_Off, false);
    // A buzz confirms switching on. It can skip Vibrate_Call's check because the setting was
    // written just above.
    if (auto* haptics = engine::platform().haptics()) haptics->success();
  }
}

void HomeScreen::Vibrate_Call() {
  if (prefs().get_int(keys::kGameVibration) != 1) return;
  // The platform may offer no haptics, in which case the call does nothing.
  if (auto* haptics = engine::platform().haptics()) haptics->success();
}

void HomeScreen::Tutorial_OK() {
  prefs().set_int(keys::kFirstTimeOpen, keys::kMarkerDone);
}

void HomeScreen::BT_PlaySound() {
  state::play_one_shot_sound(ClickSound);
}

void HomeScreen::BT_BuySound() {
  state::play_one_shot_sound(Buy_Sound);
}

// Needs a pending request (kRateDialogOpen at 1) and a kRateUsClick still at 0; any other value
// there keeps the prompt from opening.
void HomeScreen::Check_Rate_Dialog() {
  if (prefs().get_int(keys::kRateUsClick) != 0 || prefs().get_int(keys::kRateDialogOpen) != 1)
    return;
  set_shown(Rate_Dialog, true);
  // Uses up the request, so the prompt does not return on the next visit unless it is set again.
  prefs().set_int(keys::kRateDialogOpen, 0);
}

// The label appears at once but the wallet grows 0.9 s later, so the total changes after the gain
// has been seen.
void HomeScreen::Give_MONEY_Increase(int val) {
  if (Money_GET_Animation_TXT) {
    Money_GET_Animation_TXT->set_text("+" + std::to_string(val));
    Money_GET_Animation_TXT->game_object()->set_active(true);
  }
  start_routine(Wait_For_Coin_INC(val));
}

engine::Routine HomeScreen::Wait_For_Coin_INC(int val) {
  co_await engine::seconds(0.9f);
  // Adds to the wallet as it stands after the wait, so coins spent or earned in the meantime are
  // kept.
  state::add_to_pref(prefs(), keys::kMTotalCoins, val);
}

const engine::OpTable& HomeScreen::ops() const {
  // Built on the first call and shared from then on. The strings are the names the operations are
  // found by, so they must stay the same if a method is renamed.
  static const engine::OpTable table =
      engine::OpTable{}
          .add("Mode1", &HomeScreen::Mode1)
          .add("Mode2", &HomeScreen::Mode2)
          .add("BT_PlayClick", &HomeScreen::BT_PlayClick)
          .add("BT_Quit", &HomeScreen::BT_Quit)
          .add("Select_Weather", &HomeScreen::Select_Weather)
          .add("Sound_Volume", &HomeScreen::Sound_Volume)
          .add("Vibration_On_OFF", &HomeScreen::Vibration_On_OFF)
          .add("Tutorial_OK", &HomeScreen::Tutorial_OK)
          .add("BT_PlaySound", &HomeScreen::BT_PlaySound)
          .add("BT_BuySound", &HomeScreen::BT_BuySound)
          .add("Check_Rate_Dialog", &HomeScreen::Check_Rate_Dialog)
          .add("Give_MONEY_Increase", &HomeScreen::Give_MONEY_Increase)
          .add("K_R_Index", &HomeScreen::K_R_Index)
          .add("Kite_Next", &HomeScreen::Kite_Next)
          .add("Kite_Prev", &HomeScreen::Kite_Prev)
          .add("Kite_Buy_Button", &HomeScreen::Kite_Buy_Button)
          .add("Kite_Buy_YES", &HomeScreen::Kite_Buy_YES)
          .add("Kite_Video_YES", &HomeScreen::Kite_Video_YES)
          .add("Kite_Buy_Using_WatchVideo_ADS", &HomeScreen::Kite_Buy_Using_WatchVideo_ADS)
          .add("Check_Reward_Success_AT_VideoDONE_For_KiteBUY",
               &HomeScreen::Check_Reward_Success_AT_VideoDONE_For_KiteBUY)
          .add("Kite_Unlock_Success", &HomeScreen::Kite_Unlock_Success)
          .add("Check_Buy_OR_NOT", &HomeScreen::Check_Buy_OR_NOT);
  return table;
}

}  // namespace manja::home
