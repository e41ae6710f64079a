#pragma once
// Stands in for the home screen until it exists: runs the first-run block before the
// scene's first frame, as the home screen's start-up does.
#include "engine/script.h"

namespace manja::scenes {

class HomeStartupStub : public engine::Script {
  MANJA_SCRIPT(HomeStartupStub)
 public:
  void Start() override;
};

}  // namespace manja::scenes
