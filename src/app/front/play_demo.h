#pragma once
// Offscreen runs of `manja play`: the headless demo (an autoplayed level with screenshots of
// the home screen, the shop, the loading scene, an engagement and the result panel) and the
// plain screenshot run (N frames, a few shots on the way). Each prints the paths it wrote.
#include <iosfwd>

#include "app/front_end.h"

namespace manja::app {

// Where the demo writes its screenshots unless PlayOptions::shot_dir says.
inline constexpr const char* kDemoShotDir = "manja-shots";

// Each draws at options.width x options.height; without options.save_dir on a fresh folder
// that is removed afterwards; seed 0 unless given. The plain run writes to shot_dir and runs
// options.frames frames.
int run_headless_demo(const PlayOptions& options, std::ostream& out, std::ostream& err);
int run_screenshot_frames(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace manja::app
