// expect QUERY OP VALUE: runs a query command and compares its first data line.
#include <fmt/format.h>

#include <optional>

#include "app/console/commands.h"
#include "app/console/text_format.h"

namespace manja::app::console {

namespace {

constexpr const char* kForm = "expect QUERY ==|!=|~ VALUE or expect QUERY in LO..HI";

// A quoted token is never an operator, so a query can still name a key such as "in" or "==" by
// quoting it.
bool is_operator(const Token& t) {
  return !t.quoted && (t.text == "==" || t.text == "!=" || t.text == "~" || t.text == "in");
}

// The number a data line ends with: "int 5" -> 5.
float trailing_number(const std::string& data, const std::string& query) {
  // With no space the whole line is the number, as in the plain "3" that `count` answers.
  size_t space = data.rfind(' ');
  std::string last = space == std::string::npos ? data : data.substr(space + 1);
  try {
    return parse_float(last, "number");
  } catch (const ConsoleError&) {
    throw ConsoleError(fmt::format("{} is {}, which is not a number", query, json_quote(data)));
  }
}

}  // namespace

// The first bare operator splits the line. In `expect pref coins == int 5`, op is 2: the query is
// `pref` with the argument `coins`, and the expected value is `int 5`. The checks up front leave
// at least one token on each side of op, which the indexing below relies on.
void cmd_expect(Session& s, const Line& line, Reply&) {
  size_t op = 0;
  while (op < line.args.size() && !is_operator(line.args[op])) ++op;
  if (op == line.args.size())
    throw ConsoleError(fmt::format("missing operator: expected {}", kForm));
  if (op == 0) throw ConsoleError(fmt::format("missing query: expected {}", kForm));
  if (op + 1 == line.args.size())
    throw ConsoleError(
        fmt::format("missing value after '{}': expected {}", line.args[op].text, kForm));

  // `expect` has no query flag in the table, so it cannot be nested.
  const CommandInfo* query = find_command(line.args[0].text);
  if (line.args[0].quoted || !query || !query->query)
    throw ConsoleError(
        fmt::format("'{}' is not a query: expected pref, prop, count or scene", line.args[0].text));
  Line q;
  q.source = line.source;
  // need_args looks up the usage text by this name, so a wrong argument count is reported with the
  // query's usage and not with that of `expect`.
  q.command = query->name;
  q.args.assign(line.args.begin() + 1, line.args.begin() + static_cast<std::ptrdiff_t>(op));
  Reply answer;
  query->run(s, q, answer);
  std::string what = line.raw(0, op);
  // A query can succeed without data, and front() on an empty vector is undefined.
  if (answer.data.empty()) throw ConsoleError(fmt::format("{} gave no value", what));
  const std::string& actual = answer.data.front();
  const std::string& oper = line.args[op].text;

  if (oper == "in") {
    if (op + 2 != line.args.size())
      throw ConsoleError(fmt::format("unexpected '{}': expected in LO..HI", line.raw(op + 2)));
    const std::string& range = line.args[op + 1].text;
    // The first ".." splits the range: "0.5..1.5" gives 0.5 and 1.5. Both ends count as inside,
    // and a range with LO above HI fails for every number.
    size_t dots = range.find("..");
    if (dots == std::string::npos)
      throw ConsoleError(fmt::format("bad range '{}': expected LO..HI", range));
    float lo = parse_float(range.substr(0, dots), "range start");
    float hi = parse_float(range.substr(dots + 2), "range end");
    float v = trailing_number(actual, what);
    if (v < lo || v > hi)
      throw ConsoleError(fmt::format("{} is {}, expected in {}", what, json_quote(actual), range));
    return;
  }

  std::string expected = line.raw(op + 1);
  // A single quoted value also matches its unquoted text: prop X text == "Level 5".
  std::optional<std::string> unquoted;
  if (op + 2 == line.args.size() && line.args[op + 1].quoted) unquoted = line.args[op + 1].text;
  auto matches = [&](const std::string& x) {
    return oper == "~" ? actual.find(x) != std::string::npos : actual == x;
  };
  bool matched = matches(expected) || (unquoted && matches(*unquoted));
  // For == and ~ a match must be found, for != it must not. With != a match on either the raw or
  // the unquoted form is enough to fail.
  if (matched != (oper != "!="))
    throw ConsoleError(
        fmt::format("{} is {}, expected {} {}", what, json_quote(actual), oper, expected));
}

}  // namespace manja::app::console
