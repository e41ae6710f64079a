/*
 * Registers assets in the engine's shared store, loads them by path and compares the captured log,
 * level and text, in order. The fixture empties that store after each test, so no asset carries
 * over to the next.
 */
#include "util/asset_relate.h"

#include <gtest/gtest.h>

#include "util_test_support.h"

namespace manja::Utility {
namespace {

using engine::LogLevel;
using Line = util_test::LogCapture::Line;

class AssetRelateTest : public ::testing::Test {
 protected:
  ~AssetRelateTest() override { engine::assets().clear(); }
  util_test::LogCapture log_;
};

TEST_F(AssetRelateTest, LoadsOrLogsTheMissingPath) {
  engine::assets().add_texture(
      std::make_shared<engine::Texture>(engine::Texture{"Sprites/Kite_3", 4, 4, {}}));
  // The sprite loader puts "Sprites/" before the name, while ResourcesLoadCheckNull below takes
  // the whole path.
  EXPECT_EQ(AssetRelate::ResourcesLoadSprite("Kite_3")->name, "Sprites/Kite_3");
  EXPECT_TRUE(log_.lines.empty());

  EXPECT_EQ(AssetRelate::ResourcesLoadSprite("Kite_4"), nullptr);
  EXPECT_EQ(AssetRelate::ResourcesLoadCheckNull<engine::AudioClip>("Sounds/Cut"), nullptr);
  EXPECT_EQ(log_.lines, (std::vector<Line>{
                            {LogLevel::Error, "Resources.Load [ Sprites/Kite_4 ] is Null !!"},
                            {LogLevel::Error, "Resources.Load [ Sounds/Cut ] is Null !!"},
                        }));
}

TEST_F(AssetRelateTest, LoadFileLogsEachLineInOrder) {
  // The text covers the line-ending cases: "\r" is dropped, the blank line is kept, and the final
  // newline adds no fifth line.
  engine::assets().add_text(std::make_shared<engine::TextAsset>(
      engine::TextAsset{"Data/notes", "one\r\n\ntwo\nthree\n"}));
  AssetRelate::LoadFile("Data/notes");
  EXPECT_EQ(log_.lines, (std::vector<Line>{{LogLevel::Info, "one"},
                                           {LogLevel::Info, ""},
                                           {LogLevel::Info, "two"},
                                           {LogLevel::Info, "three"}}));
  // Cleared so the last check sees only the missing file, which logs nothing, unlike a missing
  // sprite.
  log_.lines.clear();
  AssetRelate::LoadFile("Data/missing");
  EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
}  // namespace manja::Utility
