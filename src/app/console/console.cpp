/*
 * Takes a console line through parsing, command lookup, the handler and a commit, then prints the
 * data lines and a closing ok or error. Handlers fail by throwing, and execute turns that into
 * text, so one bad line does not end the session. The latest error text is kept for the caller.
 */
#include "app/console/console.h"

#include <fmt/format.h>

#include <ostream>

#include "app/console/commands.h"
#include "app/console/line_reader.h"
#include "platform/printable.h"

namespace manja::app::console {

using platform::printable;

namespace {

std::string command_list() {
  std::string out;
  for (auto& c : command_table()) out += (out.empty() ? "" : ", ") + std::string(c.name);
  return out;
}

}  // namespace

Outcome Console::refuse_long_line(std::ostream& out) {
  last_error_ = fmt::format("line longer than {} bytes: skipped", LineReader::kMaxLineBytes);
  out << "error: " << last_error_ << "\n";
  out.flush();
  return Outcome::Error;
}

Outcome Console::execute(std::string_view text, std::ostream& out) {
  Reply reply;
  std::string error;
  try {
    auto line = parse_line(text);
    if (!line) return Outcome::Blank;
    const CommandInfo* info = find_command(line->command);
    if (!info)
      throw ConsoleError(
          fmt::format("unknown command '{}': expected one of {}", line->command, command_list()));
    // A handler's refusal is caught here and not further out, so that the commit below still runs
    // for what it changed before throwing. Its reason then takes precedence over a failed save.
    try {
      info->run(session_, *line, reply);
    } catch (const ConsoleError& e) {
      // The unavailable commands answer in one fixed phrase.
      error = info->run == cmd_unavailable ? e.what() : line->command + ": " + e.what();
    }
    // Whatever the command wrote is on disk before it answers.
    if (!session_.host().commit() && error.empty())
      error = line->command + ": could not save: " + session_.host().save_error();
  } catch (const ConsoleError& e) {
    // Parse errors and unknown commands land here, without a commit.
    error = e.what();
  } catch (const std::exception& e) {
    error = std::string("internal failure: ") + e.what();
  }
  // Data gathered before a failure is still printed, ahead of the error line.
  for (auto& d : reply.data) out << "= " << d << "\n";
  if (!error.empty()) {
    last_error_ = printable(error);
    out << "error: " << last_error_ << "\n";
    out.flush();
    return Outcome::Error;
  }
  out << "ok\n";
  out.flush();
  return session_.quit_requested() ? Outcome::Quit : Outcome::Ok;
}

}  // namespace manja::app::console
