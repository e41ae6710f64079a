#pragma once
// Offscreen runs of `manja play`: the headless demo (an autoplayed level with screenshots of
// the home screen, the shop, the loading scene, an engagement and the result panel) and the
// plain screenshot run (N frames, a few shots on the way). Each prints the paths it wrote.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace manja::app {

struct OffscreenPlayOptions {
  std::string shot_dir = "manja-shots";
  std::optional<std::string> save_dir;  // else a fresh folder that is removed afterwards
  uint64_t seed = 0;
  int width = 1280, height = 720;
  int frames = 0;  // plain run only
  bool ads_test_panel = false;
};

int run_headless_demo(const OffscreenPlayOptions& options, std::ostream& out, std::ostream& err);
int run_screenshot_frames(const OffscreenPlayOptions& options, std::ostream& out,
                          std::ostream& err);

}  // namespace manja::app
