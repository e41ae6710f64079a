#include "backends/sdl/mixer_audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "assets/procedural.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"

namespace manja::sdl {
namespace {

constexpr int kRate = 22050;
constexpr int kChannels = 32;

// The generation fills the high half, so an index reused under a new generation is a new voice:
// generation 2, index 5 gives 0x200000005.
uint64_t key_of(engine::Handle h) {
  return (uint64_t{h.generation} << 32) | h.index;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::string* why) {
  std::string reason;
  std::unique_ptr<ChannelMixer> mixer;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    reason = SDL_GetError();
  else
    mixer = ChannelMixer::open(kRate, kChannels, &reason);
  if (!mixer) {
    if (why) *why = "AUDIO: no sound device: " + reason;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudio> a(new MixerAudio());
  a->mixer_ = std::move(mixer);
  // The music loops take a moment to make: start on them while the home screen comes up.
  try {
    a->warm_ = std::thread([] { assets::warm_music(); });
  } catch (const std::system_error&) {
    // No threads here (a browser without them): each loop is made when it first plays.
  }
  return a;
}

MixerAudio::~MixerAudio() {
  if (warm_.joinable()) warm_.join();
  // The device stops before the samples its voices point at go.
  mixer_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::span<const int16_t> MixerAudio::samples(const engine::AudioClipPtr& clip, bool loop) {
  if (!clip || clip->length <= 0) return {};
  const std::string key = clip->name + (loop ? "/loop" : "");
  auto it = chunks_.find(key);
  if (it != chunks_.end() && it->second.first == clip) return it->second.second;
  // The samples live as long as the clip, which is kept here while a voice may play them;
  // a clip replaced under the same name falls silent before it is let go.
  const auto& made = loop ? assets::loop_samples(*clip) : assets::clip_samples(*clip);
  const std::span<const int16_t> s(made.data(), made.size());
  if (it != chunks_.end()) {
    mixer_->halt_playing(it->second.second);
    it->second = {clip, s};
  } else {
    chunks_.emplace(key, std::make_pair(clip, s));
  }
  return s;
}

void MixerAudio::sync(engine::World& world) {
  const float master = engine::audio::master_volume();
  const double now = engine::audio::now();
  for (auto& [k, v] : voices_) v.seen = false;
  for (auto& [k, v] : one_shots_) v.seen = false;
  for (auto* src : world.find_objects_of_type<engine::AudioSource>()) {
    const float volume = src->volume() * master;
    if (src->is_playing() && src->is_active_and_enabled() && src->clip()) {
      const double started = now - src->playback_time();
      Voice& v = voices_[key_of(src->handle())];
      // A new play of the source shows as a new clip or a new start time (a loop's start
      // moves on by whole lengths).
      double drift = std::abs(v.started - started);
      if (src->loop && src->clip()->length > 0) {
        drift = std::fmod(drift, static_cast<double>(src->clip()->length));
        drift = std::min(drift, src->clip()->length - drift);
      }
      if (!v.clip || v.clip != src->clip().get() || drift > 0.1) {
        if (v.channel >= 0) mixer_->halt(v.channel);
        v.channel = mixer_->play(samples(src->clip(), src->loop), src->loop);
        v.clip = src->clip().get();
        v.started = started;
      }
      if (v.channel >= 0) mixer_->set_volume(v.channel, volume);
      v.seen = true;
    }
    for (const auto& shot : src->one_shots()) {
      if (!shot.clip) continue;
      const std::string key = std::to_string(key_of(src->handle())) + '/' + shot.clip->name + '/' +
                              std::to_string(shot.started);
      Voice& v = one_shots_[key];
      if (v.clip == nullptr) {
        v.channel = mixer_->play(samples(shot.clip, false), false);
        v.clip = shot.clip.get();
        v.started = shot.started;
      }
      if (v.channel >= 0 && mixer_->playing(v.channel))
        mixer_->set_volume(v.channel, volume * shot.volume);
      v.seen = true;
    }
  }
  // Players that stopped, or whose object is gone, fall silent.
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->second.seen) {
      if (it->second.channel >= 0) mixer_->halt(it->second.channel);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = one_shots_.begin(); it != one_shots_.end();)
    it = it->second.seen ? std::next(it) : one_shots_.erase(it);
}

int MixerAudio::playing_channels() const {
  return mixer_->playing(-1);
}

}  // namespace manja::sdl
