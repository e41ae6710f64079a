#pragma once
// A run whose scenes hold only the persistent managers (sound, ads, analytics), driven
// through console lines, with the simulated networks scripted before the first frame.
#include <string>
#include <vector>

#include "../support/console_game.h"
#include "ads/ad_googleads_manager.h"
#include "ads/sim/sim_networks.h"
#include "scenes/persistent_managers.h"

namespace manja::ads::testing {

// The console line of an ad event as the game sends them all: clicked, banner.
inline std::string ad_event(const std::string& name, const std::string& placement) {
  return "ad clicked banner " + name + " " + placement;
}
inline std::string ad_event(const std::string& name) {
  return ad_event(name, name);
}

class AdsGame : public test_support::ConsoleGame<> {
 protected:
  AdsGame() : ConsoleGame(7, scenes) {}

  static void scenes(engine::SceneManager& s) {
    for (const char* name : {"ZP_Home", "ZP_Loading", "ZP_Kite_Fly"})
      s.register_scene(name, [](engine::World& w) { manja::scenes::add_persistent_managers(w); });
  }

  // Every full-screen and banner format of every network gets these settings.
  void all_networks(const std::string& settings) {
    for (const char* n : {"primary", "second", "third", "fourth", "fifth"})
      for (const char* f :
           {"banner", "interstitial", "rewarded", "rewarded_interstitial", "mrec", "app_open"})
        if (sim::offers(*sim::parse_network(n), *sim::parse_format(f)))
          ok(std::string("ad ") + n + " " + f + " " + settings);
  }
  std::vector<std::string> events() { return ok("events"); }
  std::vector<std::string> log() { return ok("log"); }
  int pref(const char* key) { return host_.prefs().get_int(key); }
  sim::SimNetworks& sims() { return host_.ad_networks(); }
  const sim::FormatStats& stats(sim::Network n, sim::Format f) {
    return sims().control().stats(n, f);
  }
  AD_GoogleAds_Manager& primary() { return *AD_GoogleAds_Manager::instance.get(); }
};

}  // namespace manja::ads::testing
