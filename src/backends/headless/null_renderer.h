#pragma once
// Draws nothing: headless runs keep the frame loop's render step.
#include "engine/engine.h"

namespace manja::headless {

class NullRenderer : public engine::Renderer {
 public:
  void render(engine::World&) override { ++frames_; }
  unsigned long frames() const { return frames_; }

 private:
  unsigned long frames_ = 0;
};

}  // namespace manja::headless
