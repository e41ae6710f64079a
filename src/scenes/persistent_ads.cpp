#include "scenes/persistent_ads.h"

#include <string>

#include "ads/ad_fbads_manager.h"
#include "ads/ad_googleads_manager.h"
#include "ads/ad_ironsourceads_manager.h"
#include "ads/ad_settings.h"
#include "ads/ad_vellumads_manager.h"
#include "ads/ads_applovin_manager.h"
#include "ads/aio_ads_manager.h"
#include "ads/reward_targets.h"
#include "ads/sim/sim_pump.h"
#include "analytics/game_analytics_init_script.h"
#include "build_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fight/play_area.h"
#include "home/home_screen.h"
#include "home/store_addresses.h"

namespace manja::scenes {

namespace {

// Above every scene's own interface.
constexpr int kAdCanvasOrder = 100;
constexpr int kPromotionPanels = 2;

engine::GameObject* ui(engine::World& world, const std::string& name, engine::GameObject* parent,
                       engine::Vec2 pos, engine::Vec2 size, bool shown) {
  auto* obj = world.create(name, parent->transform());
  auto* rect = obj->add_component<engine::RectTransform>();
  rect->anchored_position = pos;
  rect->size_delta = size;
  obj->set_active(shown);
  return obj;
}

engine::GameObject* dialog(engine::World& world, const std::string& name,
                           engine::GameObject* parent, const std::string& text) {
  auto* obj = ui(world, name, parent, {0, 0}, {700, 260}, false);
  obj->add_component<engine::Image>();
  auto* label =
      ui(world, "Dialog_TXT", obj, {0, 0}, {660, 200}, true)->add_component<engine::Text>();
  label->set_text(text);
  label->font_size = 40;
  label->raycast_target = false;
  return obj;
}

void wire_reward_targets() {
  auto& targets = ads::reward_targets();
  targets.give_money = [](int coins) {
    if (auto* home = home::HomeScreen::instance.get()) home->Give_MONEY_Increase(coins);
  };
  targets.skip_level = [] {
    if (auto* level = fight::PlayArea::instance.get()) level->BT_SKIP_LVL();
  };
  targets.kite_video_done = [] {
    if (auto* home = home::HomeScreen::instance.get())
      home->Check_Reward_Success_AT_VideoDONE_For_KiteBUY();
  };
}

void add_facade(engine::World& world) {
  auto* root = world.create("AIO_Ads_Manager");
  root->add_component<engine::Canvas>()->sort_order = kAdCanvasOrder;
  root->add_component<engine::RectTransform>();
  auto* facade = root->add_component<ads::AIO_Ads_Manager>();

  // Along the bottom edge at any window shape, where the banners go.
  auto* frame = ui(world, "Banner_Canvas_Obj", root, {0, 0}, {0, 70}, false);
  auto* frame_rect = frame->get_component<engine::RectTransform>();
  frame_rect->anchor_min = {0, 0};
  frame_rect->anchor_max = {1, 0};
  frame_rect->pivot = {0.5f, 0};
  frame->add_component<engine::Image>();
  facade->Banner_Canvas_Obj = frame;

  for (int i = 0; i < kPromotionPanels; ++i) {
    auto* panel = ui(world, "ADS_Canvas_Obj", root, {0, 0}, {1200, 700}, false);
    panel->add_component<engine::Image>();
    auto* open = ui(world, "BT_ADS_CLIK", panel, {0, -250}, {400, 120}, true);
    open->add_component<engine::Image>();
    open->add_component<engine::Button>()->on_click.add(facade, "BT_ADS_CLIK");
    facade->ADS_Canvas_Obj.push_back(panel);
  }
  facade->Promotion_URL =
      home::address_for_opening(home::developer_page_url(build::kStoreHost, build::kCompany));
  facade->ADS_Loading_Dialog = dialog(world, "ADS_Loading_Dialog", root, "Ads coming...");
  facade->Pls_Wait_Dialog = dialog(world, "Pls_Wait_Dialog", root, "Please wait...");
}

void add_networks(engine::World& world) {
  world.create("AD_GoogleAds_Manager")->add_component<ads::AD_GoogleAds_Manager>();

  auto* second = world.create("ADS_AppLovin_Manager")->add_component<ads::ADS_AppLovin_Manager>();
  second->MaxSdkKey = ads::settings::kSecondSdkKey;
  second->RewardedInterstitialAdUnitId = ads::settings::kSecondRewardedInterstitialUnit;
  second->RewardedAdUnitId = ads::settings::kSecondRewardedUnit;
  second->InterstitialAdUnitId_Last_Extra = ads::settings::kSecondInterstitialUnit;
  second->BannerAdUnitId = ads::settings::kSecondBannerUnit;
  second->MRecAdUnitId = ads::settings::kSecondMRecUnit;

  auto* third =
      world.create("AD_IronSourceAds_Manager")->add_component<ads::AD_IronSourceAds_Manager>();
  third->appKey = ads::settings::kThirdAppKey;

  auto* fourth = world.create("AD_FBAds_Manager")->add_component<ads::AD_FBAds_Manager>();
  fourth->Bannerid = ads::settings::kFourthBannerId;
  fourth->Interstitialid = ads::settings::kFourthInterstitialId;
  fourth->Rewardvideoid = ads::settings::kFourthRewardedId;

  auto* fifth = world.create("AD_VellumAds_Manager")->add_component<ads::AD_VellumAds_Manager>();
  fifth->VellumAds_gameId = ads::settings::kFifthGameId;
  fifth->_testMode = ads::settings::kFifthTestMode;
  fifth->BANNER_PLACEMENT = ads::settings::kFifthBannerPlacement;
  fifth->_adUnitId = ads::settings::kFifthInterstitialPlacement;
  fifth->_adUnitId_Reward = ads::settings::kFifthRewardedPlacement;
}

}  // namespace

void add_ad_managers(engine::World& world) {
  wire_reward_targets();
  world.create("AdSimulator")->add_component<ads::sim::SimPump>();
  world.create("GameAnalytics_INIT_Script")->add_component<analytics::GameAnalytics_INIT_Script>();
  add_facade(world);
  add_networks(world);
}

}  // namespace manja::scenes
