// The gameplay interface: wallet and level labels, target bar, string controls, joystick,
// tap button, hints, and the pause, loss, win and rate panels.
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "engine/ui/view_room.h"
#include "fight/level_hud_view.h"
#include "fight/loss_reason_view.h"
#include "fight/results_words.h"
#include "fight/scale_animation.h"
#include "home/dialog_auto_close.h"
#include "home/shareapp_rate_moregame.h"
#include "scenes/interface_kit.h"
#include "scenes/player_texts.h"
#include "scenes/scene_basics.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_kite_fly_parts.h"

namespace manja::scenes::kite_fly {

namespace {

using namespace ui;
using engine::Binding;
using engine::Icon;
using engine::Key;
using engine::PadButton;
using engine::Style;
using engine::TextAlignment;

// Needs `s.level` and `s.kite` already set, since their label fields are filled here. Where a
// layout has two placements, the first is for a wide window and the second for an upright one.
void build_top_bar(Kit& kit, engine::GameObject* canvas, Scene& s) {
  auto* level = s.level;
  // P and Start are bound again on the pause panel's Resume, so one key both pauses and goes on. A
  // change here has to be made there too.
  bind(kit.icon_button("BT_Pause", canvas, at({kTopLeft, {40, -30}, {150, 150}}), Icon::Pause),
       Binding::Action::Click, {Key::P}, {PadButton::Start})
      ->game_object()
      ->get_component<engine::Button>()
      ->on_click.add(level, "BT_Pause");
  // Starts 20 clear of the pause button, which spans 40 to 190 from the left. The label belongs to
  // the kite, and the same object goes to the level view at the end of this method, so it has to
  // be made before that.
  s.kite->Distance_TXT = kit.label(
      {.name = "Distance_TXT",
       .parent = canvas,
       .layout = at({kTopLeft, {210, -50}, {380, 110}}, {kTopLeft, {210, -50}, {330, 110}}),
       .style = Style::Number,
       .size = 48,
       .icon = Icon::Kite,
       .align = TextAlignment::MiddleLeft});

  // Progress to the next level: the level, the bar and the next level, and the cuts under it.
  auto* progress = kit.node("Level_Progress", canvas,
                            at({kTop, {0, -30}, {720, 200}}, {kTop, {0, -200}, {760, 200}}));
  level->Current_Level_TXT = kit.label({.name = "Current_Level_TXT",
                                        .parent = progress,
                                        .layout = at({kTopLeft, {0, 0}, {120, 100}}),
                                        .text = "1",
                                        .style = Style::Number,
                                        .size = 56});
  // Centred between the two level labels: in the 720 wide row, 440 of bar leaves 140 a side, of
  // which a label takes 120, so 20 stays free. At 25 down and 50 high, its middle lines up with
  // that of the 100 high labels.
  level->Target_FillBar = kit.bar("Target_FillBar", progress, at({kTop, {0, -25}, {440, 50}}), 0);
  level->Next_Level_TXT = kit.label({.name = "Next_Level_TXT",
                                     .parent = progress,
                                     .layout = at({kTopRight, {0, 0}, {120, 100}}),
                                     .text = "2",
                                     .style = Style::Number,
                                     .size = 56});
  // No text of its own yet: the label is handed to LevelHudView below and not to the level
  // controller.
  auto* count = kit.label({.name = "Cut_Count_TXT",
                           .parent = progress,
                           .layout = at({kBottom, {0, 0}, {300, 90}}),
                           .style = Style::Number,
                           .size = 48,
                           .icon = Icon::CutKite});

  level->Cur_Star_TXT = kit.label(
      {.name = "Cur_Star_TXT",
       .parent = canvas,
       .layout = at({kTopRight, {-40, -30}, {340, 110}}, {kTopRight, {-30, -40}, {340, 110}}),
       .text = "0",
       .style = Style::Number,
       .size = 52,
       .icon = Icon::Coin,
       .align = TextAlignment::MiddleRight});
  // Sits right under the coin total in both layouts: 30 + 110 = 140 down in a wide window, 40 +
  // 110 = 150 when upright. Moving the total means moving this by as much.
  auto* gain = kit.label(
      {.name = "Money_Inc_Anim_TXT_Obj",
       .parent = canvas,
       .layout = at({kTopRight, {-40, -140}, {340, 90}}, {kTopRight, {-30, -150}, {340, 90}}),
       .style = Style::Number,
       .size = 48,
       .icon = Icon::Coin,
       .align = TextAlignment::MiddleRight});
  // The level shows it per cut; it goes away by itself.
  gain->game_object()->add_component<home::Dialog_Auto_Close>();
  gain->game_object()->set_active(false);
  level->Money_Inc_Anim_TXT_Obj = gain->game_object();
  auto* coins = kit.node("coin_effect_Obj", canvas, at({kTopRight, {-120, -60}, {100, 100}}));
  auto* burst = coins->add_component<engine::ParticleSystem>();
  burst->texture = engine::theme().icon(Icon::Coin);
  level->coin_effect_Obj = burst;

  // The goal, across the middle for the first seconds.
  auto* goal = kit.node("Level_Goal", canvas,
                        at({kTop, {0, -220}, {860, 120}}, {kTop, {0, -420}, {700, 130}}));
  // Not modal, because the goal is shown while the level is being played and must not hold up the
  // controls.
  goal->add_component<engine::Panel>()->modal = false;
  auto* goal_text =
      kit.label({.name = "Level_Goal_TXT",
                 .parent = goal,
                 .layout = at({kCentre, {0, 0}, {820, 110}}, {kCentre, {0, 0}, {660, 110}}),
                 .style = Style::Title,
                 .size = 64,
                 .icon = Icon::CutKite});
  // Placed on the canvas and not on the goal, as it also looks after the cut count and the
  // distance label, which have nothing to do with the goal panel.
  auto* view = canvas->add_component<fight::LevelHudView>();
  view->count_label = count;
  view->goal = goal;
  view->goal_label = goal_text;
  // Two wordings, so that a target of one cut is not announced in the plural.
  view->goal_format_one = texts::kCutGoal.one;
  view->goal_format = texts::kCutGoal.many;
  view->distance = s.kite->Distance_TXT->game_object();
}

// Leaves behind what build_cues picks up later: `pull`, `let_out`, the length slider, and the
// patch's pulse and bar. It has to run first, because build_cues copies these references as they
// are at that moment and skips a hold button that is null.
void build_controls(Kit& kit, engine::GameObject* canvas, Scene& s) {
  // The range comes from Kite_Fly's own limits, so the slider follows when they change.
  // `kStartLength` has to lie between them.
  auto* slider = kit.slider("KiteFly_Slider", canvas,
                            at({kRight, {-40, 5}, {150, 420}}, {kRight, {-30, 140}, {150, 700}}),
                            fight::Kite_Fly::kMinLength, fight::Kite_Fly::kMaxLength, kStartLength);
  auto* step = slider->game_object()->add_component<Binding>();
  step->action = Binding::Action::Step;
  step->keys = {Key::Plus};
  step->keys_down = {Key::Minus};
  step->wheel = true;
  s.kite->KiteFly_Slider = slider;

  // Press and release are separate operations on the kite, so both must stay wired: without the
  // second, the kite would never hear that the pull had ended. build_cues also puts a LengthHold
  // with direction -1 on this button, and +1 on the one below.
  auto* pull =
      kit.button("BT_Khech", canvas,
                 at({kBottomRight, {-260, 40}, {210, 210}}, {kBottomRight, {-250, 40}, {210, 210}}),
                 texts::kPull, Style::Primary, Icon::Pull);
  pull->on_press.add(s.kite, "BT_Khech_Down");
  pull->on_release.add(s.kite, "BT_Khech_UP");
  // Hold and not Click, because the button works through its press and its release.
  bind(pull, Binding::Action::Hold, {Key::J}, {PadButton::RightTrigger});
  s.pull = pull;
  // Spans 30 to 240 from the right edge; the pull button begins at 260, or at 250 when upright,
  // which leaves 20 or 10 between them.
  auto* loosen =
      kit.button("BT_Dhil", canvas,
                 at({kBottomRight, {-30, 40}, {210, 210}}, {kBottomRight, {-30, 40}, {210, 210}}),
                 texts::kLetOut, Style::Danger, Icon::LetOut);
  loosen->on_press.add(s.kite, "BT_Dhil_Down");
  loosen->on_release.add(s.kite, "BT_Dhil_UP");
  bind(loosen, Binding::Action::Hold, {Key::L}, {PadButton::LeftTrigger});
  s.let_out = loosen;

  auto* stick_obj =
      kit.node("Joystick", canvas,
               at({kBottomLeft, {40, 40}, {380, 380}}, {kBottomLeft, {20, 40}, {360, 360}}));
  stick_obj->add_component<engine::Image>()->sprite = stand_in_texture("Joystick_Base");
  auto* knob = kit.node("Joystick_Handle", stick_obj, at({kCentre, {0, 0}, {140, 140}}));
  knob->add_component<engine::Image>()->sprite = stand_in_texture("Joystick_Handle");
  // The size of the wide base and centred on it, so that turning this object swings the arrow
  // round the stick's middle.
  auto* indicator = kit.node("Joystic_Rotation", stick_obj, at({kCentre, {0, 0}, {380, 380}}));
  indicator->add_component<engine::Image>()->sprite = stand_in_texture("Joystick_Arrow");
  auto* stick = stick_obj->add_component<engine::Joystick>();
  stick->radius = 190;
  stick->handle = knob->transform();
  stick->direction_indicator = indicator->transform();
  // Keys and pad stick act on the joystick's own object, so touch, keyboard and pad all steer
  // through the one stick.
  auto* steer = stick_obj->add_component<Binding>();
  steer->action = Binding::Action::Steer;
  steer->left = {Key::Left, Key::A};
  steer->right = {Key::Right, Key::D};
  steer->up = {Key::Up, Key::W};
  steer->down = {Key::Down, Key::S};
  steer->pad_stick = true;
  // The same transform is the stick's `direction_indicator`: stick and kite share one rotation. If
  // the arrow is ever replaced, both references have to change together.
  s.kite->Joystic_Rotation = indicator->transform();

  // When upright it is raised to 420, above the joystick, whose top is at 40 + 360 = 400.
  auto* tap = kit.button("Patch_Button", canvas,
                         at({kBottom, {0, 40}, {300, 300}}, {kBottom, {0, 420}, {300, 300}}),
                         texts::kTap, Style::Primary, Icon::Tap);
  tap->on_click.add(s.patch, "Patch_Button");
  s.tap = tap;
  bind(tap, Binding::Action::Click, {Key::Space}, {PadButton::A});
  // `Patch_BT` holds this animation, not the button. build_cues goes from it to its object to find
  // the button's Look, so the animation must stay on the button itself. It starts disabled, so the
  // button is still at first.
  auto* pulse = tap->game_object()->add_component<fight::Scale_Animation>();
  pulse->set_enabled(false);
  s.patch->Patch_BT = pulse;
  // 20 above the tap button: 40 + 300 = 340, so 360; upright 420 + 300 = 720, so 740. The tap cue
  // stands over the bar in turn, at 410 and 800.
  s.patch->Patch_FillBar =
      kit.bar("Patch_FillBar", canvas,
              at({kBottom, {0, 360}, {360, 40}}, {kBottom, {0, 740}, {360, 40}}), 0);
}

void build_hints(Kit& kit, engine::GameObject* canvas, Scene& s) {
  auto* level = s.level;
  // The level controller raises its hints by showing these; what the player reads is the
  // cue beside each, which stays until the player has done what it says (build_cues).
  auto trigger = [&](const char* name) {
    // Of no size, because only whether it is active matters. It has to start inactive, or its hint
    // would count as raised before the level asked for it.
    auto* t = kit.node(name, canvas, at({kTop, {0, 0}, {0, 0}}));
    t->set_active(false);
    return t;
  };
  // build_cues pairs these by number: 1 with the steer hint, 2 with the hold hint, 3 with the tap
  // cue. Swapping two would show the wrong words for a hint.
  level->T_Info_Obj1 = trigger("T_Info_Obj1");
  level->T_Info_Obj2 = trigger("T_Info_Obj2");
  level->T_Info_Obj3 = trigger("T_Info_Obj3");
  s.steer_hint =
      kit.label({.name = "Steer_Hint",
                 .parent = canvas,
                 .layout = at({kTop, {0, -350}, {1200, 90}}, {kTop, {-60, -560}, {840, 150}}),
                 .text = texts::kHintSteer,
                 .style = Style::Body,
                 .size = 48})
          ->game_object();
  // Directly below the steer hint, so both can be read at once: 350 + 90 = 440 down in a wide
  // window; upright, 560 + 150 = 710, so 720. These are starting places, as CuePlacer is given all
  // three cues.
  s.hold_hint =
      kit.label({.name = "Hold_Hint",
                 .parent = canvas,
                 .layout = at({kTop, {0, -440}, {1200, 90}}, {kTop, {-60, -720}, {840, 150}}),
                 .text = texts::kHintHold,
                 .style = Style::Body,
                 .size = 48})
          ->game_object();
  // Just over the tap button, where the eyes go in a fight, unless the kite is there.
  s.tap_cue =
      kit.label({.name = "Tap_Cue",
                 .parent = canvas,
                 .layout = at({kBottom, {0, 410}, {900, 110}}, {kBottom, {0, 800}, {900, 110}}),
                 .text = texts::kHintTap,
                 .style = Style::Title,
                 .size = 72})
          ->game_object();
  // Cues float over the view, placed clear of the kite and the crossing: they take no room.
  for (auto* cue : {s.steer_hint, s.hold_hint, s.tap_cue}) {
    cue->add_component<engine::ViewOverlay>();
    cue->set_active(false);
  }
}

// One card size for the pause, loss and win panels, so what is added to any of them has to fit
// 1240 by 880 and also 1000 by 1500.
const Layout kPanel = at({kCentre, {0, 0}, {1240, 880}}, {kCentre, {0, 0}, {1000, 1500}});
const Layout kChoice = sized({360, 160});
const Layout kWideChoice = sized({420, 160});

// `op` is both the object's name and the operation called on `target`, looked up by that text.
// Where the two differ, as with FreeStar_BT, the button has to be built and wired by hand.
engine::Button* op_button(Kit& kit, const std::string& op, engine::Script* target,
                          engine::GameObject* parent, const Layout& layout, const char* caption,
                          Style style, Icon icon) {
  auto* b = kit.button(op, parent, layout, caption, style, icon);
  b->on_click.add(target, op);
  return b;
}

// What a panel holds goes in its column, straight under the title (the panels have no close
// control); `choice` adds a choice along its bottom, one size of words for all of them (one
// above another when upright).
struct PanelColumn {
  Kit& kit;
  engine::GameObject* body;
  // Null until the first choice is added; a panel without choices gets neither the row nor the
  // spacer.
  engine::GameObject* choices = nullptr;

  // The body is made at once, so the panel must exist already. Fuller panels pass a smaller `gap`:
  // 16 for pause, 20 for the win.
  PanelColumn(Kit& k, engine::GameObject* panel, float gap = 30)
      : kit(k), body(k.body(panel, 100, gap, 150)) {}

  void choice(const std::string& op, engine::Script* target, const char* caption, Style style,
              Icon icon) {
    // The first call closes the column: it adds the spacer, then the row. Anything put in `body`
    // afterwards would land below the choices, so add the panel's other contents first.
    if (!choices) {
      kit.spacer(body->name() + "_Room", body);
      choices = kit.row(body->name() + "_Choices", body);
    }
    auto* b = op_button(kit, op, target, choices, kChoice, caption, style, icon);
    b->game_object()->get_component<engine::Look>()->caption_size = 48;
  }
};

void build_pause(Kit& kit, engine::GameObject* canvas, Scene& s) {
  auto* level = s.level;
  auto* pause =
      kit.dialog({.name = "Pause_Can", .parent = canvas, .card = kPanel, .title = texts::kPaused});
  level->Pause_Can = pause;
  PanelColumn column(kit, pause, 16);
  auto* resume = op_button(kit, "BT_Resume", level, column.body, sized({560, 160}), texts::kResume,
                           Style::Primary, Icon::Play);
  bind(resume, Binding::Action::Click, {Key::P}, {PadButton::Start});
  // With no close control on the panel, closing it goes through Resume, so the level hears of it
  // and is not left paused behind a hidden panel.
  pause->get_component<engine::Panel>()->close = resume;

  auto* volume_row = kit.setting_row(column.body, "Volume_TXT", texts::kVolume, Icon::Sound);
  auto* volume = kit.slider("Volume_Slider", volume_row, sized({560, 150}), 0, 1, 1);
  volume->on_value_changed.add(level, "Sound_Volume");
  level->Volume_Slider = volume;

  auto* vibration_row =
      kit.setting_row(column.body, "Vibration_TXT", texts::kVibration, Icon::None);
  // Two faces in the one place: the level shows the one that is true.
  auto face = [&](const char* name, bool on) {
    // Both faces run the same operation, so a tap on whichever is showing flips the setting. Both
    // are built active; the level has to hide one.
    auto* b = kit.button(name, vibration_row, sized({380, 150}), on ? texts::kOn : texts::kOff,
                         Style::Secondary, Icon::None);
    auto* look = b->game_object()->get_component<engine::Look>();
    look->toggle = true;
    look->on = on;
    b->on_click.add(level, "Vibration_On_OFF");
    return b->game_object();
  };
  level->Vibrate_ON = face("Vibrate_ON", true);
  level->Vibrate_Off = face("Vibrate_Off", false);

  column.choice("BT_Restart", level, texts::kRestart, Style::Secondary, Icon::Restart);
  column.choice("BT_HOME", level, texts::kHome, Style::Secondary, Icon::Home);
}

// The sequences' number labels, kept for them to write and read out in words instead.
engine::Text* number_label(Kit& kit, const char* name, engine::GameObject* panel) {
  // A child of the panel and not of its column, so it takes no place among the stacked lines.
  auto* label = kit.label({.name = name,
                           .parent = panel,
                           .layout = at({kCentre, {0, 0}, {220, 100}}),
                           .style = Style::Number,
                           .size = 56});
  label->game_object()->set_active(false);
  return label;
}

// The level writes its numbers into hidden labels; ResultsWords holds the same labels, the
// sentence formats and the visible lines that show the result. Each number label must therefore be
// made before its reference is copied to `words`.
void build_results(Kit& kit, engine::GameObject* canvas, Scene& s) {
  auto* level = s.level;
  auto* words = canvas->add_component<fight::ResultsWords>();
  words->won_stars_format = texts::kStarsWon;
  words->won_coins_format = texts::kCoinsWon;
  words->lost_stars_format = texts::kStarsLost;
  words->kept_stars_format = texts::kStarsKept;

  auto* lost = kit.dialog(
      {.name = "GameOver_Can", .parent = canvas, .card = kPanel, .title = texts::kKiteCut});
  level->GameOver_Can = lost;
  words->GameOver_Can = lost;
  // Needed for the level's own field; `words` takes only the result label below it.
  level->F_Cur_Star_TXT = number_label(kit, "F_Cur_Star_TXT", lost);
  level->F_Result_S_TXT = number_label(kit, "F_Result_S_TXT", lost);
  words->F_Result_S_TXT = level->F_Result_S_TXT;
  PanelColumn lost_column(kit, lost);
  // Why, in one line under the title.
  auto* reason = lost->add_component<fight::LossReasonView>();
  reason->patch = s.patch;
  reason->label = kit.label({.name = "Loss_Reason_TXT",
                             .parent = lost_column.body,
                             .layout = sized({1100, 110}),
                             .style = Style::Body,
                             .size = 44});
  reason->out_tapped_format = texts::kLossOutTapped;
  reason->restarted_text = texts::kLossRestarted;
  words->lost_stars = kit.label({.name = "Result_Stars_TXT",
                                 .parent = lost_column.body,
                                 .layout = sized({1100, 120}),
                                 .style = Style::Body,
                                 .size = 48,
                                 .icon = Icon::Star});
  auto* videos = kit.row("GameOver_Videos", lost_column.body);
  // Wired by hand because the operation has another name than the button, and because the level
  // keeps a reference to this one.
  level->FreeStar_BT = kit.button("FreeStar_BT", videos, kWideChoice, texts::kFreeStar,
                                  Style::Secondary, Icon::Video);
  level->FreeStar_BT->on_click.add(level, "WatchVideo_TO_STAR_Inc");
  op_button(kit, "BT_WatchVideo_TO_SKIP_LVL", level, videos, kWideChoice, texts::kSkipLevel,
            Style::Secondary, Icon::Video);
  lost_column.choice("BT_Restart", level, texts::kRestart, Style::Primary, Icon::Restart);
  lost_column.choice("BT_HOME", level, texts::kHome, Style::Secondary, Icon::Home);

  auto* won = kit.dialog(
      {.name = "LevelUP_Can", .parent = canvas, .card = kPanel, .title = texts::kLevelComplete});
  level->LevelUP_Can = won;
  words->LevelUP_Can = won;
  level->LVL_EarnCoin_TXT = number_label(kit, "LVL_EarnCoin_TXT", won);
  level->C_Cur_Star_TXT = number_label(kit, "C_Cur_Star_TXT", won);
  level->C_Result_S_TXT = number_label(kit, "C_Result_S_TXT", won);
  words->LVL_EarnCoin_TXT = level->LVL_EarnCoin_TXT;
  words->C_Result_S_TXT = level->C_Result_S_TXT;
  PanelColumn won_column(kit, won, 20);
  words->won_coins = kit.label({.name = "Result_Coins_TXT",
                                .parent = won_column.body,
                                .layout = sized({1120, 130}),
                                .style = Style::Body,
                                .size = 48,
                                .icon = Icon::Coin});
  // Shares its name with the line on the loss panel, so a search by name has to start from the
  // right panel.
  words->won_stars = kit.label({.name = "Result_Stars_TXT",
                                .parent = won_column.body,
                                .layout = sized({1100, 130}),
                                .style = Style::Body,
                                .size = 50,
                                .icon = Icon::Star});
  // In the column itself and not among the choices, which gives it a row of its own above them. It
  // has to come before the first choice.
  op_button(kit, "BT_Next", level, won_column.body, sized({560, 170}), texts::kNext, Style::Primary,
            Icon::Next);
  won_column.choice("BT_Restart", level, texts::kRestart, Style::Secondary, Icon::Restart);
  won_column.choice("BT_HOME", level, texts::kHome, Style::Secondary, Icon::Home);

  auto* store =
      kit.world().create("ShareApp_Rate_MoreGame")->add_component<home::ShareApp_Rate_MoreGame>();
  // Made after the loss and win panels, so that it draws over them when it holds up a restart or
  // next.
  auto rate = kit.rate_prompt(canvas, "Rate_Text", store);
  level->Rate_Dialog = rate.dialog;
  // "Later" goes where the player was going: the restart or next the prompt held up.
  rate.no->on_click.add(level, "Rate_Later_Go_On");
}

}  // namespace

// Expects the level, kite and patch in `scene`, so the world and the player's set are built first.
// Later children of the canvas draw over earlier ones, hence controls before panels. The canvas is
// stored in `scene` for build_cues, which adds its edge markers to it.
void build_interface(engine::World& world, Scene& scene) {
  Kit kit(world);
  auto* canvas = kit.canvas();
  scene.canvas = canvas;
  build_top_bar(kit, canvas, scene);
  build_controls(kit, canvas, scene);
  build_hints(kit, canvas, scene);
  build_pause(kit, canvas, scene);
  build_results(kit, canvas, scene);
  // From level 3 on the notice follows the connection here too.
  add_no_internet_notice(kit, canvas);
}

}  // namespace manja::scenes::kite_fly
