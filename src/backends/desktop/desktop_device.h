#pragma once
// The device on a Linux desktop. Addresses open in the desktop's handler through xdg-open,
// started directly with an argument list (no shell sees the address), and only http and
// https addresses are opened. A share copies the text to the clipboard, when the window
// provides one, and shows a short notice. Every request also goes to the recording device,
// so the console's `requests` sees it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace manja::desktop {

// Starts argv[0] (looked up on PATH) with these arguments and does not wait for it; the
// child is reaped in the background. False when it could not be started.
bool spawn_detached(const std::vector<std::string>& argv);

class DesktopDevice : public platform::DeviceInFront {
 public:
  using Launcher = std::function<bool(const std::vector<std::string>&)>;
  using Clipboard = std::function<void(std::string_view)>;

  explicit DesktopDevice(platform::Device& recorder, Launcher launch = spawn_detached)
      : DeviceInFront(recorder), launch_(std::move(launch)) {}

  void set_clipboard(Clipboard c) { clipboard_ = std::move(c); }
  // The last share notice, for the front end to show briefly.
  const std::string& notice() const { return notice_; }

 private:
  void on_open_url(std::string_view url) override;
  void on_share(std::string_view subject, std::string_view text) override;

  Launcher launch_;
  Clipboard clipboard_;
  std::string notice_;
};

}  // namespace manja::desktop
