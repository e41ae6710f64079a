// A console script of any bytes against a fresh headless game: every line answers "ok" or
// "error: <why>" and the game survives it. Lines that would run for long are left out so
// each input stays quick; the bound is on frames, not on what a line may say.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/console/console.h"
#include "app/console/parser.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "platform/pref_backend.h"

using namespace manja::app;

namespace {

constexpr double kMaxFramesPerLine = 30;
constexpr int kMaxLines = 64;

void check(bool ok, const std::string& what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what.c_str());
    abort();
  }
}

double number_or(const std::string& text, double fallback) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(v) ? v : fallback;
}

// Frames the line would run at most, as far as cheap inspection can tell.
double frames_of(std::string_view text) {
  std::optional<console::Line> line;
  try {
    line = console::parse_line(text);
  } catch (const console::ConsoleError&) {
    return 0;
  }
  if (!line || line->args.empty()) return 0;
  const auto& a = line->args;
  if (line->command == "frames") return number_or(a[0].text, 0);
  if (line->command == "wait") return number_or(a[0].text, 0) * kFrameRate;
  if (line->command == "until") {
    for (size_t i = 0; i + 1 < a.size(); ++i)
      if (a[i].text == "max") return number_or(a[i + 1].text, 1e9) * kFrameRate;
    return 30.0 * kFrameRate;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  manja::engine::set_log_echo(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  GameHost host(std::make_unique<manja::platform::MemoryPrefBackend>(), 7);
  console::Console cons(host);
  int lines = 0;
  while (!input.empty() && lines++ < kMaxLines) {
    size_t nl = input.find('\n');
    std::string_view line = input.substr(0, nl);
    input = nl == std::string_view::npos ? std::string_view{} : input.substr(nl + 1);
    if (frames_of(line) > kMaxFramesPerLine) continue;
    std::ostringstream out;
    auto outcome = cons.execute(line, out);
    std::string reply = out.str();
    if (outcome == console::Outcome::Blank) {
      check(reply.empty(), "a blank line answers nothing");
      continue;
    }
    size_t last = reply.rfind('\n', reply.size() - 2);
    std::string status = reply.substr(last == std::string::npos ? 0 : last + 1);
    check(outcome == console::Outcome::Error ? status.rfind("error: ", 0) == 0 : status == "ok\n",
          "the status line matches the outcome: " + reply);
    // Only the status's own prefix counts: an input may well contain the words themselves.
    check(status.rfind("error: internal failure: ", 0) != 0, "no escaped exception: " + reply);
    if (outcome == console::Outcome::Quit) break;
  }
  return 0;
}
