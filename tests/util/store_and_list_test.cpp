/*
 * Covers the helpers that touch stored preferences, device information, the shared random
 * generator and map keys. The first group runs on the engine fixture, whose fake preferences and
 * device let a test write or read the raw values behind the helper. Shuffle is checked against a
 * second generator with the same seed, so the number and order of its draws are part of what is
 * tested. The RenameKey tests need no engine and work on plain maps.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/other_relate.h"
#include "util/player_prefab.h"
#include "util/program.h"
#include "util/system_relate.h"
#include "util_test_support.h"

namespace manja::Utility {
namespace {

class UtilityEngineTest : public util_test::EngineTest {};

TEST_F(UtilityEngineTest, GetBoolDefaultsAndReadsStoredTextInAnyCase) {
  EXPECT_TRUE(PlayerPrefab::GetBool("NEVER", true));
  EXPECT_FALSE(PlayerPrefab::GetBool("NEVER", false));
  // Asking with a default must not write that default into the store.
  EXPECT_FALSE(prefs_.has_key("NEVER"));

  PlayerPrefab::SetBool("FLAG", true);
  // The flag is stored as text, so this spelling is the format that saved data relies on.
  EXPECT_EQ(prefs_.get_string("FLAG"), "True");
  EXPECT_TRUE(PlayerPrefab::GetBool("FLAG", false));
  PlayerPrefab::SetBool("FLAG", false);
  EXPECT_EQ(prefs_.get_string("FLAG"), "False");
  // The default is the opposite of the stored value, so a read that fell back to it would be
  // caught.
  EXPECT_FALSE(PlayerPrefab::GetBool("FLAG", true));

  // Reading is looser than writing: case and surrounding spaces are ignored.
  for (const char* text : {"true", "TRUE", " True "}) {
    prefs_.set_string("FLAG", text);
    EXPECT_TRUE(PlayerPrefab::GetBool("FLAG", false)) << text;
  }
}

// The default covers a missing key only. A key that exists with unreadable text throws, and even
// an empty string counts as existing.
TEST_F(UtilityEngineTest, GetBoolOfOtherTextThrowsAndKeepsIt) {
  for (const char* text : {"1", "yes", "", "Truee"}) {
    prefs_.set_string("FLAG", text);
    EXPECT_THROW(PlayerPrefab::GetBool("FLAG", true), std::invalid_argument) << text;
    // The fallback "gone" matches none of the texts, so a deleted key could not pass for a kept
    // one, not even in the empty-string row.
    EXPECT_EQ(prefs_.get_string("FLAG", "gone"), text);
  }
}

TEST_F(UtilityEngineTest, SystemInfoListsEveryLabelInOrder) {
  // The expected text is built from the same device values that the helper reads, so the test pins
  // labels and order without depending on particular hardware figures.
  const platform::SystemInfo info = platform_.device().system_info();
  const std::string expected =
      "CPU型號：" + info.cpu_name + "\ncores核心數：" + std::to_string(info.cpu_count) +
      "\nRAM內存(MB)：" + std::to_string(info.memory_mb) + "\n顯卡型號：" + info.gpu_name +
      "\n畫面寬：" + std::to_string(info.screen_width) + "\n畫面高：" +
      std::to_string(info.screen_height) + "\n畫面更新率：" + std::to_string(info.refresh_rate) +
      "\nVRAM顯存：：" + std::to_string(info.gpu_memory_mb) + "\n";
  EXPECT_EQ(SystemRelate::GetSystemInfo(), expected);
}

TEST_F(UtilityEngineTest, ShuffleSwapsEachPositionWithARandomLaterOne) {
  std::vector<int> list(10);
  std::iota(list.begin(), list.end(), 0);
  // Replays the engine's draws on a twin generator.
  engine::Random twin;
  // Must equal the seed that the fixture's engine starts with, or the two draw sequences part at
  // once.
  twin.seed(7);
  std::vector<int> expected = list;
  // Nine draws for ten items: the last position has no later partner. Each range starts at i, so
  // an item may stay where it is.
  for (int i = 0; i + 1 < 10; ++i) std::swap(expected[i], expected[twin.range(i, 10)]);

  OtherRelate::Shuffle(&list);
  EXPECT_EQ(list, expected);
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), expected.begin()));
}

TEST_F(UtilityEngineTest, ShuffleOfShortOrNoListChangesNothing) {
  std::vector<std::string> one{"only"}, none;
  OtherRelate::Shuffle(&one);
  OtherRelate::Shuffle(&none);
  // The element type is spelled out because it cannot be deduced from nullptr.
  OtherRelate::Shuffle<int>(nullptr);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
  EXPECT_TRUE(none.empty());
  // No draw was spent on them.
  engine::Random twin;
  twin.seed(7);
  // If a short list had used up a draw, the engine would now be one number ahead of the twin.
  EXPECT_EQ(engine::random().range(0, 1 << 30), twin.range(0, 1 << 30));
}

TEST(RenameKey, MovesReplacesOrKeeps) {
  using Dic = std::map<std::string, int>;
  struct Case {
    Dic before;
    std::string from, to;
    Dic after;
  };
  // Renaming onto a taken key overwrites it: a=1 moved to b replaces b=2, leaving one entry.
  // Renaming a key to itself must keep the entry, which an insert followed by an erase would lose.
  const Case cases[] = {
      {{{"a", 1}, {"b", 2}}, "a", "c", {{"b", 2}, {"c", 1}}},
      {{{"a", 1}, {"b", 2}}, "a", "b", {{"b", 1}}},
      {{{"a", 1}}, "a", "a", {{"a", 1}}},
  };
  for (const auto& c : cases) {
    // RenameKey edits the map in place, so it gets a copy of the const row.
    Dic dic = c.before;
    Program::RenameKey(dic, c.from, c.to);
    EXPECT_EQ(dic, c.after) << c.from << "->" << c.to;
  }
}

TEST(RenameKey, MissingKeyThrowsAndChangesNothing) {
  std::map<std::string, int> dic{{"a", 1}};
  // The target "a" exists here, so the source has to be looked up before the target is replaced;
  // otherwise the failed call would have damaged a=1.
  EXPECT_THROW(Program::RenameKey(dic, std::string("x"), std::string("a")), std::out_of_range);
  EXPECT_EQ(dic, (std::map<std::string, int>{{"a", 1}}));
  const Program::KeyData rename("a", "b");
  EXPECT_EQ(rename.from, "a");
  EXPECT_EQ(rename.to, "b");
}

}  // namespace
}  // namespace manja::Utility
