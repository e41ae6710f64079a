/*
 * Plays sample buffers on a fixed set of voices and sums them into the stream of one SDL device.
 * Callers start, halt and adjust voices while SDL's audio thread pulls samples through mix(); both
 * sides take lock_, so no voice changes in the middle of a block. A channel number is an index
 * into voices_, and a voice whose on flag is false is free to be taken.
 */
#include "backends/sdl/channel_mixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace manja::sdl {

ChannelMixer::ChannelMixer(int channels) : voices_(static_cast<size_t>(std::max(1, channels))) {}

std::unique_ptr<ChannelMixer> ChannelMixer::open(int rate, int channels, std::string* why) {
  // Made on the heap before the device opens, because the callback keeps this address after the
  // pointer is returned.
  auto m = std::make_unique<ChannelMixer>(channels);
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.userdata = m.get();
  want.callback = [](void* self, Uint8* stream, int bytes) {
    static_cast<ChannelMixer*>(self)->mix(reinterpret_cast<int16_t*>(stream),
                                          bytes / static_cast<int>(sizeof(int16_t)));
  };
  // SDL converts to whatever the device takes.
  m->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (m->device_ == 0) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  // SDL opens a device paused; the callback starts running from here.
  SDL_PauseAudioDevice(m->device_, 0);
  return m;
}

ChannelMixer::~ChannelMixer() {
  // Closed before the members go, so the callback cannot reach a destroyed lock or voice.
  if (device_) SDL_CloseAudioDevice(device_);
}

int ChannelMixer::play(std::span<const int16_t> samples, bool loop) {
  // mix() reads a sample before it checks for the end, so an empty buffer must not get a voice.
  if (samples.empty()) return -1;
  std::lock_guard<std::mutex> hold(lock_);
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].on) {
      voices_[i] = {samples, 0, loop, true, 256};
      return static_cast<int>(i);
    }
  return -1;
}

void ChannelMixer::halt(int channel) {
  std::lock_guard<std::mutex> hold(lock_);
  for (size_t i = 0; i < voices_.size(); ++i)
    if (channel < 0 || static_cast<size_t>(channel) == i) voices_[i].on = false;
}

void ChannelMixer::halt_playing(std::span<const int16_t> samples) {
  std::lock_guard<std::mutex> hold(lock_);
  for (Voice& v : voices_)
    if (v.samples.data() == samples.data()) v.on = false;
}

void ChannelMixer::set_volume(int channel, float volume) {
  std::lock_guard<std::mutex> hold(lock_);
  if (channel < 0 || static_cast<size_t>(channel) >= voices_.size()) return;
  voices_[static_cast<size_t>(channel)].volume =
      static_cast<int32_t>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 256));
}

int ChannelMixer::playing(int channel) const {
  std::lock_guard<std::mutex> hold(lock_);
  if (channel >= 0)
    return static_cast<size_t>(channel) < voices_.size() && voices_[static_cast<size_t>(channel)].on
               ? 1
               : 0;
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.on; }));
}

void ChannelMixer::mix(int16_t* out, int frames) {
  std::lock_guard<std::mutex> hold(lock_);
  for (int f = 0; f < frames; ++f) {
    int32_t sum = 0;
    for (Voice& v : voices_) {
      if (!v.on) continue;
      // Summed in 32 bits: 30000 and 10000 make 40000, which is held to 32767 below.
      sum += v.samples[v.at] * v.volume / 256;
      if (++v.at == v.samples.size()) {
        v.at = 0;
        v.on = v.loop;
      }
    }
    out[f] = static_cast<int16_t>(std::clamp<int32_t>(sum, INT16_MIN, INT16_MAX));
  }
}

}  // namespace manja::sdl
