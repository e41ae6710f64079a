#pragma once
// The fifth network, simulated: placements loaded and shown by id; a placement that was shown
// must load again before it can show again.
#include <map>
#include <string>

#include "ads/fifth_sdk.h"
#include "ads/sim/sim_core.h"

namespace manja::ads::sim {

class SimFifth final : public fifth::Sdk {
 public:
  explicit SimFifth(SimCore& core);
  void initialize(const std::string& game_id, bool test_mode,
                  fifth::InitializationListener* listener) override;
  void load(const std::string& placement, fifth::LoadListener* listener) override;
  void show(const std::string& placement, fifth::ShowListener* listener) override;
  void set_banner_position(fifth::BannerPosition position) override { position_ = position; }
  void show_banner(const std::string& placement) override;
  void hide_banner(bool destroy) override;
  void remove_listener(const void* listener) override { core_.drop_pending(listener); }

  // Which format a placement id serves (the network's dashboard knows this).
  void set_placement_format(const std::string& placement, Format f) { formats_[placement] = f; }
  bool test_mode() const { return test_mode_; }

 private:
  Format format_of(const std::string& placement) const;
  SimCore& core_;
  std::map<std::string, Format> formats_;
  std::map<std::string, bool> ready_;
  fifth::BannerPosition position_ = fifth::BannerPosition::BottomCenter;
  bool test_mode_ = false;
  uint64_t banner_cycle_ = 0;
  bool banner_wanted_ = false, banner_loading_ = false, banner_loaded_ = false;
  void place_banner();
};

}  // namespace manja::ads::sim
