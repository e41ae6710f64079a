#include "ads/sim/sim_networks.h"

namespace manja::ads::sim {

namespace {
SimNetworks* g_current = nullptr;
const AdSdks* g_installed = nullptr;
}  // namespace

SimNetworks::SimNetworks(uint64_t seed) : core_(seed) {
  sdks_ = {&primary_, &second_, &third_, &fourth_, &fifth_};
  previous_ = g_current;
  previous_sdks_ = g_installed;
  g_current = this;
  install_sdks(&sdks_);
}

SimNetworks::~SimNetworks() {
  if (g_current == this) g_current = previous_;
  if (g_installed == &sdks_) install_sdks(previous_sdks_);
}

SimNetworks* SimNetworks::current() {
  return g_current;
}

}  // namespace manja::ads::sim

namespace manja::ads {

const AdSdks& sdks() {
  if (!sim::g_installed) {
    // A run that set up no SDKs (a bare test world) still gets networks that answer.
    static sim::SimNetworks fallback(0);
  }
  return *sim::g_installed;
}

void install_sdks(const AdSdks* set) {
  sim::g_installed = set;
}

}  // namespace manja::ads
