// Real SDL events through the input mapper into the running game: pointers on the controls
// as they are drawn, keys, the wheel and the gamepad, checked on the scene and the save.
#include "engine/input.h"

#include <SDL2/SDL.h>

#include <functional>

#include "ads/sim/sim_networks.h"
#include "backends/sdl/input_mapper.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "frontend_fixture.h"

namespace manja::frontend_testing {
namespace {

// Each test finds a control's drawn position, builds SDL events for it and passes them to send,
// which takes them through SDL's queue and the mapper and then steps the game once. Results are
// read from the axes, the controls or the save.
class Input : public FrontendTest {
 public:
  void SetUp() override {
    FrontendTest::SetUp();
    // A skip in the base SetUp returns only from that function, and host_ is still null then, so
    // the mapper must not be built.
    if (IsSkipped()) return;
    mapper_ = std::make_unique<sdl::InputMapper>(host_->engine());
    // Window points equal pixels here: 640 x 360.
    mapper_->set_view(640, 360, 640, 360);
    // SDL's queue belongs to the whole process, so events left from start-up or an earlier test
    // would otherwise reach this test's first send.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    // The mapper was built on the host's engine, so it goes before the base class destroys the
    // host.
    mapper_.reset();
    FrontendTest::TearDown();
  }

  // Where an object is on screen in window points (y down), as last drawn.
  SDL_Point centre_of(const std::string& name) {
    // Hit regions come from the latest layout, so a change made just before the call, such as
    // hiding a canvas, counts only after this draw.
    draw();
    auto* o = shown(name);
    EXPECT_NE(o, nullptr) << name;
    if (const auto* h = o ? engine::ui_input().frame()->region_of(o->handle()) : nullptr) {
      const auto c = h->rect.center();
      // The interface measures y upwards and SDL downwards, so y is flipped in the 360-point
      // window: a centre at y 300 becomes 60.
      return {static_cast<int>(c.x), static_cast<int>(360 - c.y)};
    }
    ADD_FAILURE() << name << " is not drawn as a control";
    return {0, 0};
  }

  // Pushes events into SDL's queue and feeds what comes out to the mapper, then a frame.
  void send(std::vector<SDL_Event> events) {
    // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter dropped it
    // and a negative value is an error. The assertion leaves send, not the calling test.
    for (auto& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    SDL_Event e;
    while (SDL_PollEvent(&e)) mapper_->handle(e);
    // Runs once after the whole batch, so a press and its release given to one send both arrive
    // before a single game frame.
    mapper_->update();
    frames(1);
  }

  static SDL_Event mouse(Uint32 type, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = p.x, e.button.y = p.y;
    // SDL_Event is a union, so a motion event's coordinates are written last, through its own
    // member.
    if (type == SDL_MOUSEMOTION) e.motion.x = p.x, e.motion.y = p.y;
    return e;
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives touch positions as fractions of the window, not points: x 320 of 640 is sent as
    // 0.5.
    e.tfinger.x = p.x / 640.0f, e.tfinger.y = p.y / 360.0f;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    // Only the key symbol is filled in; the scancode, modifiers and repeat flag stay zero.
    e.key.keysym.sym = k;
    return e;
  }
  static SDL_Event pad_button(SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
  }
  static SDL_Event pad_axis(SDL_GameControllerAxis a, Sint16 v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    // The controller's instance id stays 0 and no controller is opened, so these events must work
    // without a real device.
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = v;
    return e;
  }

  // Reads the button's own state and not the input event, so it shows whether the press reached
  // the control. The button must be active in the scene, since the lookup is used without a null
  // check.
  bool held(const char* button) {
    return shown(button)->get_component<engine::Button>()->pressed();
  }
  float slider() { return shown("KiteFly_Slider")->get_component<engine::Slider>()->value(); }

  std::unique_ptr<sdl::InputMapper> mapper_;
};

TEST_F(Input, TheBonusWheelOverTheHomeScreenTakesThePointer) {
  // The position is taken while the wheel is open: the weather button is still laid out beneath
  // it, and the click lands exactly there.
  const SDL_Point at = centre_of("Select_Weather_3");
  const int before = host_->prefs().get_int("SelectedWeather");
  ASSERT_NE(shown("Spin_Canvas"), nullptr) << "a fresh save opens the bonus wheel";
  send({mouse(SDL_MOUSEBUTTONDOWN, at), mouse(SDL_MOUSEBUTTONUP, at)});
  EXPECT_EQ(host_->prefs().get_int("SelectedWeather"), before);
}

TEST_F(Input, AMouseClickOnAWeatherButtonChoosesThatWeather) {
  // Hidden before centre_of draws, so the wheel is no longer in the layout that the click is
  // tested against.
  shown("Spin_Canvas")->set_active(false);
  const SDL_Point at = centre_of("Select_Weather_3");
  send({mouse(SDL_MOUSEBUTTONDOWN, at), mouse(SDL_MOUSEBUTTONUP, at)});
  EXPECT_EQ(host_->prefs().get_int("SelectedWeather"), 3);
}

TEST_F(Input, APressThatLeavesTheButtonBeforeReleaseDoesNotClick) {
  shown("Spin_Canvas")->set_active(false);
  const SDL_Point at = centre_of("Select_Weather_3");
  const int before = host_->prefs().get_int("SelectedWeather");
  // The pointer is well away from the button when it comes up, so a click has to depend on the
  // release point as well as the press.
  send({mouse(SDL_MOUSEBUTTONDOWN, at), mouse(SDL_MOUSEMOTION, {5, 5}),
        mouse(SDL_MOUSEBUTTONUP, {5, 5})});
  EXPECT_EQ(host_->prefs().get_int("SelectedWeather"), before);
}

TEST_F(Input, TwoFingersSteerAndHoldPullAtOnce) {
  go_to("ZP_Kite_Fly");
  frames(10);
  const SDL_Point stick = centre_of("Joystick");
  const SDL_Point pull = centre_of("BT_Khech");
  // Finger 1 goes down on the stick and drags 60 points right while finger 2 holds the button, so
  // the mapper must keep the two ids apart within one batch.
  send({finger(SDL_FINGERDOWN, 1, stick), finger(SDL_FINGERMOTION, 1, {stick.x + 60, stick.y}),
        finger(SDL_FINGERDOWN, 2, pull)});
  EXPECT_GT(engine::input().get_axis("Horizontal"), 0.5f);
  EXPECT_TRUE(held("BT_Khech"));
  // Only finger 2 is lifted; the stick's axis must keep its value with no new event from finger 1.
  send({finger(SDL_FINGERUP, 2, pull)});
  EXPECT_FALSE(held("BT_Khech"));
  EXPECT_GT(engine::input().get_axis("Horizontal"), 0.5f) << "the stick is still held";
  send({finger(SDL_FINGERUP, 1, {stick.x + 60, stick.y})});
  EXPECT_EQ(engine::input().get_axis("Horizontal"), 0);
}

// The events are built by a function when the test runs, and check receives the fixture afterwards
// to look at the result.
struct KeyCase {
  const char* name;
  std::function<std::vector<SDL_Event>()> events;
  std::function<void(Input&)> check;
};

// The lambdas of the cases are not members, so they cannot call shown, which is protected in
// FrontendTest; the using declaration makes it public here.
class Keys : public Input, public ::testing::WithParamInterface<KeyCase> {
 public:
  using Input::shown;
  using Input::slider;
  float start_length = 0;
};

TEST_P(Keys, ReachTheGame) {
  go_to("ZP_Kite_Fly");
  frames(10);
  // Must be read before the events go out, since the string cases compare the slider with this
  // value.
  start_length = slider();
  send(GetParam().events());
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Gameplay, Keys,
    ::testing::Values(
        KeyCase{"D_steers_right", [] { return std::vector{Input::key(SDL_KEYDOWN, SDLK_d)}; },
                [](Input&) { EXPECT_EQ(engine::input().get_axis("Horizontal"), 1); }},
        KeyCase{"Up_and_left_steer_diagonally",
                [] {
                  return std::vector{Input::key(SDL_KEYDOWN, SDLK_UP),
                                     Input::key(SDL_KEYDOWN, SDLK_LEFT)};
                },
                [](Input&) {
                  // The 0.6 bound accepts a diagonal scaled to unit length, about 0.71 on each
                  // axis, as well as a full 1 on both.
                  EXPECT_LT(engine::input().get_axis("Horizontal"), -0.6f);
                  EXPECT_GT(engine::input().get_axis("Vertical"), 0.6f);
                }},
        KeyCase{"J_holds_the_pull", [] { return std::vector{Input::key(SDL_KEYDOWN, SDLK_j)}; },
                [](Input& in) { EXPECT_TRUE(in.held("BT_Khech")); }},
        KeyCase{"L_holds_the_let_out", [] { return std::vector{Input::key(SDL_KEYDOWN, SDLK_l)}; },
                [](Input& in) { EXPECT_TRUE(in.held("BT_Dhil")); }},
        KeyCase{"Plus_lengthens_the_string",
                [] { return std::vector{Input::key(SDL_KEYDOWN, SDLK_PLUS)}; },
                [](Input& in) {
                  // The cast holds because ReachTheGame passes itself, and each test of this suite
                  // is a Keys.
                  auto& k = static_cast<Keys&>(in);
                  EXPECT_GT(k.slider(), k.start_length);
                }},
        KeyCase{"Wheel_down_shortens_the_string",
                [] {
                  SDL_Event e{};
                  e.type = SDL_MOUSEWHEEL;
                  // A negative y is SDL's scroll towards the user.
                  e.wheel.y = -2;
                  return std::vector{e};
                },
                [](Input& in) {
                  auto& k = static_cast<Keys&>(in);
                  EXPECT_LT(k.slider(), k.start_length);
                }},
        KeyCase{"P_pauses", [] { return std::vector{Input::key(SDL_KEYDOWN, SDLK_p)}; },
                [](Input& in) { EXPECT_NE(static_cast<Keys&>(in).shown("Pause_Can"), nullptr); }},
        KeyCase{"Start_pauses",
                [] { return std::vector{Input::pad_button(SDL_CONTROLLER_BUTTON_START)}; },
                [](Input& in) { EXPECT_NE(static_cast<Keys&>(in).shown("Pause_Can"), nullptr); }},
        KeyCase{
            "Right_trigger_pulls",
            [] { return std::vector{Input::pad_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)}; },
            [](Input& in) { EXPECT_TRUE(in.held("BT_Khech")); }},
        KeyCase{"Left_stick_steers_with_a_dead_zone",
                [] {
                  // SDL axes run from -32768 to 32767: -30000 is about -0.92 and must pass -0.8,
                  // while 3000 is about 0.09 and must be cut to exactly 0.
                  return std::vector{Input::pad_axis(SDL_CONTROLLER_AXIS_LEFTX, -30000),
                                     Input::pad_axis(SDL_CONTROLLER_AXIS_LEFTY, 3000)};
                },
                [](Input&) {
                  EXPECT_LT(engine::input().get_axis("Horizontal"), -0.8f);
                  EXPECT_EQ(engine::input().get_axis("Vertical"), 0);
                }}),
    [](const ::testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

// A hold begun by a key or the pad and let go while the pause dialog covers its button: the
// button lets go all the same, or the kite keeps pulling after Resume.
struct HoldUnderDialog {
  const char* name;
  // Stored as a ready event, which is possible before SDL starts because the builders only fill in
  // a struct.
  SDL_Event press;
  std::function<void(Input&)> let_go;
  // Without a printer, GoogleTest would describe the parameter by its raw bytes.
  friend void PrintTo(const HoldUnderDialog& c, std::ostream* os) { *os << c.name; }
};

class HoldsUnderDialog : public Input, public ::testing::WithParamInterface<HoldUnderDialog> {};

TEST_P(HoldsUnderDialog, EndWhenLetGo) {
  go_to("ZP_Kite_Fly");
  frames(10);
  draw();
  send({GetParam().press});
  // If the press never took hold, the final check would pass without proving anything.
  ASSERT_TRUE(held("BT_Khech"));
  send({key(SDL_KEYDOWN, SDLK_p)});
  ASSERT_NE(shown("Pause_Can"), nullptr);
  // Lays the screen out again with the dialog on top, so the release is handled while the button
  // is covered.
  draw();
  GetParam().let_go(*this);
  EXPECT_FALSE(held("BT_Khech"));
}

INSTANTIATE_TEST_SUITE_P(
    Pause, HoldsUnderDialog,
    ::testing::Values(HoldUnderDialog{"J_key_up", Input::key(SDL_KEYDOWN, SDLK_j),
                                      [](Input& in) { in.send({Input::key(SDL_KEYUP, SDLK_j)}); }},
                      HoldUnderDialog{"Right_trigger_back",
                                      Input::pad_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000),
                                      [](Input& in) {
                                        // A trigger has no key-up event; its return to 0 is the
                                        // release.
                                        in.send(
                                            {Input::pad_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)});
                                      }},
                      HoldUnderDialog{"J_then_focus_lost", Input::key(SDL_KEYDOWN, SDLK_j),
                                      [](Input&) {
                                        // Losing focus brings no key-up, so this case calls
                                        // release_all directly and sends no event. The engine is
                                        // fetched globally because host_ is protected and out of
                                        // the lambda's reach.
                                        auto& e = *engine::current_engine();
                                        e.ui_input().release_all(e.world());
                                      }},
                      HoldUnderDialog{"Right_trigger_then_focus_lost",
                                      Input::pad_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000),
                                      [](Input&) {
                                        auto& e = *engine::current_engine();
                                        e.ui_input().release_all(e.world());
                                      }}),
    [](const ::testing::TestParamInfo<HoldUnderDialog>& i) { return std::string(i.param.name); });

// A pointer path over a full-screen ad: where it goes down and where it comes up.
struct AdClick {
  const char* name;
  ads::sim::Format format;
  // Whether the press and the release land on the ad's control; the ad may end early only when
  // both are true.
  bool down_on_control, up_on_control;
};

class AdClicks : public Input, public ::testing::WithParamInterface<AdClick> {
 public:
  // The ad's close or skip control in window points, as last drawn.
  SDL_Point control() {
    draw();
    // An ad shows either a close or a skip control, so whichever is active is used.
    return centre_of(shown("Test_Ad_Close") ? "Test_Ad_Close" : "Test_Ad_Skip");
  }
};

TEST_P(AdClicks, OnlyAClickOnTheControlEndsTheAdEarly) {
  const AdClick& c = GetParam();
  // The wheel would otherwise take the pointer itself, and an unchanged weather would say nothing
  // about the ad.
  shown("Spin_Canvas")->set_active(false);
  // A weather button under the ad, which must not see the pointer.
  const SDL_Point off = centre_of("Select_Weather_3");
  const int weather = host_->prefs().get_int("SelectedWeather");
  auto& core = host_->ad_networks().core();
  int ended = 0;
  bool early = false;
  // closed_early is read inside the callback, so early records the state at the moment the ad
  // ends. The count shows a callback that runs twice as well as one that never runs.
  ASSERT_TRUE(core.take_screen(ads::sim::Network::Fourth, c.format, 30, [&] {
    ++ended;
    early = core.closed_early();
  }));
  // The ad's objects need a frame to appear before control() can look for them.
  frames(2);
  const SDL_Point on = control();
  send({mouse(SDL_MOUSEBUTTONDOWN, c.down_on_control ? on : off),
        mouse(SDL_MOUSEBUTTONUP, c.up_on_control ? on : off)});
  frames(2);
  // For a press that slides off, true and false give false: no callback, early stays false and the
  // ad still holds the screen. The weather must stay unchanged in either outcome.
  const bool closes = c.down_on_control && c.up_on_control;
  EXPECT_EQ(ended, closes ? 1 : 0);
  EXPECT_EQ(early, closes);
  EXPECT_EQ(core.full_screen().has_value(), !closes);
  EXPECT_EQ(host_->prefs().get_int("SelectedWeather"), weather);
}

// The cases cover all four pairings of press and release, with the full click tried on both the
// close and the skip control.
INSTANTIATE_TEST_SUITE_P(
    FullScreenAds, AdClicks,
    ::testing::Values(
        AdClick{"Close_on_an_interstitial", ads::sim::Format::Interstitial, true, true},
        AdClick{"Skip_on_a_rewarded_video", ads::sim::Format::Rewarded, true, true},
        AdClick{"Press_that_slides_off_the_control", ads::sim::Format::Interstitial, true, false},
        AdClick{"Release_that_slides_onto_the_control", ads::sim::Format::Rewarded, false, true},
        AdClick{"Click_on_the_game_under_the_ad", ads::sim::Format::AppOpen, false, false}),
    [](const ::testing::TestParamInfo<AdClick>& i) { return std::string(i.param.name); });

TEST_F(Input, EscapeIsTheBackKey) {
  // No key-up follows, and send steps just one frame, so the check falls within the frame in which
  // the key counts as newly pressed.
  send({key(SDL_KEYDOWN, SDLK_ESCAPE)});
  // The back key is down in the frame after it was pressed.
  EXPECT_TRUE(engine::input().back_key_down());
}

}  // namespace
}  // namespace manja::frontend_testing
