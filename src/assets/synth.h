#pragma once
// The few pieces the synthesised sounds are made of: notes with an envelope on a float mix
// buffer, noise bursts, and the conversion to 16-bit samples.
#include <cstdint>
#include <vector>

namespace manja::assets::synth {

enum class Wave { Sine, Triangle, Square, Saw };

struct Mix {
  int rate;
  std::vector<float> buf;
  Mix(int sample_rate, float seconds);

  // A note from `start` seconds: attack and an exponential decay to silence over `length`.
  void note(float start, float length, float freq, float gain, Wave wave = Wave::Sine,
            float attack = 0.005f);
  // A pitch sweep from f0 to f1 (cries, whistles), with a little vibrato.
  void glide(float start, float length, float f0, float f1, float gain, Wave wave,
             float vibrato = 0);
  // Filtered noise (hand drums, crowd, the wheel's ratchet).
  void noise(float start, float length, float gain, float brightness, uint32_t seed);
  std::vector<int16_t> to_pcm(float peak = 0.8f) const;
};

float midi_hz(int note);

}  // namespace manja::assets::synth
