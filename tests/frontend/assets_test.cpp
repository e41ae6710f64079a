// The procedural assets: every name the scenes use gets real pixels or samples, the kite
// designs differ, and the sounds have the lengths the game's timing relies on.
#include "engine/assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/procedural.h"
#include "scenes/catalogue.h"

namespace manja::assets {
namespace {

namespace cat = scenes::catalogue;

// A name with no texture gives a reference to one shared empty vector, so callers test empty()
// rather than a null pointer. Registration runs on each call, so the helper works in whichever
// test happens to run first.
const std::vector<uint8_t>& pixels_of(const std::string& name) {
  register_assets();
  auto t = engine::assets().texture(name);
  static const std::vector<uint8_t> none;
  return t ? texture_pixels(*t) : none;
}

TEST(Assets, EveryPictureTheCatalogueNamesIsPainted) {
  std::vector<std::string> names;
  for (int k = 1; k <= cat::kKiteCount; ++k) names.push_back(cat::kite_texture(k));
  for (int r = 1; r <= cat::kReelCount; ++r) names.push_back(cat::reel_texture(r));
  // Eyes are stored as one texture per animation frame, named with the suffixes _0 up to
  // kEyeFrames - 1.
  for (int r = 1; r <= cat::kReelsWithEyes; ++r)
    for (int f = 0; f < kEyeFrames; ++f)
      names.push_back(cat::reel_eyes_texture(r) + "_" + std::to_string(f));
  for (const auto& w : cat::weathers())
    names.insert(names.end(), {w.sky, w.home_background, w.loading_background});
  for (const auto& n : names) {
    const auto& px = pixels_of(n);
    ASSERT_FALSE(px.empty()) << n;
    size_t opaque = 0;
    // Pixels are four bytes each with alpha last, so the walk starts at byte 3 and steps by 4.
    for (size_t i = 3; i < px.size(); i += 4) opaque += px[i] > 0;
    // The byte count over 4 is the pixel count, and a further 200 makes the bar half a percent: a
    // 256 x 256 picture has 65536 pixels and needs more than 327 that are not fully transparent.
    EXPECT_GT(opaque, px.size() / 4 / 200) << n << " is (nearly) transparent";
  }
  for (const auto& w : cat::weathers())
    EXPECT_TRUE(engine::assets().material(w.sky)->main_texture()) << w.sky;
}

TEST(Assets, TheKiteDesignsAreAllDifferent) {
  std::set<std::vector<uint8_t>> designs;
  // The set compares whole pixel vectors, so two identical kites collapse into one entry and the
  // size falls short of the count.
  for (int k = 1; k <= cat::kKiteCount; ++k) designs.insert(pixels_of(cat::kite_texture(k)));
  EXPECT_EQ(designs.size(), static_cast<size_t>(cat::kKiteCount));
}

TEST(Assets, EyeFramesBlink) {
  // The last frame is closed: far less white than the open first one.
  auto white = [](const std::vector<uint8_t>& px) {
    size_t n = 0;
    // Alpha is tested too, so white stored under transparent pixels does not count as visible eye.
    for (size_t i = 0; i < px.size(); i += 4)
      n += px[i] > 240 && px[i + 1] > 240 && px[i + 2] > 240 && px[i + 3] > 200;
    return n;
  };
  const auto open = white(pixels_of(cat::reel_eyes_texture(1) + "_0"));
  // The 7 is written out rather than taken from kEyeFrames, so a change in the number of frames
  // has to be carried here as well.
  const auto closed = white(pixels_of(cat::reel_eyes_texture(1) + "_7"));
  EXPECT_GT(open, closed * 4);
}

struct ClipCase {
  // Serves both as the clip's lookup name and as the test's name, so it may hold only letters,
  // digits and underscores.
  const char* name;
  float seconds;
};

class Clips : public ::testing::TestWithParam<ClipCase> {};

TEST_P(Clips, SoundForTheirWholeLength) {
  register_assets();
  auto clip = engine::assets().clip(GetParam().name);
  ASSERT_TRUE(clip) << GetParam().name;
  EXPECT_FLOAT_EQ(clip->length, GetParam().seconds);
  const auto& s = clip_samples(*clip);
  // Length times rate equals the vector's size, so there is one sample per instant: 0.25 s at
  // 44100 Hz would be 11025.
  ASSERT_EQ(s.size(), static_cast<size_t>(clip->length * clip->sample_rate));
  // Loud enough to hear, and not clipped to the rails.
  double sq = 0;
  int peak = 0;
  // Each sample is widened before use: the sum of squares would overflow an int, and the magnitude
  // of -32768 does not fit in 16 bits.
  for (int16_t v : s) sq += double(v) * v, peak = std::max(peak, std::abs(int(v)));
  const double rms = std::sqrt(sq / s.size());
  EXPECT_GT(rms, 500) << GetParam().name;
  EXPECT_LT(peak, 32767) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, Clips,
                         ::testing::Values(ClipCase{"Click_Sound", 0.25f},
                                           ClipCase{"Buy_Sound", 0.6f},
                                           ClipCase{"Kaipoche_2", 1.5f},
                                           ClipCase{"Player_Cut", 1.5f},
                                           ClipCase{"Win_Jingle_1", 3}, ClipCase{"Spin_Audio", 10},
                                           ClipCase{"BG_Sound", 64}, ClipCase{"Gameplay_BG_2", 95},
                                           ClipCase{"LVL_Complete", 2.5f},
                                           ClipCase{"GAME_OVER", 2.5f}, ClipCase{"Clock", 1}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Music, LoopsEndWhereTheyBeginWithoutAClick) {
  // The loop repeats a whole phrase: the last sample runs smoothly into the first.
  register_assets();
  const auto& s = clip_samples(*engine::assets().clip("Gameplay_BG_1"));
  ASSERT_FALSE(s.empty());
  // The permitted step is 4000 out of a 16-bit range of 65536, about 6 percent.
  EXPECT_LT(std::abs(int(s.back()) - int(s.front())), 4000);
}

// A looping player is given one phrase, not the whole clip: repeated, it is the clip.
TEST(Music, LoopingPlayersRepeatOnePhrase) {
  register_assets();
  for (const char* name : {"BG_Sound", "Gameplay_BG_3", "Playarea_Track_2"}) {
    const auto& clip = *engine::assets().clip(name);
    const auto& whole = clip_samples(clip);
    const auto& phrase = loop_samples(clip);
    ASSERT_FALSE(phrase.empty()) << name;
    // The phrase must fit into the clip more than twice, so handing back the whole clip fails
    // here.
    EXPECT_LT(phrase.size() * 2, whole.size()) << name;
    size_t differ = 0;
    // The index wraps at the phrase's end, so the clip need not hold a whole number of phrases:
    // with a phrase of 4 samples, sample 9 is compared with sample 1. Differences are counted so
    // that a mismatch gives one failure and not thousands.
    for (size_t i = 0; i < whole.size(); ++i) differ += whole[i] != phrase[i % phrase.size()];
    EXPECT_EQ(differ, 0u) << name;
    EXPECT_LT(std::abs(int(phrase.back()) - int(phrase.front())), 4000) << name;
  }
  const auto& click = *engine::assets().clip("Click_Sound");
  // Addresses are compared, not contents: a clip that is not looped must hand back the very same
  // vector, not a copy.
  EXPECT_EQ(&loop_samples(click), &clip_samples(click));
}

}  // namespace
}  // namespace manja::assets
