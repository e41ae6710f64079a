// Floating-point <charconv> as the console and the parsers use it. The browser build's C++
// library lacks these and gets its own (src/backends/web/compat/charconv); the same table
// runs against the desktop's standard library, so both are held to the standard's answers.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

// to_chars writes no terminating null, so the string is cut at r.ptr instead of being read as a C
// string.
template <class T>
std::string shortest(T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  EXPECT_EQ(r.ec, std::errc{});
  return std::string(buf, r.ptr);
}

// The shorter form wins and a tie goes to fixed: 0.0001 takes six characters against five for
// 1e-04, while 0.001 and 1e-03 both take five, so 0.001 stays fixed.
TEST(FloatToChars, ShortestTextThatReadsBackFixedOrScientificWhicheverIsShorter) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.7f, "0.7"},
      {330.0f, "330"},
      {-45.0f, "-45"},
      {1.5f, "1.5"},
      {0.1f, "0.1"},
      {1.0f / 3, "0.33333334"},
      {1e10f, "1e+10"},
      {0.0001f, "1e-04"},
      {0.001f, "0.001"},
      {123456789.0f, "123456792"},  // a whole number in fixed form is printed exactly
      {1e-40f, "1e-40"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {-0.0f, "-0"},
      {16777216.0f, "16777216"},
      {2.5e-5f, "2.5e-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(shortest(c.value), c.text) << c.value;
}

// The sum 0.1 + 0.2 is a different double from 0.3, so all seventeen digits are needed to tell
// them apart; 0.1 alone needs one.
TEST(DoubleToChars, ShortestTextThatReadsBackUpToSeventeenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.3333333333333333"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(shortest(c.value), c.text) << c.value;
}

// Equality is exact on purpose, with no tolerance: the shortest text must still identify one
// float. The last value is the smallest normal float.
TEST(FloatToChars, EveryTextReadsBackAsTheSameFloat) {
  for (float v : {0.7f, 1.0f / 3, 3.14159265f, 1e-7f, 6.02e23f, -273.15f, 1.17549435e-38f}) {
    const std::string t = shortest(v);
    float back = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), back);
    EXPECT_EQ(r.ec, std::errc{}) << t;
    EXPECT_EQ(back, v) << t;
  }
}

// The full text, 0.33333334, needs ten characters and the buffer holds three, so the failure must
// come back in ec.
TEST(FloatToChars, TooSmallABufferSaysSo) {
  char buf[3];
  auto r = std::to_chars(buf, buf + sizeof buf, 0.33333334f);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
}

TEST(FloatFromChars, GeneralFormatAsTheStandardReadsIt) {
  const struct {
    const char* text;
    std::errc ec;
    size_t used;  // characters taken
    // Written as a double; the loop narrows it for the float pass.
    double value;
  } cases[] = {
      {"0.7", std::errc{}, 3, 0.7},
      {"-45", std::errc{}, 3, -45},
      {"1e3", std::errc{}, 3, 1000},
      {"2.5E-2x", std::errc{}, 6, 0.025},
      {".5", std::errc{}, 2, 0.5},
      {"5.", std::errc{}, 2, 5},
      {"+1", std::errc::invalid_argument, 0, 0},  // no leading plus
      {" 1", std::errc::invalid_argument, 0, 0},  // no leading space
      {"abc", std::errc::invalid_argument, 0, 0},
      {"", std::errc::invalid_argument, 0, 0},
      {"1e5000", std::errc::result_out_of_range, 6, 0},
  };
  for (const auto& c : cases) {
    for (bool as_float : {true, false}) {
      const std::string t = c.text;
      // Both start at -1, a value no successful row yields, so an untouched result can be told
      // from a parsed one.
      float f = -1;
      double d = -1;
      auto r = as_float ? std::from_chars(t.data(), t.data() + t.size(), f)
                        : std::from_chars(t.data(), t.data() + t.size(), d);
      EXPECT_EQ(r.ec, c.ec) << t;
      // Parsing stops at the first character that doesn't fit: 2.5E-2x uses six and leaves the x.
      // A malformed number uses none, but 1e5000 is well formed, so its six characters count
      // although the value is out of range.
      const size_t used = static_cast<size_t>(r.ptr - t.data());
      EXPECT_EQ(used, c.used) << t;
      // Only a successful read changes the value.
      const double got = as_float ? static_cast<double>(f) : d;
      // For the float pass the expected value is rounded to float and widened again, since 0.7 as
      // a float differs from 0.7 as a double and a direct comparison would fail.
      const double want = c.ec != std::errc{} ? -1
                          : as_float          ? static_cast<double>(static_cast<float>(c.value))
                                              : c.value;
      EXPECT_EQ(got, want) << t;
    }
  }
}

TEST(FloatFromChars, InfinityAndNanAreNumbersTooButOverflowIsNot) {
  float f = 0;
  std::string t = "inf";
  EXPECT_EQ(std::from_chars(t.data(), t.data() + t.size(), f).ec, std::errc{});
  EXPECT_TRUE(std::isinf(f));
  t = "nan";
  EXPECT_EQ(std::from_chars(t.data(), t.data() + t.size(), f).ec, std::errc{});
  EXPECT_TRUE(std::isnan(f));
  // f holds NaN here, which equals nothing, so a known value goes in first to show that the failed
  // read leaves it alone.
  f = 2;
  t = "1e39";  // past the largest float
  EXPECT_EQ(std::from_chars(t.data(), t.data() + t.size(), f).ec, std::errc::result_out_of_range);
  EXPECT_EQ(f, 2);
}

}  // namespace
