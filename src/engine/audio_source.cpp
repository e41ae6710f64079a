/*
 * A player stores its start time on the audio clock, and the end of a sound is found by comparing
 * elapsed time with the clip's length when asked. One-shots live in their own list, so stopping or
 * disabling the player does not remove them.
 */
#include "engine/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

namespace manja::engine {
namespace {

float clamp01(float v) {
  // std::clamp would hand NaN back, since every comparison with it is false.
  return std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
}

float g_master_volume = 1;

}  // namespace

void AudioSource::set_volume(float v) {
  volume_ = clamp01(v);
}

void AudioSource::play() {
  if (!clip_) return;
  playing_ = true;
  started_ = audio::now();
}

void AudioSource::stop() {
  playing_ = false;
}

bool AudioSource::is_playing() const {
  if (!playing_ || !clip_) return false;
  // A silenced player (disabled, or its object hidden) is not playing.
  if (game_object() && !is_active_and_enabled()) return false;
  return loop || audio::now() - started_ < clip_->length;
}

double AudioSource::playback_time() const {
  if (!is_playing()) return 0;
  const double t = audio::now() - started_;
  // A looping 2 s clip asked at 5 s is 1 s in; a zero length skips fmod, which would give NaN.
  return loop && clip_->length > 0 ? std::fmod(t, static_cast<double>(clip_->length)) : t;
}

void AudioSource::play_one_shot(AudioClipPtr clip, float volume_scale) {
  if (!clip) return;
  one_shots();  // drops finished ones so the list stays short
  // The volume is fixed here, so a later set_volume does not reach this sound.
  one_shots_.push_back({std::move(clip), clamp01(volume_ * volume_scale), audio::now()});
}

const std::vector<AudioSource::OneShot>& AudioSource::one_shots() const {
  const double now = audio::now();
  std::erase_if(one_shots_, [now](const OneShot& s) { return now - s.started >= s.clip->length; });
  return one_shots_;
}

namespace audio {

double now() {
  return time().unscaled_time;
}
float master_volume() {
  return g_master_volume;
}
void set_master_volume(float v) {
  g_master_volume = clamp01(v);
}

}  // namespace audio
}  // namespace manja::engine
