/*
 * Checks the countdown helpers against a device clock that the test controls. The fixture fixes
 * the time and creates a slider and a text, TimeGap measures the time left until a moment, and
 * SetTimeUI shows it on both widgets and returns it. Because the clock moves only when told to,
 * spans can be compared exactly.
 */
#include "util/time_relate.h"

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "util_test_support.h"

namespace manja::Utility {
namespace {

class TimeRelateTest : public util_test::EngineTest {
 protected:
  TimeRelateTest() {
    platform::LocalTime t;
    t.year = 2026, t.month = 3, t.day = 14, t.hour = 9, t.minute = 26, t.second = 53;
    platform_.set_time(t);
    slider_ = world().create("Timer_Slider")->add_component<engine::Slider>();
    text_ = world().create("Timer_TXT")->add_component<engine::Text>();
    // The widgets start with values that no test expects as a result, so a call that left them
    // untouched would be noticed.
    slider_->set_value(0.5f);
    text_->set_text("before");
  }
  engine::Slider* slider_ = nullptr;
  engine::Text* text_ = nullptr;
};

TEST_F(TimeRelateTest, GapIsTimeLeftAndNeverNegative) {
  const Moment now = TimeRelate::Now();
  EXPECT_EQ(TimeRelate::TimeGap(now + TimeSpan::from_seconds(90)), TimeSpan::from_seconds(90));
  EXPECT_EQ(TimeRelate::TimeGap(now), TimeSpan{});
  // A single tick past the end already clamps to zero, as does a gap of 400 days.
  EXPECT_EQ(TimeRelate::TimeGap(now - TimeSpan{1}), TimeSpan{});
  EXPECT_EQ(TimeRelate::TimeGap(now - TimeSpan::from_parts(400, 0, 0, 0)), TimeSpan{});
}

TEST_F(TimeRelateTest, GapFollowsTheDeviceClock) {
  const Moment end = TimeRelate::Now() + TimeSpan::from_seconds(10);
  // Four seconds on, 6 of the 10 remain; seven more overshoot the end by one second, and the gap
  // stays at zero.
  platform_.advance(4);
  EXPECT_EQ(TimeRelate::TimeGap(end), TimeSpan::from_seconds(6));
  platform_.advance(7);
  EXPECT_EQ(TimeRelate::TimeGap(end), TimeSpan{});
}

TEST_F(TimeRelateTest, UiShowsTimeLeftAndElapsedFraction) {
  struct Case {
    int64_t left_seconds;
    float total_minutes;
    const char* text;
    float slider;
  };
  // The slider shows the elapsed share, 1 - left / total. With 150 s left of 10 minutes that is 1
  // - 150/600 = 0.75. The last row leaves 10805 s of 14400, which gives 0.25 less 5/14400.
  const Case cases[] = {
      {150, 10, "02:30", 0.75f},
      {600, 10, "10:00", 0},
      {45, 1, "45", 0.25f},
      {3 * 3600 + 5, 240, "03:00:05", 0.25f - 5.0f / 14400},
  };
  for (const auto& c : cases) {
    const Moment end = TimeRelate::Now() + TimeSpan::from_seconds(c.left_seconds);
    const TimeSpan left = TimeRelate::SetTimeUI(slider_, text_, "Done", end, c.total_minutes);
    EXPECT_EQ(left, TimeSpan::from_seconds(c.left_seconds));
    EXPECT_EQ(text_->text(), c.text);
    EXPECT_FLOAT_EQ(slider_->value(), c.slider) << c.text;
  }
}

// Thirty seconds late, the unclamped share would be 1.05; the slider must stop at 1 and the
// message must replace the clock text.
TEST_F(TimeRelateTest, ReachedMomentShowsMessageAndFullSlider) {
  const Moment past = TimeRelate::Now() - TimeSpan::from_seconds(30);
  EXPECT_EQ(TimeRelate::SetTimeUI(slider_, text_, "Ready!", past, 10), TimeSpan{});
  EXPECT_EQ(text_->text(), "Ready!");
  EXPECT_FLOAT_EQ(slider_->value(), 1);
}

// Either widget may be null without stopping the update of the other, and the time left is
// returned even with neither.
TEST_F(TimeRelateTest, MissingWidgetIsSkipped) {
  const Moment end = TimeRelate::Now() + TimeSpan::from_seconds(150);
  TimeRelate::SetTimeUI(nullptr, text_, "Done", end, 10);
  EXPECT_EQ(text_->text(), "02:30");
  TimeRelate::SetTimeUI(slider_, nullptr, "Done", end, 10);
  EXPECT_FLOAT_EQ(slider_->value(), 0.75f);
  EXPECT_EQ(TimeRelate::SetTimeUI(nullptr, nullptr, "Done", end, 10), TimeSpan::from_seconds(150));
}

}  // namespace
}  // namespace manja::Utility
