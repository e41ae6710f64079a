// frames, wait, until: the only commands that advance the game.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "app/console/commands.h"
#include "app/console/text_format.h"

namespace manja::app::console {

namespace {

constexpr float kDefaultUntilSeconds = 30;

// Rounds up, so a part of a frame counts as a whole one. As a float 0.1 is slightly more than a
// tenth, and times 60 it gives about 6.00000009, which ceil alone would make 7.
long long frames_for(float seconds) {
  // 0.1 s is 6 frames, not 7: forgive the rounding of the decimal.
  double frames = std::ceil(static_cast<double>(seconds) * kFrameRate - 1e-6);
  // The clamp keeps the cast defined: a large float times the frame rate can exceed what long long
  // holds.
  return static_cast<long long>(std::clamp(frames, 0.0, 1e15));
}

// The limit is tested in frames: at 60 a second, 16666 s is 999,960 frames and passes, while 16667
// s is 1,000,020 and is refused.
float non_negative_seconds(const Token& t, std::string_view what) {
  float s = parse_float(t.text, what);
  if (s < 0)
    throw ConsoleError(fmt::format("bad {} '{}': expected 0 or more seconds", what, t.text));
  if (frames_for(s) > kMaxFramesPerCommand)
    throw ConsoleError(
        fmt::format("bad {} '{}': at most {} s", what, t.text, kMaxFramesPerCommand / kFrameRate));
  return s;
}

std::string seconds_of(long long frames) {
  return format_number(static_cast<float>(static_cast<double>(frames) / kFrameRate));
}

}  // namespace

void cmd_frames(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  int n = parse_int(line.args[0].text, "frame count");
  if (n < 0 || n > kMaxFramesPerCommand)
    throw ConsoleError(
        fmt::format("bad frame count '{}': expected 0 to {}", n, kMaxFramesPerCommand));
  s.run_frames(n);
}

void cmd_wait(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  s.run_frames(frames_for(non_negative_seconds(line.args[0], "wait")));
}

void cmd_until(Session& s, const Line& line, Reply& reply) {
  // There is no upper bound, since the text for `log` may run to many words.
  need_args(line, 2, std::numeric_limits<size_t>::max());
  size_t n = line.args.size();
  float max_seconds = kDefaultUntilSeconds;
  // Needs four tokens, so that a condition and a subject remain: `until log max 5` waits for the
  // text "max 5". A quoted "max" is not taken as the option either.
  if (n >= 4 && !line.args[n - 2].quoted && line.args[n - 2].text == "max") {
    max_seconds = non_negative_seconds(line.args[n - 1], "max");
    n -= 2;
  }
  std::string kind = parse_choice(line.args[0], "scene|shown|hidden|exists|gone|log", "condition");
  if (kind != "log" && n != 2)
    throw ConsoleError(fmt::format("unexpected '{}': expected until {} {} [max S]", line.raw(2, n),
                                   kind, kind == "scene" ? "NAME" : "OBJ"));
  std::string subject = n == 2 ? line.args[1].text : line.raw(1, n);

  std::function<bool()> holds;
  std::string goal;
  if (kind == "scene") {
    // A misspelt scene fails at once instead of running until the time is up.
    if (!s.host().engine().scenes().has_scene(subject))
      throw ConsoleError(fmt::format("no scene named '{}'", subject));
    holds = [&s, subject] { return s.host().engine().scenes().active_scene() == subject; };
    goal = "scene " + subject + " to become active";
  } else if (kind == "log") {
    // The watch must start before the loop runs its first frame, or a line logged in that frame
    // could be missed.
    s.watch_log(subject);
    holds = [&s] { return s.watch_hit(); };
    goal = "a log line containing " + json_quote(subject);
  } else {
    ObjPath path = parse_obj_path(subject);
    // The path is parsed once but looked up at every check, because the object may appear or go
    // between frames.
    holds = [&s, path, kind] {
      auto* o = s.find(path);
      if (kind == "exists") return o != nullptr;
      if (kind == "gone") return o == nullptr;
      // A missing object is neither shown nor hidden, so `until hidden` keeps waiting for it to
      // exist. `gone` is the condition for absence.
      if (!o) return false;
      return o->active_in_hierarchy() == (kind == "shown");
    };
    goal = subject + (kind == "gone" ? " to be gone" : " to be " + kind);
  }

  long long limit = frames_for(max_seconds);
  long long ran = 0;
  // Checked before any frame runs, so a condition that already holds costs no game time, and `max
  // 0` makes a single check.
  bool ok = holds();
  while (!ok && ran < limit) {
    s.run_frames(1);
    ++ran;
    ok = holds();
  }
  // Comes before the throw so that the watch ends on a timeout as well.
  s.stop_watch();
  if (!ok)
    throw ConsoleError(fmt::format("timed out after {} s waiting for {}", seconds_of(ran), goal));
  reply.data.push_back("after " + seconds_of(ran));
}

}  // namespace manja::app::console
