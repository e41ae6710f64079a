#pragma once
// Console line syntax. A line is words separated by blanks; a word may be a JSON-style
// quoted string ("Level 5", "a\"b"); a '#' that starts a word starts a comment. Objects are
// named by paths: NAME, NAME[i] (i-th live object of that name, from 0) or A/B (a B anywhere
// below an A), each segment with an optional index (Opponent[1]/AI_Kite).
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace manja::app::console {

// A malformed line or a command that cannot be carried out; what() is the reason shown
// after "error: ".
class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Token {
  std::string text;  // quoted strings unescaped
  bool quoted = false;
  size_t begin = 0;  // span in the source line, quotes included
  size_t end = 0;
};

// Throws ConsoleError on an unterminated or badly escaped string.
std::vector<Token> tokenize(std::string_view line);

struct Line {
  std::string source;
  std::string command;
  std::vector<Token> args;
  // The source text of arguments [first, end), quotes kept, comment excluded.
  std::string raw(size_t first, size_t end = static_cast<size_t>(-1)) const;
};

// Nullopt for a blank or comment-only line.
std::optional<Line> parse_line(std::string_view line);

struct PathSegment {
  std::string name;
  std::optional<size_t> index;
  bool operator==(const PathSegment&) const = default;
};

struct ObjPath {
  std::vector<PathSegment> segments;
  std::string text;  // as written, for messages
};

ObjPath parse_obj_path(std::string_view text);

// Whole 32-bit integers and finite 32-bit floats; `what` names the value in the error.
int parse_int(std::string_view text, std::string_view what);
float parse_float(std::string_view text, std::string_view what);

}  // namespace manja::app::console
