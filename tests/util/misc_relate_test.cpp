/*
 * Checks the small stateless helpers: coloured log text, text conversion, MD5 strings and link
 * matching. Most tests walk a table of inputs and expected results, with near misses placed beside
 * the accepted forms to pin the exact boundary. Bad input is reported in two ways: StringToBool
 * logs an error and returns false, while the vector parsers throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/other_relate.h"
#include "util/program.h"
#include "util/secure_relate.h"
#include "util/system_relate.h"
#include "util/type_relate.h"
#include "util_test_support.h"

namespace manja::Utility {
namespace {

using engine::LogLevel;
using util_test::LogCapture;

TEST(SystemRelate, WrapsAnyValueInItsColour) {
  EXPECT_EQ(SystemRelate::LogServer("up"), "<color=fuchsia>up</color>");
  EXPECT_EQ(SystemRelate::LogSystem(42), "<color=lime>42</color>");
  EXPECT_EQ(SystemRelate::LogColor(std::string("a b")), "<color=orange>a b</color>");
  EXPECT_EQ(SystemRelate::LogColor(nullptr), "<color=orange></color>");
  // A null held in a const char* variable takes a different overload path from the nullptr literal
  // above, and must also print as empty text.
  const char* none = nullptr;
  EXPECT_EQ(SystemRelate::LogServer(none), "<color=fuchsia></color>");
}

TEST(StringToBool, AcceptsOnlyExactTAndF) {
  struct Case {
    const char* text;
    bool value;
    bool logged;
  };
  const Case cases[] = {
      {"T", true, false},    {"F", false, false}, {"t", false, true},
      {"True", false, true}, {"", false, true},   {" T", false, true},
  };
  for (const auto& c : cases) {
    // A fresh capture for each row keeps one row's error from being counted against the next.
    LogCapture log;
    EXPECT_EQ(TypeRelate::StringToBool(c.text), c.value) << c.text;
    // A false result alone is ambiguous, since "F" and bad text both give it; the logged line is
    // what separates them.
    if (c.logged)
      EXPECT_EQ(log.lines,
                (std::vector<LogCapture::Line>{
                    {LogLevel::Error, "Unable to convert value:[" + std::string(c.text) + "]"}}))
          << c.text;
    else
      EXPECT_TRUE(log.lines.empty()) << c.text;
  }
}

// Parts beyond the needed count are ignored, not validated: "-1, 2.25,9,x" yields (-1, 2.25)
// although x is no number. Leading spaces and a plus sign are accepted within a part.
TEST(StringToVector, ParsesLeadingPartsWithAPoint) {
  EXPECT_EQ(TypeRelate::StringToVector2("1.5,2"), engine::Vec2(1.5f, 2));
  EXPECT_EQ(TypeRelate::StringToVector2("-1, 2.25,9,x"), engine::Vec2(-1, 2.25f));
  EXPECT_EQ(TypeRelate::StringToVector3("1,2,3"), engine::Vec3(1, 2, 3));
  EXPECT_EQ(TypeRelate::StringToVector3(" 0.5 ,+4,-7,8"), engine::Vec3(0.5f, 4, -7));
}

// A part must be a number to its very end, so "2x" and "1.5.2" fail instead of being read as 2 and
// 1.5. An empty part, as after "1,", does not count as zero.
TEST(StringToVector, MissingOrMalformedPartThrows) {
  for (const char* text : {"1.5", "", "1,", "a,2", "1;2", "1,2x", "1.5.2,3"}) {
    EXPECT_THROW(TypeRelate::StringToVector2(text), std::invalid_argument) << text;
    EXPECT_THROW(TypeRelate::StringToVector3(text), std::invalid_argument) << text;
  }
  // Two good parts are enough for a 2D vector but not for a 3D one.
  EXPECT_EQ(TypeRelate::StringToVector2("1,5,"), engine::Vec2(1, 5));
  // The trailing comma leaves an empty third part, which must throw just as the absent one does in
  // the next line.
  EXPECT_THROW(TypeRelate::StringToVector3("1,5,"), std::invalid_argument);
  EXPECT_THROW(TypeRelate::StringToVector3("1,5"), std::invalid_argument);
}

TEST(TypeRelate, DefaultValues) {
  EXPECT_EQ(TypeRelate::GetDefaultValue<int>(), 0);
  EXPECT_FALSE(TypeRelate::GetDefaultValue<bool>());
  EXPECT_EQ(TypeRelate::GetDefaultValue<int*>(), nullptr);
  EXPECT_EQ(TypeRelate::GetDefaultValue<std::string>(), "");
}

// The boundary texts matter because MD5 appends one marker byte and an eight-byte length: 55 bytes
// fill a 64-byte block exactly, while 56 need a second one.
TEST(MD5Type, KnownDigestsInEveryForm) {
  struct Case {
    std::string text;
    const char* hex;
  };
  // The RFC 1321 suite, plus texts that pad into a second block and a multi-byte text.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
      {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
      {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
      {"風箏", "a1bbe1d99dac664e2ec3d37ebdee9584"},
  };
  for (const auto& c : cases) {
    const std::string lower = c.hex;
    std::string upper = lower;
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The second argument selects the short form and the third upper case. The short form is the
    // middle 16 of the 32 hex digits, hence substr(8, 16) below.
    EXPECT_EQ(SecureRelate::MD5Type(c.text, false, false), lower) << c.text;
    EXPECT_EQ(SecureRelate::MD5Type(c.text, false, true), upper) << c.text;
    EXPECT_EQ(SecureRelate::MD5Type(c.text, true, false), lower.substr(8, 16)) << c.text;
    EXPECT_EQ(SecureRelate::MD5Type(c.text, true, true), upper.substr(8, 16)) << c.text;
  }
}

// Spaces inside the path pass, but one before or after the link does not. The scheme must be
// lower-case, the host needs a dot with text before it, so "localhost" fails, and a # is refused.
TEST(IsUrl, WholeTextMustBeALink) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"https://example.com/a?b=1", true},
      {"http://example.com", true},
      {"https://a.b-c.d_e/x y/z.html?q=%20&r=2", true},
      {"https://sub.example.com/", true},
      {"https://localhost", false},
      {" https://example.com", false},
      {"https://example.com ", false},
      {"HTTPS://example.com", false},
      {"ftp://example.com", false},
      {"https//example.com", false},
      {"https://example.com/a#frag", false},
      {"https://.com", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(OtherRelate::IsUrl(c.text), c.ok) << '"' << c.text << '"';
}

}  // namespace
}  // namespace manja::Utility
