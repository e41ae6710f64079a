#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "home/check_internet_repeat.h"
#include "home/loading_script.h"
#include "home/temp_loading_selected_kite.h"
#include "scenes/catalogue.h"
#include "scenes/persistent_managers.h"
#include "scenes/scene_basics.h"
#include "scenes/scene_registry.h"
#include "scenes/stand_in_assets.h"

namespace manja::scenes {

namespace {

engine::GameObject* ui(engine::World& world, const char* name, engine::GameObject* parent,
                       engine::Vec2 pos, engine::Vec2 size) {
  auto* obj = world.create(name, parent->transform());
  auto* rect = obj->add_component<engine::RectTransform>();
  rect->anchored_position = pos;
  rect->size_delta = size;
  return obj;
}

}  // namespace

void build_zp_loading(engine::World& world) {
  add_persistent_managers(world);
  add_main_camera(world);
  auto* canvas = add_canvas(world);
  auto* loading = world.create("Loading_Script")->add_component<home::Loading_Script>();

  auto* bg = ui(world, "BG_Img", canvas, {0, 0}, {1920, 1080})->add_component<engine::RawImage>();
  loading->BG_Img = bg;
  for (const auto& w : catalogue::weathers())
    loading->All_BG_Img.push_back(stand_in_texture(w.loading_background));

  auto* kite = ui(world, "Loading_Kite", canvas, {0, 100}, {400, 400});
  kite->add_component<engine::RawImage>();
  auto* picture = kite->add_component<home::TEMP_LOADING_SELECTED_KITE>();
  for (int k = 1; k <= catalogue::kKiteCount; ++k)
    picture->All_Kite_Img.push_back(stand_in_texture(catalogue::kite_texture(k)));

  auto* bar = ui(world, "Fill_Bar", canvas, {0, -400}, {1200, 40})->add_component<engine::Image>();
  bar->type = engine::ImageType::Filled;
  bar->set_fill_amount(0);
  loading->Fill_Bar = bar;

  auto* no_net = ui(world, "NoNet_Canvas_Obj", canvas, {0, 0}, {1920, 1080});
  no_net->set_active(false);
  world.create("Check_Internet_Repeat")
      ->add_component<home::Check_Internet_Repeat>()
      ->NoNet_Canvas_Obj = no_net;
}

}  // namespace manja::scenes
