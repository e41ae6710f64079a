// The player's set: flyer on the rooftop, string origin at the hand, kite and string.
#include "engine/line_renderer.h"
#include "engine/mesh_renderer.h"
#include "engine/physics.h"
#include "engine/scenery.h"
#include "engine/transform.h"
#include "fight/detect_patch.h"
#include "fight/drow_line.h"
#include "fight/kite_fly.h"
#include "fight/look_kite.h"
#include "scenes/zp_kite_fly_parts.h"

namespace manja::scenes::kite_fly {

// Assembles the player's hand, kite, string and flyer under one root, then wires them into
// Kite_Fly, which gets its camera and flight limits here. Run it after build_world, which sets
// scene.camera; otherwise the kite would be given a null camera. It leaves scene.patch and
// scene.kite for later wiring.
void build_player(engine::World& world, Scene& scene) {
  auto* player = world.create("Player");

  auto* start = child(world, "StartPOS", player, kPlayerHand);
  auto* volume = start->add_component<engine::BoxCollider>();
  // A trigger reports overlaps without pushing bodies; the opponents' hand box leaves this unset.
  volume->is_trigger = true;
  volume->size = {0.1f, 0.1f, 0};
  auto* look = start->add_component<fight::Look_Kite>();
  scene.patch = start->add_component<fight::Detect_Patch>();

  auto* kite_obj = build_kite(world, "Player_Kite", player, kKiteReset, false);
  // Without this, physics would pull the kite down.
  engine::ensure_rigidbody(*kite_obj)->use_gravity = false;
  look->Look_Obj = kite_obj->transform();

  auto* line_obj = child(world, "Kite_LINE", player);
  auto* line = line_obj->add_component<engine::LineRenderer>();
  auto* draw = line_obj->add_component<fight::Drow_Line>();
  draw->Start_POS = start;
  draw->End_POS = kite_obj;
  draw->All_Reel_Color = player_string_colours();
  draw->IS_Player = true;

  // The figure is placed by its feet: -7.2 - 1.6 puts them at y = -8.8, with the hand 1.6 above.
  auto* flyer = child(world, "Flyer", player, kPlayerHand - kOpponentHand);
  auto* figure = flyer->add_component<engine::MeshRenderer>();
  figure->shape = engine::Shape::Figure;
  figure->pose = engine::Pose::Fly;

  auto* kite = kite_obj->add_component<fight::Kite_Fly>();
  kite->Cam = scene.camera;
  kite->StartPOS = start->transform();
  kite->Kite_LINE = line;
  kite->Min_Height = kKiteFloor;
  kite->Min_Elevation = kKiteLowest;
  kite->Max_Elevation = kKiteSteepest;
  kite->Max_Bearing = kKiteWidestBearing;
  scene.kite = kite;
}

}  // namespace manja::scenes::kite_fly
