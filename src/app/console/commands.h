#pragma once
// Console commands: each handler checks its arguments, acts on the session and adds its
// data lines to the reply; it throws ConsoleError to answer `error: <command>: <why>`.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/console/parser.h"
#include "app/console/session.h"

namespace manja::app::console {

struct Reply {
  std::vector<std::string> data;  // printed as "= <line>"
};

using Handler = void (*)(Session&, const Line&, Reply&);

// Bounds on what a script may ask for: far beyond any scenario, short of hanging the run or
// filling the save. The game's own keys and texts are tens of bytes.
inline constexpr size_t kMaxPrefKeyBytes = 256;
inline constexpr size_t kMaxPrefTextBytes = 4096;
// 1,000,000 frames is 4 h 37 min of game time at 1/60 s, for frames, wait and until.
inline constexpr long long kMaxFramesPerCommand = 1'000'000;

struct CommandInfo {
  const char* name;
  const char* usage;
  Handler run;
  bool query = false;  // usable inside `expect`
};

std::span<const CommandInfo> command_table();
const CommandInfo* find_command(std::string_view name);

// Throws unless the line has min..max arguments.
void need_args(const Line& line, size_t min, size_t max);
// "0" or "1".
bool parse_flag(const Token& t, std::string_view what);
// A bare word from `choices` ("online|offline").
std::string parse_choice(const Token& t, std::string_view choices, std::string_view what);

void cmd_frames(Session&, const Line&, Reply&);
void cmd_wait(Session&, const Line&, Reply&);
void cmd_until(Session&, const Line&, Reply&);

void cmd_scene(Session&, const Line&, Reply&);
void cmd_load(Session&, const Line&, Reply&);
void cmd_pref(Session&, const Line&, Reply&);
void cmd_setpref(Session&, const Line&, Reply&);
void cmd_count(Session&, const Line&, Reply&);
void cmd_log(Session&, const Line&, Reply&);
void cmd_requests(Session&, const Line&, Reply&);
void cmd_expect(Session&, const Line&, Reply&);
void cmd_quit(Session&, const Line&, Reply&);
void cmd_screenshot(Session&, const Line&, Reply&);

void cmd_obj(Session&, const Line&, Reply&);
void cmd_prop(Session&, const Line&, Reply&);
void cmd_move(Session&, const Line&, Reply&);
void cmd_click(Session&, const Line&, Reply&);
void cmd_press(Session&, const Line&, Reply&);
void cmd_release(Session&, const Line&, Reply&);
void cmd_slide(Session&, const Line&, Reply&);
void cmd_call(Session&, const Line&, Reply&);

void cmd_axis(Session&, const Line&, Reply&);
void cmd_key(Session&, const Line&, Reply&);
void cmd_net(Session&, const Line&, Reply&);
void cmd_clock(Session&, const Line&, Reply&);
void cmd_focus(Session&, const Line&, Reply&);
void cmd_pause(Session&, const Line&, Reply&);

void cmd_ad(Session&, const Line&, Reply&);
void cmd_events(Session&, const Line&, Reply&);

void cmd_ui(Session&, const Line&, Reply&);
void cmd_size(Session&, const Line&, Reply&);

void cmd_unavailable(Session&, const Line&, Reply&);

}  // namespace manja::app::console
