/*
 * Builds sounds by adding voices into one float buffer. note, glide and noise each turn seconds
 * into sample positions, shape an envelope and add to what is already there, so their calls may
 * overlap and come in any order. Sums may pass 1 while mixing, since levels are settled only when
 * to_pcm scales the whole buffer at the end.
 */
#include "assets/synth.h"

#include <algorithm>
#include <cmath>

namespace manja::assets::synth {
namespace {

constexpr float kTwoPi = 6.2831853f;

float wave_at(Wave w, float phase) {
  // Keeps only the fraction of the cycle, so phase may grow without limit: 3.25 cycles reads the
  // wave at 0.25.
  const float t = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(kTwoPi * t);
    case Wave::Triangle:
      return 4 * std::abs(t - 0.5f) - 1;
    case Wave::Square:
      return t < 0.5f ? 0.6f : -0.6f;
    case Wave::Saw:
      return 2 * t - 1;
  }
  return 0;
}

}  // namespace

Mix::Mix(int sample_rate, float seconds)
    : rate(sample_rate), buf(static_cast<size_t>(std::max(0.0f, seconds) * sample_rate), 0.0f) {}

void Mix::note(float start, float length, float freq, float gain, Wave wave, float attack) {
  const auto s0 = static_cast<long>(start * rate);
  const auto n = static_cast<long>(length * rate);
  // The decay rate follows the length, so a note of any usual length has fallen to about exp(-5),
  // under 1% of its gain, when it ends. The last factor then ramps the final 5 ms to zero.
  const float decay = 5.0f / std::max(length, 1e-3f);
  for (long i = 0; i < n; ++i) {
    const long at = s0 + i;
    if (at < 0 || at >= static_cast<long>(buf.size())) continue;
    const float t = static_cast<float>(i) / rate;
    const float env = std::min(1.0f, t / attack) * std::exp(-decay * t) *
                      std::min(1.0f, (length - t) * 200);  // no click at the tail
    buf[static_cast<size_t>(at)] += gain * env * wave_at(wave, freq * t);
  }
}

void Mix::glide(float start, float length, float f0, float f1, float gain, Wave wave,
                float vibrato) {
  const auto s0 = static_cast<long>(start * rate);
  const auto n = static_cast<long>(length * rate);
  // The pitch changes with each sample, so phase is summed step by step; f * t would jump to a
  // wrong place in the wave as f moves.
  float phase = 0;
  for (long i = 0; i < n; ++i) {
    const long at = s0 + i;
    if (at < 0 || at >= static_cast<long>(buf.size())) continue;
    const float u = static_cast<float>(i) / n, t = static_cast<float>(i) / rate;
    const float f = (f0 + (f1 - f0) * u) * (1 + vibrato * std::sin(kTwoPi * 6 * t));
    phase += f / rate;
    const float env = std::min(1.0f, t / 0.02f) * std::min(1.0f, (1 - u) * 8);
    buf[static_cast<size_t>(at)] += gain * env * wave_at(wave, phase);
  }
}

void Mix::noise(float start, float length, float gain, float brightness, uint32_t seed) {
  const auto s0 = static_cast<long>(start * rate);
  const auto n = static_cast<long>(length * rate);
  float low = 0;
  for (long i = 0; i < n; ++i) {
    const long at = s0 + i;
    if (at < 0 || at >= static_cast<long>(buf.size())) continue;
    // The seed alone decides the random sequence, so a clip comes out the same on each run.
    // Layered bursts need different seeds, or they add up as copies of one another.
    seed = seed * 1664525u + 1013904223u;
    const float white = (seed >> 8) / 8388608.0f - 1;
    // A one-pole low-pass: brightness 1 passes the white noise unchanged, while 0.25 moves only a
    // quarter of the way to each new value and sounds duller.
    low += (white - low) * brightness;
    const float t = static_cast<float>(i) / rate;
    const float env = std::min(1.0f, t / 0.003f) * std::exp(-6.0f * t / std::max(length, 1e-3f));
    buf[static_cast<size_t>(at)] += gain * env * low;
  }
}

std::vector<int16_t> Mix::to_pcm(float peak) const {
  // The tiny floor keeps a silent or empty buffer from dividing by zero. Quiet mixes are raised as
  // well as loud ones lowered: with peak 0.8 the loudest sample lands near 26213.
  float top = 1e-6f;
  for (float v : buf) top = std::max(top, std::abs(v));
  const float scale = peak / top * 32767;
  std::vector<int16_t> out(buf.size());
  for (size_t i = 0; i < buf.size(); ++i)
    out[i] = static_cast<int16_t>(std::clamp(buf[i] * scale, -32767.0f, 32767.0f));
  return out;
}

// Note 69 is 440 Hz and 12 steps double the pitch, so 57 gives 220 Hz.
float midi_hz(int note) {
  return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

}  // namespace manja::assets::synth
