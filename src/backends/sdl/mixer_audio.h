#pragma once
// Plays the world's audio players through a ChannelMixer. Once a frame it matches every
// playing AudioSource (and its one-shots) to a mixer channel: new plays start, finished or stopped
// ones end, volumes follow the source and the master volume. A player on an object that
// survives scene loads (the music) keeps its channel across scenes.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/channel_mixer.h"
#include "engine/audio_clip.h"
#include "engine/object.h"
#include "engine/world.h"

namespace manja::sdl {

class MixerAudio {
 public:
  // Null with the reason when no audio device opens (the game then runs silent).
  static std::unique_ptr<MixerAudio> open(std::string* why);
  ~MixerAudio();

  void sync(engine::World& world);
  // Channels playing now, for tests.
  int playing_channels() const;

 private:
  MixerAudio() = default;
  // A looping player gets what the clip repeats, which for music is one phrase.
  std::span<const int16_t> samples(const engine::AudioClipPtr& clip, bool loop);
  struct Voice {
    int channel = -1;
    const engine::AudioClip* clip = nullptr;
    double started = 0;
    bool seen = false;
  };
  std::unique_ptr<ChannelMixer> mixer_;
  // The clips whose samples the mixer's voices point at, kept while they may play.
  std::map<std::string, std::pair<engine::AudioClipPtr, std::span<const int16_t>>> chunks_;
  std::map<uint64_t, Voice> voices_;        // per source
  std::map<std::string, Voice> one_shots_;  // per source, clip and start time
  std::thread warm_;
};

}  // namespace manja::sdl
