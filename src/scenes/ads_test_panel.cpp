#include "scenes/ads_test_panel.h"

#include <array>

#include "ads/ad_function_call.h"
#include "engine/ui/image.h"
#include "scenes/overlay_widgets.h"

namespace manja::scenes {

namespace {

// Over the scene's interface, under the ads it asks for.
constexpr int kPanelOrder = 60;

struct PanelButton {
  const char* op;
  const char* caption;
};
constexpr std::array<PanelButton, 4> kButtons = {{
    {"Show_Banner", "Banner"},
    {"Hide_Banner", "Hide banner"},
    {"Show_INS", "Interstitial"},
    {"Show_RWD", "Rewarded"},
}};

constexpr engine::Vec2 kButtonSize{230, 100};
constexpr float kGap = 12;

}  // namespace

void add_ads_test_panel(engine::World& world) {
  auto* root = overlay::canvas(world, "AD_Function_Call", kPanelOrder);
  auto* panel = root->add_component<ads::AD_Function_Call>();
  // A row under the top edge, clear of the wallet and level labels.
  const float width = kButtons.size() * (kButtonSize.x + kGap) + 300;
  auto* row = overlay::rect(world, "Ads_Test_Row", root, {0.5f, 1}, {0, -165},
                            {width, kButtonSize.y + 2 * kGap});
  auto* backdrop = row->add_component<engine::Image>();
  backdrop->color = {0.1f, 0.1f, 0.14f, 0.85f};
  backdrop->raycast_target = false;

  float x = -width / 2 + kGap + kButtonSize.x / 2;
  for (const auto& b : kButtons) {
    overlay::button(world, b.op, row, {0.5f, 0.5f}, {x, 0}, kButtonSize, b.caption)
        ->on_click.add(panel, b.op);
    x += kButtonSize.x + kGap;
  }
  auto* label = overlay::rect(world, "RWD_TXT_Box", row, {0.5f, 0.5f},
                              {x - kButtonSize.x / 2 + 150 - kGap, 0}, {300, kButtonSize.y});
  panel->RWD_TXT = overlay::caption(world, "RWD_TXT", label, "", 34);
}

}  // namespace manja::scenes
