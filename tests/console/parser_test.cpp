/*
 * Checks the text layer of the console without a game: splitting a line into tokens, keeping raw
 * argument text, reading object paths and reading numbers. Tables pair an input with its expected
 * parts or with a piece of the error. Malformed input is reported by throwing ConsoleError, whose
 * message the console tests show after "error: ".
 */
#include "app/console/parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace manja::app::console {
namespace {

// texts and quoted run in parallel, with one entry per expected token.
struct TokenCase {
  std::string line;
  std::vector<std::string> texts;
  std::vector<bool> quoted;
};

TEST(Tokenize, SplitsWordsQuotesAndComments) {
  const TokenCase cases[] = {
      {"", {}, {}},
      {"   # only a comment", {}, {}},
      {"frames 10", {"frames", "10"}, {false, false}},
      {"\tpref  M_TOTAL_COINS \r", {"pref", "M_TOTAL_COINS"}, {false, false}},
      {"setpref K string \"two words\"",
       {"setpref", "K", "string", "two words"},
       {false, false, false, true}},
      {"log # a comment \"unclosed", {"log"}, {false}},
      {"setpref K string a#b", {"setpref", "K", "string", "a#b"}, {false, false, false, false}},
      {R"(x "a\"b\\c\/d\n\t")", {"x", "a\"b\\c/d\n\t"}, {false, true}},
      {R"(x "\u00e9\u20ac")", {"x", "\xc3\xa9\xe2\x82\xac"}, {false, true}},
      {R"(x "\ud83d\ude00")", {"x", "\xf0\x9f\x98\x80"}, {false, true}},
      {"x \"\"", {"x", ""}, {false, true}},
      {"x \"# not a comment\"", {"x", "# not a comment"}, {false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto tokens = tokenize(c.line);
    // Stops here on a mismatch, since the loop indexes the expected lists by token.
    ASSERT_EQ(tokens.size(), c.texts.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
      EXPECT_EQ(tokens[i].text, c.texts[i]);
      EXPECT_EQ(tokens[i].quoted, c.quoted[i]);
    }
  }
}

TEST(Tokenize, RejectsMalformedStringsWithAReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"x \"open", "unterminated string"},
      {"x \"ends in backslash\\", "unterminated string"},
      {R"(x "\q")", "unknown escape \\q"},
      {R"(x "\u12")", "expected four hex digits"},
      {R"(x "\ud83d")", "lone surrogate"},
      {R"(x "\ude00")", "lone surrogate"},
      {R"(x "\ud83d\u0041")", "bad surrogate pair"},
      {"x \"a\"b", "after a quoted string"},
      {"x ab\"c\"", "inside a word"},
  };
  for (const auto& [line, reason] : cases) {
    SCOPED_TRACE(line);
    // Catching by hand lets the message be checked too. Only a part is compared, so the rest of
    // the wording may change.
    try {
      tokenize(line);
      ADD_FAILURE() << "accepted";
    } catch (const ConsoleError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

TEST(ParseLine, KeepsRawArgumentTextForValues) {
  // The command is not counted among the arguments, so the quoted value is argument 4. Its raw
  // text keeps the quotes and both spaces but not the comment, and an index past the end gives an
  // empty string.
  auto line = parse_line("expect prop A text == \"x  y\"   # trailing");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->command, "expect");
  ASSERT_EQ(line->args.size(), 5u);
  EXPECT_EQ(line->raw(4), "\"x  y\"");
  EXPECT_EQ(line->raw(0, 2), "prop A");
  EXPECT_EQ(line->raw(9), "");
  EXPECT_FALSE(parse_line("  # nothing"));
  // A command name must be a bare word; quoting it is an error.
  EXPECT_THROW(parse_line("\"frames\" 1"), ConsoleError);
}

TEST(ObjPath, ParsesNamesIndicesAndSegments) {
  // An empty index differs from 0: a bare name leaves the choice open, while [0] asks for the
  // first match.
  struct Case {
    std::string text;
    std::vector<PathSegment> segments;
  };
  const Case cases[] = {
      {"BT_Pause", {{"BT_Pause", {}}}},
      {"Opponent[1]", {{"Opponent", 1}}},
      {"Opponent[1]/AI_Kite", {{"Opponent", 1}, {"AI_Kite", {}}}},
      {"Player/StartPOS[0]", {{"Player", {}}, {"StartPOS", 0}}},
      {"A/B/C", {{"A", {}}, {"B", {}}, {"C", {}}}},
      {"Main Camera", {{"Main Camera", {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_obj_path(c.text).segments, c.segments);
  }
}

TEST(ObjPath, RejectsMalformedPaths) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "empty object name"}, {"A//B", "every segment"},   {"/A", "every segment"},
      {"A/", "every segment"},   {"[0]", "every segment"},    {"A[", "unclosed '['"},
      {"A[x]", "bad index 'x'"}, {"A[-1]", "bad index '-1'"}, {"A[]", "bad index ''"},
      {"A[1]x", "after ']'"},    {"A]", "every segment"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    try {
      parse_obj_path(text);
      ADD_FAILURE() << "accepted";
    } catch (const ConsoleError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

// 2147483647 is the largest 32-bit integer, so one more must throw instead of wrapping. 1e39 is
// beyond the largest float, about 3.4e38, and must not turn into infinity.
TEST(Numbers, AcceptWholeAndFiniteValuesOnly) {
  EXPECT_EQ(parse_int("-45", "n"), -45);
  EXPECT_EQ(parse_int("2147483647", "n"), 2147483647);
  EXPECT_FLOAT_EQ(parse_float("0.7", "v"), 0.7f);
  EXPECT_FLOAT_EQ(parse_float("-1e3", "v"), -1000.0f);
  for (const char* bad : {"", "1.5", "12x", "0x10", "+3", "2147483648", " 1"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(parse_int(bad, "n"), ConsoleError);
  }
  for (const char* bad : {"", "nan", "inf", "-inf", "1e39", "1,5", "1.0f", "."}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(parse_float(bad, "v"), ConsoleError);
  }
}

TEST(Numbers, ErrorNamesTheValueAndWhatWasExpected) {
  try {
    // The second argument is the label that the message puts after "bad".
    parse_int("ten", "frame count");
    FAIL();
  } catch (const ConsoleError& e) {
    EXPECT_STREQ(e.what(), "bad frame count 'ten': expected a whole number");
  }
}

}  // namespace
}  // namespace manja::app::console
