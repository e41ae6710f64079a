// String line, kite and flyer material choices, faces, eye timing, pulse and spin.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/game_object.h"
#include "engine/line_renderer.h"
#include "engine/mesh_renderer.h"
#include "engine/transform.h"
#include "engine/ui/raw_image.h"
#include "engine/world.h"
#include "fight/drow_line.h"
#include "fight/gif_animation.h"
#include "fight/material_ai_player.h"
#include "fight/rotate_image.h"
#include "fight/scale_animation.h"
#include "fight/selected_face_apply.h"
#include "fight/texture_change.h"
#include "fight_fixture.h"
#include "state/pref_keys.h"

namespace manja::fight::testing {
namespace {

using engine::Vec3;

// A draw that differs from the player's kite is worn as drawn, like 5 against 3. A clash moves to
// a neighbouring kite, and the side it moves to varies with the draw and the count: 3 becomes 4
// out of 24 but 2 out of 6, and 21 out of 24 becomes 20.
TEST(KiteChoice, OpponentsNeverWearThePlayersKite) {
  struct Case {
    int drawn, selected, count, worn;
  } cases[] = {{5, 3, 24, 5}, {3, 3, 24, 4}, {3, 3, 6, 2}, {21, 21, 24, 20}, {1, 1, 4, 0}};
  for (auto c : cases)
    EXPECT_EQ(opponent_kite_choice(c.drawn, c.selected, c.count), c.worn)
        << "drew " << c.drawn << " with kite " << c.selected << " of " << c.count;
}

TEST(FlyerMaterial, ADrawPicksTheElementBeforeItAndZeroTheFirst) {
  EXPECT_EQ(flyer_material_index(0), 0);
  EXPECT_EQ(flyer_material_index(1), 0);
  EXPECT_EQ(flyer_material_index(4), 3);
}

class AppearanceTest : public FightTest {
 protected:
  // Each element is a texture of its own, so pointers tell them apart, and the name, the base plus
  // an index from 0, tells which set one came from.
  static std::vector<engine::TexturePtr> textures(const std::string& base, int n) {
    std::vector<engine::TexturePtr> out;
    for (int i = 0; i < n; ++i) {
      auto t = std::make_shared<engine::Texture>();
      t->name = base + std::to_string(i);
      out.push_back(t);
    }
    return out;
  }
};

TEST_F(AppearanceTest, PlayerKiteWearsTheSelectedKiteAndAnUnknownOneWearsTheFirst) {
  std::vector<engine::MaterialPtr> mats;
  for (int k = 1; k <= 6; ++k)
    mats.push_back(std::make_shared<engine::Material>("Kite_" + std::to_string(k)));
  // With six kites the valid choices are 1 to 6, so 0 and 40 miss on either side and fall back to
  // the first.
  for (auto [selected, worn] : {std::pair{3, "Kite_3"}, {0, "Kite_1"}, {40, "Kite_1"}}) {
    prefs().set_int(state::kSelectedKite, selected);
    auto* obj = w().create("Player_Kite");
    auto* renderer = obj->add_component<engine::MeshRenderer>();
    auto* looks = obj->add_component<Texture_Change>();
    looks->Kite_Mat = mats;
    looks->PlayerKite = true;
    frames(1);
    EXPECT_EQ(renderer->shared_material()->name(), worn) << "selected " << selected;
  }
}

TEST_F(AppearanceTest, OpponentEyesBelongToTheFaceShownAndReelsPastSevenShowNone) {
  const auto faces = textures("Reel_", 10);
  auto* face = w().create("Face");
  auto* picture = face->add_component<engine::RawImage>();
  auto* eye_obj = w().create("Eyes");
  auto* eye_picture = eye_obj->add_component<engine::RawImage>();
  auto* eyes = eye_obj->add_component<GIF_Animation>();
  eyes->Anim_R_Img = eye_picture;
  eyes->All_GIF_Img = textures("set1_", 4);
  eyes->All_GIF_Img_2 = textures("set2_", 4);
  auto* apply = face->add_component<Selected_Face_Apply>();
  apply->All_Face_Img = faces;
  apply->_IS_AI = true;
  apply->EyeScript = eyes;
  frames(1);
  ASSERT_TRUE(eyes->IS_AI_EYE);
  // Current_Eye counts from 1 and matches the face drawn: 3 would mean faces[2].
  const int reel = eyes->Current_Eye;
  EXPECT_EQ(picture->texture, faces[reel - 1]);

  // Replaces the drawn reel, so the rest does not hang on the draw; eye 2 plays from the second
  // set.
  eyes->Current_Eye = 2;
  wait(0.1);
  ASSERT_NE(eye_picture->texture, nullptr);
  EXPECT_EQ(eye_picture->texture->name.rfind("set2_", 0), 0u);
  // Emptied by hand, because the last set2_ picture would otherwise still be there. The six
  // seconds that follow outlast the longest hold between eye cycles, about four, so an eye that
  // did play would have written a texture.
  eye_picture->texture = nullptr;
  eyes->Current_Eye = 8;
  wait(6);
  EXPECT_EQ(eye_picture->texture, nullptr);
}

TEST_F(AppearanceTest, EyesRunOneCycleThenHoldTheFirstFrameForOneToFourSeconds) {
  prefs().set_int(state::kSelectedReel, 1);
  auto* obj = w().create("Eyes");
  auto* picture = obj->add_component<engine::RawImage>();
  auto* eyes = obj->add_component<GIF_Animation>();
  eyes->Anim_R_Img = picture;
  eyes->All_GIF_Img = textures("f", 4);
  std::vector<std::pair<double, std::string>> shown;
  while (now() < 12) {
    frames(1);
    const std::string name = picture->texture ? picture->texture->name : "";
    // Only a change of picture is recorded, with the time it appeared, so the gap between two
    // entries is how long the earlier one stayed up. The empty name skips frames before the first
    // picture.
    if (!name.empty() && (shown.empty() || shown.back().second != name))
      shown.emplace_back(now(), name);
  }
  // f1 f2 f3 f0, a hold, then the next cycle.
  ASSERT_GE(shown.size(), 6u);
  EXPECT_EQ(shown[0].second, "f1");
  EXPECT_EQ(shown[3].second, "f0");
  // A thirtieth of a second is two steps of the 60 Hz test clock.
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(shown[i].first - shown[i - 1].first, 0.0333, 0.001);
  const double hold = shown[4].first - shown[3].first;
  EXPECT_EQ(shown[4].second, "f1");
  EXPECT_GE(hold, 1.0);
  EXPECT_LE(hold, 4.1);
}

TEST_F(AppearanceTest, StringLineFollowsItsEndsInARandomColourOfThePalette) {
  auto* hand = w().create("Hand");
  auto* kite = w().create("Kite");
  kite->transform()->set_position({3, 4, 5});
  const std::vector<engine::Color> palette{{1, 0, 0, 1}, {0, 0, 1, 1}};
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty palette" : "palette");
    auto* obj = w().create("Line");
    auto* line = obj->add_component<engine::LineRenderer>();
    auto* draw = obj->add_component<Drow_Line>();
    draw->Start_POS = hand;
    draw->End_POS = kite;
    if (!empty) draw->All_Reel_Color = palette;
    frames(1);
    // On the palette pass the kite jumps from (3, 4, 5) to (6, 8, 10) between two frames, so point
    // 1 is right only if the line is updated after its first frame.
    kite->transform()->set_position({6, 8, 10});
    frames(1);
    ASSERT_EQ(line->position_count(), 2u);
    EXPECT_EQ(line->position(1), Vec3(6, 8, 10));
    EXPECT_FLOAT_EQ(line->start_width, 0.025f);
    EXPECT_FLOAT_EQ(line->end_width, 0.075f);
    EXPECT_TRUE(line->use_world_space);
    EXPECT_EQ(line->shared_material()->shader(), "Sprites/Default");
    if (empty) {
      EXPECT_EQ(line->start_color, engine::Color{});
    } else {
      // Reel_Id counts from 1, so 2 picks palette[1], the blue. An empty palette has no entry to
      // pick, and the line keeps the default colour.
      EXPECT_EQ(line->start_color, palette[draw->Reel_Id - 1]);
      EXPECT_EQ(line->end_color, line->start_color);
    }
  }
}

TEST_F(AppearanceTest, PulseGrowsForPointFourSecondsAndStopEasesBackToOne) {
  auto* button = w().create("Patch_Button");
  auto* pulse = button->add_component<Scale_Animation>();
  auto scale = [&] { return button->transform()->local_scale().x; };
  // 0.35 s is still inside the 0.4 s of growth; the next wait brings the total to 0.75 s, when it
  // is over.
  wait(0.35);
  EXPECT_GT(scale(), 1.1f);
  EXPECT_TRUE(pulse->scaling());
  wait(0.4);
  EXPECT_FALSE(pulse->scaling());
  wait(0.45);
  pulse->Scale_Ani_Stop();
  wait(3);
  EXPECT_NEAR(scale(), 1.0f, 1e-3f);
  EXPECT_FALSE(pulse->scaling());
  pulse->Scale_Ani_Start();
  // Counted after the first start, so a second start that launched another routine would raise the
  // number.
  const size_t routines = w().routines().routine_count();
  pulse->Scale_Ani_Start();  // already running: starts nothing
  EXPECT_EQ(w().routines().routine_count(), routines);
  wait(0.3);
  EXPECT_GT(scale(), 1.05f);

  // Disabled, it keeps its scale.
  pulse->set_enabled(false);
  // Taken while the scale is still away from 1, so either further growth or an easing back would
  // show within the second.
  const float held = scale();
  wait(1);
  EXPECT_FLOAT_EQ(scale(), held);
}

TEST_F(AppearanceTest, SpinTurnsTwoDegreesAFrameByItsFlags) {
  struct Case {
    bool left, right;
    float per_frame;
  } cases[] = {{false, false, 0}, {true, true, 2}, {true, false, 2}, {false, true, -2}};
  // Left wins when both flags are set. Right alone turns the other way: ten frames at -2 make -20,
  // which normalize_angle brings into the range the transform reports, 340.
  for (auto c : cases) {
    auto* obj = w().create("Spinner");
    auto* spin = obj->add_component<Rotate_Image>();
    spin->Left = c.left;
    spin->Right = c.right;
    frames(10);
    EXPECT_NEAR(obj->transform()->local_euler_angles().z, engine::normalize_angle(c.per_frame * 10),
                1e-3f)
        << "left " << c.left << " right " << c.right;
  }
}

}  // namespace
}  // namespace manja::fight::testing
