#pragma once
// A sound player. Headless it keeps state only; the mixer reads it. A non-looping clip
// counts as playing until its length has passed in real (unscaled) time, so pausing the
// game does not hold a sound that is already playing.
#include <vector>

#include "engine/audio_clip.h"
#include "engine/component.h"

namespace manja::engine {

class AudioSource final : public Behaviour {
  MANJA_COMPONENT(AudioSource)
 public:
  const AudioClipPtr& clip() const { return clip_; }
  void set_clip(AudioClipPtr c) { clip_ = std::move(c); }
  float volume() const { return volume_; }
  void set_volume(float v);  // clamped to 0..1
  bool loop = false;

  // Starts the clip from its beginning (nothing without a clip).
  void play();
  void stop();
  bool is_playing() const;
  // Seconds into the current play, for the mixer.
  double playback_time() const;
  // Plays a clip over whatever is playing, at volume() * volume_scale.
  void play_one_shot(AudioClipPtr clip, float volume_scale = 1);

  struct OneShot {
    AudioClipPtr clip;
    float volume = 1;
    double started = 0;
  };
  // One-shots still sounding (finished ones are dropped on the way).
  const std::vector<OneShot>& one_shots() const;

 private:
  AudioClipPtr clip_;
  float volume_ = 1;
  bool playing_ = false;
  double started_ = 0;
  mutable std::vector<OneShot> one_shots_;
};

namespace audio {
// Real seconds since start, the audio clock (the engine's unscaled time).
double now();
float master_volume();
void set_master_volume(float v);  // clamped to 0..1; NaN reads as 0
}  // namespace audio

}  // namespace manja::engine
