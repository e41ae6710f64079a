#pragma once
// The game's pictures and sounds, made in code at start-up: nothing is downloaded or read
// from disk. register_assets() puts every one in engine::assets() under the names the scenes
// look up, before the first scene is built; the long music loops are registered with their
// length only and synthesised the first time the mixer asks (clip_samples).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/pixmap.h"
#include "engine/audio_clip.h"
#include "engine/texture.h"

namespace manja::assets {

inline constexpr int kKiteDesigns = 24;
inline constexpr int kFaces = 10;
inline constexpr int kEyeSets = 7;
inline constexpr int kEyeFrames = 8;

std::shared_ptr<engine::Texture> kite_texture(int kite);
std::shared_ptr<engine::Texture> face_texture(int reel);
std::shared_ptr<engine::Texture> eye_frame(int set, int frame);
// weather 0..3: sunny, cloudy, sunset, night.
std::shared_ptr<engine::Texture> sky_texture(int weather, const std::string& name);
std::shared_ptr<engine::Texture> backdrop_texture(int weather, bool loading,
                                                  const std::string& name);
std::shared_ptr<engine::Texture> building_texture(bool night, const std::string& name);
// A picture known by name and size before its pixels are made.
struct Recipe {
  std::string name;
  int width, height;
  using Maker = std::function<std::shared_ptr<engine::Texture>()>;
  Maker make;
};
// Interface pieces: "Joystick_Base", "Joystick_Handle", "Joystick_Arrow", "Wheel_Disc",
// "Wheel_Shine", "Wheel_Pointer", "Tab_Normal", "Tab_Selected", "UI_Glow", "UI_Key",
// "UI_Card", "UI_Round", "UI_Frame".
std::vector<Recipe> interface_recipes();
// The icons, "Icon_Coin" ... in the order of engine::Icon after None (see icon_names()).
std::vector<Recipe> icon_recipes();
std::vector<std::string> icon_names();
// The game's own icon for an installed app: the kite on a sky, `size` pixels square;
// `maskable` fills the square for launchers that cut their own shape.
std::shared_ptr<engine::Texture> app_icon(int size, bool maskable);

// Registers every picture, material and sound; safe to call more than once. Pictures are
// registered by name and size; their pixels are made the first time texture_pixels asks,
// so a start pays only for what its first frames show.
void register_assets();
// The picture's pixels: its own, else made once from its recipe (empty for a stand-in).
// Safe from any thread.
const std::vector<uint8_t>& texture_pixels(const engine::Texture& texture);
// Whether texture_pixels has nothing left to make for it.
bool is_painted(const engine::Texture& texture);
// Whether the picture has pixels or a recipe for them (a stand-in has neither).
bool can_paint(const engine::Texture& texture);
// Forgets the made pixels once they are kept elsewhere (uploaded); asked again, they are
// made again.
void release_pixels(const engine::Texture& texture);

// The clip's samples: its own, else synthesised once from its name and kept.
const std::vector<int16_t>& clip_samples(const engine::AudioClip& clip);
// What a looping player repeats: a music loop's one phrase (a fraction of its length, and
// seamless), any other clip whole.
const std::vector<int16_t>& loop_samples(const engine::AudioClip& clip);
// Makes the music the scenes start with, so its first play does not wait (any thread).
void warm_music();
// Synthesises a named clip of the given length (mono 16-bit at sample_rate); an unknown name
// gives a soft click.
std::vector<int16_t> synthesise(const std::string& name, float seconds, int sample_rate);

}  // namespace manja::assets
