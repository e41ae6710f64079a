/*
 * Declares the simulated second SDK and the state behind it. Full-screen ads are tracked by format
 * and unit in a map, views by one record each, and the public ad calls are thin wrappers that pass
 * a Format to the private load, ready, show and view methods. The initialized_ flag gates loading,
 * readiness and view creation.
 */
#pragma once
// The second network, simulated: one ad per unit id, banners and an MRec that load and
// refresh by themselves once created.
#include <map>
#include <string>

#include "ads/second_sdk.h"
#include "ads/sim/sim_core.h"

namespace manja::ads::sim {

class SimSecond final : public second::Sdk {
 public:
  explicit SimSecond(SimCore& core) : core_(core) {}
  void set_sdk_key(const std::string& key) override { key_ = key; }
  void initialize_sdk(const std::vector<std::string>& ad_unit_ids) override;
  void load_interstitial(const std::string& unit) override;
  void load_rewarded_ad(const std::string& unit) override;
  void load_rewarded_interstitial_ad(const std::string& unit) override;
  bool is_interstitial_ready(const std::string& unit) override;
  bool is_rewarded_ad_ready(const std::string& unit) override;
  bool is_rewarded_interstitial_ad_ready(const std::string& unit) override;
  void show_interstitial(const std::string& unit) override;
  void show_rewarded_ad(const std::string& unit) override;
  void show_rewarded_interstitial_ad(const std::string& unit) override;
  void create_banner(const std::string& unit, second::AdViewPosition position) override;
  void set_banner_background_color(const std::string& unit, second::Color color) override;
  void show_banner(const std::string& unit) override;
  void hide_banner(const std::string& unit) override;
  void create_mrec(const std::string& unit, second::AdViewPosition position) override;
  void show_mrec(const std::string& unit) override;
  void hide_mrec(const std::string& unit) override;

  bool initialized() const { return initialized_; }
  const std::string& sdk_key() const { return key_; }

 private:
  // An entry is idle, loading or ready; the two flags are not both true, because load starts only
  // when both are clear.
  struct Unit {
    bool loading = false;
    bool ready = false;
  };
  // created and loaded stay true once set; shown records the caller's wish and may be true before
  // anything has loaded.
  struct View {
    bool created = false, loaded = false, shown = false;
    std::string where;
  };
  void load(Format f, const std::string& unit);
  bool ready(Format f, const std::string& unit);
  void show(Format f, const std::string& unit);
  second::InterstitialCallbacks& callbacks(Format f);
  void create_view(Format f, const std::string& unit, const char* where);
  void load_view(Format f);
  void set_view_shown(Format f, bool shown);
  // Any format other than Banner yields the MRec view, so callers must pass only these two.
  View& view(Format f) { return f == Format::Banner ? banner_view_ : mrec_view_; }

  SimCore& core_;
  std::string key_;
  bool initialized_ = false;
  bool initializing_ = false;
  // The format is part of the key, so one unit id used for two formats has two separate states.
  std::map<std::pair<Format, std::string>, Unit> units_;
  View banner_view_, mrec_view_;
  std::string banner_unit_, mrec_unit_;
};

}  // namespace manja::ads::sim
