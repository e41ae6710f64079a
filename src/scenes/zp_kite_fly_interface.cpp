// The gameplay interface: wallet and level labels, target bar, string controls, joystick,
// tap button, hints, and the pause, loss, win and rate panels.
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "fight/scale_animation.h"
#include "scenes/scene_basics.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_kite_fly_parts.h"

namespace manja::scenes::kite_fly {

namespace {

using engine::Vec2;

struct Ui {
  engine::World& world;

  engine::GameObject* node(const std::string& name, engine::GameObject* parent, Vec2 anchor,
                           Vec2 pos, Vec2 size) {
    auto* obj = world.create(name, parent->transform());
    auto* rect = obj->add_component<engine::RectTransform>();
    rect->anchor_min = rect->anchor_max = anchor;
    rect->anchored_position = pos;
    rect->size_delta = size;
    return obj;
  }
  engine::Text* label(const std::string& name, engine::GameObject* parent, Vec2 anchor, Vec2 pos,
                      const std::string& text, int font_size = 36) {
    auto* t = node(name, parent, anchor, pos, {400, 60})->add_component<engine::Text>();
    t->set_text(text);
    t->font_size = font_size;
    t->raycast_target = false;
    return t;
  }
  engine::Button* button(const std::string& name, engine::GameObject* parent, Vec2 anchor, Vec2 pos,
                         Vec2 size = {220, 90}) {
    auto* obj = node(name, parent, anchor, pos, size);
    obj->add_component<engine::Image>()->sprite = stand_in_texture("Button_" + name);
    return obj->add_component<engine::Button>();
  }
  engine::Button* op_button(const std::string& op, engine::Script* target,
                            engine::GameObject* parent, Vec2 anchor, Vec2 pos) {
    auto* b = button(op, parent, anchor, pos);
    b->on_click.add(target, op);
    return b;
  }
  engine::Image* fill_bar(const std::string& name, engine::GameObject* parent, Vec2 anchor,
                          Vec2 pos, Vec2 size, float fill) {
    auto* img = node(name, parent, anchor, pos, size)->add_component<engine::Image>();
    img->type = engine::ImageType::Filled;
    img->set_fill_amount(fill);
    img->raycast_target = false;
    return img;
  }
  engine::GameObject* panel(const std::string& name, engine::GameObject* parent) {
    auto* obj = node(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    obj->get_component<engine::RectTransform>()->stretch_to_parent();
    obj->add_component<engine::Image>()->color = {0, 0, 0, 0.6f};
    obj->set_active(false);
    return obj;
  }
};

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

void build_hud(Ui& ui, engine::GameObject* canvas, Scene& s) {
  auto* level = s.level;
  level->Cur_Star_TXT = ui.label("Cur_Star_TXT", canvas, kTopRight, {-220, -60}, "0");
  level->Current_Level_TXT = ui.label("Current_Level_TXT", canvas, kTop, {-260, -60}, "1");
  level->Next_Level_TXT = ui.label("Next_Level_TXT", canvas, kTop, {260, -60}, "2");
  level->Target_FillBar = ui.fill_bar("Target_FillBar", canvas, kTop, {0, -60}, {400, 30}, 0);
  s.kite->Distance_TXT = ui.label("Distance_TXT", canvas, kTopLeft, {220, -140}, "");

  auto* slider_obj = ui.node("KiteFly_Slider", canvas, {1, 0.5f}, {-120, 0}, {60, 600});
  auto* slider = slider_obj->add_component<engine::Slider>();
  slider->set_range(fight::Kite_Fly::kMinLength, fight::Kite_Fly::kMaxLength);
  slider->set_value(kStartLength);
  s.kite->KiteFly_Slider = slider;

  auto* pull = ui.button("BT_Khech", canvas, kBottomRight, {-360, 140}, {200, 200});
  pull->on_press.add(s.kite, "BT_Khech_Down");
  pull->on_release.add(s.kite, "BT_Khech_UP");
  auto* loosen = ui.button("BT_Dhil", canvas, kBottomRight, {-140, 140}, {200, 200});
  loosen->on_press.add(s.kite, "BT_Dhil_Down");
  loosen->on_release.add(s.kite, "BT_Dhil_UP");

  auto* stick_obj = ui.node("Joystick", canvas, kBottomLeft, {260, 260}, {320, 320});
  stick_obj->add_component<engine::Image>()->sprite = stand_in_texture("Joystick_Base");
  auto* knob = ui.node("Joystick_Handle", stick_obj, kCentre, {0, 0}, {120, 120});
  knob->add_component<engine::Image>()->sprite = stand_in_texture("Joystick_Handle");
  auto* indicator = ui.node("Joystic_Rotation", stick_obj, kCentre, {0, 0}, {320, 320});
  indicator->add_component<engine::Image>()->sprite = stand_in_texture("Joystick_Arrow");
  auto* stick = stick_obj->add_component<engine::Joystick>();
  stick->radius = 160;
  stick->handle = knob->transform();
  stick->direction_indicator = indicator->transform();
  s.kite->Joystic_Rotation = indicator->transform();

  auto* tap = ui.button("Patch_Button", canvas, kBottom, {0, 220}, {260, 260});
  tap->on_click.add(s.patch, "Patch_Button");
  auto* pulse = tap->game_object()->add_component<fight::Scale_Animation>();
  pulse->set_enabled(false);
  s.patch->Patch_BT = pulse;
  s.patch->Patch_FillBar = ui.fill_bar("Patch_FillBar", canvas, kBottom, {0, 380}, {300, 24}, 0);

  level->T_Info_Obj1 = ui.label("T_Info_Obj1", canvas, kCentre, {0, 200},
                                "Steer into an opponent's string to start a fight")
                           ->game_object();
  level->T_Info_Obj2 =
      ui.label("T_Info_Obj2", canvas, kCentre, {0, 120}, "Hold Khech to pull, Dhil to let out")
          ->game_object();
  level->T_Info_Obj3 =
      ui.label("T_Info_Obj3", canvas, kCentre, {0, 40}, "TAP TAP TAP!", 60)->game_object();
  for (auto* hint : {level->T_Info_Obj1.get(), level->T_Info_Obj2.get(), level->T_Info_Obj3.get()})
    hint->set_active(false);

  auto* gain = ui.label("Money_Inc_Anim_TXT_Obj", canvas, kTopRight, {-220, -130}, "", 40);
  gain->game_object()->set_active(false);
  level->Money_Inc_Anim_TXT_Obj = gain->game_object();
  auto* coins = ui.node("coin_effect_Obj", canvas, kTopRight, {-220, -60}, {100, 100});
  level->coin_effect_Obj = coins->add_component<engine::ParticleSystem>();

  ui.op_button("BT_Pause", level, canvas, kTopLeft, {120, -60});
}

void build_pause(Ui& ui, engine::GameObject* canvas, Scene& s) {
  auto* level = s.level;
  auto* pause = ui.panel("Pause_Can", canvas);
  level->Pause_Can = pause;
  ui.label("Paused", pause, kCentre, {0, 300}, "PAUSED", 72);
  ui.op_button("BT_Resume", level, pause, kCentre, {0, 150});
  ui.op_button("BT_Restart", level, pause, kCentre, {-260, -250});
  ui.op_button("BT_HOME", level, pause, kCentre, {260, -250});

  auto* volume =
      ui.node("Volume_Slider", pause, kCentre, {0, 0}, {600, 50})->add_component<engine::Slider>();
  volume->set_range(0, 1);
  volume->on_value_changed.add(level, "Sound_Volume");
  level->Volume_Slider = volume;

  auto* on = ui.button("Vibrate_ON", pause, kCentre, {0, -110});
  on->on_click.add(level, "Vibration_On_OFF");
  auto* off = ui.button("Vibrate_Off", pause, kCentre, {0, -110});
  off->on_click.add(level, "Vibration_On_OFF");
  level->Vibrate_ON = on->game_object();
  level->Vibrate_Off = off->game_object();
}

void build_results(Ui& ui, engine::GameObject* canvas, Scene& s) {
  auto* level = s.level;
  auto* lost = ui.panel("GameOver_Can", canvas);
  level->GameOver_Can = lost;
  ui.label("Lost_Title", lost, kCentre, {0, 320}, "KITE CUT!", 72);
  level->F_Cur_Star_TXT = ui.label("F_Cur_Star_TXT", lost, kCentre, {-120, 160}, "");
  level->F_Result_S_TXT = ui.label("F_Result_S_TXT", lost, kCentre, {120, 160}, "");
  ui.op_button("BT_Restart", level, lost, kCentre, {-260, -250});
  ui.op_button("BT_HOME", level, lost, kCentre, {260, -250});
  ui.op_button("BT_WatchVideo_TO_SKIP_LVL", level, lost, kCentre, {0, -60});
  level->FreeStar_BT = ui.button("FreeStar_BT", lost, kCentre, {0, 40});
  level->FreeStar_BT->on_click.add(level, "WatchVideo_TO_STAR_Inc");

  auto* won = ui.panel("LevelUP_Can", canvas);
  level->LevelUP_Can = won;
  ui.label("Won_Title", won, kCentre, {0, 320}, "LEVEL COMPLETE", 72);
  level->LVL_EarnCoin_TXT = ui.label("LVL_EarnCoin_TXT", won, kCentre, {0, 200}, "");
  level->C_Cur_Star_TXT = ui.label("C_Cur_Star_TXT", won, kCentre, {-120, 100}, "");
  level->C_Result_S_TXT = ui.label("C_Result_S_TXT", won, kCentre, {120, 100}, "");
  ui.op_button("BT_Next", level, won, kCentre, {0, -120});
  ui.op_button("BT_Restart", level, won, kCentre, {-260, -250});
  ui.op_button("BT_HOME", level, won, kCentre, {260, -250});

  auto* rate = ui.panel("Rate_Dialog", canvas);
  level->Rate_Dialog = rate;
  ui.label("Rate_Text", rate, kCentre, {0, 120}, "Enjoying the game? Rate us!", 48);
  auto* later = ui.button("Rate_Later", rate, kCentre, {0, -120});
  engine::Ref<engine::GameObject> dialog = rate;
  later->on_click.add([dialog] {
    if (auto* d = dialog.get()) d->set_active(false);
  });
}

}  // namespace

void build_interface(engine::World& world, Scene& scene) {
  Ui ui{world};
  auto* canvas = add_canvas(world);
  build_hud(ui, canvas, scene);
  build_pause(ui, canvas, scene);
  build_results(ui, canvas, scene);
}

}  // namespace manja::scenes::kite_fly
