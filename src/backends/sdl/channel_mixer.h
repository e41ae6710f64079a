#pragma once
// Mono 16-bit voices mixed into one SDL audio device: each plays a buffer of samples once or
// looping, at its own volume. Its own few lines instead of a mixing library, which would load
// a dozen decoders' libraries at every start for sounds the game makes itself.
// The buffers belong to the caller and must outlive the voices that play them.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace manja::sdl {

class ChannelMixer {
 public:
  // Null with the reason when no audio device opens.
  static std::unique_ptr<ChannelMixer> open(int rate, int channels, std::string* why);
  // Without a device: mix() is called by hand (tests).
  explicit ChannelMixer(int channels);
  ~ChannelMixer();
  ChannelMixer(const ChannelMixer&) = delete;
  ChannelMixer& operator=(const ChannelMixer&) = delete;

  // The channel it plays on, at full volume; -1 when every channel is busy or there is
  // nothing to play.
  int play(std::span<const int16_t> samples, bool loop);
  // -1 halts every channel.
  void halt(int channel);
  // Halts every voice playing these samples (before they are freed).
  void halt_playing(std::span<const int16_t> samples);
  // 0 (silent) to 1 (the samples as they are).
  void set_volume(int channel, float volume);
  // -1: how many channels are playing (0 or 1 otherwise).
  int playing(int channel) const;
  // Adds nothing, writes `frames` mixed samples: the sum of the playing voices, held to the
  // 16-bit range. The device calls it from its own thread.
  void mix(int16_t* out, int frames);

 private:
  struct Voice {
    std::span<const int16_t> samples;
    size_t at = 0;
    bool loop = false;
    bool on = false;
    int32_t volume = 256;  // of 256
  };
  mutable std::mutex lock_;
  std::vector<Voice> voices_;
  uint32_t device_ = 0;
};

}  // namespace manja::sdl
