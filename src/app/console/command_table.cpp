/*
 * Ties each command word to its usage text and handler, and holds the argument checks that the
 * handlers share. A lookup by name yields the entry whose function carries out the line, and
 * `expect` uses the same lookup to find the query it runs. The checks return normally or throw
 * ConsoleError, so a handler that calls them first has changed nothing when its input is refused.
 */
#include <fmt/format.h>

#include <array>

#include "app/console/commands.h"

namespace manja::app::console {

namespace {

// An entry without a fourth value is not a query, so `expect` refuses it. The order does not
// affect lookups unless a name occurs twice, when the first one wins.
constexpr auto kCommands = std::to_array<CommandInfo>({
    {"frames", "frames N", cmd_frames},
    {"wait", "wait S", cmd_wait},
    {"until", "until scene|shown|hidden|exists|gone|log ARG [max S]", cmd_until},
    {"scene", "scene", cmd_scene, true},
    {"load", "load NAME", cmd_load},
    {"pref", "pref KEY", cmd_pref, true},
    {"setpref", "setpref KEY int|float|string VALUE", cmd_setpref},
    {"obj", "obj OBJ", cmd_obj},
    {"prop", "prop OBJ KEY", cmd_prop, true},
    {"count", "count NAME", cmd_count, true},
    {"click", "click OBJ", cmd_click},
    {"press", "press OBJ", cmd_press},
    {"release", "release OBJ", cmd_release},
    {"slide", "slide OBJ VALUE", cmd_slide},
    {"axis", "axis Horizontal|Vertical VALUE", cmd_axis},
    {"key", "key back", cmd_key},
    {"call", "call Class.Operation [ARG]", cmd_call},
    {"move", "move OBJ X Y Z", cmd_move},
    {"net", "net online|offline", cmd_net},
    {"clock", "clock YYYY-MM-DDTHH:MM:SS", cmd_clock},
    {"focus", "focus 0|1", cmd_focus},
    {"pause", "pause 0|1", cmd_pause},
    {"log", "log", cmd_log},
    {"requests", "requests", cmd_requests},
    {"expect", "expect QUERY ==|!=|~ VALUE  or  expect QUERY in LO..HI", cmd_expect},
    {"ad", "ad NETWORK FORMAT [KEY=VALUE...] | ad screen | ad close", cmd_ad, true},
    {"events", "events", cmd_events, true},
    {"screenshot", "screenshot FILE.png", cmd_screenshot},
    {"ui", "ui", cmd_ui},
    {"quit", "quit", cmd_quit},
});

}  // namespace

std::span<const CommandInfo> command_table() {
  return kCommands;
}

// Matches the whole name, case included. The pointer leads into the constant table, so it stays
// valid for the whole run; an unknown name gives null.
const CommandInfo* find_command(std::string_view name) {
  for (auto& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// Surplus arguments are quoted from the first one too many: `wait 1 2` answers with unexpected
// '2'. A command that is not in the table is shown by its bare name in place of a usage.
void need_args(const Line& line, size_t min, size_t max) {
  size_t n = line.args.size();
  if (n >= min && n <= max) return;
  const CommandInfo* info = find_command(line.command);
  std::string usage = info ? info->usage : line.command;
  if (n < min) throw ConsoleError(fmt::format("missing argument: expected {}", usage));
  throw ConsoleError(fmt::format("unexpected '{}': expected {}", line.raw(max), usage));
}

bool parse_flag(const Token& t, std::string_view what) {
  if (!t.quoted && (t.text == "0" || t.text == "1")) return t.text == "1";
  throw ConsoleError(fmt::format("bad {} '{}': expected 0 or 1", what, t.text));
}

// Steps through the choices from bar to bar. For "online|offline" it compares characters 0 to 5,
// then 7 to 13, and stops when pos reaches 15. A quoted token skips the loop and is refused even
// if its text fits.
std::string parse_choice(const Token& t, std::string_view choices, std::string_view what) {
  size_t pos = 0;
  while (!t.quoted && pos <= choices.size()) {
    size_t bar = choices.find('|', pos);
    if (bar == std::string_view::npos) bar = choices.size();
    if (choices.substr(pos, bar - pos) == t.text) return t.text;
    pos = bar + 1;
  }
  throw ConsoleError(fmt::format("bad {} '{}': expected {}", what, t.text, choices));
}

// Has the handler signature, so it can stand in a table entry; it throws without looking at the
// arguments.
void cmd_unavailable(Session&, const Line&, Reply&) {
  throw ConsoleError("not available in this build");
}

}  // namespace manja::app::console
