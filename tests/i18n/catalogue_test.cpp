// The catalogue reader and the plural rules against .mo files made here byte by byte, and the
// game's own compiled catalogues against their template.
#include "engine/i18n/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/i18n/language.h"
#include "scenes/languages.h"
#include "scenes/player_texts.h"

namespace manja::engine::i18n {
namespace {

// A .mo file as msgfmt lays it out: header, the two tables, then the strings (NUL-ended).
std::string mo_file(std::vector<std::pair<std::string, std::string>> entries, bool swap = false) {
  // Seven 4-byte header fields make 28 bytes, and each entry takes 8 bytes in each of two tables.
  // Two entries give 60 bytes: msgids' table at 28, translations' at 44, strings from 60. Header
  // fields not written below stay zero.
  std::string out(28 + entries.size() * 16, '\0');
  // Copies the bytes in the machine's own order, or reversed when swap is set, to imitate a file
  // made on the other kind of machine. The address is taken anew on each call because appending
  // strings may move the buffer.
  auto put = [&](size_t at, uint32_t v) {
    if (swap) v = __builtin_bswap32(v);
    std::memcpy(&out[at], &v, 4);
  };
  put(0, 0x950412de);
  put(4, 0);
  put(8, static_cast<uint32_t>(entries.size()));
  put(12, 28);
  put(16, static_cast<uint32_t>(28 + entries.size() * 8));
  // Entries are written in the order given, unsorted, although msgfmt sorts them. A reader that
  // relied on binary search in the file's table could miss some of them.
  for (size_t i = 0; i < entries.size(); ++i) {
    for (int side = 0; side < 2; ++side) {
      const std::string& s = side ? entries[i].second : entries[i].first;
      put(28 + side * entries.size() * 8 + i * 8, static_cast<uint32_t>(s.size()));
      // The string's offset is the current end of the buffer, so it must be recorded before the
      // string is appended. For two entries, the second translation has its length at 28 + 16 + 8
      // = 52 and its offset at 56. The length leaves out the closing NUL.
      put(28 + side * entries.size() * 8 + i * 8 + 4, static_cast<uint32_t>(out.size()));
      out += s;
      out += '\0';
    }
  }
  return out;
}

// In a .mo file this text is the translation of the empty msgid, so tests pass it with "" as the
// key. Its rule gives form 0 for 0 and 1, and form 1 from 2 upwards.
const std::string kHeader =
    "Language: hi\nContent-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=2; plural=(n > 1);\n";

TEST(Catalogue, ReadsEntriesPluralsAndTheHeaderInEitherByteOrder) {
  for (bool swap : {false, true}) {
    SCOPED_TRACE(swap ? "big-endian" : "little-endian");
    std::string why;
    // The plural forms sit in one translation with a NUL between them, which is why it is built as
    // a std::string: a plain literal would end at the NUL. The stored length, not the first NUL,
    // must mark where an entry ends.
    auto c =
        Catalogue::parse(mo_file({{"", kHeader},
                                  {"Play", "खेलें"},
                                  {"Cut {} kite", std::string("{} पतंग काटें") + '\0' + "{} पतंगें काटें"},
                                  {"Empty", ""}},
                                 swap),
                         &why);
    ASSERT_TRUE(c) << why;
    EXPECT_EQ(c->language(), "hi");
    ASSERT_NE(c->find("Play"), nullptr);
    EXPECT_EQ(*c->find("Play"), "खेलें");
    EXPECT_EQ(c->find("Empty"), nullptr) << "an empty translation falls back to English";
    EXPECT_EQ(c->find("Shop"), nullptr);
    // Hindi counts 0 and 1 as one.
    EXPECT_EQ(*c->find_plural("Cut {} kite", 1), "{} पतंग काटें");
    EXPECT_EQ(*c->find_plural("Cut {} kite", 0), "{} पतंग काटें");
    EXPECT_EQ(*c->find_plural("Cut {} kite", 3), "{} पतंगें काटें");
  }
}

TEST(Catalogue, RefusesWhatIsNoCatalogue) {
  std::string good = mo_file({{"", kHeader}, {"Play", "खेलें"}});
  std::string wrong_magic = good;
  // Each bad file differs from the good one in a single respect, so the reason reported can be
  // tied to that change.
  wrong_magic[0] = 'x';
  std::string outside = good;
  // 28 + 8 is the second entry of the msgid table, its offset field starts 4 bytes in, and byte 7
  // is that field's highest in little-endian order. The offset thus becomes about two thousand
  // million, though the file is less than a few hundred bytes.
  outside[28 + 8 + 7] = '\x7f';  // the second msgid's offset far past the end
  std::string bad_rule = mo_file({{"", "Plural-Forms: nplurals=2; plural=(n > );\n"}});
  // Twenty bytes do not hold the 28-byte header. Dropping the last 8 bytes leaves header and
  // tables whole but cuts the last translation, 15 bytes and its NUL, so its stated length runs
  // past the end.
  const std::pair<std::string, const char*> cases[] = {
      {"", "too short"},
      {good.substr(0, 20), "too short"},
      {wrong_magic, "magic"},
      {good.substr(0, good.size() - 8), "outside the file"},
      {outside, "outside the file"},
      {bad_rule, "plural rule"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    std::string why;
    EXPECT_FALSE(Catalogue::parse(bytes, &why));
    // Looks for a part of the message, so its wording may change as long as the key words stay.
    EXPECT_NE(why.find(reason), std::string::npos) << why;
  }
}

TEST(PluralRule, EvaluatesTheRulesCataloguesUse) {
  struct Case {
    const char* rule;
    // How many forms the catalogue has; a rule's result is held below this number.
    unsigned long forms;
    std::vector<std::pair<unsigned long, unsigned long>> n_form;
  };
  // Comparisons yield 1 or 0, which serve as form numbers. In the three-form rule 21 gives 0, but
  // 11 fails the first test on n%100 and ends at 2. Both 3 and 24 give 1, while 13 ends in 3 yet
  // lies between 10 and 20 and so gives 2.
  const Case cases[] = {
      {"(n != 1)", 2, {{0, 1}, {1, 0}, {2, 1}}},
      {"n > 1", 2, {{0, 0}, {1, 0}, {5, 1}}},
      {"0", 1, {{0, 0}, {7, 0}}},
      // Three forms, with ?:, %, && and || at their C precedence.
      {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
       3,
       {{1, 0}, {11, 2}, {21, 0}, {3, 1}, {13, 2}, {24, 1}, {5, 2}}},
      {"n==1 ? 0 : 7", 2, {{1, 0}, {2, 1}}},  // a form past the catalogue's is its last
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    std::string why;
    auto rule = PluralRule::parse(c.rule, &why);
    ASSERT_TRUE(rule) << why;
    for (auto [n, form] : c.n_form) EXPECT_EQ(rule->form(n, c.forms), form) << "n=" << n;
  }
  // In turn: nothing at all, a missing operand, an open bracket, a ?: without its second half, a
  // name other than n, and a leftover number after a complete rule. The reason argument may be
  // left out.
  for (const char* bad : {"", "n >", "(n", "n ? 1", "m", "n == 1 1"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(PluralRule::parse(bad));
  }
}

class Localize : public ::testing::Test {
 protected:
  // If the parse fails, the fatal check ends SetUp and gtest skips the test body. The catalogue is
  // moved into the member before use gets its address, since c itself is gone when SetUp returns.
  void SetUp() override {
    auto c = Catalogue::parse(mo_file({{"", kHeader},
                                       {"Day", "दिन"},
                                       {"Play", "खेलें"},
                                       {"Steer with the joystick", "जॉयस्टिक से पतंग चलाएँ"},
                                       {"Day {} bonus: a free spin", "दिन {} का इनाम"},
                                       {"Out-tapped: {} of {} taps", "टैप कम: {} / {}"},
                                       {"Kite {0}", "पतंग {0}"},
                                       {"{0} costs {1} coins", "{0} की क़ीमत {1} सिक्के"},
                                       {"Videos {0}/{1}", "{1} में से {0} वीडियो"},
                                       {std::string("Cut {} kite") + '\0' + "Cut {} kites",
                                        std::string("{} पतंग काटें") + '\0' + "{} पतंगें काटें"},
                                       {"Broken {}", "टूटा {"}}));
    ASSERT_TRUE(c);
    catalogue_ = std::move(*c);
    use(&catalogue_);
  }
  // The active catalogue is shared by the whole process, so it is unset before the fixture and its
  // catalogue are destroyed.
  void TearDown() override { use(nullptr); }
  // A file with no entries, just the header fields, is accepted; the dereference here depends on
  // that.
  Catalogue catalogue_ = *Catalogue::parse(mo_file({}));
};

TEST_F(Localize, TranslatesWholeTextsAndTextsAroundANumber) {
  EXPECT_EQ(language(), "hi");
  // "Day 3" needs no entry with a place: "Day" is translated and the number put back. "Kite 8
  // costs 2000 coins" fills {0} with "Kite 8", which is itself translated through "Kite {0}"
  // before it is set in the sentence. "Cut 3 kites" is matched against the plural msgid, and its
  // number then picks form 1.
  const std::pair<const char*, const char*> cases[] = {
      {"Play", "खेलें"},
      {"Day 3", "दिन 3"},
      {"2. Steer with the joystick", "2. जॉयस्टिक से पतंग चलाएँ"},
      {"LEVEL 3", "LEVEL 3"},  // the scripts' own words stay as they are
      {"1090", "1090"},
      {"Day x", "Day x"},
      {"", ""},
      // Texts the scripts format from a msgid are translated whole, runs kept in order.
      {"Out-tapped: 2 of 4 taps", "टैप कम: 2 / 4"},
      {"Out-tapped: 1.2K of 10 taps", "टैप कम: 1.2K / 10"},
      {"Cut 1 kite", "1 पतंग काटें"},
      {"Cut 3 kites", "3 पतंगें काटें"},
      {"Out-tapped: some of 4 taps", "Out-tapped: some of 4 taps"},  // words are no number
      {"Cut 3 kites now", "Cut 3 kites now"},
      {"Broken 4", "Broken 4"},  // a broken translation shows the English
      // Numbered places may change order, and a run that is a caption itself is translated.
      {"Videos 1/3", "3 में से 1 वीडियो"},
      {"Kite 8 costs 2000 coins", "पतंग 8 की क़ीमत 2000 सिक्के"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(localize(in), out) << in;
  EXPECT_EQ(tr_format("Day {} bonus: a free spin", 4), "दिन 4 का इनाम");
  EXPECT_EQ(tr_format("Broken {}", 4), "Broken 4") << "a broken translation shows the English";
  // With no catalogue in use texts come back unchanged, the language reads as English, and trn
  // picks its first text for 1 and its second for 3.
  use(nullptr);
  EXPECT_EQ(localize("Play"), "Play");
  EXPECT_EQ(language(), "en");
  EXPECT_EQ(trn("Cut {} kite", "Cut {} kites", 1), "Cut 1 kite");
  EXPECT_EQ(trn("Cut {} kite", "Cut {} kites", 3), "Cut 3 kites");
}

// The catalogues linked into the game: each reads, speaks its language and carries the count
// in the plural caption.
TEST(GameCatalogues, EachReadsAndTranslatesThePluralCaption) {
  for (const char* code : {"hi", "gu"}) {
    SCOPED_TRACE(code);
    std::string why;
    auto c = Catalogue::parse(scenes::catalogue_bytes(code), &why);
    ASSERT_TRUE(c) << why;
    EXPECT_EQ(c->language(), code);
    // The parse above checks the bytes alone; this makes the language current, which trn and
    // localize below depend on.
    ASSERT_TRUE(scenes::use_language(code));
    const auto& goal = scenes::texts::kCutGoal;
    const std::string one = trn(goal.one, goal.many, 1), many = trn(goal.one, goal.many, 3);
    EXPECT_NE(one.find('1'), std::string::npos) << one;
    EXPECT_NE(many.find('3'), std::string::npos) << many;
    EXPECT_NE(one, many);
    // The English word in the result would mean that the lookup failed and fell back to the msgid,
    // which would still carry the count.
    EXPECT_EQ(one.find("kite"), std::string::npos) << one;
    EXPECT_NE(localize(scenes::texts::kPlay), scenes::texts::kPlay);
  }
  // The language is process-wide, so English is put back for tests that run later.
  scenes::use_language("en");
}

}  // namespace
}  // namespace manja::engine::i18n
