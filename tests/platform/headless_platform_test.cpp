/*
 * Runs the headless platform's device, clock and network without real hardware. What the game asks
 * of the device is recorded as text lines, and take_requests hands these over and empties the
 * list, so each read covers what came since the last. A second device can stand in front of the
 * recording one: its hooks see a request and the recorder still notes it. The clock moves when it
 * is set or fed seconds, and the network follows a switch. Tests make their own platform or clock,
 * so no requests or times pass between them.
 */
#include "backends/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "build_settings.h"
#include "engine/log.h"

namespace manja::headless {
namespace {

using Lines = std::vector<std::string>;

using test_support::LogCapture;

// A front end's device in front of the recording one: what its hooks were asked to open.
class FrontDevice final : public platform::DeviceInFront {
 public:
  using DeviceInFront::DeviceInFront;
  // Holds copies, as a string_view passed to the hook need not stay valid after the call.
  Lines opened;

 private:
  void on_open_url(std::string_view url) override { opened.emplace_back(url); }
};

TEST(HeadlessDeviceTest, RequestsAreConsoleLines) {
  HeadlessPlatform p;
  p.device().open_url("https://store.example.com/app?id=com.manja.kitefight");
  // Quotes, the line break, the tab and the backslash are all written as escapes, so a request
  // stays on one line and its two texts can be told apart.
  p.device().share("Manja \"Kite\" Fight", "Play now!\nhttps://x.example.com\t\\o/");
  p.haptics()->success();
  p.haptics()->failure();
  p.haptics()->medium();
  p.device().vibrate();
  EXPECT_FALSE(p.quit_requested());
  p.device().quit();

  EXPECT_EQ(p.take_requests(),
            (Lines{"open https://store.example.com/app?id=com.manja.kitefight",
                   R"(share "Manja \"Kite\" Fight" "Play now!\nhttps://x.example.com\t\\o/")",
                   "haptic success", "haptic failure", "haptic medium", "vibrate", "quit"}));
  // Taking the requests empties the list but does not reset the quit flag, which stays set.
  EXPECT_TRUE(p.quit_requested());
  EXPECT_TRUE(p.take_requests().empty());
}

TEST(HeadlessDeviceTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"http://example.com", true},
      {"HTTPS://example.com/a?b=1", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"market://details?id=com.manja", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com", false},
      {"https://example.com\nquit", false},
      {" https://example.com", false},
      {"", false},
  };
  for (const auto& c : cases) {
    HeadlessPlatform p;
    LogCapture log;
    p.device().open_url(c.url);
    // Taking the list here leaves it empty, so the later count sees only what the front device
    // passes on.
    const Lines requests = p.take_requests();
    EXPECT_EQ(requests.size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(log.lines.size(), c.opens ? 0u : 1u) << c.url;
    // EXPECT does not stop the test, so the first line may be read only after checking that there
    // is one.
    if (!c.opens && !log.lines.empty()) {
      EXPECT_NE(log.lines[0].find("DEVICE: refused"), std::string::npos) << log.lines[0];
    }
    // A front end's device opens the same addresses, and a refusal is logged once, not
    // once by each device.
    FrontDevice front(p.device());
    LogCapture front_log;
    front.open_url(c.url);
    EXPECT_EQ(front.opened, c.opens ? Lines{c.url} : Lines{}) << c.url;
    EXPECT_EQ(p.take_requests().size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(front_log.lines.size(), c.opens ? 0u : 1u) << c.url;
  }
}

TEST(HeadlessDeviceTest, HapticsMayBeAbsent) {
  HeadlessPlatform without(false);
  EXPECT_EQ(without.haptics(), nullptr);
  HeadlessPlatform with;
  ASSERT_NE(with.haptics(), nullptr);
  // The answer can turn to null during a run, so code has to test the pointer each time it asks
  // and not keep an old one.
  with.set_haptics(false);
  EXPECT_EQ(with.haptics(), nullptr);
}

TEST(HeadlessDeviceTest, IdentityAndMachineReport) {
  HeadlessPlatform p;
  const platform::AppIdentity id = p.device().identity();
  EXPECT_EQ(id.product_name, build::kProductName);
  EXPECT_EQ(id.identifier, build::kAppId);
  EXPECT_EQ(id.company_name, build::kCompany);
  EXPECT_EQ(id.version, build::kVersion);

  // Processor and memory come from whatever machine runs the test and are only checked for being
  // present. The graphics and screen values are fixed, which keeps layouts the same everywhere.
  const platform::SystemInfo info = p.device().system_info();
  EXPECT_FALSE(info.cpu_name.empty());
  EXPECT_GT(info.cpu_count, 0);
  EXPECT_GT(info.memory_mb, 0);
  EXPECT_EQ(info.gpu_name, "headless");
  EXPECT_EQ(info.screen_width, 1920);
  EXPECT_EQ(info.screen_height, 1080);
  EXPECT_EQ(info.refresh_rate, 60);
  EXPECT_EQ(info.gpu_memory_mb, 0);
}

TEST(HeadlessClockTest, RunsOnOnlyWithFedTime) {
  HeadlessPlatform p;
  platform::LocalTime start;
  ASSERT_TRUE(platform::parse_local_time("2026-12-31T23:59:30", start));
  p.set_time(start);
  EXPECT_EQ(p.clock().now().seconds_since_epoch, start.seconds_since_epoch);

  // 2700 steps of 1/60 second make 45 seconds, taking 23:59:30 to 00:00:15 on the next day. If
  // each step were cut to whole nanoseconds, the sum would fall about 1.8 microseconds short and
  // the clock would read second 14.
  for (int i = 0; i < 60 * 45; ++i) p.advance(1.0 / 60);
  p.advance(-100);  // never backwards
  const platform::LocalTime t = p.clock().now();
  EXPECT_EQ(t.year, 2027);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.second, 15);
  EXPECT_EQ(platform::weekday_name(t), "Friday");
}

TEST(HeadlessClockTest, ADateBefore1970IsKeptAsSet) {
  HeadlessPlatform p;
  platform::LocalTime landing;
  ASSERT_TRUE(platform::parse_local_time("1969-07-20T20:17:40", landing));
  p.set_time(landing);
  const platform::LocalTime t = p.clock().now();
  EXPECT_EQ(t.seconds_since_epoch, landing.seconds_since_epoch);
  EXPECT_EQ(t.year, 1969);
  // The count of seconds is negative here, about 164.15 days before 1970. The day number must
  // round down to -165, a Sunday; cutting off the fraction would give -164, a Monday.
  EXPECT_EQ(platform::weekday_name(t), "Sunday");
}

TEST(HeadlessClockTest, StartsAtTheMachinesLocalTime) {
  const platform::LocalTime t = HeadlessClock().now();
  std::tm fields{};
  fields.tm_year = t.year - 1900;
  fields.tm_mon = t.month - 1;
  fields.tm_mday = t.day;
  fields.tm_hour = t.hour;
  fields.tm_min = t.minute;
  fields.tm_sec = t.second;
  // Leaves mktime to work out whether summer time applies; a fixed value could shift the result by
  // an hour. The 5 seconds allowed cover the time between the two clock readings.
  fields.tm_isdst = -1;
  EXPECT_NEAR(static_cast<double>(std::mktime(&fields)), static_cast<double>(std::time(nullptr)),
              5);
}

// A machine clock the game's clock cannot hold (it counts nanoseconds in 64 bits: 1678 to
// 2262) starts it at the nearest end, said in a note; never a wrapped date.
TEST(HeadlessClockTest, AMachineClockOutOfRangeStartsAtTheNearestEndAndSaysSo) {
  struct Machine {
    // Seconds since 1970 in UTC, and the seconds to add to them for local time.
    int64_t utc_seconds, offset;
    int year;    // the clock's year
    bool noted;  // a note says the clock was moved
  };
  constexpr int64_t kYear9999 = 253402300799;  // 9999-12-31T23:59:59Z
  // 64 bits of nanoseconds reach about 9,223,372,036 seconds either side of 1970. So 9,200,000,000
  // still fits, in 2261 and without a note, while ten million million is moved to the end in 2262.
  // The INT64_MAX and INT64_MIN rows have offsets that push further out, so adding the two plainly
  // would overflow.
  const Machine cases[] = {
      {1767225600, 3600, 2026, false},     {kYear9999, 0, 2262, true},
      {10'000'000'000'000, 0, 2262, true}, {INT64_MAX, 50400, 2262, true},
      {-kYear9999, 0, 1677, true},         {INT64_MIN, -43200, 1677, true},
      {9'200'000'000, 0, 2261, false},
  };
  for (const Machine& m : cases) {
    SCOPED_TRACE(m.utc_seconds);
    HeadlessClock clock(m.utc_seconds, m.offset);
    EXPECT_EQ(clock.now().year, m.year);
    EXPECT_EQ(!clock.note().empty(), m.noted) << clock.note();
    if (m.noted) {
      // The note quotes the machine's own reading, since the clock no longer shows it.
      EXPECT_NE(clock.note().find(std::to_string(m.utc_seconds)), std::string::npos);
    }
    clock.advance(60);  // runs on from the edge without wrapping
    EXPECT_EQ(clock.now().year, m.year);
  }
}

TEST(HeadlessNetworkTest, OnlineIsLocalAreaNetwork) {
  HeadlessPlatform p;
  // A new platform starts online; the switch takes effect at the next question.
  EXPECT_EQ(p.network().reachability(), platform::Reachability::ViaLocalAreaNetwork);
  p.set_online(false);
  EXPECT_EQ(p.network().reachability(), platform::Reachability::NotReachable);
}

}  // namespace
}  // namespace manja::headless
