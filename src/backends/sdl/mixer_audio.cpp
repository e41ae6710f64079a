/*
 * Keeps SDL_mixer's channels in step with the audio sources of the world. Opening starts the
 * device and a thread that prepares music. Each sync then marks the known voices unseen, visits
 * the sources to start or adjust their channels, and drops the voices no source claimed. Samples
 * reach the mixer through a cache of chunks, which also holds the clips so that their samples stay
 * alive.
 */
#include "backends/sdl/mixer_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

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

int mixer_volume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::string* why) {
  // Mono, signed 16-bit at kRate: quick-loaded chunks are not converted, so the samples must
  // already have this form.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0) {
    if (why) *why = std::string("AUDIO: no sound device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<MixerAudio> a(new MixerAudio());
  // The music loops take a moment to make: start on them while the home screen comes up.
  try {
    a->warm_ = std::thread([] { assets::warm_music(); });
  } catch (const std::system_error&) {
    // No threads here (a browser without them): each loop is made when it first plays.
  }
  return a;
}

MixerAudio::~MixerAudio() {
  // Joined first, since destroying a thread that is still joinable ends the program.
  if (warm_.joinable()) warm_.join();
  // Silence comes before freeing, so no channel is still reading a chunk.
  Mix_HaltChannel(-1);
  for (auto& [name, entry] : chunks_) Mix_FreeChunk(entry.second);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const engine::AudioClipPtr& clip, bool loop) {
  if (!clip || clip->length <= 0) return nullptr;
  const std::string key = clip->name + (loop ? "/loop" : "");
  auto it = chunks_.find(key);
  // The name alone is not enough: another clip of the same name must replace the entry.
  if (it != chunks_.end() && it->second.first == clip) return it->second.second;
  const auto& samples = loop ? assets::loop_samples(*clip) : assets::clip_samples(*clip);
  if (samples.empty()) return nullptr;
  // Quick-loaded chunks point at the samples, which live as long as the clip we keep here.
  Mix_Chunk* c = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
                                   static_cast<Uint32>(samples.size() * sizeof(int16_t)));
  if (it != chunks_.end()) {
    // The old chunk is freed before the assignment lets go of its clip, as it points into that
    // clip's samples.
    Mix_FreeChunk(it->second.second);
    it->second = {clip, c};
  } else {
    chunks_.emplace(key, std::make_pair(clip, c));
  }
  return c;
}

void MixerAudio::sync(engine::World& world) {
  const float master = engine::audio::master_volume();
  const double now = engine::audio::now();
  for (auto& [k, v] : voices_) v.seen = false;
  for (auto& [k, v] : one_shots_) v.seen = false;
  for (auto* src : world.find_objects_of_type<engine::AudioSource>()) {
    const float volume = src->volume() * master;
    if (src->is_playing() && src->is_active_and_enabled() && src->clip()) {
      // Steady while a clip plays on: at 12 s with 3 s played it is 9, and one second later 13 - 4
      // is still 9.
      const double started = now - src->playback_time();
      Voice& v = voices_[key_of(src->handle())];
      // A new play of the source shows as a new clip or a new start time (a loop's start
      // moves on by whole lengths).
      double drift = std::abs(v.started - started);
      if (src->loop && src->clip()->length > 0) {
        // For an 8 s loop, a start that moved from 9 to 17 drifts 8, which wraps to 0. One that
        // moved to 16.9 drifts 7.9, and the shorter way round is 0.1.
        drift = std::fmod(drift, static_cast<double>(src->clip()->length));
        drift = std::min(drift, src->clip()->length - drift);
      }
      if (!v.clip || v.clip != src->clip().get() || drift > 0.1) {
        if (v.channel >= 0) Mix_HaltChannel(v.channel);
        v.channel = -1;
        if (Mix_Chunk* c = chunk(src->clip(), src->loop))
          v.channel = Mix_PlayChannel(-1, c, src->loop ? -1 : 0);
        // Recorded even when no chunk or free channel was found, so a failed start is not tried
        // again every frame.
        v.clip = src->clip().get();
        v.started = started;
      }
      if (v.channel >= 0) Mix_Volume(v.channel, mixer_volume(volume));
      v.seen = true;
    }
    for (const auto& shot : src->one_shots()) {
      if (!shot.clip) continue;
      // The start time keeps two shots of one clip apart. The entry stays while the source lists
      // the shot, so a shot is not started twice.
      const std::string key = std::to_string(key_of(src->handle())) + '/' + shot.clip->name + '/' +
                              std::to_string(shot.started);
      Voice& v = one_shots_[key];
      if (v.clip == nullptr) {
        if (Mix_Chunk* c = chunk(shot.clip, false)) v.channel = Mix_PlayChannel(-1, c, 0);
        v.clip = shot.clip.get();
        v.started = shot.started;
      }
      // A shot may have ended while the source still lists it; its channel is then left alone.
      if (v.channel >= 0 && Mix_Playing(v.channel))
        Mix_Volume(v.channel, mixer_volume(volume * shot.volume));
      v.seen = true;
    }
  }
  // Players that stopped, or whose object is gone, fall silent.
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->second.seen) {
      if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  // One-shots are forgotten without halting their channel, so they ring out.
  for (auto it = one_shots_.begin(); it != one_shots_.end();)
    it = it->second.seen ? std::next(it) : one_shots_.erase(it);
}

int MixerAudio::playing_channels() const {
  return Mix_Playing(-1);
}

}  // namespace manja::sdl
