/*
 * Checks the exact text the console helpers give for numbers, vectors and quoted strings, mostly
 * from tables whose text also labels a failing row.
 */
#include "app/console/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace manja::app::console {
namespace {

TEST(FormatNumber, ShortestExactFormOfThe32BitValue) {
  // Eight digits are needed for 1.0f / 3 to read back as the same float, while 0.35f needs two.
  // Negative zero loses its sign, but negative infinity keeps its own.
  const std::pair<float, const char*> cases[] = {
      {0.7f, "0.7"},
      {330.0f, "330"},
      {-45.0f, "-45"},
      {0.35f, "0.35"},
      {1.0f / 3, "0.33333334"},
      {1.0f / 60, "0.016666668"},
      {0.1f + 0.2f, "0.3"},  // as a float it is 0.3f, unlike in double
      {16777216.0f, "16777216"},
      {-0.0f, "0"},
      {1e-7f, "1e-07"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(format_number(value), text);
  }
  // The lowest int is spelled as a subtraction because 2147483648 does not fit an int, so negating
  // that literal would give a wider type.
  EXPECT_EQ(format_number(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(format_vec3({1.5f, -0.0f, 359.99997f}), "1.5,0,359.99997");
}

TEST(JsonQuote, EscapesWhatJsonRequires) {
  // Angle brackets and the two bytes of a UTF-8 letter pass through unescaped.
  const std::pair<const char*, const char*> cases[] = {
      {"Monday", "\"Monday\""},     {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},        {"line\nbreak\ttab", R"("line\nbreak\ttab")"},
      {"\x01", R"("\u0001")"},      {"<color=yellow>K</color>", "\"<color=yellow>K</color>\""},
      {"\xc3\xa9", "\"\xc3\xa9\""},
  };
  for (const auto& [text, quoted] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(json_quote(text), quoted);
  }
}

}  // namespace
}  // namespace manja::app::console
