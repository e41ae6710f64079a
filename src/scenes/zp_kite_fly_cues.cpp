// What helps a player find and fight the opponents: the camera that keeps the kite framed,
// the hold buttons that slide the wanted length, the tap button's idle and live looks, the
// glow on strings within reach and the edge markers of opponents out of view.
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "engine/ui/view_room.h"
#include "fight/cue_placer.h"
#include "fight/edge_markers.h"
#include "fight/hint_keeper.h"
#include "fight/kite_framing.h"
#include "fight/length_hold.h"
#include "fight/string_reach.h"
#include "fight/tap_button_look.h"
#include "scenes/catalogue.h"
#include "scenes/interface_kit.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_kite_fly_parts.h"

namespace manja::scenes::kite_fly {

namespace {

void hold_to_slide(engine::Button* button, Scene& scene, float direction) {
  if (!button) return;
  auto* hold = button->game_object()->add_component<fight::LengthHold>();
  hold->button = button;
  hold->slider = scene.kite->KiteFly_Slider;
  hold->kite = scene.kite;
  hold->direction = direction;
}

// A marker part of `size`, centred on its parent.
ui::Layout centred(engine::Vec2 size) {
  return ui::at({ui::kCentre, {0, 0}, size});
}

void build_edge_markers(engine::World& world, const Scene& scene) {
  ui::Kit kit(world);
  auto* root = kit.fill("Opponent_Markers", scene.canvas);
  // Beneath the controls and the level's panels; placed in the room they leave the view.
  root->transform()->set_as_first_sibling();
  root->add_component<engine::ViewOverlay>();
  auto* markers = root->add_component<fight::EdgeMarkers>();
  markers->Cam = scene.camera->game_object()->get_component<engine::Camera>();
  markers->Canvas = scene.canvas->get_component<engine::Canvas>();
  markers->Kite = scene.kite->transform();
  markers->Spawners.assign(scene.spawners.begin(), scene.spawners.end());
  for (size_t i = 0; i < scene.spawners.size(); ++i) {
    auto* marker = kit.node("Opponent_Marker", root, centred({72, 72}));
    auto* arrow =
        kit.node("Marker_Arrow", marker, centred({120, 120}))->add_component<engine::Image>();
    arrow->sprite = stand_in_texture("Joystick_Arrow");
    arrow->raycast_target = false;
    auto* edge = kit.node("Marker_Edge", marker, centred({52, 52}));
    edge->transform()->set_local_euler_angles({0, 0, 45});
    auto* edge_img = edge->add_component<engine::Image>();
    edge_img->color = engine::theme().marker_edge;
    edge_img->raycast_target = false;
    auto* fill = kit.node(fight::EdgeMarkers::kFillName, marker, centred({38, 38}));
    fill->transform()->set_local_euler_angles({0, 0, 45});
    auto* fill_img = fill->add_component<engine::Image>();
    fill_img->color = engine::theme().marker_fill;  // until it takes a string's colour
    fill_img->raycast_target = false;
    marker->set_active(false);
    markers->Markers.push_back(marker);
    markers->Marker_Fills.push_back(fill_img);
  }
}

}  // namespace

void build_cues(engine::World& world, Scene& scene) {
  // Made after the kites, so it frames them where they have moved this frame.
  auto* framing = world.create("Fight_Framing")->add_component<fight::KiteFraming>();
  framing->Cam = scene.camera->game_object()->get_component<engine::Camera>();
  framing->Kite = scene.kite->transform();
  framing->Kite_Height = kKiteHeight;
  framing->Player = scene.kite;
  framing->Spawners.assign(scene.spawners.begin(), scene.spawners.end());

  hold_to_slide(scene.pull, scene, -1);
  hold_to_slide(scene.let_out, scene, 1);

  if (auto* pulse = scene.patch->Patch_BT.get()) {
    auto* tap = pulse->game_object();
    auto* look = tap->add_component<fight::TapButtonLook>();
    look->look = tap->get_component<engine::Look>();
    if (auto* bar = scene.patch->Patch_FillBar.get()) look->meter = bar->game_object();
  }

  auto* reach = world.create("String_Reach");
  auto* glow = reach->add_component<fight::StringReach>();
  glow->Player_Kite = scene.kite;
  glow->Spawners.assign(scene.spawners.begin(), scene.spawners.end());

  build_edge_markers(world, scene);

  auto* cues = world.create("Fight_Cues");
  auto* keeper = cues->add_component<fight::HintKeeper>();
  using Until = fight::HintKeeper::Until;
  keeper->Hints = {{scene.level->T_Info_Obj1, scene.steer_hint, Until::Steered},
                   {scene.level->T_Info_Obj2, scene.hold_hint, Until::Held},
                   {scene.level->T_Info_Obj3, scene.tap_cue, Until::Tapped}};
  keeper->Player = scene.kite;
  keeper->Hold_Buttons = {scene.pull, scene.let_out};
  keeper->Patch = scene.patch;
  auto* placer = cues->add_component<fight::CuePlacer>();
  placer->Cues = {scene.tap_cue, scene.steer_hint, scene.hold_hint};
  placer->Cam = framing->Cam;
  placer->Canvas = scene.canvas->get_component<engine::Canvas>();
  placer->Player = scene.kite;
  placer->Patch = scene.patch;
  placer->Spawners.assign(scene.spawners.begin(), scene.spawners.end());
}

}  // namespace manja::scenes::kite_fly
