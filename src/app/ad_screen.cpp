/*
 * Draws the simulated networks' test ads by polling: once a frame the script reads the full-screen
 * ad and the views from SimCore and copies them into interface objects. Only the close and skip
 * buttons act in the other direction, by ending the ad on screen. add_ad_screen builds the objects
 * once, hidden, and hands the script references to them; Update then shows, hides, moves and
 * relabels them. The same pass works out how much of each screen edge the views cover and
 * publishes it in screen.reserved.
 */
#include "app/ad_screen.h"

#include <cmath>
#include <string>
#include <vector>

#include "ads/sim/sim_networks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/i18n/language.h"
#include "engine/script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "scenes/interface_kit.h"
#include "scenes/player_texts.h"

namespace manja::app {

namespace {

using ads::sim::Format;
using engine::Vec2;
using namespace scenes::ui;

constexpr int kOrder = 1000;  // over every scene and the ads' own dialogs
// Size of the pool of view objects. Update fills it in the order core.views() lists the shown
// views, so a fifth would get no object, though its band would still be reserved.
constexpr int kViews = 4;
// A phone's banner and medium rectangle, in dp (3 canvas units each).
constexpr Vec2 kBannerDp{320, 50}, kMRecDp{300, 250};

// Each network gets its own colours, so two ads in a row are told apart at a glance.
engine::Color network_colour(ads::sim::Network n) {
  static constexpr engine::Color kPalette[] = {{0.13f, 0.33f, 0.72f, 1},
                                               {0.42f, 0.2f, 0.64f, 1},
                                               {0.05f, 0.45f, 0.43f, 1},
                                               {0.66f, 0.16f, 0.22f, 1},
                                               {0.6f, 0.33f, 0.05f, 1}};
  // The modulo keeps the index inside the palette: a network numbered 5 would reuse the first
  // colour.
  return kPalette[static_cast<size_t>(n) % std::size(kPalette)];
}

std::string kind_of(Format f) {
  switch (f) {
    case Format::Rewarded:
    case Format::RewardedInterstitial:
      return "Rewarded video";
    case Format::AppOpen:
      return "App open";
    default:
      return "Interstitial";
  }
}

std::string network_title(ads::sim::Network n) {
  std::string name = ads::sim::network_name(n);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name + " network";
}

// Mirrors what the simulated networks have on screen into interface objects, so test ads
// are drawn, listed and hit like the rest, and reserves the bands their views take.
class AdScreenMirror final : public engine::Script {
  MANJA_SCRIPT(AdScreenMirror)
 public:
  engine::Ref<engine::GameObject> full;
  engine::Ref<engine::Image> backdrop;
  engine::Ref<engine::Text> network_label, kind_label, time_label;
  engine::Ref<engine::GameObject> close, skip;
  // views[i] and view_labels[i] belong together: Update indexes both with the same i, so they must
  // grow in step.
  std::vector<engine::Ref<engine::GameObject>> views;
  std::vector<engine::Ref<engine::Text>> view_labels;

  void Update() override {
    auto* networks = ads::sim::SimNetworks::current();
    auto& screen = engine::screen();
    if (!networks) return;
    const auto& core = networks->core();
    if (const auto& fs = core.full_screen()) {
      engine::set_shown(full, true);
      const bool rewarded =
          fs->format == Format::Rewarded || fs->format == Format::RewardedInterstitial;
      // Exactly one of the two controls shows: skip for the rewarded formats, close for the
      // others.
      engine::set_shown(close, !rewarded);
      engine::set_shown(skip, rewarded);
      if (auto* b = backdrop.get()) {
        const engine::Color c = network_colour(fs->network);
        b->color = {c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, 1};
      }
      set(network_label, network_title(fs->network));
      set(kind_label, kind_of(fs->format));
      // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time is up; the max
      // keeps a late frame from showing a negative number.
      const int left = static_cast<int>(std::ceil(std::max(0.0, fs->ends_at - core.now())));
      set(time_label, (rewarded ? "Reward in " : "Closes in ") + std::to_string(left) + " s");
    } else {
      engine::set_shown(full, false);
    }
    // The pointers in shown point into this copy, so it must stay alive and unchanged while they
    // are in use.
    const auto on_screen = core.views();
    std::vector<const ads::sim::SimCore::View*> shown;
    for (const auto& v : on_screen)
      if (v.state == ads::sim::SimCore::ViewState::Shown) shown.push_back(&v);
    for (size_t i = 0; i < views.size(); ++i) {
      auto* obj = views[i].get();
      if (!obj) continue;
      if (i >= shown.size()) {
        engine::set_shown(views[i], false);
        continue;
      }
      const auto& v = *shown[i];
      const bool mrec = v.format == Format::MRec;
      const Vec2 size = (mrec ? kMRecDp : kBannerDp) * 3.0f;  // canvas units
      // Placed anew each frame because a slot is not tied to a network: when an earlier view
      // leaves, the later ones move up a slot.
      place(obj, at({anchor_of(v.where), {0, 0}, size}));
      engine::set_shown(views[i], true);
      set(view_labels[i], engine::i18n::tr(scenes::texts::kTestAd) + " · " +
                              ads::sim::network_name(v.network) + (mrec ? " · MRec" : " · banner"));
    }
    // A view still loading takes its place too: a banner being replaced leaves the controls
    // where they are.
    const float dp = screen.dp();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    engine::Insets reserved;
    for (const auto& v : on_screen) {
      const Vec2 anchor = anchor_of(v.where);
      // The band that leaves the most room: across the top or bottom, or down a side.
      const Vec2 px = (v.format == Format::MRec ? kMRecDp : kBannerDp) * dp;
      // Screen area left over either way. On a 1920 x 1080 screen at 3 pixels per dp an MRec is
      // 900 x 750 pixels: a band across leaves 1920 x 330 = 633,600, one down the side 1020 x 1080
      // = 1,101,600, so a corner MRec takes the side.
      const float across = w * (h - px.y), down = (w - px.x) * h;
      // At the top or bottom centre only a band across can clear the view, whatever the areas say.
      // A view centred both ways fits neither branch and reserves nothing.
      if (anchor.y != 0.5f && (across >= down || anchor.x == 0.5f)) {
        float& band = anchor.y > 0.5f ? reserved.top : reserved.bottom;
        // Bands at one edge overlap rather than stack, so the deepest counts: a 50 dp banner and a
        // 250 dp MRec at the bottom reserve 250 dp, not 300.
        band = std::max(band, px.y);
      } else if (anchor.x != 0.5f) {
        float& band = anchor.x > 0.5f ? reserved.right : reserved.left;
        band = std::max(band, px.x);
      }
    }
    // Rebuilt from zero each frame, so a band is released once its view is gone.
    screen.reserved = reserved;
  }

 private:
  // Turns a position name into an anchor, with x growing rightwards and y upwards: a name that
  // starts with top and ends with left gives {0, 1}. Text that matches no case lands at the bottom
  // centre, {0.5, 0}.
  static Vec2 anchor_of(const std::string& where) {
    return {where.ends_with("left")    ? 0.0f
            : where.ends_with("right") ? 1.0f
                                       : 0.5f,
            where.starts_with("top") ? 1.0f
            : where == "center"      ? 0.5f
                                     : 0.0f};
  }
  // Writes only on a change, so the countdown touches its label about once a second instead of
  // every frame.
  static void set(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t && t->text() != s) t->set_text(s);
  }
};

}  // namespace

void add_ad_screen(engine::World& world) {
  Kit kit(world);
  auto* root = kit.canvas("AdScreenMirror", kOrder);
  root->set_dont_destroy_on_load(true);
  root->get_component<engine::Canvas>()->full_screen = true;
  auto* layer = root->add_component<AdScreenMirror>();

  for (int i = 0; i < kViews; ++i) {
    auto* view = kit.node("Test_Banner", root, at({kBottom, {0, 0}, {960, 150}}));
    auto* face = view->add_component<engine::Image>();
    face->color = engine::theme().test_ad;
    layer->views.push_back(view);
    layer->view_labels.push_back(kit.label({.name = "Test_Banner_TXT",
                                            .parent = view,
                                            .layout = at({kCentre, {0, 0}, {900, 110}}),
                                            .style = engine::Style::Number,
                                            .size = 40}));
    view->set_active(false);
  }

  auto* full = kit.fill("Test_Ad", root);
  full->add_component<engine::Panel>()->card = false;
  auto* backdrop = kit.fill("Test_Ad_Backdrop", full)->add_component<engine::Image>();
  layer->full = full;
  layer->backdrop = backdrop;
  auto* card = kit.node("Test_Ad_Card", full,
                        at({kCentre, {0, 0}, {1300, 700}}, {kCentre, {0, 0}, {980, 900}}));
  card->add_component<engine::Panel>()->modal = false;
  kit.label({.name = "Test_Ad_Title",
             .parent = card,
             .layout = at({kTop, {0, -40}, {900, 140}}),
             .text = scenes::texts::kTestAd,
             .style = engine::Style::Title,
             .size = 96});
  layer->network_label = kit.label({.name = "Test_Ad_Network",
                                    .parent = card,
                                    .layout = at({kCentre, {0, 40}, {900, 100}}),
                                    .style = engine::Style::Number,
                                    .size = 60});
  layer->kind_label = kit.label({.name = "Test_Ad_Kind",
                                 .parent = card,
                                 .layout = at({kCentre, {0, -80}, {900, 90}}),
                                 .style = engine::Style::Body,
                                 .size = 52});
  layer->time_label = kit.label({.name = "Test_Ad_Time",
                                 .parent = card,
                                 .layout = at({kBottom, {0, 50}, {900, 90}}),
                                 .style = engine::Style::Body,
                                 .size = 48});
  // Looks the networks up at the click instead of holding a pointer, since this layer can outlive
  // the set that was current when it was built.
  auto close_ad = [] {
    if (auto* networks = ads::sim::SimNetworks::current()) networks->core().close_full_screen();
  };
  auto* x = kit.icon_button("Test_Ad_Close", full, at({kTopRight, {-40, -40}, {160, 160}}),
                            engine::Icon::Close);
  x->on_click.add(close_ad);
  layer->close = x->game_object();
  auto* skip = kit.button("Test_Ad_Skip", full, at({kBottomRight, {-40, 40}, {380, 160}}),
                          scenes::texts::kSkip, engine::Style::Secondary, engine::Icon::Next);
  skip->on_click.add(close_ad);
  layer->skip = skip->game_object();
  // The script sits on the root, not on this object, so Update keeps running while this is
  // inactive and can switch it on.
  full->set_active(false);
}

}  // namespace manja::app
