// The opponent template (kept hidden; spawners copy it) and the spawners of this level.
#include "engine/animation.h"
#include "engine/line_renderer.h"
#include "engine/mesh_renderer.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/scenery.h"
#include "engine/transform.h"
#include "fight/ai_kite.h"
#include "fight/ai_spawing.h"
#include "fight/drow_line.h"
#include "fight/look_kite.h"
#include "fight/manage_color.h"
#include "fight/material_ai_player.h"
#include "scenes/catalogue.h"
#include "scenes/zp_kite_fly_parts.h"
#include "state/counters.h"
#include "state/pref_keys.h"

namespace manja::scenes::kite_fly {

namespace {

// Builds one inactive opponent set, then a spawner for each table place whose starting level the
// stored level has reached. The set is assembled first because every spawner keeps a pointer to
// it, and nothing here copies it. Finished spawners are appended to scene.spawners, where the code
// that wires the scene can pick them up.
std::vector<engine::MaterialPtr> flyer_materials() {
  std::vector<engine::MaterialPtr> out;
  for (int i = 1; i <= 6; ++i) out.push_back(material("Flyer_" + std::to_string(i)));
  return out;
}

engine::GameObject* build_template(engine::World& world) {
  auto* set = world.create("Opponent_Template");
  // Switched off before any child is added, so the set is hidden while it is put together.
  set->set_active(false);

  auto* start = child(world, "StartPOS", set, kOpponentHand);
  start->set_tag(fight::Detect_Patch::kOpponentStringTag);
  start->add_component<engine::BoxCollider>()->size = {0.1f, 0.1f, 0};
  auto* look = start->add_component<fight::Look_Kite>();

  auto* kite_obj = build_kite(world, "AI_Kite", set, kOpponentKiteStart, true);
  // The hand can only be pointed at the kite once the kite exists, so this waits for build_kite.
  look->Look_Obj = kite_obj->transform();

  auto* line_obj = child(world, "AI_LINE", set);
  auto* line = line_obj->add_component<engine::LineRenderer>();
  auto* draw = line_obj->add_component<fight::Drow_Line>();
  draw->Start_POS = start;
  draw->End_POS = kite_obj;
  draw->All_Reel_Color = string_colours();

  auto* flyer = child(world, "Flyer", set);
  auto* figure = flyer->add_component<engine::MeshRenderer>();
  figure->shape = engine::Shape::Figure;
  // These names must match the clips added to the Animation below, or a clip would have no pose.
  figure->clip_poses = {{"Fly", engine::Pose::Fly}, {"HipHop", engine::Pose::Dance}};
  flyer->add_component<fight::Material_AI_Player>()->AI_Mat = flyer_materials();
  auto* anim = flyer->add_component<engine::Animation>();
  anim->add_clip({"Fly", 2, true});
  anim->add_clip({"HipHop", 3, true});
  auto* cap = child(world, "Flyer_Cap", flyer, {0, 1.75f, 0});
  cap->add_component<engine::MeshRenderer>()->shape = engine::Shape::Cap;
  cap->add_component<fight::Manage_Color>();

  // Added last because it needs the hand, the line and the animation made above.
  auto* ai = kite_obj->add_component<fight::AI_Kite>();
  ai->StartPOS = start->transform();
  ai->AI_LINE = line;
  ai->AI_Anim_Obj = anim;
  return set;
}

}  // namespace

void build_opponents(engine::World& world, Scene& scene) {
  auto* opponent = build_template(world);
  // A stored level below 1 plays as level 1.
  const int level = state::level_in_range(engine::prefs().get_int(state::kMLevelNo));
  // The loop indexes kSpawners by the catalogue's count, so a mismatch must stop the build.
  static_assert(std::size(kSpawners) == catalogue::kSpawnerCount);
  for (int i = 0; i < catalogue::kSpawnerCount; ++i) {
    const auto& place = kSpawners[i];
    // Skipping keeps i tied to its place, so a spawner's name never shifts; scene.spawners may end
    // up shorter than the table.
    if (level < place.from_level) continue;
    auto* spawner = world.create(catalogue::spawner_name(i));
    spawner->transform()->set_position(place.position);
    spawner->transform()->set_euler_angles({0, place.yaw, 0});
    auto* spawning = spawner->add_component<fight::AI_Spawing>();
    spawning->Opponent_Template = opponent;
    spawning->Join_After_Cuts = place.join_after_cuts;
    scene.spawners.push_back(spawning);
  }
}

}  // namespace manja::scenes::kite_fly
