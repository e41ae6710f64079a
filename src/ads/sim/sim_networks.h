#pragma once
// The five simulated networks of one run. While it exists it is the run's ad SDK set (and
// the one the console scripts); the SimPump script delivers its callbacks once a frame.
#include <cstdint>
#include <memory>

#include "ads/ad_sdks.h"
#include "ads/sim/sim_core.h"
#include "ads/sim/sim_fifth.h"
#include "ads/sim/sim_fourth.h"
#include "ads/sim/sim_primary.h"
#include "ads/sim/sim_second.h"
#include "ads/sim/sim_third.h"

namespace manja::ads::sim {

class SimNetworks {
 public:
  explicit SimNetworks(uint64_t seed);
  ~SimNetworks();
  SimNetworks(const SimNetworks&) = delete;
  SimNetworks& operator=(const SimNetworks&) = delete;

  // The set installed last and still alive, or null.
  static SimNetworks* current();

  SimCore& core() { return core_; }
  SimControl& control() { return core_.control(); }
  SimPrimary& primary() { return primary_; }
  SimSecond& second() { return second_; }
  SimThird& third() { return third_; }
  SimFourth& fourth() { return fourth_; }
  SimFifth& fifth() { return fifth_; }
  const AdSdks& sdks() const { return sdks_; }

 private:
  SimCore core_;
  SimPrimary primary_{core_};
  SimSecond second_{core_};
  SimThird third_{core_};
  SimFourth fourth_{core_};
  SimFifth fifth_{core_};
  AdSdks sdks_;
  SimNetworks* previous_ = nullptr;
  const AdSdks* previous_sdks_ = nullptr;
};

}  // namespace manja::ads::sim
