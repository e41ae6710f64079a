#pragma once
// The home screen: first-run set-up, wallet, level, stars and cut-kite labels, weather
// choice, volume and vibration settings, the back key, the rate prompt, the coin-gain display
// and the state of the kite and reel shop (its operations live in home_shop.cpp).
#include <vector>

#include "engine/audio_clip.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/script.h"
#include "engine/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "state/shop_view.h"

namespace manja::home {

// A declaration is enough here, because the class only keeps a Ref to it.
class Kite_select_Scroll;

class HomeScreen final : public engine::Script {
  MANJA_SCRIPT(HomeScreen)
 public:
  // Set in Awake, so it is empty until then; a later HomeScreen replaces it.
  static inline engine::Ref<HomeScreen> instance;

  engine::Ref<engine::GameObject> Quit_Dialog;
  engine::Ref<engine::GameObject> Info_Dialog;
  engine::Ref<engine::GameObject> Rate_Dialog;
  engine::Ref<engine::GameObject> HomeScree_Pannel;
  engine::Ref<engine::GameObject> WatchVideo_Dialog;
  engine::Ref<engine::GameObject> Buy_Conf_Dialog;
  engine::Ref<engine::GameObject> Setting_Dialog;
  engine::Ref<engine::Text> TotalCoin_TXT;
  engine::Ref<engine::Text> TotalCoin_TXT2;
  engine::Ref<engine::Text> TotalCoin_TXT3;
  engine::Ref<engine::Text> Current_Level_TXT;
  engine::Ref<engine::Text> Cur_Star_TXT;
  engine::Ref<engine::Text> TotalCutKites_TXT;
  engine::Ref<engine::GameObject> DailyReward_Canvas;
  engine::Ref<engine::GameObject> Spin_Canvas;
  engine::AudioClipPtr ClickSound;
  int Kite_INDEX = 1;
  // Reel shown in the shop; it lives in state so the animated face preview can follow it.
  static inline int& Reel_INDEX = state::shop_view.Reel_INDEX;
  engine::Ref<engine::RawImage> Kite;
  engine::Ref<engine::RawImage> Face;
  engine::Ref<engine::RawImage> SM_Kite;
  engine::Ref<engine::RawImage> SM_Reel;
  std::vector<engine::TexturePtr> All_Kite;
  std::vector<engine::TexturePtr> All_Reel;
  std::vector<engine::Ref<engine::GameObject>> Select_Weather_Glow;
  engine::Ref<engine::Button> K_NXT;
  engine::Ref<engine::Button> K_PREV;
  engine::Ref<engine::Button> Main_NEXT_BT;
  // Coins for an ordinary kite, but for a video kite the number of videos to watch: with 3, the
  // third reward unlocks it.
  std::vector<int> Kite_Price_Value;
  std::vector<int> Reel_Price_Value;
  engine::Ref<engine::GameObject> Kite_Buy_Obj;
  engine::Ref<engine::Text> Kite_Buy_Price_TXT;
  engine::Ref<engine::Text> K_R_Title_TXT;
  engine::Ref<engine::GameObject> Vibrate_ON;
  engine::Ref<engine::GameObject> Vibrate_Off;
  engine::Ref<engine::Slider> Volume_Slider;
  engine::Ref<engine::ParticleSystem> BUY_Particle;
  engine::AudioClipPtr Buy_Sound;
  int K_R_Main_Button_Id = 1;
  engine::Ref<engine::RawImage> _Kite_BTN;
  engine::Ref<engine::RawImage> _Face_BTN;
  std::vector<engine::TexturePtr> SLT_BTN;
  engine::Ref<engine::GameObject> Kite_Scroll_content;
  engine::Ref<engine::GameObject> reel_Scroll_content;
  // Template copied once per kite and once per reel when the lists are built.
  engine::Ref<engine::GameObject> Kite_Scroll_Prefeb;
  engine::Ref<engine::GameObject> Kite_Scroll_Obj;
  engine::Ref<engine::GameObject> Reel_Scroll_Obj;
  // Shop item told to refresh after a purchase or reward; may be unassigned.
  engine::Ref<Kite_select_Scroll> Kite_Selected_Script;
  engine::Ref<engine::RawImage> BG_Img;
  std::vector<engine::TexturePtr> All_BG_Img;
  engine::Ref<engine::Text> Money_GET_Animation_TXT;

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::OpTable& ops() const override;

  // Controls of the home scene.
  void Mode1();
  void Mode2();
  void BT_PlayClick();
  void BT_Quit();
  void Select_Weather(int Val);
  void Sound_Volume();
  void Vibration_On_OFF();
  void Tutorial_OK();
  void BT_PlaySound();
  void BT_BuySound();
  void Check_Rate_Dialog();
  void Give_MONEY_Increase(int val);

  // The shop.
  void K_R_Index(int val);
  void Kite_Next();
  void Kite_Prev();
  void Kite_Buy_Button();
  void Kite_Buy_YES();
  void Kite_Buy_Using_WatchVideo_ADS();
  void Check_Reward_Success_AT_VideoDONE_For_KiteBUY();
  void Kite_Unlock_Success(int kite_id);
  void Check_Buy_OR_NOT();

  // The video kite's confirmation: the video the player agreed to (waiting notice, request).
  void Kite_Video_YES();
  // Optional: asked before a video kite's video starts; without it the video starts at once.
  engine::Ref<engine::GameObject> Video_Conf_Dialog;

  // The active tab's item on view (1-based), its price (coins, or videos for a video kite)
  // and whether it is owned.
  int item_shown() const { return K_R_Main_Button_Id == 1 ? Kite_INDEX : Reel_INDEX; }
  int price_on_view() const;
  bool owned_on_view() const;

 private:
  void Vibrate_Call();
  void back_key();
  void refresh_weather_highlight();
  void build_item_lists();
  engine::Routine WaitFor_BannerShow();
  engine::Routine Wait_For_Coin_INC(int val);
  // The active tab's item on view and its count.
  int& item_on_view();
  int item_count() const;
  void equip_on_view();

  int LVL_NO = 0;
};

}  // namespace manja::home
