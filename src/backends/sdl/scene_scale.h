#pragma once
// How large the 3D scene is drawn when the GL is software and the frame would miss its time:
// the scene's scale steps down while frames run over the budget and back up once the time
// saved allows, with a gap between the two and a wait after each change so it does not
// flicker between sizes. Logic only: the window's loop feeds it frame times.
#include <string_view>
#include <vector>

namespace manja::sdl {

// Whether GL_RENDERER names a rasteriser that runs on the CPU.
bool is_software_gl(std::string_view renderer);

class SceneScaleController {
 public:
  struct Options {
    double budget_ms = 14;  // frames above this (the median of a window) step the scale down
    // A step up must keep the frame it predicts under budget_ms * headroom.
    double headroom = 0.85;
    int window = 20;      // frames looked at for each decision
    int wait_up = 60;     // frames at a scale before it may step up
    int most_wait = 960;  // the wait doubles each time a step up had to be taken back
    // A step down that saves less than this part of the frame is taken back, and no step
    // down is tried for most_wait frames: the frame is held up by something else.
    double least_gain = 0.1;
    // In software GL the copy up costs about what a step of 0.85 saves, so steps are large.
    std::vector<float> steps{1.0f, 0.7f, 0.5f};
  };
  SceneScaleController() : SceneScaleController(Options{}) {}
  explicit SceneScaleController(Options o);

  // One frame's time (milliseconds, drawing finished); returns the scale for the next frame.
  float add_frame(double ms);
  float scale() const { return options_.steps[level_]; }

 private:
  double median();
  void move_to(size_t level);

  Options options_;
  size_t level_ = 0;
  std::vector<double> times_;
  int frames_at_level_ = 0;
  int wait_up_;
  bool just_went_up_ = false;
  double went_down_from_ = 0;  // the median that made the last step down, while it is judged
  long frames_ = 0, no_down_until_ = 0;
};

}  // namespace manja::sdl
