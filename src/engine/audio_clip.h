#pragma once
// A sound known by name with its length. Samples are optional (mono 16-bit at sample_rate);
// the headless build needs only the length to know when a player has finished.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace manja::engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  int sample_rate = 44100;
  std::vector<int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace manja::engine
