// The quit, info, rate and tutorial dialogs and the shop's confirmation and watch-video
// dialogs.
#include <string>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "scenes/player_texts.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

using namespace ui;
using engine::Icon;
using engine::Style;
using engine::TextAlignment;

namespace {

// A question whose answer that backs out also sounds the home screen's click.
Question question(Home& home, const std::string& name, const char* title, const char* message,
                  const std::string& no_name, const char* no) {
  // The message label is named after the dialog plus "_TXT", and message_of() later finds it by
  // that name: "Buy_Conf_Dialog" gives "Buy_Conf_Dialog_TXT". Change the suffix here and the
  // lookups in build_dialogs() stop finding their labels.
  Question q = home.kit.question(name, home.canvas, title, name + "_TXT", message, no_name, no);
  q.no->on_click.add(home.screen, "BT_PlaySound");
  return q;
}

// Gives null when nothing under the dialog has that name. The callers store the result unchecked
// in home.words, so a misspelt name shows up only there, as a null label.
engine::Text* message_of(engine::GameObject* dialog, const char* name) {
  auto* t = dialog->transform()->find(name);
  return t ? t->game_object()->get_component<engine::Text>() : nullptr;
}

// Needs home.openers, which build_main() creates. No screen field is set for this dialog: the
// opener and the OK button made here hold the only links to it that this builder sets up.
void build_tutorial(Home& home) {
  auto& kit = home.kit;
  auto* tutorial =
      kit.dialog({.name = "Tutorial_Dialog",
                  .parent = home.canvas,
                  .card = at({kCentre, {0, 0}, {1500, 900}}, {kCentre, {0, 0}, {1000, 1640}}),
                  .title = texts::kTutorial});
  auto* column = kit.body(tutorial, 60, 20, 160);
  // Four steps in a row, each its picture over its words; held upright, one under another,
  // each its picture beside its words.
  auto* steps = kit.row("Tutorial_Steps", column, 30);
  // Read with the same index as texts::kTutorialSteps, so pictures, words and the loop's bound of
  // four must change together. For i = 2 the step is "Tutorial_Step_3", with the CutKite picture
  // and words that start with "3. ".
  static constexpr Icon kPictures[] = {Icon::Kite, Icon::Pull, Icon::CutKite, Icon::Tap};
  for (int i = 0; i < 4; ++i) {
    auto* step = kit.stack(
        "Tutorial_Step_" + std::to_string(i + 1), steps, sized({320, 0}),
        {engine::StackAxis::Column, 10, 0, engine::StackAlign::Centre, engine::StackAlign::Start},
        engine::StackAxis::Row);
    // The step is created with a height of 0, so its height has to come from the picture and words
    // inside it.
    step->get_component<engine::Stack>()->fit_height = true;
    kit.icon("Tutorial_Picture", step, sized({200, 200}), kPictures[i]);
    grows(kit.label({.name = "Tutorial_Step_TXT",
                     .parent = step,
                     .layout = sized({320, 280}),
                     .text = std::to_string(i + 1) + ". " + texts::kTutorialSteps[i],
                     .style = Style::Body,
                     .size = 44})
              ->game_object());
  }
  kit.spacer("Tutorial_Room", column);
  auto* ok = kit.button("Tutorial_OK", column, sized({460, 160}), texts::kGotIt, Style::Primary,
                        Icon::Tick);
  // The handler is named in a string, so a renamed screen method is not caught by the compiler
  // here. It only runs the screen's part; hiding the dialog is wired separately on the next line.
  ok->on_click.add(home.screen, "Tutorial_OK");
  closes(ok, tutorial);
  shows_on_click(kit.icon_button("Tutorial_Open", home.openers, sized({150, 150}), Icon::Help),
                 tutorial);
}

void build_info(Home& home) {
  auto& kit = home.kit;
  // Filled in by kit.dialog() through the .close pointer, so it can be used only after that call.
  engine::Button* close = nullptr;
  auto* info =
      kit.dialog({.name = "Info_Dialog",
                  .parent = home.canvas,
                  .card = at({kCentre, {0, 0}, {1500, 860}}, {kCentre, {0, 0}, {1000, 1500}}),
                  .title = texts::kHowToPlay,
                  .close_name = "Info_Close",
                  .close = &close});
  home.screen->Info_Dialog = info;
  close->on_click.add(home.screen, "BT_PlaySound");
  grows(kit.label({.name = "Info_TXT",
                   .parent = kit.body(info, 80),
                   .layout = sized({1340, 660}),
                   .text = texts::kHowToPlayText,
                   .style = Style::Body,
                   .size = 46,
                   .icon = Icon::None,
                   .align = TextAlignment::MiddleLeft})
            ->game_object());
  shows_on_click(kit.icon_button("Info_Open", home.openers, sized({150, 150}), Icon::Info), info);
}

}  // namespace

// Runs after build_main(), since the info and tutorial builders add their buttons to home.openers.
// home.screen and home.words must be set as well: both are written through without a check.
void build_dialogs(Home& home) {
  auto& kit = home.kit;
  auto* s = home.screen;

  // No opener is made for this dialog; the screen gets it through its Quit_Dialog field. Staying
  // plays the click sound that question() adds, while quitting runs only BT_Quit.
  const Question quit =
      question(home, "Quit_Dialog", texts::kQuitTitle, texts::kQuitText, "Quit_No", texts::kStay);
  s->Quit_Dialog = quit.dialog;
  kit.button("BT_Quit", quit.answers, kAnswer, texts::kQuit, Style::Danger)
      ->on_click.add(s, "BT_Quit");

  // Info comes before the tutorial because openers stack in the order they are added: the info
  // button stands above the help button.
  build_info(home);

  build_tutorial(home);

  // Their lines name the item, its price and the wallet: the shop's words write them.
  const Question confirm =
      question(home, "Buy_Conf_Dialog", texts::kBuyTitle, "", "Buy_Conf_No", texts::kCancel);
  s->Buy_Conf_Dialog = confirm.dialog;
  // The message was built as an empty string, so this pointer is how the shop's words reach the
  // label. It must be taken after the dialog exists.
  home.words->confirm_text = message_of(confirm.dialog, "Buy_Conf_Dialog_TXT");
  auto* yes =
      kit.button("Kite_Buy_YES", confirm.answers, kAnswer, texts::kBuy, Style::Primary, Icon::Coin);
  // Yes has two separate listeners, one that buys and one that hides the dialog. Cancel gets
  // neither purchase nor price logic here, only what the kit gives it and the click sound.
  yes->on_click.add(s, "Kite_Buy_YES");
  hides_on_click(yes, confirm.dialog);

  engine::Button* close = nullptr;
  // A plain dialog and not a question(), as it has a corner close button in place of a "no"
  // answer. The click sound that question() would add is therefore added by hand below.
  auto* short_wallet = kit.dialog({.name = "WatchVideo_Dialog",
                                   .parent = home.canvas,
                                   .card = kQuestionCard,
                                   .title = texts::kShortTitle,
                                   .close_name = "WatchVideo_Close",
                                   .close = &close});
  s->WatchVideo_Dialog = short_wallet;
  close->on_click.add(s, "BT_PlaySound");
  auto* column = kit.body(short_wallet, 100, 20);
  // A second wallet label, apart from the one on the main panel, so the player sees the balance
  // beside the message. It starts without text.
  s->TotalCoin_TXT3 = kit.label({.name = "TotalCoin_TXT3",
                                 .parent = column,
                                 .layout = sized({600, 100}),
                                 .style = Style::Number,
                                 .size = 56,
                                 .icon = Icon::Coin});
  home.words->short_text = kit.label({.name = "WatchVideo_TXT",
                                      .parent = column,
                                      .layout = sized({1040, 170}),
                                      .style = Style::Body,
                                      .size = 44});
  grows(home.words->short_text->game_object());
  auto* watch = kit.button("ADS_Admob_Reward_Show", column, sized({560, 160}), texts::kWatchVideo,
                           Style::Primary, Icon::Video);
  // The ad button script binds the money video (scene_wiring).
  hides_on_click(watch, short_wallet);
  // Passed on through Home because wire_home() takes this button as an argument of its own. Until
  // that wiring is done, a press does no more than hide the dialog.
  home.money_video = watch;

  // A video kite's video is the player's time: asked before it starts.
  const Question video =
      question(home, "Video_Conf_Dialog", texts::kVideoTitle, "", "Video_Conf_No", texts::kCancel);
  s->Video_Conf_Dialog = video.dialog;
  home.words->video_text = message_of(video.dialog, "Video_Conf_Dialog_TXT");
  auto* go = kit.button("Kite_Video_YES", video.answers, kAnswer, texts::kWatchVideo,
                        Style::Primary, Icon::Video);
  // The screen's handler gets no kite number from the button, so which kite the video is for must
  // already be known to the screen when this dialog opens.
  go->on_click.add(s, "Kite_Video_YES");
  hides_on_click(go, video.dialog);
}

// The kit builds this prompt itself, without going through question(), so the click sound on the
// "no" answer has to be added here again.
void build_rate_prompt(Home& home) {
  Question q = home.kit.rate_prompt(home.canvas, "Rate_Dialog_TXT", home.store);
  q.no->on_click.add(home.screen, "BT_PlaySound");
  home.screen->Rate_Dialog = q.dialog;
}

}  // namespace manja::scenes::home_scene
