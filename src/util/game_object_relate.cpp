/*
 * Helpers that create, find, show, order and layer scene objects. Both InstantiateGameObject
 * overloads finish in place_under, and both sorts order names through NameLess, so a change to
 * either helper reaches all its callers. The functions keep no state of their own and mostly treat
 * null objects as nothing to do.
 */
#include "util/game_object_relate.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace manja::Utility::GameObjectRelate {

using engine::GameObject;
using engine::Transform;

namespace {

// The cast matters: std::tolower is undefined for a negative char, which bytes above 127 can be.
int fold(char c) {
  return std::tolower(static_cast<unsigned char>(c));
}

engine::GameObject* place_under(GameObject* parent, GameObject* go) {
  if (!go || !parent) return go;
  Transform* t = go->transform();
  // Parent first, since the local values set next are relative to it.
  t->set_parent(parent->transform(), true);
  t->set_local_position({0, 0, 0});
  t->set_local_rotation(engine::quat_identity());
  t->set_local_scale({1, 1, 1});
  if (auto* rect = go->get_component<engine::RectTransform>()) {
    rect->anchored_position = {0, 0};
    t->set_local_rotation(engine::quat_identity());
    t->set_local_scale({1, 1, 1});
    // With anchors apart on both axes, zero offsets make the box fill its parent. A box stretched
    // on one axis or none keeps its size settings.
    if (rect->anchor_min.x != rect->anchor_max.x && rect->anchor_min.y != rect->anchor_max.y) {
      rect->set_offset_min({0, 0});
      rect->set_offset_max({0, 0});
    }
  }
  // Only the top object takes the parent's layer; children copied from a prefab keep theirs unless
  // SetLayerRecursively is called.
  go->set_layer(parent->layer());
  return go;
}

}  // namespace

bool NameLess(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]);
  if (a.size() != b.size()) return a.size() < b.size();
  // Reached only for names equal but for case, where the first differing letter decides: "kite"
  // against "Kite" gives true. Identical names fall through to false, as std::stable_sort needs.
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
  return false;
}

void ClearChildren(Transform* Obj) {
  if (!Obj) return;
  // Destroyed before detaching: a child leaving an inactive parent must not wake first.
  for (size_t i = Obj->child_count(); i-- > 0;) {
    Transform* child = Obj->child(i);
    if (!child) continue;
    engine::world().destroy(child->game_object());
    // Detaching shortens the child list, which is why the loop runs from the last index down.
    child->set_parent(nullptr, true);
  }
}

GameObject* InstantiateGameObject(GameObject* parent, std::string name) {
  return place_under(parent, engine::world().create(std::move(name)));
}

GameObject* InstantiateGameObject(GameObject* parent, const GameObject* prefab) {
  if (!prefab) return nullptr;
  return place_under(parent, engine::world().instantiate(*prefab));
}

Transform* SearchChild(Transform* target, std::string_view name) {
  if (!target) return nullptr;
  if (target->game_object()->name() == name) return target;
  return target->find(name);
}

std::vector<Transform*> SearchChildsPartName(Transform* target, std::string_view name) {
  std::vector<Transform*> out;
  if (!target) return out;
  for (Transform* c : target->children())
    if (c->game_object()->name().find(name) != std::string::npos) out.push_back(c);
  return out;
}

bool CompareGameObject(const GameObject* A, const GameObject* B) {
  return A == B;
}

void SetObjectArrayActive(const std::vector<GameObject*>& gos, bool isActive) {
  for (GameObject* go : gos)
    if (go) go->set_active(isActive);
}

void SetObjectActiveToggle(GameObject* go) {
  if (go) go->set_active(!go->active_self());
}

GameObject* SetObjectArrayOneActive(const std::vector<GameObject*>& gos, int id,
                                    const SmallTabHandler& callback) {
  // Everything is hidden before callback runs, and gos[id] is shown after it, so the callback sees
  // no entry active unless it activates one itself.
  SetObjectArrayActive(gos, false);
  if (callback) callback();
  if (id < 0 || static_cast<size_t>(id) >= gos.size() || !gos[id]) return nullptr;
  gos[id]->set_active(true);
  return gos[id];
}

void SortGameObjectArray(std::vector<GameObject*>& gos) {
  std::stable_sort(gos.begin(), gos.end(), [](const GameObject* a, const GameObject* b) {
    // A null sorts after any object, and two nulls count as equal, which keeps the ordering
    // consistent.
    if (!a || !b) return a && !b;
    return NameLess(a->name(), b->name());
  });
}

// Moving each child to the end in sorted order gives the sorted hierarchy without taking
// children off their parent, which would wake or sleep their scripts on the way.
void SortHierarchyObjectChildByName(Transform* parent) {
  if (!parent) return;
  // A copy is sorted because set_as_last_sibling reorders the parent's own list during the loop
  // below.
  std::vector<Transform*> children = parent->children();
  std::stable_sort(children.begin(), children.end(), [](const Transform* a, const Transform* b) {
    return NameLess(a->game_object()->name(), b->game_object()->name());
  });
  for (Transform* c : children) c->set_as_last_sibling();
}

void SetLayerRecursively(GameObject* go, int layerNumber) {
  if (!go) return;
  go->set_layer(layerNumber);
  for (Transform* c : go->transform()->children())
    SetLayerRecursively(c->game_object(), layerNumber);
}

}  // namespace manja::Utility::GameObjectRelate
