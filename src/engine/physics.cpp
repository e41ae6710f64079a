/*
 * Each step moves the bodies, rebuilds the list of world-space boxes and compares this step's
 * overlapping pairs with the last step's; only new pairs reach the scripts. The pair lists name
 * colliders by handle, so a new collider in a reused slot is not taken for the old one. Both lists
 * must be sorted, because the comparison relies on it. The raw pointers in the boxes are used only
 * until the pairs are found, before the first callback can destroy anything.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/world.h"

namespace manja::engine {

Rigidbody* ensure_rigidbody(GameObject& obj) {
  if (auto* rb = obj.get_component<Rigidbody>()) return rb;
  return obj.add_component<Rigidbody>();
}

namespace physics {
namespace {

struct Box {
  BoxCollider* collider;
  GameObject* object;
  Vec3 center;
  Vec3 axis[3];
  Vec3 half;
  Vec3 lo, hi;  // world AABB
};

struct Pair {
  Handle a, b;  // a.index < b.index
  bool operator<(const Pair& o) const {
    if (a.index != o.a.index) return a.index < o.a.index;
    if (a.generation != o.a.generation) return a.generation < o.a.generation;
    if (b.index != o.b.index) return b.index < o.b.index;
    return b.generation < o.b.generation;
  }
  bool operator==(const Pair&) const = default;
};

// Scratch kept between steps so the steady state allocates nothing.
struct State {
  std::vector<Box> boxes;
  std::vector<Pair> current;
  // The only list whose contents matter from one step to the next; the others are emptied before
  // they are filled.
  std::vector<Pair> previous;
  std::vector<Pair> entered;
  std::vector<Handle> scripts;
};

State& state() {
  static State s;
  return s;
}

bool make_box(BoxCollider& c, GameObject& obj, Box& out) {
  const Transform& t = *obj.transform();
  // abs() keeps mirrored scales usable: size 2 at scale -3 gives a half extent of 3.
  const Vec3 scaled = glm::abs(c.size * t.lossy_scale()) * 0.5f;
  // Also rejects NaN sizes: a degenerate box overlaps nothing.
  if (!(scaled.x > 0 && scaled.y > 0 && scaled.z > 0)) return false;
  const Quat r = t.rotation();
  out.collider = &c;
  out.object = &obj;
  out.center = t.transform_point(c.center);
  out.half = scaled;
  out.axis[0] = r * kRight;
  out.axis[1] = r * kUp;
  out.axis[2] = r * kForward;
  Vec3 extent{0, 0, 0};
  // Projects the turned box onto the world axes: half extents of 1 turned 45 degrees about y reach
  // about 1.41 along x and z, and still 1 along y.
  for (int i = 0; i < 3; ++i) extent += glm::abs(out.axis[i]) * out.half[i];
  out.lo = out.center - extent;
  out.hi = out.center + extent;
  return true;
}

// Separating-axis test for two oriented boxes: the 3 + 3 face normals and 9 edge crossings.
bool obb_overlap(const Box& a, const Box& b) {
  constexpr float kEps = 1e-6f;
  float rot[3][3], abs_rot[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      rot[i][j] = glm::dot(a.axis[i], b.axis[j]);
      // The margin matters when two edges are nearly parallel: their cross product is close to
      // zero, and rounding alone could then report a gap that is not there.
      abs_rot[i][j] = std::fabs(rot[i][j]) + kEps;
    }
  const Vec3 d = b.center - a.center;
  const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
  for (int i = 0; i < 3; ++i) {
    const float rb =
        b.half[0] * abs_rot[i][0] + b.half[1] * abs_rot[i][1] + b.half[2] * abs_rot[i][2];
    // Separated when the centres lie further apart on this axis than both radii together. Touching
    // counts as overlap: aligned boxes with half extents of 1 and centres 2 apart are not
    // separated.
    if (std::fabs(t[i]) > a.half[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra =
        a.half[0] * abs_rot[0][j] + a.half[1] * abs_rot[1][j] + a.half[2] * abs_rot[2][j];
    const float tj = t[0] * rot[0][j] + t[1] * rot[1][j] + t[2] * rot[2][j];
    if (std::fabs(tj) > ra + b.half[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The axis is the cross product of a's edge i and b's edge j. It is perpendicular to both,
      // so only the other two extents of each box add to its radius.
      const float ra = a.half[i1] * abs_rot[i2][j] + a.half[i2] * abs_rot[i1][j];
      const float rb = b.half[j1] * abs_rot[i][j2] + b.half[j2] * abs_rot[i][j1];
      const float tl = t[i2] * rot[i1][j] - t[i1] * rot[i2][j];
      if (std::fabs(tl) > ra + rb) return false;
    }
  }
  return true;
}

void integrate(World& world, float dt) {
  for (GameObject* obj : world.objects()) {
    if (!obj->has_physics() || obj->is_destroying() || !obj->active_in_hierarchy()) continue;
    Rigidbody* rb = obj->get_component<Rigidbody>();
    if (!rb || rb->is_kinematic) continue;
    // Velocity changes before position, so the move already uses the new speed: from rest with dt
    // 0.1, velocity becomes -0.981 and the object drops 0.0981 in this step.
    if (rb->use_gravity) rb->velocity.y += kGravity * dt;
    obj->transform()->set_position(obj->transform()->position() + rb->velocity * dt);
  }
}

void collect_boxes(World& world, State& s) {
  s.boxes.clear();
  for (GameObject* obj : world.objects()) {
    if (!obj->has_physics() || obj->is_destroying() || !obj->active_in_hierarchy()) continue;
    for (const auto& c : obj->components()) {
      auto* box = object_cast<BoxCollider>(c.get());
      if (!box || box->is_destroying() || !box->enabled()) continue;
      Box b;
      if (make_box(*box, *obj, b)) s.boxes.push_back(b);
    }
  }
}

void find_overlaps(State& s) {
  s.current.clear();
  // Sorting by left edge lets the inner loop stop at the first box that starts beyond a's right
  // edge, since all later ones start no further left. If a spans 0 to 2, a box starting at 2.5
  // ends the search.
  std::sort(s.boxes.begin(), s.boxes.end(),
            [](const Box& l, const Box& r) { return l.lo.x < r.lo.x; });
  for (size_t i = 0; i < s.boxes.size(); ++i) {
    const Box& a = s.boxes[i];
    for (size_t j = i + 1; j < s.boxes.size() && s.boxes[j].lo.x <= a.hi.x; ++j) {
      const Box& b = s.boxes[j];
      if (a.object == b.object) continue;
      if (!a.collider->is_trigger && !b.collider->is_trigger) continue;
      if (a.lo.y > b.hi.y || b.lo.y > a.hi.y || a.lo.z > b.hi.z || b.lo.z > a.hi.z) continue;
      if (!obb_overlap(a, b)) continue;
      Handle ha = a.collider->handle(), hb = b.collider->handle();
      // One fixed order per pair: without it, two boxes that swap places in the sort while
      // overlapping would look like a new pair and fire again.
      if (hb.index < ha.index) std::swap(ha, hb);
      s.current.push_back({ha, hb});
    }
  }
  std::sort(s.current.begin(), s.current.end());
}

// Tells every enabled script on `self`'s object that `other` entered.
void notify(State& s, Handle self, Handle other) {
  auto* me = object_cast<BoxCollider>(handles::resolve(self));
  auto* them = object_cast<BoxCollider>(handles::resolve(other));
  if (!me || !them) return;
  GameObject* obj = me->game_object();
  if (!obj) return;
  // Handles, not pointers: a callback may add or destroy components.
  s.scripts.clear();
  for (const auto& c : obj->components())
    if (auto* sc = c->as_script()) s.scripts.push_back(sc->handle());
  for (Handle h : s.scripts) {
    auto* sc = object_cast<Script>(handles::resolve(h));
    // Resolved again for each script, because the callback before may have ended the other
    // collider.
    them = object_cast<BoxCollider>(handles::resolve(other));
    if (!sc || !them || sc->is_destroying() || !sc->is_active_and_enabled()) continue;
    sc->OnTriggerEnter(*them);
  }
}

}  // namespace

void step(World& world, float dt) {
  State& s = state();
  integrate(world, dt);
  collect_boxes(world, s);
  find_overlaps(s);
  s.entered.clear();
  // With P and Q overlapping last step and Q and R now, only R is left, so a lasting overlap fires
  // once.
  std::set_difference(s.current.begin(), s.current.end(), s.previous.begin(), s.previous.end(),
                      std::back_inserter(s.entered));
  // Swapping keeps the capacity of both buffers; the outdated pairs now in current are cleared by
  // the next find_overlaps().
  std::swap(s.previous, s.current);
  for (const Pair& p : s.entered) {
    notify(s, p.a, p.b);
    notify(s, p.b, p.a);
  }
}

void reset() {
  // With previous empty, boxes that already overlap count as entered again in the next step.
  State& s = state();
  s.previous.clear();
  s.current.clear();
  s.entered.clear();
}

}  // namespace physics
}  // namespace manja::engine
