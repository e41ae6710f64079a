#pragma once
// The loading scene's controller: restores the time scale and the menu music, shows the
// weather background and fills the bar in 99 steps (at most one a frame) while the
// gameplay scene loads behind it; the switch waits for both.
#include <memory>
#include <vector>

#include "engine/scene_manager.h"
#include "engine/script.h"
#include "engine/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace manja::home {

class Loading_Script final : public engine::Script {
  MANJA_SCRIPT(Loading_Script)
 public:
  engine::Ref<engine::Image> Fill_Bar;
  engine::Ref<engine::RawImage> BG_Img;
  std::vector<engine::TexturePtr> All_BG_Img;

  void Start() override;
  void Update() override;

  float steps_taken() const { return counter; }

 private:
  engine::Routine LoadNewScene();
  void show_progress();

  std::shared_ptr<engine::AsyncOperation> async;
  float counter = 0;
};

}  // namespace manja::home
