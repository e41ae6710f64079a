/*
 * Carries out device requests with desktop means: an address goes to a launched xdg-open, shared
 * text to the clipboard callback. Neither waits for a result, and a failed launch is only logged.
 */
#include "backends/desktop/desktop_device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/log.h"
#include "platform/json_quote.h"

extern char** environ;

namespace manja::desktop {

bool spawn_detached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // args borrows the strings' own buffers, so argv must outlive the spawn call; the closing null
  // ends the list.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Without a waitpid the finished child would stay a zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void DesktopDevice::on_open_url(std::string_view url) {
  if (!launch_({"xdg-open", std::string(url)}))
    engine::debug_log_warning("DEVICE: could not start xdg-open for " + platform::json_quote(url));
}

void DesktopDevice::on_share(std::string_view, std::string_view text) {
  if (clipboard_) {
    clipboard_(text);
    notice_ = "Link copied to the clipboard";
  } else {
    notice_ = "Sharing is not available here";
  }
  engine::debug_log("DEVICE: " + notice_);
}

}  // namespace manja::desktop
