#pragma once
// A caption that names the level the game is at ("{}" in the format stands for it), written
// once when the scene starts: the loading screen says which level it is getting ready.
#include <string>

#include "engine/script.h"
#include "engine/ui/text.h"

namespace manja::home {

class LevelCaption final : public engine::Script {
  MANJA_SCRIPT(LevelCaption)
 public:
  engine::Ref<engine::Text> label;
  std::string format;

  void Start() override;
};

}  // namespace manja::home
