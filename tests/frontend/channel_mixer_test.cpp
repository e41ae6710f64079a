// The game's own mixer: what a voice adds to the mix, how it ends or loops, and how the
// channels run out.
#include "backends/sdl/channel_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace manja::sdl {
namespace {

std::vector<int16_t> mixed(ChannelMixer& m, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames), 1234);
  m.mix(out.data(), frames);
  return out;
}

TEST(ChannelMixer, VoicesAddUpAtTheirVolumesAndHoldToSixteenBits) {
  const std::vector<int16_t> quiet{100, -100, 200};
  const std::vector<int16_t> loud{30000, -30000, 30000};
  struct Case {
    const char* what;
    std::vector<const std::vector<int16_t>*> voices;
    float volume;  // of the first voice
    std::vector<int16_t> want;
  };
  const Case cases[] = {
      {"one voice as it is, then silence", {&quiet}, 1, {100, -100, 200, 0}},
      {"half volume", {&quiet}, 0.5f, {50, -50, 100, 0}},
      {"silent", {&quiet}, 0, {0, 0, 0, 0}},
      {"two voices add", {&quiet, &quiet}, 1, {200, -200, 400, 0}},
      {"sums past the range are held to it", {&loud, &loud}, 1, {32767, -32768, 32767, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChannelMixer m(4);
    for (const auto* v : c.voices) ASSERT_GE(m.play(*v, false), 0);
    m.set_volume(0, c.volume);
    EXPECT_EQ(mixed(m, 4), c.want);
    EXPECT_EQ(m.playing(-1), 0);
  }
}

TEST(ChannelMixer, LoopsRepeatUntilHaltedAndChannelsRunOut) {
  const std::vector<int16_t> s{1, 2};
  ChannelMixer m(2);
  const int loop = m.play(s, true);
  const int once = m.play(s, false);
  ASSERT_GE(loop, 0);
  ASSERT_GE(once, 0);
  EXPECT_NE(loop, once);
  // Every channel busy: nothing to play on; nothing to play either.
  EXPECT_EQ(m.play(s, false), -1);
  EXPECT_EQ(m.playing(-1), 2);
  EXPECT_EQ(mixed(m, 5), (std::vector<int16_t>{2, 4, 1, 2, 1}));
  EXPECT_EQ(m.playing(once), 0);
  EXPECT_EQ(m.playing(loop), 1);
  // The freed channel takes a new voice.
  EXPECT_EQ(m.play(s, false), once);
  m.halt(loop);
  EXPECT_EQ(mixed(m, 3), (std::vector<int16_t>{1, 2, 0}));
  EXPECT_EQ(m.play({}, false), -1);
  // Voices on samples about to be freed fall silent, the others play on.
  const std::vector<int16_t> other{5, 5};
  m.play(s, true);
  m.play(other, true);
  m.halt_playing(s);
  EXPECT_EQ(mixed(m, 2), (std::vector<int16_t>{5, 5}));
  m.halt(-1);
  EXPECT_EQ(m.playing(-1), 0);
}

}  // namespace
}  // namespace manja::sdl
