/*
 * Keeps scene builders by name and swaps scenes at one point in the frame loop. The load calls
 * only record a request; process_pending later destroys the old objects, builds and wakes. Both
 * kinds of load build with staging on and set active_ and activations_ before waking, so waking
 * scripts already see the new scene.
 */
#include "engine/scene_manager.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace manja::engine {

// The single background load. op is shared with the caller, who may keep it after this record is
// gone.
struct SceneManager::AsyncLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> op;
  uint64_t requested_frame = 0;
  bool built = false;
  std::vector<Handle> staged;
};

namespace {

// Builds with lifecycle held back; the caller decides when the scene wakes.
std::vector<GameObject*> build_held(World& world, const std::string& name,
                                    const SceneManager::Builder& builder) {
  world.set_staging(true);
  try {
    builder(world);
  } catch (const std::exception& e) {
    debug_log_error("SCENE: building '" + name + "' failed: " + e.what());
  } catch (...) {
    debug_log_error("SCENE: building '" + name + "' failed");
  }
  // Reached after a failed build too, so objects made before the exception are still returned and
  // staging is switched off.
  std::vector<GameObject*> built = world.take_staged();
  world.set_staging(false);
  return built;
}

void log_unknown(std::string_view name) {
  debug_log_error("SCENE: unknown scene '" + std::string(name) + "'");
}

}  // namespace

void SceneManager::register_scene(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::has_scene(std::string_view name) const {
  return builders_.contains(name);
}

void SceneManager::load_scene(std::string_view name) {
  if (!has_scene(name)) return log_unknown(name);
  // A second call before process_pending runs replaces the first, so the last name wins.
  pending_ = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::load_scene_async(std::string_view name) {
  if (!has_scene(name)) {
    log_unknown(name);
    return nullptr;
  }
  if (async_ && async_->built) world().discard_held(async_->staged);
  async_ = std::make_shared<AsyncLoad>();
  async_->name = std::string(name);
  async_->op = std::make_shared<AsyncOperation>();
  async_->requested_frame = time().frame_count;
  return async_->op;
}

void SceneManager::process_pending(World& world) {
  if (!pending_.empty()) {
    // Emptied before building, so a load requested by the builder or a waking script is kept for
    // the next call.
    std::string name = std::exchange(pending_, {});
    // An immediate load replaces a background one that has not activated yet.
    if (async_) {
      if (async_->built) world.discard_held(async_->staged);
      async_.reset();
    }
    world.destroy_scene_objects();
    physics::reset();
    // The find cannot miss: names are checked when requested and builders are never removed.
    std::vector<GameObject*> objs = build_held(world, name, builders_.find(name)->second);
    active_ = name;
    ++activations_;
    world.wake(objs);
  }
  if (!async_) return;
  // A load requested in frame 10 is built in frame 11 at the earliest.
  if (!async_->built && time().frame_count > async_->requested_frame) {
    // Handles are kept rather than pointers because activation may come many frames later; those
    // that no longer resolve are skipped then.
    for (GameObject* go : build_held(world, async_->name, builders_.find(async_->name)->second))
      async_->staged.push_back(go->handle());
    async_->built = true;
    async_->op->progress = 0.9f;
  }
  if (async_->built && async_->op->allow_scene_activation) {
    // Taken out of async_ first, so a waking script that calls load_scene_async starts a new load
    // instead of touching this one.
    std::shared_ptr<AsyncLoad> load = std::move(async_);
    world.destroy_scene_objects();
    physics::reset();
    std::vector<GameObject*> objs;
    for (Handle h : load->staged)
      if (auto* go = object_cast<GameObject>(handles::resolve(h))) objs.push_back(go);
    active_ = load->name;
    ++activations_;
    load->op->progress = 1;
    load->op->is_done = true;
    world.wake(objs);
  }
}

SceneManager& scenes() {
  if (Engine* e = current_engine()) return e->scenes();
  static SceneManager fallback;
  return fallback;
}

}  // namespace manja::engine
