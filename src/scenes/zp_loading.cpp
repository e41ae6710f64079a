#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/stack.h"
#include "home/level_caption.h"
#include "home/loading_script.h"
#include "home/temp_loading_selected_kite.h"
#include "scenes/catalogue.h"
#include "scenes/interface_kit.h"
#include "scenes/persistent_managers.h"
#include "scenes/player_texts.h"
#include "scenes/scene_basics.h"
#include "scenes/scene_registry.h"
#include "scenes/stand_in_assets.h"

namespace manja::scenes {

namespace {

// Across the canvas less a margin each side, so a band an ad takes off its side (the second
// network's MRec shows here) narrows it instead of pushing its end off the window.
void across(engine::GameObject* obj, float margin) {
  auto* rt = obj->get_component<engine::RectTransform>();
  rt->anchor_min.x = 0;
  rt->anchor_max.x = 1;
  rt->anchored_position.x = 0;
  rt->size_delta.x = -2 * margin;
}

}  // namespace

void build_zp_loading(engine::World& world) {
  using namespace ui;
  add_persistent_managers(world);
  add_main_camera(world);
  Kit kit(world);
  auto* canvas = kit.canvas();
  auto* loading = world.create("Loading_Script")->add_component<home::Loading_Script>();

  loading->BG_Img = kit.picture("BG_Img", canvas, at({kCentre, {0, 0}, {1920, 1080}}), nullptr,
                                engine::Fit::Screen);
  for (const auto& w : catalogue::weathers())
    loading->All_BG_Img.push_back(stand_in_texture(w.loading_background));

  // The words and the bar along the bottom, the kite as large as it may be (up to its size) in
  // the middle of the room above them.
  auto* pieces = kit.fill("Loading_Pieces", canvas);
  pieces->add_component<engine::Stack>()->rules = {
      engine::StackAxis::Column, 20, 60, engine::StackAlign::Centre, engine::StackAlign::Start};
  auto* kite = kit.picture("Loading_Kite", pieces, sized({480, 480}));
  auto* picture = kite->game_object()->add_component<home::TEMP_LOADING_SELECTED_KITE>();
  for (int k = 1; k <= catalogue::kKiteCount; ++k)
    picture->All_Kite_Img.push_back(stand_in_texture(catalogue::kite_texture(k)));
  grows(kite->game_object());

  auto* caption = world.create("Loading_Caption")->add_component<home::LevelCaption>();
  caption->label = kit.label({.name = "Loading_TXT",
                              .parent = pieces,
                              .layout = sized({1700, 150}),
                              .text = texts::kLoading,
                              .style = engine::Style::Title,
                              .size = 52});
  caption->format = texts::kLoadingLevel;
  across(caption->label->game_object(), 110);
  loading->Fill_Bar = kit.bar("Fill_Bar", pieces, sized({1100, 60}), 0);
  across(loading->Fill_Bar->game_object(), 160);

  add_no_internet_notice(kit, canvas);
}

}  // namespace manja::scenes
