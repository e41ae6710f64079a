/*
 * Declares the factory for the network's ad objects, which also counts how many were created and
 * disposed.
 */
#pragma once
// The fourth network, simulated: a new SDK object for every load.
#include "ads/fourth_sdk.h"
#include "ads/sim/sim_core.h"

namespace manja::ads::sim {

class SimFourth final : public fourth::Sdk {
 public:
  explicit SimFourth(SimCore& core) : core_(core) {}
  std::shared_ptr<fourth::Interstitial> create_interstitial(const std::string& placement) override;
  std::shared_ptr<fourth::RewardedVideo> create_rewarded_video(
      const std::string& placement, const fourth::RewardData& reward) override;
  std::shared_ptr<fourth::AdView> create_ad_view(const std::string& placement, int height) override;

  // With disposed() this reveals leaks: 3 created and 2 disposed leaves 1 object not yet disposed,
  // since repeats are counted apart.
  int created() const { return created_; }
  int disposed() const { return disposed_; }
  int disposed_twice() const { return disposed_twice_; }
  const fourth::RewardData& last_reward_data() const { return last_reward_; }

  // Bookkeeping of the objects, for tests.
  void count_dispose(bool again) { again ? ++disposed_twice_ : ++disposed_; }

 private:
  // Not owned; it is passed on by reference to the created objects, so it has to outlive their
  // use.
  SimCore& core_;
  int created_ = 0, disposed_ = 0, disposed_twice_ = 0;
  fourth::RewardData last_reward_;
};

}  // namespace manja::ads::sim
