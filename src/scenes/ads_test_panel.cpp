/*
 * Builds a canvas holding one AD_Function_Call component and a card of buttons that call it by
 * operation name. The component sits on the canvas root, while the buttons and the count label
 * hang from the card. The label is handed to the component at the end, since nothing here writes
 * its text.
 */
#include "scenes/ads_test_panel.h"

#include <array>

#include "ads/ad_function_call.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "scenes/interface_kit.h"
#include "scenes/player_texts.h"

namespace manja::scenes {

namespace {

using namespace ui;

// Over everything, the test ads included: a developer's tool stays within reach.
constexpr int kPanelOrder = 2000;

// `op` is both the button's object name and the operation its click asks of the component, so
// renaming one renames the other.
struct PanelButton {
  const char* op;
  const char* caption;
};
constexpr std::array<PanelButton, 4> kButtons = {{
    {"Show_Banner", texts::kTestBanner},
    {"Hide_Banner", texts::kTestHideBanner},
    {"Show_INS", texts::kTestInterstitial},
    {"Show_RWD", texts::kTestRewarded},
}};

}  // namespace

void add_ads_test_panel(engine::World& world) {
  Kit kit(world);
  auto* root = kit.canvas("AD_Function_Call", kPanelOrder);
  auto* panel = root->add_component<ads::AD_Function_Call>();
  // A card along the bottom middle, or two rows upright.
  auto* card = kit.node("Ads_Test_Row", root,
                        at({kBottom, {0, 20}, {1500, 200}}, {kBottom, {0, 20}, {1040, 380}}));
  card->add_component<engine::Panel>()->modal = false;
  for (size_t i = 0; i < kButtons.size(); ++i) {
    const float k = static_cast<float>(i);
    // The last button spans 925 to 1205 in landscape, just short of the count label, which starts
    // at 1500 - 25 - 260 = 1215.
    const Place land{kLeft, {25 + 300 * k, 0}, {280, 160}};
    const Place port{kTopLeft, {20 + 250 * k, -20}, {240, 160}};
    kit.button(kButtons[i].op, card, at(land, port), kButtons[i].caption, engine::Style::Secondary)
        ->on_click.add(panel, kButtons[i].op);
  }
  panel->RWD_TXT =
      kit.label({.name = "RWD_TXT",
                 .parent = card,
                 .layout = at({kRight, {-25, 0}, {260, 120}}, {kBottom, {0, 20}, {900, 120}}),
                 .style = engine::Style::Number,
                 .size = 44});
}

}  // namespace manja::scenes
