/*
 * Turns the current simulated networks' state into what the renderer draws, and hands a click on
 * an ad's close control back to them. The set is looked up on each call, so no pointer to it is
 * kept.
 */
#include "app/front/play_ads.h"

#include "ads/sim/sim_networks.h"

namespace manja::app {

namespace {

using ads::sim::Format;

sdl::AdKind kind_of(Format f) {
  if (f == Format::Rewarded || f == Format::RewardedInterstitial) return sdl::AdKind::Rewarded;
  if (f == Format::AppOpen) return sdl::AdKind::AppOpen;
  return sdl::AdKind::Interstitial;
}

}  // namespace

sdl::AdScreen ad_screen_now() {
  sdl::AdScreen out;
  auto* networks = ads::sim::SimNetworks::current();
  if (!networks) return out;
  const auto& core = networks->core();
  // The last value is time left, not an end time: an ad ending at 30 when the core's clock reads
  // 12 gives 18.
  if (const auto& fs = core.full_screen())
    out.full_screen = sdl::AdScreen::FullScreen{ads::sim::network_name(fs->network),
                                                kind_of(fs->format), fs->ends_at - core.now()};
  for (const auto& v : core.views())
    out.views.push_back({ads::sim::network_name(v.network), v.format == Format::MRec, v.where});
  return out;
}

void show_ads(sdl::FrameRenderer& frame) {
  frame.set_ad_source(ad_screen_now);
}

void close_ads_on_click(sdl::InputMapper& input) {
  input.set_ad_close([] {
    auto* networks = ads::sim::SimNetworks::current();
    return networks && networks->core().close_full_screen();
  });
}

}  // namespace manja::app
