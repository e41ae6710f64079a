// Input and device state: joystick, back key, network, clock, focus and pause.
#include <fmt/format.h>

#include "app/console/commands.h"

namespace manja::app::console {

// Both checks come before set_axis, so a rejected name or value leaves the axis as it was. The
// ends -1 and 1 are accepted.
void cmd_axis(Session& s, const Line& line, Reply&) {
  need_args(line, 2, 2);
  std::string axis = parse_choice(line.args[0], "Horizontal|Vertical", "axis");
  float v = parse_float(line.args[1].text, "axis value");
  if (v < -1 || v > 1)
    throw ConsoleError(
        fmt::format("axis value {} is out of range: expected -1..1", line.args[1].text));
  s.host().engine().input().set_axis(axis, v);
}

// The result of parse_choice is dropped: the call is there to throw on anything but a bare `back`.
void cmd_key(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  parse_choice(line.args[0], "back", "key");
  s.host().engine().input().press_back();
}

// parse_choice throws on other words, so a failed comparison with "online" can only mean
// "offline".
void cmd_net(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  s.host().platform().set_online(parse_choice(line.args[0], "online|offline", "state") == "online");
}

// Signed 64-bit nanoseconds run out partway through 1677 and 2262, so the limits are the outermost
// years that fit whole. The check comes before set_time, and a refused date leaves the clock
// alone.
void cmd_clock(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  platform::LocalTime t;
  if (!platform::parse_local_time(line.args[0].text, t))
    throw ConsoleError(fmt::format("bad time '{}': expected a real date as YYYY-MM-DDTHH:MM:SS",
                                   line.args[0].text));
  // The device clock counts nanoseconds in 64 bits: about 292 years either side of 1970.
  if (t.year < 1678 || t.year > 2261)
    throw ConsoleError(fmt::format("time '{}' is out of range: expected a year from 1678 to 2261",
                                   line.args[0].text));
  s.host().platform().set_time(t);
}

void cmd_focus(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  s.host().engine().set_focus(parse_flag(line.args[0], "focus"));
}

void cmd_pause(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  s.host().engine().set_paused(parse_flag(line.args[0], "pause"));
}

}  // namespace manja::app::console
