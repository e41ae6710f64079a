#pragma once
// Runs console lines against a game: each answers with its data lines ("= ...") and then
// "ok" or "error: <why>". Blank and comment lines answer nothing.
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/console/session.h"

namespace manja::app::console {

enum class Outcome { Blank, Ok, Error, Quit };

class Console {
 public:
  explicit Console(GameHost& host) : session_(host) {}

  Outcome execute(std::string_view line, std::ostream& out);
  // Answers a line the reader skipped for its length.
  Outcome refuse_long_line(std::ostream& out);
  // The reason of the latest error.
  const std::string& last_error() const { return last_error_; }
  // Why the game can no longer save, ending the run; empty while it can.
  std::string save_error() const { return session_.host().save_error(); }
  Session& session() { return session_; }

 private:
  Session session_;
  std::string last_error_;
};

}  // namespace manja::app::console
