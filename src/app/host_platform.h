#pragma once
// The platform a run's engine sees: the headless one (the clock, the network and the request
// log that the console drives and reads) with the front end's own device and haptics in
// front of it while it sets them: the window's desktop services, the page's browser ones.
// Those report every request to the headless platform's, so the console still sees it.
#include "backends/headless/headless_platform.h"
#include "platform/services.h"

namespace manja::app {

class HostPlatform final : public platform::Platform {
 public:
  explicit HostPlatform(headless::HeadlessPlatform& base) : base_(base) {}

  platform::Clock& clock() override { return base_.clock(); }
  platform::Network& network() override { return base_.network(); }
  // Haptics switched off stay off, whatever the front end has.
  platform::Haptics* haptics() override {
    platform::Haptics* own = base_.haptics();
    return own && haptics_ ? haptics_ : own;
  }
  platform::Device& device() override { return device_ ? *device_ : base_.device(); }

  // Null goes back to the headless ones.
  void use_device(platform::Device* d) { device_ = d; }
  void use_haptics(platform::Haptics* h) { haptics_ = h; }

 private:
  headless::HeadlessPlatform& base_;
  platform::Device* device_ = nullptr;
  platform::Haptics* haptics_ = nullptr;
};

}  // namespace manja::app
