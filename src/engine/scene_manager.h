#pragma once
// Scenes are builders registered by name. load_scene takes effect before the next frame's
// updates: every object not marked to survive loads is destroyed, the scene is built and its
// scripts wake. load_scene_async builds in the background of the frame loop and holds
// activation until allow_scene_activation is set. An unknown name is a logged error and
// changes nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace manja::engine {

class World;

struct AsyncOperation {
  float progress = 0;  // reaches 0.9 when built and waiting, 1 when active
  bool is_done = false;
  bool allow_scene_activation = true;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  void register_scene(std::string name, Builder builder);
  bool has_scene(std::string_view name) const;
  void load_scene(std::string_view name);
  // Null for an unknown name (logged).
  std::shared_ptr<AsyncOperation> load_scene_async(std::string_view name);
  const std::string& active_scene() const { return active_; }
  // How many scenes have become active so far: a change means a new scene.
  uint64_t activations() const { return activations_; }
  // Frame loop: applies pending loads at the start of a frame.
  void process_pending(World& world);

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  std::string active_;
  uint64_t activations_ = 0;
  std::string pending_;
  struct AsyncLoad;
  std::shared_ptr<AsyncLoad> async_;
};

SceneManager& scenes();

}  // namespace manja::engine
