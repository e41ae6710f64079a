/*
 * Builds the objects behind the game's ads: an analytics object, a facade with a canvas of its
 * own, and one object for each of five networks. The facade is handed its banner frame, promotion
 * panels and waiting notices as they are made, all under the one canvas root. Rewards travel the
 * other way, through functions set in ads::reward_targets() that look up the home screen or the
 * level when called. The ids and keys set here come from ads::settings and are assigned right
 * after each component is added.
 */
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
#include "analytics/game_analytics_init_script.h"
#include "build_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "fight/play_area.h"
#include "home/home_screen.h"
#include "home/store_addresses.h"
#include "scenes/interface_kit.h"
#include "scenes/player_texts.h"

namespace manja::scenes {

namespace {

using namespace ui;

// Above every scene's own interface.
constexpr int kAdCanvasOrder = 100;
// The loop in add_facade pushes this many panels onto the facade's list, one per pass.
constexpr int kPromotionPanels = 2;

// A waiting notice: a card near the top that blocks nothing, so a game paused while it
// waits (its wait runs on game time) keeps Resume and the back key.
engine::GameObject* notice(Kit& kit, const std::string& name, engine::GameObject* parent,
                           const char* text) {
  auto* obj =
      kit.dialog({.name = name,
                  .parent = parent,
                  .card = at({kTopLeft, {40, -190}, {760, 180}}, {kTop, {-60, -260}, {760, 200}}),
                  .title = {}});
  // kit.dialog must return an object that already has a Panel, since the result is used directly.
  obj->get_component<engine::Panel>()->modal = false;
  kit.label({.name = "Dialog_TXT",
             .parent = obj,
             .layout = at({kCentre, {0, 0}, {700, 150}}),
             .text = text,
             .style = engine::Style::Title,
             .size = 60});
  return obj;
}

// The lambdas capture nothing and read `instance` at call time, so they hold no pointer to a
// screen that may be gone by then. With no home screen present, give_money(500) adds nothing and
// keeps nothing for later; skip_level needs a level in the same way. Running this again just puts
// the same three functions back.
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
  Kit kit(world);
  auto* root = kit.canvas("AIO_Ads_Manager", kAdCanvasOrder);
  auto* facade = root->add_component<ads::AIO_Ads_Manager>();

  // Where the banners go; the ad views themselves are the networks' and reserve their band.
  auto* frame = kit.node("Banner_Canvas_Obj", root, at({kBottom, {0, 0}, {1920, 150}}));
  // Built hidden; the facade gets the pointer next and can show it.
  frame->set_active(false);
  facade->Banner_Canvas_Obj = frame;

  for (int i = 0; i < kPromotionPanels; ++i) {
    // Both panels carry the same object name and the same content, so their place in the facade's
    // list tells them apart, not a lookup by name.
    auto* panel =
        kit.dialog({.name = "ADS_Canvas_Obj",
                    .parent = root,
                    .card = at({kCentre, {0, 0}, {1300, 840}}, {kCentre, {0, 0}, {980, 1200}}),
                    .title = texts::kPromotionTitle,
                    .close_name = "ADS_Canvas_Close"});
    auto* column = kit.body(panel, 100, 20);
    kit.icon("Promotion_Picture", column, sized({300, 300}), engine::Icon::Kite);
    grows(kit.label({.name = "Promotion_TXT",
                     .parent = column,
                     .layout = sized({1100, 110}),
                     .text = texts::kPromotionText,
                     .style = engine::Style::Body,
                     .size = 46})
              ->game_object());
    // The handler is named by a string, so renaming the facade's method means changing it here
    // too. The click goes to the facade, whichever panel it came from.
    kit.button("BT_ADS_CLIK", column, sized({460, 160}), texts::kOpen, engine::Style::Primary,
               engine::Icon::Play)
        ->on_click.add(facade, "BT_ADS_CLIK");
    facade->ADS_Canvas_Obj.push_back(panel);
  }
  // One address serves both panels: the developer's page for the build's store host and company,
  // passed through address_for_opening.
  facade->Promotion_URL =
      home::address_for_opening(home::developer_page_url(build::kStoreHost, build::kCompany));
  facade->ADS_Loading_Dialog = notice(kit, "ADS_Loading_Dialog", root, texts::kAdsComing);
  facade->Pls_Wait_Dialog = notice(kit, "Pls_Wait_Dialog", root, texts::kPleaseWait);
}

void add_networks(engine::World& world) {
  // No ids are set on this one here, unlike the four that follow.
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

// The reward targets go first, so they are in place before any manager here exists.
void add_ad_managers(engine::World& world) {
  wire_reward_targets();
  world.create("GameAnalytics_INIT_Script")->add_component<analytics::GameAnalytics_INIT_Script>();
  add_facade(world);
  add_networks(world);
}

}  // namespace manja::scenes
