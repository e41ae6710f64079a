#include "engine/drawn_bounds.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"

namespace manja::engine {

namespace {

std::optional<Rect> merge(std::optional<Rect> a, const std::optional<Rect>& b) {
  if (!b) return a;
  if (!a) return b;
  return Rect{glm::min(a->min, b->min), glm::max(a->max, b->max)};
}

std::optional<Rect> cut_to_window(Rect r, int width, int height) {
  r.min = glm::max(r.min, Vec2{0, 0});
  r.max = glm::min(r.max, Vec2{static_cast<float>(width), static_cast<float>(height)});
  if (r.min.x >= r.max.x || r.min.y >= r.max.y) return std::nullopt;
  return r;
}

bool on_canvas(const GameObject& o) {
  return o.get_component<RectTransform>() != nullptr;
}

// 3D shapes of the object and of its children.
std::optional<Rect> shapes_of(const Camera& cam, const GameObject& o, int width, int height) {
  std::optional<Rect> out;
  if (!o.active_in_hierarchy() || o.is_destroying()) return out;
  if (auto* mr = o.get_component<MeshRenderer>(); mr && mr->enabled())
    out = projected_bounds(cam, *o.transform(), shape_box(mr->shape), width, height);
  for (auto* c : o.transform()->children())
    out = merge(out, shapes_of(cam, *c->game_object(), width, height));
  return out;
}

bool below(const Transform* t, const GameObject& root) {
  for (; t; t = t->parent())
    if (t->game_object() == &root) return true;
  return false;
}

}  // namespace

std::optional<Rect> projected_bounds(const Camera& cam, const Transform& transform,
                                     const ShapeBox& box, int width, int height) {
  // Asked for several times a frame by the scripts that frame the fight: the chain of
  // transforms up to the root is looked up once for all eight corners, and nothing is
  // allocated. Each corner goes up the chain exactly as transform_point takes it.
  constexpr int kMaxDepth = 32;
  const Transform* chain[kMaxDepth];
  int depth = 0;
  const Transform* up = &transform;
  for (; up && depth < kMaxDepth; up = up->parent()) chain[depth++] = up;
  const bool whole_chain = up == nullptr;
  auto to_world = [&](Vec3 p) {
    if (!whole_chain) return transform.transform_point(p);
    for (int k = 0; k < depth; ++k)
      p = chain[k]->local_rotation() * (p * chain[k]->local_scale()) + chain[k]->local_position();
    return p;
  };
  // Corners in the camera's own space (x right, y up, z ahead).
  const Transform& ct = *cam.transform();
  const Quat to_cam = glm::inverse(ct.rotation());
  const Vec3 eye = ct.position();
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 local{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                     i & 4 ? box.max.z : box.min.z};
    corners[i] = to_cam * (to_world(local) - eye);
  }
  // Clip every edge of the box at the near plane: the part in front is what is drawn.
  const float near = std::max(cam.near_clip, 1e-3f);
  std::array<Vec3, 8 + 12> front;  // every corner, and a point on every edge at most
  size_t n = 0;
  for (int i = 0; i < 8; ++i) {
    if (corners[i].z >= near) front[n++] = corners[i];
    for (int bit : {1, 2, 4}) {
      const int j = i | bit;
      if (j == i) continue;
      const Vec3 a = corners[i], b = corners[j];
      if ((a.z >= near) == (b.z >= near)) continue;
      front[n++] = a + (b - a) * ((near - a.z) / (b.z - a.z));
    }
  }
  if (n == 0) return std::nullopt;
  // The window's shape, which the camera takes on at every frame.
  const float th = std::tan(glm::radians(cam.field_of_view) * 0.5f);
  const float tw = th * static_cast<float>(width) / static_cast<float>(std::max(1, height));
  Rect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (size_t k = 0; k < n; ++k) {
    const Vec3& p = front[k];
    const Vec2 px{(p.x / (p.z * tw) * 0.5f + 0.5f) * static_cast<float>(width),
                  (p.y / (p.z * th) * 0.5f + 0.5f) * static_cast<float>(height)};
    r.min = glm::min(r.min, px);
    r.max = glm::max(r.max, px);
  }
  return cut_to_window(r, width, height);
}

std::optional<Rect> drawn_bounds(World& world, const GameObject& obj, const Screen& screen) {
  if (!obj.active_in_hierarchy() || obj.is_destroying()) return std::nullopt;
  if (on_canvas(obj)) {
    const UiFrame frame = lay_out(world, screen);
    std::optional<Rect> out;
    for (const auto& e : frame.elements) {
      auto* o = dynamic_cast<const GameObject*>(handles::resolve(e.object));
      if (o && below(o->transform(), obj)) out = merge(out, e.rect);
    }
    if (!out) return out;
    return cut_to_window(*out, screen.width, screen.height);
  }
  auto* cam = Camera::main(world);
  if (!cam) return std::nullopt;
  return shapes_of(*cam, obj, screen.width, screen.height);
}

}  // namespace manja::engine
