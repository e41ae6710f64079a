/*
 * Answers device calls without a real device. Requests become text lines in a RequestLog that is
 * held by reference and shared with the haptics, so the lines keep the order of the calls until
 * take() empties it. System details come from /proc where it can be read, with fixed values for
 * the display.
 */
#include <charconv>
#include <cstdio>
#include <string>
#include <thread>

#include "backends/headless/headless_platform.h"
#include "build_settings.h"
#include "engine/log.h"
#include "platform/json_quote.h"
#include "platform/openable_url.h"

namespace manja::headless {
namespace {

// The value after "key<spaces>:" on the first line of a /proc file that starts with key.
std::string proc_field(const char* file, std::string_view key) {
  // "e": close-on-exec, like every descriptor the game opens.
  FILE* in = std::fopen(file, "re");
  // A file that can't be opened, a key that isn't found and a blank value all give an empty
  // string, so callers need just one check.
  if (!in) return {};
  std::string found;
  char buf[512];
  while (std::fgets(buf, sizeof buf, in)) {
    std::string_view line(buf);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    // The key is matched as a prefix, so the first line that starts with it and has a colon wins.
    if (!line.starts_with(key)) continue;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const size_t start = line.find_first_not_of(" \t", colon + 1);
    found = start == std::string_view::npos ? std::string() : std::string(line.substr(start));
    break;
  }
  std::fclose(in);
  return found;
}

}  // namespace

void RequestLog::add(std::string line) {
  lines_.push_back(std::move(line));
  // Trimmed in batches, so a long run pays for the move once per kMaxLines requests.
  if (lines_.size() >= 2 * kMaxLines)
    lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(kMaxLines));
}

std::vector<std::string> RequestLog::take() {
  std::vector<std::string> out;
  // The swap leaves lines_ empty without copying any strings.
  out.swap(lines_);
  return out;
}

void HeadlessDevice::vibrate() {
  log_.add("vibrate");
}

void HeadlessDevice::open_url(std::string_view url) {
  if (!platform::is_openable_url(url)) {
    // A refused address is logged as a warning and leaves no request line.
    engine::debug_log_warning(platform::refused_url_warning(url));
    return;
  }
  log_.add("open " + std::string(url));
}

void HeadlessDevice::share(std::string_view subject, std::string_view text) {
  // Quoting both parts keeps them separable when the subject itself has spaces.
  log_.add("share " + platform::json_quote(subject) + " " + platform::json_quote(text));
}

void HeadlessDevice::quit() {
  // Only a flag: the process runs on until its loop checks quit_requested().
  quit_ = true;
  log_.add("quit");
}

platform::AppIdentity HeadlessDevice::identity() {
  return {build::kProductName, build::kAppId, build::kCompany, build::kVersion};
}

platform::SystemInfo HeadlessDevice::system_info() {
  platform::SystemInfo info;
  info.cpu_name = proc_field("/proc/cpuinfo", "model name");
  if (info.cpu_name.empty()) info.cpu_name = "unknown";
  // The standard allows 0 here when the count is unknown.
  info.cpu_count = static_cast<int>(std::thread::hardware_concurrency());
  const std::string mem = proc_field("/proc/meminfo", "MemTotal");  // "16318480 kB"
  long long kb = 0;
  // Parsing stops at the space before the unit, so "16318480 kB" gives 16318480 and then 15936 MB.
  // If the field is empty, kb keeps its 0.
  std::from_chars(mem.data(), mem.data() + mem.size(), kb);
  info.memory_mb = static_cast<int>(kb / 1024);
  info.gpu_name = "headless";
  info.screen_width = 1920;
  info.screen_height = 1080;
  info.refresh_rate = 60;
  info.gpu_memory_mb = 0;
  return info;
}

HeadlessPlatform::HeadlessPlatform(bool with_haptics) : with_haptics_(with_haptics) {}

}  // namespace manja::headless
