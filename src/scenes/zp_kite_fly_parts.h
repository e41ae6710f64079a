#pragma once
// The gameplay scene's builder, split by area. Geometry (world units): the player's flyer
// stands on a rooftop behind the kite's reset point (0, 0, 2), the camera behind the flyer;
// the three spawners stand on rooftops to the left, ahead and to the right, their kites
// flying across the player's view rather than towards it, so that their strings pass some
// 22-25 units (lengths 440-500) from the player's hand, and stay off the view's axis.
#include <string>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/texture.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "fight/ai_spawing.h"
#include "fight/detect_patch.h"
#include "fight/kite_fly.h"
#include "fight/play_area.h"
#include "scenes/catalogue.h"

namespace manja::scenes::kite_fly {

// The player's hand: 12 units (length 240) from the kite's reset point.
inline constexpr engine::Vec3 kPlayerHand{0, -7.2f, -7.6f};
inline constexpr engine::Vec3 kKiteReset{0, 0, 2};
inline constexpr float kStartLength = 240;
// Far enough behind the hand (some 19 units) that a kite pulled in to the shortest string,
// which comes towards the camera it faces, stays well out of the lens.
inline constexpr engine::Vec3 kCameraPosition{0, -4, -26};
// Where the opponents fly. Each opponent's string stays in the upright plane through its hand
// that its spawner's yaw (degrees) sets, so its ground track is a half line. The three that
// fly from the start keep theirs apart as seen from the player's hand (left, right, and far
// ahead in the middle): no straight string from the hand can touch two of them at once. All
// three fly out ahead of the camera, close enough together that one is still in view after
// a cut; the left and right strings pass some 17-30 units (lengths 340-600) from the hand.
// The fourth joins from level catalogue::kCrossingFromLevel on, once the level's first kite
// is cut, and flies across the others. An opponent's hand is kOpponentHand above its spawner.
struct SpawnerPlace {
  engine::Vec3 position;
  float yaw;
  int from_level = 1;
  int join_after_cuts = 0;
};
inline constexpr SpawnerPlace kSpawners[] = {
    {{-6, -9, 10}, -8},
    {{6, -9, 10}, 8},
    {{-3, -9, 32}, -8},
    {{24, -9, 32}, -95, catalogue::kCrossingFromLevel, 1},
};
inline constexpr engine::Vec3 kOpponentHand{0, 1.6f, 0};
// A string rising about 42 degrees from the opponent's hand.
inline constexpr engine::Vec3 kOpponentKiteStart{0, 9, 10};
// The kite model's height, top to bottom (the camera keeps it drawn large enough).
inline constexpr float kKiteHeight = 2.6f;
// Where the player's kite may fly: its centre some 6 units over the roofs (its tail hangs
// 3.5 below it) and 12 degrees over the hand, so that the camera, looking out level or
// higher, sees it above the rooftops near by and the houses round about (whose tops stand
// some 8-11 degrees above the camera's level); no steeper than 55 degrees over the hand,
// below the camera's steepest look; and downwind of the flyer, never round behind the hand
// where the camera stands.
inline constexpr float kKiteFloor = -3;
inline constexpr float kKiteLowest = 12;
inline constexpr float kKiteSteepest = 55;
inline constexpr float kKiteWidestBearing = 70;

// What the parts hand each other for wiring.
struct Scene {
  fight::PlayArea* level = nullptr;
  fight::Kite_Fly* kite = nullptr;
  fight::Detect_Patch* patch = nullptr;
  engine::Transform* camera = nullptr;
  engine::GameObject* canvas = nullptr;  // the interface's
  engine::Button* pull = nullptr;        // BT_Khech
  engine::Button* let_out = nullptr;     // BT_Dhil
  engine::Button* tap = nullptr;         // Patch_Button
  // The cues a player reads for the level controller's hints.
  engine::GameObject* steer_hint = nullptr;
  engine::GameObject* hold_hint = nullptr;
  engine::GameObject* tap_cue = nullptr;
  std::vector<fight::AI_Spawing*> spawners;
};

// A material by name: the registered one, else a stand-in registered under that name.
engine::MaterialPtr material(const std::string& name, const std::string& texture_name = {});
std::vector<engine::MaterialPtr> kite_materials();
std::vector<engine::TexturePtr> face_textures();
// Eye frames of reel r (1..7).
std::vector<engine::TexturePtr> eye_frames(int reel);
// The opponents' string colours, and the player's, which is none of them.
std::vector<engine::Color> string_colours();
std::vector<engine::Color> player_string_colours();

engine::GameObject* child(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vec3 local_position = {0, 0, 0});

// The kite model with its material, face and eyes; `opponent` draws them at random.
engine::GameObject* build_kite(engine::World& world, const std::string& name,
                               engine::GameObject* parent, engine::Vec3 local_position,
                               bool opponent);

void build_world(engine::World& world, Scene& scene);
void build_player(engine::World& world, Scene& scene);
void build_opponents(engine::World& world, Scene& scene);
void build_interface(engine::World& world, Scene& scene);
void build_cues(engine::World& world, Scene& scene);

}  // namespace manja::scenes::kite_fly
