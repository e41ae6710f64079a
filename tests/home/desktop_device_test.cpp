// The desktop's services: what reaches xdg-open, shares, and the gamepad's rumble.
#include "backends/desktop/desktop_device.h"

#include <gmock/gmock.h>

#include "backends/desktop/gamepad_haptics.h"
#include "backends/headless/headless_platform.h"

namespace manja::desktop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using headless::HeadlessDevice;
using headless::RequestLog;

// Runs the desktop device with a launcher that records argument lists instead of starting
// programs, and with a headless device behind it that writes to a log, so a test can compare what
// would be launched with what was passed on. Members are built in the order they are declared: the
// log must come before the recorder that refers to it, and the recorder before the device. The
// remaining tests start real programs and send rumble patterns to a callback.
struct DesktopDeviceTest : ::testing::Test {
  RequestLog log;
  HeadlessDevice recorder{log};
  std::vector<std::vector<std::string>> launched;
  DesktopDevice device{recorder, [this](const std::vector<std::string>& argv) {
                         launched.push_back(argv);
                         return true;
                       }};
};

TEST_F(DesktopDeviceTest, WebAddressesGoToXdgOpenAsOneArgument) {
  const std::string url = "https://store.example.com/a?id=x;rm -rf ~&b=$(reboot)";
  device.open_url("http://example.com/x");
  device.open_url(url);
  ASSERT_EQ(launched.size(), 1u);  // the recorder refuses the second: it has spaces
  EXPECT_THAT(launched[0], ElementsAre("xdg-open", "http://example.com/x"));
  // take also empties the log, and the refused address left no entry in it.
  EXPECT_THAT(log.take(), ElementsAre("open http://example.com/x"));
}

TEST_F(DesktopDeviceTest, OtherSchemesAreRefused) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-h", "", "https://",
                          "ftp://example.com", "xdg-open://x"})
    device.open_url(url);
  EXPECT_THAT(launched, IsEmpty());
  EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(DesktopDeviceTest, ASharePutsTheTextOnTheClipboardWithANotice) {
  device.share("Manja", "no clipboard yet");
  EXPECT_EQ(device.notice(), "Sharing is not available here");
  std::string clipboard;
  device.set_clipboard([&](std::string_view text) { clipboard = text; });
  device.share("Manja", "https://s/x\n Free Download Now and Enjoy..");
  EXPECT_EQ(clipboard, "https://s/x\n Free Download Now and Enjoy..");
  EXPECT_EQ(device.notice(), "Link copied to the clipboard");
  // Both shares are logged, including the one that found no clipboard.
  EXPECT_EQ(log.take().size(), 2u);
}

// The missing program shows that a failed start gets back to the caller although the child is
// detached; an empty argument list is refused as well.
TEST(SpawnDetached, StartsARealProgramWithoutAShellAndReportsAMissingOne) {
  EXPECT_TRUE(spawn_detached({"true"}));
  EXPECT_FALSE(spawn_detached({"manja-no-such-program-anywhere"}));
  EXPECT_FALSE(spawn_detached({}));
}

TEST(GamepadHaptics, EveryPatternRumblesThePadAndStillReachesTheConsole) {
  RequestLog log;
  headless::HeadlessHaptics recorder{log};
  struct Run {
    float low, high;
    int ms;
  };
  std::vector<Run> runs;
  GamepadHaptics pad{recorder, [&](float low, float high, int ms) {
                       runs.push_back({low, high, ms});
                     }};
  pad.success();
  pad.failure();
  pad.medium();
  EXPECT_THAT(log.take(), ElementsAre("haptic success", "haptic failure", "haptic medium"));
  ASSERT_EQ(runs.size(), 3u);
  for (const Run& r : runs) {
    // Strengths must lie above 0 and at most at 1 for both motors.
    EXPECT_TRUE(r.low > 0 && r.low <= 1 && r.high > 0 && r.high <= 1) << r.low << " " << r.high;
    EXPECT_GT(r.ms, 0);
  }
  // Without a pad to run, the patterns are still recorded.
  GamepadHaptics no_pad{recorder, {}};
  no_pad.failure();
  EXPECT_THAT(log.take(), ElementsAre("haptic failure"));
}

}  // namespace
}  // namespace manja::desktop
