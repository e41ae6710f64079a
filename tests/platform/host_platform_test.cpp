// The platform a run's engine sees: the front end's device and haptics in front of the
// headless ones while it sets them, and haptics switched off stay off.
#include "app/host_platform.h"

#include <gmock/gmock.h>

namespace manja::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(HostPlatform, TheFrontEndsDeviceAndHapticsStandInFrontUntilTakenBack) {
  headless::HeadlessPlatform base;
  HostPlatform host(base);
  EXPECT_EQ(&host.clock(), &base.clock());
  EXPECT_EQ(&host.network(), &base.network());

  headless::RequestLog front_log;
  headless::HeadlessDevice front_device(front_log);
  headless::HeadlessHaptics front_haptics(front_log);
  host.use_device(&front_device);
  host.use_haptics(&front_haptics);
  host.device().vibrate();
  host.haptics()->success();
  EXPECT_THAT(front_log.take(), ElementsAre("vibrate", "haptic success"));
  EXPECT_THAT(base.take_requests(), IsEmpty());

  base.set_haptics(false);
  EXPECT_EQ(host.haptics(), nullptr);
  base.set_haptics(true);

  host.use_device(nullptr);
  host.use_haptics(nullptr);
  host.device().vibrate();
  host.haptics()->success();
  EXPECT_THAT(base.take_requests(), ElementsAre("vibrate", "haptic success"));
  EXPECT_THAT(front_log.take(), IsEmpty());
}

}  // namespace
}  // namespace manja::app
