// The home screen as the player meets it: settings reaching the engine and the device,
// store buttons, click sounds, the notice, the loading bar and the sound manager.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "home/fortune_wheel_manager.h"
#include "home/loading_script.h"
#include "home/sound_manager.h"
#include "home_game.h"
#include "scenes/scene_registry.h"

namespace manja::home {
namespace {

using ::testing::ElementsAre;
using testing::HomeGame;
using ::testing::IsEmpty;

// gtest builds a new fixture for each test, so every one starts from a new game with the clock and
// ACCEPT_DAY that HomeGame's constructor sets. Tests that need an unclaimed day change the pref
// and load ZP_Home again.
class HomeScreenTest : public HomeGame {};

TEST_F(HomeScreenTest, StartUpSetsTheEngineAndDeviceUp) {
  // Zero is a wrong value on purpose: finding 1 after a single frame shows that start-up wrote the
  // scale and did not merely leave a default alone.
  engine::time().time_scale = 0;
  ok("frames 1");
  EXPECT_FLOAT_EQ(engine::audio::master_volume(), 0.35f);
  EXPECT_EQ(engine::time().time_scale, 1);
  EXPECT_EQ(engine::time().target_frame_rate, 60);
  // The cast to a reference throws if the platform's device is not the headless one, so a changed
  // backend fails here instead of reading a wrong object.
  EXPECT_EQ(dynamic_cast<headless::HeadlessDevice&>(host_.platform().device()).sleep_timeout(), -1);
}

TEST_F(HomeScreenTest, TheVolumeSliderDrivesHalfTheMasterVolume) {
  ok("frames 1");
  ok("click Setting_Open");
  // The pref keeps the slider's own value while the engine gets half of it: 0.4 is stored as
  // "float 0.4" and heard as 0.2. The same text is typed and expected back, so a new case must be
  // written the way the console prints floats.
  const std::pair<const char*, float> cases[] = {{"1", 0.5f}, {"0", 0}, {"0.4", 0.2f}};
  for (auto [value, master] : cases) {
    ok(std::string("slide Volume_Slider ") + value);
    EXPECT_FLOAT_EQ(engine::audio::master_volume(), master) << value;
    EXPECT_EQ(ok("pref Set_Volume_Value").front(), std::string("float ") + value);
  }
}

// A device that may be offered as an installable app (a browser's), in front of the
// recording one.
class InstallableDevice final : public platform::DeviceInFront {
 public:
  using DeviceInFront::DeviceInFront;
  // The screen asks again as it runs: flipping offered shows or hides BT_Install one frame later,
  // with no event sent.
  bool can_install() override { return offered; }
  bool offered = false;
  int prompts = 0;

 private:
  // Runs for the install request before or besides the recording device behind it, which still
  // notes its own "install" line. Clearing offered is what takes the button away on the next
  // frame.
  void on_install() override {
    ++prompts;
    offered = false;  // one answer per offer
  }
};

TEST_F(HomeScreenTest, SettingsOfferInstallOnlyWhileTheDeviceCan) {
  InstallableDevice device(host_.platform().recording_device());
  host_.services().use_device(&device);
  ok("frames 2");
  ok("click Setting_Open");
  ok("frames 1");
  EXPECT_EQ(prop("BT_Install", "shown"), "0");
  device.offered = true;
  ok("frames 1");
  EXPECT_EQ(prop("BT_Install", "shown"), "1");
  // Empties what has been recorded so far, so that the list checked below holds the click's
  // request alone.
  requests();
  ok("click BT_Install");
  EXPECT_EQ(device.prompts, 1);
  EXPECT_THAT(requests(), ElementsAre("install"));
  ok("frames 1");
  EXPECT_EQ(prop("BT_Install", "shown"), "0");
  // The device is a local of this test while the host belongs to the fixture and outlives it, so
  // the services must let go of it before the test returns.
  host_.services().use_device(nullptr);
}

TEST_F(HomeScreenTest, VibrationSamplesOnlyWhenSwitchedOnAndOnlyPlayVibrates) {
  ok("frames 1");
  requests();
  // The first call switches vibration off and must stay silent; the second switches it on and
  // gives one sample buzz. Reading requests also empties them, so each check covers just the calls
  // since the one before.
  ok("call HomeScreen.Vibration_On_OFF");
  EXPECT_THAT(requests(), IsEmpty());
  EXPECT_EQ(prop("Vibrate_Off", "active"), "1");
  ok("call HomeScreen.Vibration_On_OFF");
  EXPECT_THAT(requests(), ElementsAre("haptic success"));
  EXPECT_EQ(prop("Vibrate_ON", "active"), "1");
  ok("call HomeScreen.Mode1");
  ok("frames 1");
  EXPECT_EQ(ok("pref SelectedMode").front(), "int 1");
  EXPECT_THAT(requests(), IsEmpty());
  ok("load ZP_Home");
  ok("frames 1");
  ok("call HomeScreen.BT_PlayClick");
  EXPECT_THAT(requests(), ElementsAre("haptic success"));
  // Written before the load, so the home screen built next starts with vibration at 0 and the same
  // Play call that buzzed above now asks for nothing.
  ok("setpref GAME_VIBRATION int 0");
  ok("load ZP_Home");
  ok("frames 1");
  ok("call HomeScreen.BT_PlayClick");
  EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(HomeScreenTest, ClicksNeverOverlap) {
  ok("frames 1");
  // Three calls in a row from two different buttons leave one Sound object, so a new click
  // replaces or yields to the one still there. It is gone after 0.3 seconds, and the last call
  // shows that a later click can make one again.
  ok("call HomeScreen.BT_PlaySound");
  ok("call HomeScreen.BT_BuySound");
  ok("call HomeScreen.BT_PlaySound");
  EXPECT_EQ(ok("count Sound").front(), "1");
  EXPECT_EQ(prop("Sound", "name"), "Sound");
  ok("wait 0.3");
  EXPECT_EQ(ok("count Sound").front(), "0");
  ok("call HomeScreen.BT_BuySound");
  EXPECT_EQ(ok("count Sound").front(), "1");
}

TEST_F(HomeScreenTest, ShareRateAndMoreGamesReachTheDevice) {
  ok("frames 1");
  requests();
  ok("click Setting_Open");
  ok("click BT_shareText_URL");
  ok("click BT_RateUS");
  ok("click BT_MoreGame");
  // Requests come out in the order of the clicks. The doubled backslash before n is meant: a line
  // break in the shared text is recorded as the two characters \n, which keeps each request on one
  // line.
  EXPECT_THAT(
      requests(),
      ElementsAre("share \"Manja\" \"https://store.example.com/store/apps/details?id="
                  "com.manja.kitefight\\n Free Download Now and Enjoy..\"",
                  "open https://store.example.com/store/apps/details?id=com.manja.kitefight",
                  "open https://store.example.com/store/apps/developer?id=Manja%20Games"));
  EXPECT_EQ(ok("pref RateUS_Click").front(), "int 1");
}

TEST_F(HomeScreenTest, TheBackKeyOpensTheQuitDialogAndItsButtonQuits) {
  ok("frames 1");
  ok("key back");
  ok("frames 1");
  ok("click BT_Quit");
  // Nothing is drained before this, so the lone "quit" also shows that starting up and opening the
  // dialog ask nothing of the device.
  EXPECT_THAT(requests(), ElementsAre("quit"));
}

TEST_F(HomeScreenTest, ANoticeHiddenEarlyGetsItsFullTimeWhenShownAgain) {
  ok("frames 1");
  auto* notice = engine::world().find("Money_GET_Animation_TXT");
  ASSERT_EQ(notice, nullptr);  // hidden until a gain shows it
  ok("call HomeScreen.Give_MONEY_Increase 5");
  // Looked up again because the first search found nothing while the notice was hidden. From here
  // on the pointer is kept, as a search would miss the notice again once it is switched off.
  notice = engine::world().find("Money_GET_Animation_TXT");
  ASSERT_NE(notice, nullptr);
  ok("wait 1");
  notice->set_active(false);
  notice->set_active(true);
  // The notice was up for 1 second before it was hidden, so a timer that ran on would have closed
  // it by now, 2.4 seconds after the first showing. Counted from the second showing, its time must
  // end between 1.4 and 1.55 seconds.
  ok("wait 1.4");
  EXPECT_TRUE(notice->active_self());
  ok("wait 0.15");
  EXPECT_FALSE(notice->active_self());
}

TEST_F(HomeScreenTest, AStoredWeatherOutsideTheScenesChoicesIsRefused) {
  ok("frames 1");
  // One value above the choices and one below: both must leave the pref at 1. The 4 that follows
  // shows that a valid choice is still stored after refusals.
  ok("call HomeScreen.Select_Weather 9");
  ok("call HomeScreen.Select_Weather 0");
  EXPECT_EQ(ok("pref SelectedWeather").front(), "int 1");
  ok("call HomeScreen.Select_Weather 4");
  EXPECT_EQ(ok("pref SelectedWeather").front(), "int 4");
}

TEST_F(HomeScreenTest, TheWheelStopsExactlyOnItsFinalAngle) {
  // The clock says Monday, so a bonus last accepted on Sunday leaves today's unclaimed when the
  // scene is loaded again.
  ok("setpref ACCEPT_DAY string Sunday");
  ok("load ZP_Home");
  ok("frames 1");
  auto* wheel = engine::world().find_object_of_type<FortuneWheelManager>();
  ASSERT_NE(wheel, nullptr);
  for (int spin = 0; spin < 3; ++spin) {
    float rest_before = wheel->start_angle();
    ok("call FortuneWheelManager.TurnWheel");
    float final_angle = wheel->final_angle();
    // A spin ends at minus twenty full turns (7200 degrees) minus the sector. A final angle of
    // -7290 gives sector 90, and the wheel then rests at fmod(-7290, 360) = -90, where the next
    // spin starts. These are small whole numbers, which a float holds exactly, so comparing with
    // == is sound.
    float sector = -final_angle - 7200;
    EXPECT_TRUE(sector == 45 || sector == 90 || sector == 135 || sector == 180 || sector == 225 ||
                sector == 270 || sector == 315 || sector == 360)
        << sector;
    ok("frames 1");
    // Angles fall as the wheel turns: after one frame it may not have passed its resting angle the
    // wrong way, nor have reached the end already.
    EXPECT_GT(wheel->wheel_angle(), final_angle);
    EXPECT_LE(wheel->wheel_angle(), rest_before);
    while (wheel->spinning()) ok("frames 1");
    // Exact equality, not nearness: the last step has to land on the final angle itself, or small
    // errors would carry into the next spin's start.
    EXPECT_EQ(wheel->wheel_angle(), final_angle);
    EXPECT_EQ(wheel->start_angle(), std::fmod(final_angle, 360.0f));
    ok("wait 1.7");
  }
}

// A returning player's fourth day: the claim shows the wheel, which says which day paid.
TEST_F(HomeScreenTest, TheWheelNamesTheDayWhoseBonusPaidForIt) {
  ok("setpref FIRSTTIME_SET int 100");
  // This is the number the caption must name, "Day 4 bonus: a free spin". It has to be stored
  // before the load, as the claim happens while the new scene starts.
  ok("setpref INC_VALUE int 4");
  ok("setpref ACCEPT_DAY string Sunday");
  ok("load ZP_Home");
  ok("until shown Spin_Canvas max 1");
  ok("frames 1");
  EXPECT_EQ(prop("Bonus_Paid_TXT", "text"), "Day 4 bonus: a free spin");
}

TEST_F(HomeScreenTest, TheMenuMusicRunsOnAcrossLoadsFromOneManager) {
  ok("frames 1");
  auto* first = Sound_Manager::instance.get();
  ASSERT_NE(first, nullptr);
  ok("wait 1");
  // One second has been played by now. Music restarted by a load would have only a few frames
  // behind it at the end and fall short of this mark.
  double before = first->BG_Sound->playback_time();
  ok("load ZP_Home");
  ok("frames 2");
  ok("load ZP_Home");
  ok("frames 2");
  EXPECT_EQ(Sound_Manager::instance.get(), first);
  // Home is loaded twice, so a second manager has two chances to stay. The same pointer and a
  // count of one show that the first survives and no other remains beside it.
  EXPECT_EQ(engine::world().find_objects_of_type<Sound_Manager>().size(), 1u);
  EXPECT_TRUE(first->BG_Sound->is_playing());
  EXPECT_GT(first->BG_Sound->playback_time(), before);
}

// Scene controls and events reach whichever manager is live, by operation name.
TEST_F(HomeScreenTest, SceneWiringReachesTheLiveSoundManagerByName) {
  ok("frames 1");
  // Reading the log empties it, so the check after the misspelt name sees that one message and
  // nothing from start-up.
  ok("log");
  EXPECT_TRUE(Sound_Manager::play_on_live("Horn_Sound"));
  EXPECT_EQ(prop("SOUND/Horn_S", "playing"), "1");
  EXPECT_FALSE(Sound_Manager::play_on_live("Horn_Sund"));
  EXPECT_THAT(ok("log"), ElementsAre("SOUND: the sound manager has no operation Horn_Sund"));
  // With no manager live the call returns false but logs nothing, unlike an unknown name on a live
  // one. The frame lets the destruction take effect.
  engine::world().destroy(Sound_Manager::instance->game_object());
  ok("frames 1");
  EXPECT_FALSE(Sound_Manager::play_on_live("Horn_Sound"));
  EXPECT_THAT(ok("log"), IsEmpty());
}

// Without a gameplay scene to switch to, the bar runs its 99 steps and stays short of full.
class LoadingWithoutGameplay : public HomeGame {
 protected:
  LoadingWithoutGameplay()
      : HomeGame([](engine::SceneManager& scenes) {
          // Only these two scenes are registered, so the loading scene finds no gameplay scene to
          // hand over to.
          scenes.register_scene(scenes::kHomeScene, scenes::build_zp_home);
          scenes.register_scene(scenes::kLoadingScene, scenes::build_zp_loading);
        }) {}
};

TEST_F(LoadingWithoutGameplay, TheBarStopsAt099) {
  ok("frames 1");
  ok("load ZP_Loading");
  // Far more frames than the bar has steps: a count still at 99, with a fill of 0.99, shows that
  // it stopped and was not just caught on the way.
  ok("frames 300");
  EXPECT_EQ(ok("scene").front(), "ZP_Loading");
  EXPECT_EQ(prop("Fill_Bar", "fill"), "0.99");
  auto* loading = engine::world().find_object_of_type<Loading_Script>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->steps_taken(), 99);
}

}  // namespace
}  // namespace manja::home
