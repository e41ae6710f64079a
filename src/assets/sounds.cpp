// Every clip the game plays, synthesised from its name: interface clicks and purchases, the
// wheel's ratchet, the crowd's cut cries, cheers and groans, jingles, the clock's ring and
// the menu and gameplay music loops.
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>

#include "assets/procedural.h"
#include "assets/synth.h"

namespace manja::assets {
namespace {

using synth::midi_hz;
using synth::Mix;
using synth::Wave;

void click(Mix& m, float pitch) {
  m.note(0, 0.08f, 1200 * pitch, 0.6f, Wave::Sine, 0.001f);
  m.note(0, 0.05f, 2400 * pitch, 0.2f, Wave::Triangle, 0.001f);
}

void purchase(Mix& m) {
  const std::array<int, 4> notes = {76, 79, 84, 88};
  for (size_t i = 0; i < notes.size(); ++i)
    m.note(0.07f * i, 0.35f, midi_hz(notes[i]), 0.5f, Wave::Triangle);
  m.note(0.28f, 0.3f, midi_hz(96), 0.15f, Wave::Sine);
}

void ratchet(Mix& m, float seconds) {
  // Ticks that slow down like a wheel running out of speed.
  float t = 0, gap = 0.05f;
  uint32_t seed = 3;
  while (t < seconds - 0.05f) {
    m.noise(t, 0.03f, 0.5f, 0.6f, seed++);
    m.note(t, 0.03f, 2200, 0.25f, Wave::Sine, 0.001f);
    t += gap;
    gap = std::min(0.5f, gap * (seconds > 2 ? 1.03f : 1.0f));
  }
}

void jingle(Mix& m, int variant, bool won) {
  const int root = 60 + variant * 2;
  const std::array<int, 6> up = {0, 4, 7, 12, 16, 19};
  const std::array<int, 5> down = {7, 6, 5, 3, 0};
  float t = 0;
  if (won) {
    for (size_t i = 0; i < up.size(); ++i, t += 0.13f)
      m.note(t, 0.5f, midi_hz(root + 12 + up[i]), 0.4f, Wave::Triangle);
    for (int n : {0, 4, 7, 12}) m.note(t, 1.6f, midi_hz(root + n), 0.25f, Wave::Triangle, 0.02f);
  } else {
    for (size_t i = 0; i < down.size(); ++i, t += 0.3f)
      m.note(t, 0.6f, midi_hz(root + down[i]), 0.4f, Wave::Square, 0.01f);
  }
}

void cut_cry(Mix& m, int variant) {
  // "Kai-po-che!": three voiced syllables over a cheering crowd.
  const float base = 260.0f + 30 * variant;
  m.glide(0.00f, 0.22f, base, base * 1.25f, 0.45f, Wave::Saw, 0.02f);
  m.glide(0.25f, 0.18f, base * 1.2f, base * 1.1f, 0.4f, Wave::Saw, 0.02f);
  m.glide(0.46f, 0.55f, base * 1.5f, base * 1.9f, 0.5f, Wave::Saw, 0.04f);
  for (int i = 0; i < 6; ++i) m.noise(0.1f + 0.15f * i, 0.5f, 0.18f, 0.25f, 17u + variant + i);
}

void player_cut(Mix& m) {
  m.glide(0, 1.2f, 900, 180, 0.5f, Wave::Sine, 0.01f);
  m.glide(0, 1.2f, 905, 182, 0.2f, Wave::Triangle);
}

void horn(Mix& m, float seconds) {
  m.glide(0, seconds * 0.9f, 220, 233, 0.4f, Wave::Saw, 0.005f);
  m.glide(0, seconds * 0.9f, 330, 349, 0.3f, Wave::Saw, 0.005f);
}

// The rooftops cheer a won level: a swell of voices, whistles and claps. It sounds with the
// win jingle, so it carries no tune of its own.
void cheer(Mix& m, float seconds) {
  for (int i = 0; i < 5; ++i) m.noise(0.05f * i, seconds - 0.05f * i, 0.16f, 0.35f, 41u + i);
  for (int i = 0; i < 3; ++i) {
    const float start = 0.2f + 0.45f * i;
    m.glide(start, 0.35f, 1400.0f + 150 * i, 2300.0f + 200 * i, 0.12f, Wave::Sine, 0.01f);
  }
  for (int i = 0; i < 10; ++i) m.noise(0.1f + 0.19f * i, 0.05f, 0.3f, 0.9f, 90u + i);
}

// A disappointed "aww" from the crowd: voices sliding down together.
void groan(Mix& m, float seconds) {
  constexpr std::array<float, 4> voices = {196, 233, 262, 311};
  for (size_t i = 0; i < voices.size(); ++i)
    m.glide(0.03f * i, seconds * 0.8f, voices[i], voices[i] * 0.7f, 0.16f, Wave::Saw, 0.02f);
  m.noise(0, seconds * 0.7f, 0.08f, 0.3f, 7u);
}

// A wait is over: two quick bell-like rings.
void alarm(Mix& m, float seconds) {
  for (int ring = 0; ring < 2; ++ring)
    for (int i = 0; i < 4; ++i) {
      const float t = ring * seconds * 0.45f + i * 0.07f;
      m.note(t, 0.09f, i % 2 ? 1760 : 2093, 0.35f, Wave::Sine, 0.002f);
      m.note(t, 0.09f, i % 2 ? 3520 : 4186, 0.08f, Wave::Sine, 0.002f);
    }
}

void shimmer(Mix& m, float seconds) {
  for (int i = 0; i < 8; ++i)
    m.note(seconds * i / 8, 0.3f, midi_hz(84 + (i % 4) * 3), 0.3f, Wave::Sine);
}

// One phrase of a loop: a four-chord progression with bass, chords, a pentatonic tune and a
// hand-drum pattern. Menu music is slower and softer than the gameplay loops.
std::vector<int16_t> music_phrase(int variant, bool menu, int rate) {
  const float bpm = menu ? 92.0f : 112.0f + 6 * variant;
  const float beat = 60 / bpm;
  const int bars = 8;
  Mix m(rate, bars * 4 * beat);
  const int key = 57 + variant * 2;  // A, B, C#
  const std::array<std::array<int, 3>, 4> chords = {
      {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}}};
  const std::array<int, 5> scale = {0, 2, 4, 7, 9};
  uint32_t seed = 1234u + variant * 77u + (menu ? 9u : 0u);
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 16;
  };
  for (int bar = 0; bar < bars; ++bar) {
    const auto& ch = chords[static_cast<size_t>(bar % 4)];
    const float t0 = bar * 4 * beat;
    for (int n : ch) m.note(t0, 4 * beat, midi_hz(key + n), 0.08f, Wave::Triangle, 0.08f);
    for (int b = 0; b < 4; ++b)
      m.note(t0 + b * beat, beat * 0.9f, midi_hz(key - 12 + ch[0] + (b == 2 ? 7 : 0)), 0.3f,
             Wave::Sine, 0.01f);
    for (int s = 0; s < 8; ++s) {
      if (next() % 3 == 0) continue;
      const int degree = static_cast<int>(next() % scale.size());
      m.note(t0 + s * beat / 2, beat * (menu ? 1.2f : 0.7f),
             midi_hz(key + 12 + scale[static_cast<size_t>(degree)]), menu ? 0.14f : 0.18f,
             menu ? Wave::Sine : Wave::Triangle);
    }
    if (!menu)
      for (int s = 0; s < 8; ++s) {
        // A low "dha" on the beats, a bright "na" between.
        if (s % 2 == 0)
          m.note(t0 + s * beat / 2, 0.25f, s % 4 == 0 ? 90.0f : 120.0f, 0.35f, Wave::Sine, 0.002f);
        else
          m.noise(t0 + s * beat / 2, 0.08f, 0.12f, 0.7f, seed + s);
      }
  }
  return m.to_pcm(0.6f);
}

int trailing_number(std::string_view name) {
  const size_t us = name.rfind('_');
  if (us == std::string_view::npos || us + 1 >= name.size()) return 1;
  int n = 0;
  for (char c : name.substr(us + 1)) {
    if (c < '0' || c > '9') return 1;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool is_music(std::string_view name) {
  return name == "BG_Sound" || name.starts_with("Gameplay_BG") || name.starts_with("Playarea_");
}

}  // namespace

std::vector<int16_t> synthesise(const std::string& name, float seconds, int rate) {
  const std::string_view n = name;
  const int variant = (trailing_number(n) - 1) % 3;
  if (is_music(n)) {
    // The loop's length is the scene's; the tune within is one phrase over and over.
    const auto phrase = music_phrase(variant, n == "BG_Sound", rate);
    std::vector<int16_t> out(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < out.size() && !phrase.empty(); ++i) out[i] = phrase[i % phrase.size()];
    return out;
  }
  Mix m(rate, seconds);
  if (n == "BT_Sound" || n == "Click_Sound")
    click(m, 1);
  else if (n == "BT_Sound_2")
    click(m, 0.75f);
  else if (n == "Buy_Sound" || n == "BT_Buy_Sound" || n == "POINT_Collect_S" ||
           n == "Collect_audio" || n == "Spin_Collect_audio")
    purchase(m);
  else if (n == "BT_SpinWheel" || n == "Spin_Audio")
    ratchet(m, seconds);
  else if (n == "Clock")
    alarm(m, seconds);
  else if (n.starts_with("Win_Jingle"))
    jingle(m, variant, true);
  else if (n == "LVL_Complete")
    cheer(m, seconds);
  else if (n == "Game_Over")
    jingle(m, 0, false);
  else if (n == "GAME_OVER")
    groan(m, seconds);
  else if (n.starts_with("Kaipoche"))
    cut_cry(m, trailing_number(n) - 1);
  else if (n == "Player_Cut")
    player_cut(m);
  else if (n == "Horn_S" || n == "Go_Go")
    horn(m, seconds);
  else if (n == "SpinActive_audio")
    shimmer(m, seconds);
  else
    click(m, 1.2f);
  return m.to_pcm();
}

namespace {

// Samples made once per name and kept; made outside the lock, so a long loop does not hold
// up a click wanted meanwhile.
template <typename Make>
const std::vector<int16_t>& made_once(const std::string& name, Make make) {
  static std::mutex lock;
  static std::map<std::string, std::vector<int16_t>, std::less<>> made;
  {
    std::lock_guard<std::mutex> hold(lock);
    if (auto it = made.find(name); it != made.end()) return it->second;
  }
  auto samples = make();
  std::lock_guard<std::mutex> hold(lock);
  return made.emplace(name, std::move(samples)).first->second;
}

}  // namespace

const std::vector<int16_t>& clip_samples(const engine::AudioClip& clip) {
  if (!clip.samples.empty()) return clip.samples;
  return made_once(clip.name, [&] { return synthesise(clip.name, clip.length, clip.sample_rate); });
}

const std::vector<int16_t>& loop_samples(const engine::AudioClip& clip) {
  if (!clip.samples.empty() || !is_music(clip.name)) return clip_samples(clip);
  return made_once(clip.name + "\x1fphrase", [&] {
    const int variant = (trailing_number(clip.name) - 1) % 3;
    return music_phrase(variant, clip.name == "BG_Sound", clip.sample_rate);
  });
}

}  // namespace manja::assets
