#include "engine/drawn_bounds.h"

#include <algorithm>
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
  // Corners in the camera's own space (x right, y up, z ahead).
  const Transform& ct = *cam.transform();
  const Quat to_cam = glm::inverse(ct.rotation());
  std::vector<Vec3> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 local{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                     i & 4 ? box.max.z : box.min.z};
    corners.push_back(to_cam * (transform.transform_point(local) - ct.position()));
  }
  // Clip every edge of the box at the near plane: the part in front is what is drawn.
  const float near = std::max(cam.near_clip, 1e-3f);
  std::vector<Vec3> front;
  for (int i = 0; i < 8; ++i) {
    if (corners[i].z >= near) front.push_back(corners[i]);
    for (int bit : {1, 2, 4}) {
      const int j = i | bit;
      if (j == i) continue;
      const Vec3 a = corners[i], b = corners[j];
      if ((a.z >= near) == (b.z >= near)) continue;
      front.push_back(a + (b - a) * ((near - a.z) / (b.z - a.z)));
    }
  }
  if (front.empty()) return std::nullopt;
  // The window's shape, which the camera takes on at every frame.
  const float th = std::tan(glm::radians(cam.field_of_view) * 0.5f);
  const float tw = th * static_cast<float>(width) / static_cast<float>(std::max(1, height));
  Rect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vec3& p : front) {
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
