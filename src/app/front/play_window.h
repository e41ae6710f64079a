#pragma once
// `manja play` in a window: the game at 60 frames a second with sound, mouse, touch,
// keyboard and gamepad.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace manja::app {

struct WindowPlayOptions {
  bool fullscreen = false;
  int width = 1280, height = 720;
  std::optional<std::string> save_dir;
  uint64_t seed = 0;
  bool ads_test_panel = false;
};

int run_window(const WindowPlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace manja::app
