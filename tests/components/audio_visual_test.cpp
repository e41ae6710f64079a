/*
 * Checks the timing of sounds, particles and animations, the ownership of tinted materials, asset
 * lookup by name, and the camera's projection to and from the viewport. The tests build objects in
 * a headless engine and move time by hand with engine_.step, so no real waiting is involved.
 * Sounds run on the unscaled step, while particles and animations run on the step times
 * time_scale. Master volume and the asset registry live outside the engine, so a test that changes
 * them has to put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "backends/headless/headless_platform.h"
#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/audio_source.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/mesh_renderer.h"
#include "engine/particle_system.h"

namespace manja::engine {
namespace {

// The platform is declared before the engine because the engine is constructed from it; swapping
// them would hand over an object not yet built. TearDown restores the master volume, which would
// otherwise carry over into the next test.
class AudioVisualTest : public ::testing::Test {
 protected:
  void TearDown() override { audio::set_master_volume(1); }
  GameObject* make(std::string name) { return engine_.world().create(std::move(name)); }
  // A clip with a name and a length but no sound data: the end of playback is judged here from the
  // length alone.
  static AudioClipPtr clip(float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = "Click";
    c->length = length;
    return c;
  }
  headless::HeadlessPlatform platform_;
  Engine engine_{platform_, 1};
};

TEST_F(AudioVisualTest, SoundEndsAfterItsLengthInRealTimeEvenWhenPaused) {
  auto* once = make("Sound")->add_component<AudioSource>();
  auto* looped = make("Music")->add_component<AudioSource>();
  once->set_clip(clip(0.5f));
  looped->set_clip(clip(0.5f));
  looped->loop = true;
  once->play();
  looped->play();
  engine_.time().time_scale = 0;  // the pause holds game time, not sounds

  engine_.step(0.3f);
  EXPECT_TRUE(once->is_playing());
  // The steps add up to 0.6 s, past the 0.5 s clip, so the single play is over while the looped
  // one goes on.
  engine_.step(0.3f);
  EXPECT_FALSE(once->is_playing());
  EXPECT_TRUE(looped->is_playing());

  once->play();
  EXPECT_TRUE(once->is_playing());
  once->stop();
  EXPECT_FALSE(once->is_playing());
}

TEST_F(AudioVisualTest, SilencedOrClipLessSourceIsNotPlaying) {
  GameObject* o = make("Gameplay_Audio");
  auto* src = o->add_component<AudioSource>();
  src->play();
  EXPECT_FALSE(src->is_playing());  // no clip
  src->set_clip(clip(10));
  src->play();
  // The clip lasts 10 s and no step is taken, so the inactive object is what silences the source,
  // not the end of the sound.
  o->set_active(false);
  EXPECT_FALSE(src->is_playing());
}

TEST_F(AudioVisualTest, OneShotsOverlapAndExpire) {
  auto* src = make("SOUND")->add_component<AudioSource>();
  src->set_volume(0.5f);
  src->play_one_shot(clip(0.2f), 0.5f);
  src->play_one_shot(clip(1), 1);
  ASSERT_EQ(src->one_shots().size(), 2u);
  // A one-shot's volume is its own scale times the source's volume: 0.5 * 0.5 = 0.25. The half
  // second that follows outlasts the 0.2 s shot but not the 1 s one.
  EXPECT_FLOAT_EQ(src->one_shots()[0].volume, 0.25f);
  engine_.step(0.5f);
  EXPECT_EQ(src->one_shots().size(), 1u);
}

TEST_F(AudioVisualTest, VolumesClampToUnitRange) {
  struct Case {
    float set, expected;
  };
  // NaN must end as 0, which needs care in a clamp: comparisons with NaN are false, so a plain min
  // and max may let it through.
  const Case cases[] = {{0.35f, 0.35f}, {1.5f, 1}, {-1, 0}, {std::nanf(""), 0}};
  auto* src = make("Audio")->add_component<AudioSource>();
  for (const auto& c : cases) {
    audio::set_master_volume(c.set);
    EXPECT_EQ(audio::master_volume(), c.expected) << c.set;
    src->set_volume(c.set);
    EXPECT_EQ(src->volume(), c.expected) << c.set;
  }
}

TEST_F(AudioVisualTest, ParticlesAndAnimationsRunInGameTime) {
  auto* burst = make("coin_effect_Obj")->add_component<ParticleSystem>();
  burst->duration = 0.5f;
  auto* anim = make("Flyer")->add_component<Animation>();
  anim->add_clip({"Idle", 1, true});
  anim->add_clip({"HipHop", 0.5f, false});

  burst->play();
  EXPECT_TRUE(anim->play("HipHop"));
  EXPECT_FALSE(anim->play("Missing"));
  EXPECT_EQ(anim->current_clip(), "HipHop");

  engine_.time().time_scale = 0;
  // A whole second would finish both half-second effects; with the scale at 0 they must not
  // advance at all.
  engine_.step(1);
  EXPECT_TRUE(burst->is_playing());
  EXPECT_TRUE(anim->is_playing());
  engine_.time().time_scale = 1;
  engine_.step(0.6f);
  EXPECT_FALSE(burst->is_playing());
  EXPECT_FALSE(anim->is_playing());
  anim->play("Idle");
  // Idle is 1 s long and loops, so five lengths later it is still playing.
  engine_.step(5);
  EXPECT_TRUE(anim->is_playing());
}

TEST_F(AudioVisualTest, RendererTintsItsOwnMaterialCopy) {
  auto shared = std::make_shared<Material>("Kite_1");
  GameObject* a = make("AI_Kite");
  auto* ra = a->add_component<MeshRenderer>();
  ra->set_materials({shared});
  // Copied before either renderer calls material(), so both start from the same shared material
  // and their tints must part from there.
  GameObject* b = engine_.world().instantiate(*a);
  auto* rb = b->get_component<MeshRenderer>();

  ra->material().set_color({1, 0, 0, 1});
  rb->material().set_color({0, 0, 1, 1});
  EXPECT_EQ(shared->color(), kWhite);
  EXPECT_EQ(ra->material().color(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(rb->material().color(), (Color{0, 0, 1, 1}));

  // A copy made after tinting shares the tinted look but not the instance.
  GameObject* c = engine_.world().instantiate(*a);
  auto* rc = c->get_component<MeshRenderer>();
  // The first tint through the new renderer must give it an instance of its own; if it still used
  // the one it was copied from, the first kite would turn green as well.
  rc->material().set_color({0, 1, 0, 1});
  EXPECT_EQ(ra->material().color(), (Color{1, 0, 0, 1}));
}

TEST_F(AudioVisualTest, AssetsAndResourcesByName) {
  auto tex = std::make_shared<Texture>();
  tex->name = "Sprites/Kite_3";
  assets().add_texture(tex);
  EXPECT_EQ(load_resource<Texture>("Sprites/Kite_3"), tex);
  EXPECT_EQ(load_resource<Texture>("Sprites/Kite_99"), nullptr);
  // The lookup goes by type as well as name: a texture's name finds no audio clip.
  EXPECT_EQ(load_resource<AudioClip>("Sprites/Kite_3"), nullptr);
  assets().clear();
}

TEST_F(AudioVisualTest, ViewportPointsSpanTheView) {
  GameObject* o = make("Main Camera");
  auto* cam = o->add_component<Camera>();
  cam->field_of_view = 90;
  cam->aspect = 2;
  o->transform()->set_position({0, 1, -10});

  struct Case {
    Vec3 world, viewport;
  };
  // The view is 90 degrees high, so half its height equals the depth, and half its width is twice
  // that. For the last point the depth is 5: x = 10 / 10 * 0.5 + 0.5 = 1 and y = -5 / 5 * 0.5 +
  // 0.5 = 0. The third viewport value is the depth in world units, which is what lets the way back
  // recover the point.
  const Case cases[] = {
      {{0, 1, 0}, {0.5f, 0.5f, 10}},  // straight ahead
      {{0, 11, 0}, {0.5f, 1, 10}},    // top edge: tan(45) * 10 above
      {{-20, 1, 0}, {0, 0.5f, 10}},   // left edge: twice as wide
      {{10, -4, -5}, {1, 0, 5}},      // bottom-right corner, nearer
  };
  for (const auto& c : cases) {
    const Vec3 v = cam->world_to_viewport_point(c.world);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], c.viewport[i], 1e-4) << i;
    const Vec3 back = cam->viewport_to_world_point(v);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], c.world[i], 1e-3) << i;
  }

  // Turned to look along +x, a point ahead on x is centred.
  o->transform()->set_euler_angles({0, 90, 0});
  const Vec3 v = cam->world_to_viewport_point({5, 1, -10});
  EXPECT_NEAR(v.x, 0.5f, 1e-4);
  EXPECT_NEAR(v.z, 5, 1e-4);
}

// What the console and the novice bot read must be where the renderer draws: checked against
// a hand-built pinhole camera (the renderer's perspective and look-at) for a turned camera.
TEST_F(AudioVisualTest, ViewportPositionsMatchTheDrawnProjection) {
  GameObject* o = make("Main Camera");
  auto* cam = o->add_component<Camera>();
  o->transform()->set_position({2, -4, -16});
  o->transform()->set_euler_angles({-20, 30, 0});  // looking up and to the right
  const Vec3 eye = o->transform()->position();
  const Vec3 f = o->transform()->forward(), u = o->transform()->up();
  const Vec3 r = glm::cross(u, f);  // left-handed: right = up x forward

  struct Case {
    float fov, aspect;
    Vec3 world;
  };
  const Case cases[] = {
      {60, 16.0f / 9, eye + f * 20.0f},
      {60, 16.0f / 9, eye + f * 30.0f + r * 6.0f + u * 4.0f},
      {24, 9.0f / 16, eye + f * 80.0f - r * 5.0f - u * 9.0f},
      {75, 9.0f / 19.5f, eye + f * 8.0f + u * 5.0f},
      {60, 16.0f / 9, eye - f * 10.0f + r * 2.0f},  // behind
  };
  for (const auto& c : cases) {
    cam->field_of_view = c.fov;
    cam->aspect = c.aspect;
    const Vec3 d = c.world - eye;
    // t is half the view's height at depth 1. Depth keeps its sign, so a point behind the camera
    // comes out mirrored: the last case lies 2 to the right at depth -10 and lands near x = 0.40,
    // left of centre. Such a position looks like one on screen, so callers need in_front to tell
    // them apart.
    const float depth = glm::dot(d, f), t = std::tan(glm::radians(c.fov) / 2);
    const float want_x = glm::dot(d, r) / (depth * t * c.aspect) * 0.5f + 0.5f;
    const float want_y = glm::dot(d, u) / (depth * t) * 0.5f + 0.5f;
    const ViewportPosition p = cam->viewport_position(c.world);
    EXPECT_NEAR(p.x, want_x, 1e-4) << c.fov;
    EXPECT_NEAR(p.y, want_y, 1e-4) << c.fov;
    EXPECT_EQ(p.in_front, depth > 0) << c.fov;
  }
  // A length across the view at depth 10 with a 90 degree view covers length / 20 of it.
  cam->field_of_view = 90;
  EXPECT_NEAR(cam->viewport_height_of(2.6f, eye + f * 10.0f), 0.13f, 1e-4);
}

TEST_F(AudioVisualTest, MainCameraIsTheTaggedOneElseTheFirst) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = make("UI Camera")->add_component<Camera>();
  EXPECT_EQ(Camera::main(), first);
  GameObject* tagged = make("Main Camera");
  tagged->set_tag("MainCamera");
  auto* main = tagged->add_component<Camera>();
  EXPECT_EQ(Camera::main(), main);
  // A disabled camera does not count even with the tag, so the choice falls back to the untagged
  // one.
  main->set_enabled(false);
  EXPECT_EQ(Camera::main(), first);
}

}  // namespace
}  // namespace manja::engine
