#include "backends/sdl/scene_scale.h"

#include <algorithm>

namespace manja::sdl {

bool is_software_gl(std::string_view r) {
  for (std::string_view name : {"llvmpipe", "softpipe", "SwiftShader"})
    if (r.find(name) != std::string_view::npos) return true;
  return false;
}

SceneScaleController::SceneScaleController(Options o)
    : options_(std::move(o)), wait_up_(options_.wait_up) {
  if (options_.steps.empty()) options_.steps = {1.0f};
  options_.window = std::max(1, options_.window);
  times_.reserve(static_cast<size_t>(options_.window));
}

double SceneScaleController::median() {
  auto mid = times_.begin() + static_cast<std::ptrdiff_t>(times_.size() / 2);
  std::nth_element(times_.begin(), mid, times_.end());
  return *mid;
}

void SceneScaleController::move_to(size_t level) {
  level_ = level;
  frames_at_level_ = 0;
}

float SceneScaleController::add_frame(double ms) {
  ++frames_at_level_;
  ++frames_;
  times_.push_back(ms);
  if (static_cast<int>(times_.size()) < options_.window) return scale();
  // The median: one slow frame (a label painted, a picture uploaded) moves nothing.
  const double m = median();
  times_.clear();
  const auto& steps = options_.steps;
  if (went_down_from_ > 0) {
    // The first window after a step down: did it pay? In software GL a smaller scene can
    // even cost more (the copy up waits for the scene), and many rasteriser threads make
    // the frame bound by other work.
    const bool paid = m < went_down_from_ * (1 - options_.least_gain);
    went_down_from_ = 0;
    if (!paid && level_ > 0) {
      no_down_until_ = frames_ + options_.most_wait;
      move_to(level_ - 1);
      return scale();
    }
  }
  // A step up taken back within two windows was too much: wait longer before the next try.
  const bool undone_soon = just_went_up_ && frames_at_level_ <= 2 * options_.window;
  if (frames_at_level_ > 2 * options_.window) just_went_up_ = false;
  if (m > options_.budget_ms && level_ + 1 < steps.size() && frames_ >= no_down_until_) {
    if (undone_soon) wait_up_ = std::min(options_.most_wait, wait_up_ * 2);
    just_went_up_ = false;
    went_down_from_ = m;
    move_to(level_ + 1);
  } else if (level_ > 0 && frames_at_level_ >= wait_up_) {
    // Only the scene grows with the scale, so this overstates the cost of a step up.
    const double k = steps[level_ - 1] / steps[level_];
    if (m * k * k < options_.budget_ms * options_.headroom) {
      move_to(level_ - 1);
      just_went_up_ = true;
    }
  }
  return scale();
}

}  // namespace manja::sdl
