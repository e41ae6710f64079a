/*
 * Draws the 3D part of a frame. ScenePass::draw() walks the world's objects once, and the helpers
 * turn their components into triangles in a shared Frame: solid shapes go into three opaque
 * batches, see-through ones into a list of items with a distance. Apart from fetching textures,
 * the device is used only after the walk. The opaque batches come first and fill the depth buffer,
 * the sky then covers what they left open, and the see-through items follow from far to near. That
 * order must hold, because the see-through items test depth but do not write it.
 */
#include "backends/sdl/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "backends/sdl/batch.h"
#include "backends/sdl/shapes.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/line_renderer.h"
#include "engine/mesh_renderer.h"
#include "engine/particle_system.h"
#include "engine/render_settings.h"
#include "engine/scenery.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace manja::sdl {
namespace {

using engine::Color;
using engine::GameObject;
using engine::times;
using engine::Vec3;

// The product applies right to left: a local point is scaled, then turned, then moved. Anything
// multiplied on after this is therefore in the object's own scaled units.
glm::mat4 model_of(const engine::Transform& t) {
  glm::mat4 m = glm::translate(glm::mat4(1), t.position());
  m *= glm::mat4_cast(t.rotation());
  return glm::scale(m, t.lossy_scale());
}

// draw() skips such an object whatever else it carries. The pictures on a kite are not lost by
// this, since draw_kite() reaches them through the kite's children without asking here.
bool on_canvas(const GameObject& o) {
  return o.get_component<engine::RectTransform>() != nullptr;
}

// Derived from the address, so a figure keeps its phase from frame to frame while two figures
// differ as a rule. The result lies in 0 to 9.99: a hash ending in 456 gives 4.56.
float phase_of(const void* p) {
  return static_cast<float>(std::hash<const void*>{}(p) % 1000) / 100.0f;
}

// Something drawn after the opaque geometry, back to front.
struct Blended {
  // Only a sort key: the larger it is, the earlier the item is drawn. Some callers nudge it or set
  // it far beyond any real distance to force an order.
  float distance;
  Batch batch;
  bool depth_test = true;
};

// What the helpers share while one frame is collected. draw() fills it by position, so a field
// added or moved here must be matched there.
struct Frame {
  GlDevice& device;
  Vec3 eye, right, up;
  float world_per_pixel;  // at distance 1, with this frame's field of view and height
  double time;
  bool night;
  Batch opaque;  // near: the rooftops and what stands on them
  Batch city;    // far, and mostly hidden behind the near set
  Batch ground;  // the streets below everything
  std::vector<Blended> blended;

  // The reference holds only until the next call, which may move the whole vector. Finish filling
  // one item before asking for another.
  Blended& later(float distance, bool depth_test = true) {
    blended.push_back({distance, {}, depth_test});
    return blended.back();
  }
};

// The sky is drawn with an identity transform, so this is its final depth: just inside the far
// plane at 1, where it is not clipped away yet lies behind the world.
constexpr float kFar = 0.99999f;

// Without a skybox nothing is drawn, and pixels no opaque triangle covered keep what they held.
void draw_sky(GlDevice& device, int w, int h) {
  const auto& sky = engine::render_settings().skybox;
  if (!sky) return;
  const auto tex = device.texture(sky->main_texture());
  const Color c = sky->has_color("_Tint") ? sky->color("_Tint") : engine::kWhite;
  Batch b;
  if (tex) {
    // Cover the frame, cropping the picture's sides or top to keep its proportions.
    const auto& t = *sky->main_texture();
    // A 2:1 picture on a square frame has keep = 0.5 and shows u from 0.25 to 0.75. A square
    // picture on a 2:1 frame gets v0 = 0.5; v is 1 at the bottom of the frame, so only the end
    // near v = 0 is cropped.
    const float pic = static_cast<float>(t.width) / t.height, screen = static_cast<float>(w) / h;
    float u0 = 0, u1 = 1, v0 = 0;
    if (screen < pic) {
      const float keep = screen / pic;
      u0 = (1 - keep) / 2, u1 = 1 - u0;
    } else {
      v0 = 1 - pic / screen;
    }
    b.quad({.texture = tex,
            .corners = {{{-1, -1, kFar}, {1, -1, kFar}, {1, 1, kFar}, {-1, 1, kFar}}},
            .colour = c,
            .uv_a = {u0, 1},
            .uv_c = {u1, v0}});
  } else {
    const Color top = sky->color("_Color");
    b.quad(
        {.corners = {{{-1, -1, kFar}, {1, -1, kFar}, {1, 1, kFar}, {-1, 1, kFar}}}, .colour = top});
  }
  // Behind everything, drawn after the opaque world so only the open sky is shaded. The
  // picture is always drawn larger than it is, so it has no smaller level to choose.
  device.set_state({glm::mat4(1), true, false, true, false});
  b.draw(device);
}

// Houses all around the rooftops, far enough to read as the city.
void draw_city(Frame& f, const engine::Skyline& sky) {
  auto tex = f.device.texture(f.night && sky.night ? sky.night : sky.day);
  const Color wall = f.night ? Color{0.75f, 0.75f, 0.9f, 1} : Color{1, 1, 1, 1};
  // The fixed seed rebuilds the same city every frame. Each house takes five numbers in a set
  // order, so an added, dropped or reordered next() changes every house after it.
  uint32_t s = 99;
  auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    // The upper 24 bits over 2^24 give a value from 0 up to but not including 1, and a float holds
    // each of them exactly.
    return (s >> 8) / 16777216.0f;
  };
  const int n = std::max(1, sky.houses);
  struct House {
    float distance;
    glm::mat4 m;
    Vec3 half;
  };
  std::vector<House> houses;
  houses.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // The houses fan out over 200 degrees centred on +z, each shifted by up to 3 degrees. With 50
    // houses the step is 4 degrees, and house 25 stands between 0 and 3.
    const float a = glm::radians(-100.0f + i * 200.0f / n + next() * 3);
    const float r = 70 + next() * 45;
    // The braces matter: they make the three next() calls run left to right, which parentheses
    // would not promise.
    const Vec3 half{4 + next() * 4, 6 + next() * 14, 4 + next() * 4};
    // Adding half.y puts every base at -28, the height of the streets, however tall the house is.
    const Vec3 centre{std::sin(a) * r, -28 + half.y, 20 + std::cos(a) * r};
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), centre), a, Vec3{0, 1, 0});
    houses.push_back({glm::distance(f.eye, centre), m, half});
  }
  // Nearest first: the houses behind them then fail the depth test before they are shaded.
  std::sort(houses.begin(), houses.end(),
            [](const House& x, const House& y) { return x.distance < y.distance; });
  for (const auto& h : houses)
    add_box(f.city, h.m, h.half, wall, tex, {h.half.x / 4, h.half.y / 4});
  // The streets below.
  f.ground.quad(
      {.corners = {{{-400, -28, -100}, {400, -28, -100}, {400, -28, 400}, {-400, -28, 400}}},
       .colour = f.night ? Color{0.08f, 0.08f, 0.12f, 1} : Color{0.45f, 0.42f, 0.38f, 1}});
}

// The night picture wins only at night and only when there is one. No material gives 0, which
// draws plain white.
GpuTexture picture_of(Frame& f, const engine::MeshRenderer& mr) {
  if (f.night && mr.night_texture) return f.device.texture(mr.night_texture);
  const auto mat = mr.shared_material();
  return mat ? f.device.texture(mat->main_texture()) : 0;
}

void draw_rooftop(Frame& f, const engine::Transform& t, GpuTexture tex) {
  const Vec3 s = t.lossy_scale();
  // The scale is left out of the matrix and put into the box sizes instead, so the parapet and
  // tank keep their thickness on a roof of any size.
  const glm::mat4 m = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  const Color wall = f.night ? Color{0.7f, 0.7f, 0.85f, 1} : Color{1, 1, 1, 1};
  // The house, then a low parapet around the roof.
  add_box(f.opaque, glm::translate(m, Vec3{0, -s.y * 1.5f, 0}), {s.x / 2, s.y * 2, s.z / 2}, wall,
          tex, {s.x / 4, s.y});
  const Color roof = f.night ? Color{0.35f, 0.33f, 0.4f, 1} : Color{0.72f, 0.66f, 0.58f, 1};
  // The house box is centred 1.5 s.y down with a half height of 2 s.y, so it ends at s.y / 2. For
  // s.y = 2 it spans -7 to 1, and top is 1.
  const float top = s.y / 2;
  // The slab reaches 0.03 above the house's own top face, so the two never share a plane and
  // flicker.
  add_box(f.opaque, glm::translate(m, Vec3{0, top + 0.01f, 0}), {s.x / 2, 0.02f, s.z / 2}, roof);
  const Color ledge = f.night ? Color{0.5f, 0.48f, 0.55f, 1} : Color{0.9f, 0.85f, 0.78f, 1};
  for (int side : {-1, 1}) {
    add_box(f.opaque, glm::translate(m, Vec3{side * s.x / 2, top + 0.35f, 0}),
            {0.15f, 0.35f, s.z / 2}, ledge);
    add_box(f.opaque, glm::translate(m, Vec3{0, top + 0.35f, side * s.z / 2}),
            {s.x / 2, 0.35f, 0.15f}, ledge);
  }
  // A water tank on every roof, as on the city's houses.
  add_box(f.opaque, glm::translate(m, Vec3{s.x * 0.3f, top + 0.7f, s.z * 0.3f}), {0.7f, 0.7f, 0.7f},
          Color{0.15f, 0.15f, 0.15f, 1});
}

void draw_kite(Frame& f, const GameObject& obj, const engine::MeshRenderer& mr) {
  const auto mat = mr.shared_material();
  const Color tint = mat ? mat->color("_Color") : engine::kWhite;
  const GpuTexture tex = mat ? f.device.texture(mat->main_texture()) : 0;
  const auto& t = *obj.transform();
  const glm::mat4 m = model_of(t);
  // Kite, tail and face pictures all go into this one item, so sorting cannot slip another object
  // between them.
  auto& item = f.later(glm::distance(f.eye, t.position()));
  add_kite(item.batch, m, tex, tex ? tint : Color{tint.r * 0.9f, tint.g * 0.3f, tint.b * 0.3f, 1});
  add_tail(item.batch, m, Color{tint.r * 0.95f, tint.g * 0.85f, tint.b * 0.3f, 1}, f.time, f.eye);
  // Face, then eyes, flat on the kite just in front of it.
  std::function<void(const engine::Transform&)> faces = [&](const engine::Transform& parent) {
    for (auto* child : parent.children()) {
      const GameObject* c = child->game_object();
      // Skips the whole subtree below an inactive child. A child whose picture is merely disabled
      // or missing is still searched for children of its own.
      if (!c->active_in_hierarchy()) continue;
      if (auto* img = c->get_component<engine::RawImage>(); img && img->enabled())
        if (GpuTexture ft = f.device.texture(img->texture)) {
          const glm::mat4 cm = model_of(*child);
          const Vec3 p[4] = {
              Vec3(cm * glm::vec4(-0.8f, -0.8f, 0, 1)), Vec3(cm * glm::vec4(0.8f, -0.8f, 0, 1)),
              Vec3(cm * glm::vec4(0.8f, 0.8f, 0, 1)), Vec3(cm * glm::vec4(-0.8f, 0.8f, 0, 1))};
          item.batch.quad(
              {.texture = ft, .corners = {p[0], p[1], p[2], p[3]}, .colour = img->color});
        }
      faces(*child);
    }
  };
  faces(t);
}

void draw_flyer(Frame& f, const GameObject& obj, const engine::MeshRenderer& mr) {
  const auto mat = mr.shared_material();
  const Color shirt =
      mat && mat->has_color("_Color") ? mat->color("_Color") : Color{0.95f, 0.55f, 0.1f, 1};
  // Stays empty unless an animation is playing, and the renderer's own pose is then used.
  std::string clip;
  if (auto* anim = obj.get_component<engine::Animation>(); anim && anim->is_playing())
    clip = anim->current_clip();
  const Color lit = f.night ? times(shirt, {0.7f, 0.7f, 0.85f, 1}) : shirt;
  engine::Pose pose = mr.pose;
  // If a name is listed twice, the last match wins.
  for (const auto& [name, p] : mr.clip_poses)
    if (!clip.empty() && name == clip) pose = p;
  add_figure(f.opaque, model_of(*obj.transform()), pose, f.time, lit, phase_of(&obj));
}

// One ribbon along the polyline, facing the eye, never thinner than `min_pixels`.
void add_ribbon(Frame& f, Blended& item, const std::vector<Vec3>& world,
                const std::function<float(float)>& width, const std::function<Color(float)>& colour,
                float min_pixels) {
  // The number of segments, so k runs from 0 to 1 by point index rather than by length: three
  // points give 0, 0.5 and 1.
  const float n = static_cast<float>(world.size() - 1);
  for (size_t i = 0; i + 1 < world.size(); ++i) {
    const Vec3 a = world[i], b = world[i + 1];
    // At right angles to both the segment and the line to the eye, which turns the ribbon's flat
    // side to the viewer.
    Vec3 side = glm::cross(b - a, f.eye - a);
    // Two equal points, or a segment aimed straight at the eye, have no such direction, and
    // normalising would divide by zero.
    if (glm::length(side) < 1e-6f) continue;
    side = glm::normalize(side);
    const float ka = i / n, kb = (i + 1) / n;
    auto half = [&](float k, Vec3 p) {
      // With 0.0016 world units per pixel at distance 1, a point 100 away needs 0.16 for one
      // pixel, so a width of 0.02 is raised to 0.16 there.
      return std::max(width(k), glm::distance(f.eye, p) * f.world_per_pixel * min_pixels) / 2;
    };
    const float wa = half(ka, a), wb = half(kb, b);
    item.batch.quad(0, vtx(a - side * wa, 0, 0, colour(ka)), vtx(a + side * wa, 0, 0, colour(ka)),
                    vtx(b + side * wb, 0, 0, colour(kb)), vtx(b - side * wb, 0, 0, colour(kb)));
  }
}

void draw_line(Frame& f, const engine::LineRenderer& line) {
  const auto& pts = line.positions();
  if (pts.size() < 2) return;
  const auto& t = *line.game_object()->transform();
  std::vector<Vec3> world(pts.size());
  for (size_t i = 0; i < pts.size(); ++i)
    world[i] = line.use_world_space ? pts[i] : t.transform_point(pts[i]);
  const Color tint =
      line.shared_material() ? line.shared_material()->color("_Color") : engine::kWhite;
  // One key serves the whole line, taken at its middle point. The added 0.5 draws a string before
  // things at about the same distance, so they end up on top of it.
  const float depth = glm::distance(f.eye, world[world.size() / 2]) + 0.5f;
  if (line.glow_color.a > 0) {
    // Behind the string itself, so the string stays crisp on top of it.
    auto& glow = f.later(depth + 0.01f);
    add_ribbon(
        f, glow, world, [&](float) { return line.glow_width; },
        [&](float) { return line.glow_color; }, line.glow_min_pixels);
  }
  auto& item = f.later(depth);
  add_ribbon(
      f, item, world,
      [&](float k) { return line.start_width + (line.end_width - line.start_width) * k; },
      [&](float k) {
        const Color s = line.start_color, e = line.end_color;
        return times(Color{s.r + (e.r - s.r) * k, s.g + (e.g - s.g) * k, s.b + (e.b - s.b) * k,
                           s.a + (e.a - s.a) * k},
                     tint);
      },
      // Strings are thin: keep them at least about a pixel wide far away.
      1.0f);
}

void draw_particles(Frame& f, const engine::ParticleSystem& ps) {
  if (!ps.is_playing()) return;
  const Vec3 origin = ps.game_object()->transform()->position();
  // The lower bound on the duration keeps a zero from dividing.
  const float k = static_cast<float>(ps.elapsed() / std::max(0.05f, ps.duration));
  // No particle is stored: all share this age and are placed afresh from it. At 1.5 durations a
  // looping system is at 0.5, while a single burst stays at 1, where it has faded out.
  const float age = ps.loop ? k - std::floor(k) : std::min(k, 1.0f);
  auto glow = f.device.texture(ps.texture);
  auto& item = f.later(glm::distance(f.eye, origin), true);
  // Seeding from the address gives each particle the same direction and speed every frame, so it
  // moves along a steady path instead of jumping about.
  uint32_t s = static_cast<uint32_t>(std::hash<const void*>{}(&ps));
  for (int i = 0; i < std::min(ps.max_particles, 200); ++i) {
    s = s * 1664525u + 1013904223u;
    const float a = (s >> 8) / 16777216.0f * 6.2831853f;
    s = s * 1664525u + 1013904223u;
    const float speed = 2 + (s >> 8) / 16777216.0f * 4;
    // Age is a share of the duration, not seconds: by the end a particle has gone 2 to 6 units
    // outward and dropped 4, however long that took.
    const Vec3 p = origin + (f.right * std::cos(a) + f.up * std::sin(a)) * speed * age +
                   Vec3{0, -4.0f * age * age, 0};
    Color c = ps.start_color;
    c.a *= 1 - age;
    add_billboard(item.batch, p, {0.5f, 0.5f}, f.right, f.up, glow, c);
  }
}

void draw_sprite(Frame& f, const engine::SpriteRenderer& sr) {
  const auto& t = *sr.game_object()->transform();
  const glm::mat4 m = model_of(t);
  const float hx = sr.size.x / 2, hy = sr.size.y / 2;
  auto& item = f.later(glm::distance(f.eye, t.position()));
  item.batch.quad(
      {.texture = f.device.texture(sr.sprite),
       .corners = {Vec3(m * glm::vec4(-hx, -hy, 0, 1)), Vec3(m * glm::vec4(hx, -hy, 0, 1)),
                   Vec3(m * glm::vec4(hx, hy, 0, 1)), Vec3(m * glm::vec4(-hx, hy, 0, 1))},
       .colour = sr.color});
}

void draw_sky_body(Frame& f, const engine::SkyBody& body) {
  // Far away along its direction, so it stays put in the sky as the camera moves.
  const Vec3 p = body.game_object()->transform()->position();
  // A body at the origin has no direction to be placed along.
  if (glm::length(p) < 1e-4f) return;
  // Only the direction of the position counts: (0, 30, 40) ends up at (0, 360, 480) from the eye.
  const Vec3 at = f.eye + glm::normalize(p) * 600.0f;
  // The huge key puts it ahead of the other see-through items, so they are drawn over it.
  auto& item = f.later(1e9f, false);
  add_billboard(item.batch, at, {body.size, body.size}, f.right, f.up, f.device.texture(body.glow),
                body.colour);
}

void draw_lamps(Frame& f, const engine::StreetLamps& lamps) {
  const Vec3 p = lamps.game_object()->transform()->position() + lamps.offset;
  const auto glow = f.device.texture(lamps.glow);
  const int half = lamps.count / 2;
  // The row is centred on p: a count of 5 with spacing 10 puts lamps at -20, -10, 0, 10 and 20
  // along x.
  for (int i = -half; i <= half; ++i) {
    const Vec3 lamp = p + Vec3{i * lamps.spacing, 0, 0};
    // The post is 16 tall and hangs down from the lamp, so its top meets the middle of the glow.
    add_box(f.opaque, glm::translate(glm::mat4(1), lamp + Vec3{0, -8, 0}), {0.1f, 8, 0.1f},
            {0.2f, 0.2f, 0.2f, 1});
    auto& item = f.later(glm::distance(f.eye, lamp), true);
    add_billboard(item.batch, lamp, {3, 3}, f.right, f.up, glow, lamps.light);
  }
}

}  // namespace

// False only when the world has no main camera. With `shown` false nothing is drawn, but the
// camera still gets this frame's aspect.
bool ScenePass::draw(engine::World& world, int w, int h, bool shown) {
  engine::Camera* cam = engine::Camera::main(world);
  if (!cam) return false;
  cam->aspect = static_cast<float>(w) / std::max(1, h);
  if (!shown) return true;
  const auto& ct = *cam->transform();
  const Vec3 eye = ct.position();
  const glm::mat4 vp = cam->view_projection();

  bool night = false;
  for (auto* env : world.find_objects_of_type<engine::Environment>())
    if (env->enabled() && env->night) night = true;

  // The height of the view at distance 1 shared among the rows: 60 degrees over 720 rows gives
  // about 0.0016.
  const float world_per_pixel =
      2 * std::tan(glm::radians(cam->field_of_view) / 2) / static_cast<float>(std::max(1, h));
  Frame f{device_, eye, ct.right(), ct.up(), world_per_pixel, engine::time().time, night,
          {},      {},  {},         {}};
  const engine::Skyline* skyline = nullptr;
  for (auto* o : world.objects()) {
    if (o->is_destroying() || !o->active_in_hierarchy() || on_canvas(*o)) continue;
    if (auto* mr = o->get_component<engine::MeshRenderer>(); mr && mr->enabled()) {
      switch (mr->shape) {
        case engine::Shape::Kite:
          draw_kite(f, *o, *mr);
          break;
        case engine::Shape::Rooftop:
          draw_rooftop(f, *o->transform(), picture_of(f, *mr));
          break;
        case engine::Shape::Figure:
          draw_flyer(f, *o, *mr);
          break;
        case engine::Shape::Cap: {
          const auto mat = mr->shared_material();
          // The offset is multiplied on after the object's scale, so it grows with the object as
          // the box does.
          add_box(f.opaque, glm::translate(model_of(*o->transform()), Vec3{0, 0.03f, 0.04f}),
                  {0.16f, 0.05f, 0.19f}, mat ? mat->color("_Color") : Color{0.9f, 0.9f, 0.9f, 1});
          break;
        }
        case engine::Shape::Box: {
          const auto mat = mr->shared_material();
          // Half sizes of 0.5 make a unit cube, so the object's scale is the box's full size.
          add_box(f.opaque, model_of(*o->transform()), {0.5f, 0.5f, 0.5f},
                  mat ? mat->color("_Color") : engine::kWhite, picture_of(f, *mr));
          break;
        }
      }
    }
    if (auto* lr = o->get_component<engine::LineRenderer>(); lr && lr->enabled()) draw_line(f, *lr);
    // Not asked whether it is enabled; draw_particles() goes by whether it is playing.
    if (auto* ps = o->get_component<engine::ParticleSystem>()) draw_particles(f, *ps);
    if (auto* sr = o->get_component<engine::SpriteRenderer>(); sr && sr->enabled())
      draw_sprite(f, *sr);
    if (auto* b = o->get_component<engine::SkyBody>(); b && b->enabled()) draw_sky_body(f, *b);
    if (auto* l = o->get_component<engine::StreetLamps>(); l && l->enabled()) draw_lamps(f, *l);
    // Only remembered here, so one city is built after the walk; with several skylines the last
    // one counts.
    if (auto* c = o->get_component<engine::Skyline>(); c && c->enabled()) skyline = c;
  }
  if (skyline) draw_city(f, *skyline);

  // Near to far, so what the rooftops hide fails the depth test before it is shaded; the
  // boxes are closed, so their far sides are never seen and are not drawn.
  device_.set_state({vp, true, true, true, true, true});
  f.opaque.draw_merged(device_);
  f.city.draw_merged(device_);
  f.ground.draw_merged(device_);
  draw_sky(device_, w, h);
  // Stable, so items at equal distance keep the order they were collected in and do not swap
  // between frames that collect them alike.
  std::stable_sort(f.blended.begin(), f.blended.end(),
                   [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
  for (auto& item : f.blended) {
    // Set for every item, as draw_sky() left an identity transform behind and the depth test
    // varies. Back faces stay on, because kites, ribbons and sprites are flat and may be seen from
    // either side.
    device_.set_state({vp, item.depth_test, false, false, true});
    item.batch.draw(device_);
  }
  return true;
}

}  // namespace manja::sdl
