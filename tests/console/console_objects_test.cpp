/*
 * Checks how console lines find objects by path, read and move them, work their controls and
 * report where they are drawn. Each fixture builds a small world first, then the tests send lines
 * and compare answers; the control tests also check counters or events filled by the widgets'
 * callbacks. The order of creation matters, because an index such as Dialog[0] counts same-named
 * objects in that order.
 */
#include <gtest/gtest.h>

#include "console_fixture.h"
#include "engine/audio_source.h"
#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace manja::app::console::testing {
namespace {

// Two Opponents each hold an AI_Kite, the second one level deeper under Flyer. The x positions 1,
// 2, 4 and 5 serve as labels: reading pos tells which of the same-named objects a path chose.
class Objects : public ConsoleTest {
 protected:
  Objects() {
    auto* a = add("Opponent");
    add("AI_Kite", {1, 0, 0}, a);
    auto* b = add("Opponent");
    auto* flyer = add("Flyer", {}, b);
    add("AI_Kite", {2, 0, 0}, flyer);
    // The hidden Dialog must come before the shown one, otherwise Dialog and Dialog[0] would pick
    // the same object and the test could not tell them apart.
    add("Dialog", {4, 0, 0})->set_active(false);
    add("Dialog", {5, 0, 0});
  }
};

// A segment matches at any depth below the one before it, so Opponent[1]/AI_Kite may leave out
// Flyer. Without an index, Opponent stands for both objects, and AI_Kite[1] then counts the kites
// under either of them. An explicit index also counts hidden objects.
TEST_F(Objects, PathsPickByNameIndexAndAncestor) {
  const std::pair<const char*, const char*> cases[] = {
      {"AI_Kite", "1,0,0"},
      {"AI_Kite[1]", "2,0,0"},
      {"Opponent[0]/AI_Kite", "1,0,0"},
      {"Opponent[1]/AI_Kite", "2,0,0"},
      {"Opponent/AI_Kite[1]", "2,0,0"},
      {"Opponent[1]/Flyer/AI_Kite", "2,0,0"},
      {"Dialog", "5,0,0"},  // the shown one before a hidden one
      {"Dialog[0]", "4,0,0"},
  };
  for (const auto& [path, pos] : cases)
    EXPECT_EQ(run(std::string("prop ") + path + " pos"), std::string("= ") + pos + "\nok\n")
        << path;
}

// Each error names the segment that failed, not just the whole path. Flyer exists, but under the
// other Opponent, so Opponent[0]/Flyer must still fail.
TEST_F(Objects, APathThatMatchesNothingIsNamedInTheError) {
  expect_answers({
      {"obj Opponent[2]/AI_Kite",
       "error: obj: no object 'Opponent[2]/AI_Kite': Opponent[2] asks for index 2 but 2 live "
       "objects are named Opponent\n"},
      {"obj Opponent[0]/Flyer",
       "error: obj: no object 'Opponent[0]/Flyer': nothing named Flyer below Opponent\n"},
      {"obj Dialog/AI_Kite",
       "error: obj: no object 'Dialog/AI_Kite': nothing named AI_Kite below Dialog\n"},
  });
}

TEST_F(Objects, DestroyedObjectsAreGoneAfterTheFrame) {
  world().destroy(world().find_all("Opponent")[0]);
  // The destruction has to run through a frame before the counts are read. The first Opponent
  // takes its kite with it, and the remaining one moves up to index 0, so Opponent[0]/AI_Kite now
  // answers 2,0,0.
  run("frames 1");
  expect_answers({
      {"count Opponent", "= 1\nok\n"},
      {"count AI_Kite", "= 1\nok\n"},
      {"prop Opponent[0]/AI_Kite pos", "= 2,0,0\nok\n"},
  });
}

// Every object lists the same first keys, and its components add their own after them. obj quotes
// the text and escapes its quotes, since other keys share the line; prop prints the quotes bare
// but still escapes the newline. Floats print in short form, 0.7 for 0.7f.
TEST_F(Objects, ObjListsTransformAndWidgetKeys) {
  auto* label = add("Label", {1, 2.5f, -3});
  label->transform()->set_local_scale({2, 2, 2});
  label->add_component<engine::Text>()->set_text("Level \"5\"\n<size=20>mtr</size>");
  auto* bar = add("Target_FillBar");
  auto* image = bar->add_component<engine::Image>();
  image->type = engine::ImageType::Filled;
  image->set_fill_amount(0.25f);
  auto* slider = add("KiteFly_Slider")->add_component<engine::Slider>();
  slider->set_value(0.7f);
  slider->set_interactable(false);
  auto* sound = add("Music")->add_component<engine::AudioSource>();
  sound->set_volume(0.35f);
  add("Test_Hidden")->set_active(false);

  expect_answers({
      {"obj Label",
       "= name=Label active=1 shown=1 pos=1,2.5,-3 rot=0,0,0 scale=2,2,2 "
       "text=\"Level \\\"5\\\"\\n<size=20>mtr</size>\"\nok\n"},
      {"obj Target_FillBar",
       "= name=Target_FillBar active=1 shown=1 pos=0,0,0 rot=0,0,0 scale=1,1,1 fill=0.25 "
       "image=none\nok\n"},
      {"obj KiteFly_Slider",
       "= name=KiteFly_Slider active=1 shown=1 pos=0,0,0 rot=0,0,0 scale=1,1,1 value=0.7 "
       "interactable=0\nok\n"},
      {"obj Music",
       "= name=Music active=1 shown=1 pos=0,0,0 rot=0,0,0 scale=1,1,1 playing=0 "
       "volume=0.35\nok\n"},
      {"obj Test_Hidden",
       "= name=Test_Hidden active=0 shown=0 pos=0,0,0 rot=0,0,0 scale=1,1,1\nok\n"},
      {"prop Label text", "= Level \"5\"\\n<size=20>mtr</size>\nok\n"},
      {"prop KiteFly_Slider value", "= 0.7\nok\n"},
      {"prop Label fill",
       "error: prop: Label has no fill (it has name, active, shown, pos, rot, "
       "scale, text)\n"},
      {"expect prop Label text ~ \"Level \\\"5\\\"\"", "ok\n"},
  });
}

TEST_F(Objects, ShownOnlyFollowsTheHierarchy) {
  auto* panel = add("Panel");
  add("Child", {}, panel);
  // Only the parent is switched off. The child's own flag stays 1, while shown takes its ancestors
  // into account.
  panel->set_active(false);
  EXPECT_EQ(run("prop Child active"), "= 1\nok\n");
  EXPECT_EQ(run("prop Child shown"), "= 0\nok\n");
}

TEST_F(Objects, MoveSetsTheWorldPosition) {
  auto* parent = add("Player", {10, 0, 0});
  // The parent stands at x 10, so coordinates taken as local would put the kite at 10,5,-2.5
  // instead of 0,5,-2.5.
  add("Player_Kite", {11, 0, 0}, parent);
  EXPECT_EQ(run("move Player/Player_Kite 0 5 -2.5"), "ok\n");
  EXPECT_EQ(run("prop Player_Kite pos"), "= 0,5,-2.5\nok\n");
  EXPECT_EQ(run("move Player 1 x 3"), "error: move: bad Y 'x': expected a finite number\n");
}

class Controls : public ConsoleTest {
 protected:
  // The callback keeps the pointer, so the counter must outlive any click on the button.
  engine::Button* button(const char* name, int* clicks) {
    auto* b = add(name)->add_component<engine::Button>();
    b->on_click.add([clicks] { ++*clicks; });
    return b;
  }
};

// Each refused button is blocked in one way only, so each error can be traced to its own cause: a
// hidden parent, the interactable flag, a disabled component or its own inactive object.
TEST_F(Controls, ClickReachesOnlyAShownInteractableButton) {
  int go = 0, hidden = 0, off = 0, first = 0, second = 0, disabled = 0;
  button("BT_Go", &go);
  auto* panel = add("Panel");
  auto* h = button("BT_Hidden", &hidden);
  h->transform()->set_parent(panel->transform());
  panel->set_active(false);
  button("BT_Off", &off)->set_interactable(false);
  button("BT_Disabled", &disabled)->set_enabled(false);
  // The inactive twin is created first, so plain BT_Restart has to pass over it to reach the shown
  // one, while BT_Restart[0] asks for it by index and is refused.
  button("BT_Restart", &first)->game_object()->set_active(false);
  button("BT_Restart", &second);
  add("Test_Plain");

  expect_answers({
      {"click BT_Go", "ok\n"},
      {"click BT_Hidden", "error: click: BT_Hidden is hidden\n"},
      {"click BT_Off", "error: click: BT_Off is not interactable\n"},
      {"click BT_Disabled", "error: click: BT_Disabled's button is disabled\n"},
      {"click Test_Plain", "error: click: Test_Plain has no button\n"},
      {"click BT_Restart", "ok\n"},
      {"click BT_Restart[0]", "error: click: BT_Restart[0] is hidden\n"},
      {"click Nobody", "error: click: no object 'Nobody': nothing named Nobody\n"},
  });
  EXPECT_EQ(go, 1);
  EXPECT_EQ(second, 1);
  // The counters only go up, so a sum of zero means that none of these buttons was clicked.
  EXPECT_EQ(hidden + off + disabled + first, 0);
}

TEST_F(Controls, PressAndReleaseDriveHoldButtons) {
  std::vector<std::string> events;
  auto* hold = add("BT_Khech")->add_component<engine::Button>();
  hold->on_press.add([&] { events.push_back("down"); });
  hold->on_release.add([&] { events.push_back("up"); });
  // No frames line stands between or after the two commands, so both callbacks must run while the
  // commands are carried out.
  expect_answers({{"press BT_Khech", "ok\n"}, {"release BT_Khech", "ok\n"}});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(Controls, SlideSetsTheValueAsAPlayerWould) {
  int changes = 0;
  auto* slider = add("Test_Slider")->add_component<engine::Slider>();
  slider->on_value_changed.add([&] { ++changes; });
  expect_answers({
      {"slide Test_Slider 0.25", "ok\n"},
      {"prop Test_Slider value", "= 0.25\nok\n"},
      {"slide Test_Slider 0.25", "ok\n"},
      {"slide Test_Slider 3", "ok\n"},
      {"prop Test_Slider value", "= 1\nok\n"},
      {"slide Test_Slider loud",
       "error: slide: bad slider value 'loud': expected a finite "
       "number\n"},
  });
  // The two changes are 0 to 0.25 and 0.25 to 1, the 3 having been cut to the slider's upper end.
  EXPECT_EQ(changes, 2);  // the repeated value changed nothing
  slider->set_interactable(false);
  EXPECT_EQ(run("slide Test_Slider 0"), "error: slide: Test_Slider is not interactable\n");
}

}  // namespace
}  // namespace manja::app::console::testing

namespace manja::app::console::testing {
namespace {

// A camera at the origin looking along +z (60 degrees high), a kite 10 units ahead and one
// behind, and a picture on a canvas.
class ScreenRects : public ConsoleTest {
 protected:
  ScreenRects() {
    auto* cam = add("Cam")->add_component<engine::Camera>();
    cam->field_of_view = 60;
    add("Ahead", {0, 0, 10})->add_component<engine::MeshRenderer>()->shape = engine::Shape::Kite;
    // A projection that ignored the sign of the depth would draw this kite over the window's
    // centre; it must answer an empty rectangle.
    add("Behind", {0, 0, -10})->add_component<engine::MeshRenderer>()->shape = engine::Shape::Kite;
    // At 10 units the view reaches 10 tan 30 x 16/9, about 10.26, to the right. The kite's centre
    // at 10.5 is outside, but its left corner at 9.5 falls at pixel 640 + 640 x 9.5/10.26, about
    // 1232, which leaves 48 pixels visible.
    add("Edge", {10.5f, 0, 10})->add_component<engine::MeshRenderer>()->shape = engine::Shape::Kite;
    add("Nothing_Drawn", {0, 0, 10});
    auto* canvas = add("Canvas");
    canvas->add_component<engine::Canvas>();
    auto* pic = world().create("Picture", canvas->transform());
    auto* rect = pic->add_component<engine::RectTransform>();
    // Anchor and pivot are both the top left corner with y pointing up, so -60 means 60 units
    // below the top. Scaled by two thirds, 30 and 60 become 20 and 40, and 300 x 150 becomes 200 x
    // 100.
    rect->anchor_min = rect->anchor_max = {0, 1};
    rect->pivot = {0, 1};
    rect->anchored_position = {30, -60};
    rect->size_delta = {300, 150};
    pic->add_component<engine::Image>();
  }
};

// The field of view is vertical, so a kite's size in pixels follows the window's height: 162 at
// height 720 becomes 162 x 1280/720 = 288 after the resize. A frame is run before the first
// reading and again after the size change.
TEST_F(ScreenRects, AnswerWindowPixelsFromTheTopLeftFor3DAndInterfaceObjects) {
  // The kite's diamond, 2 x 2.6 units at 10 units: 1.3 / (10 tan 30) of the half-height.
  expect_answers({
      {"frames 1", "ok\n"},
      {"prop Ahead screenrect", "= 578,279,125,162\nok\n"},
      {"prop Behind screenrect", "= 0,0,0,0\nok\n"},
      {"prop Nothing_Drawn screenrect", "= 0,0,0,0\nok\n"},
      // Cut at the window's right edge.
      {"prop Edge screenrect", "= 1232,279,48,162\nok\n"},
      // The canvas fits 1920x1080 into 1280x720: two thirds.
      {"prop Picture screenrect", "= 20,40,200,100\nok\n"},
      {"size 720x1280", "= 720x1280\nok\n"},
      {"frames 1", "ok\n"},
      {"prop Ahead screenrect", "= 249,496,222,288\nok\n"},
      {"prop Missing screenrect", "error: prop: no object 'Missing': nothing named Missing\n"},
  });
}

}  // namespace
}  // namespace manja::app::console::testing
