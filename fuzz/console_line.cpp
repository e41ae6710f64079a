// One console line through the parser: it either answers a ConsoleError or yields tokens
// that agree with the text they came from. Any other exception or a crash is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/console/parser.h"
#include "app/console/text_format.h"

using namespace manja::app::console;

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

void check_token(std::string_view line, const Token& t) {
  check(t.begin < t.end && t.end <= line.size(), "token span inside the line");
  std::string_view src = line.substr(t.begin, t.end - t.begin);
  if (!t.quoted) {
    check(src == t.text, "a bare word is its own text");
    return;
  }
  // A quoted word says the same thing once quoted again.
  auto again = tokenize(json_quote(t.text));
  check(again.size() == 1 && again[0].quoted && again[0].text == t.text, "quoting round trip");
}

void check_numbers(const std::string& text) {
  try {
    int v = parse_int(text, "value");
    check(parse_int(std::to_string(v), "value") == v, "int round trip");
  } catch (const ConsoleError&) {
  }
  try {
    float f = parse_float(text, "value");
    check(f == f && f - f == 0, "floats are finite");
  } catch (const ConsoleError&) {
  }
}

void check_path(const std::string& text) {
  try {
    ObjPath p = parse_obj_path(text);
    check(!p.segments.empty() && p.text == text, "a path has segments");
    for (auto& s : p.segments)
      check(!s.name.empty() && s.name.find('/') == std::string::npos, "segment names");
  } catch (const ConsoleError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The console reads lines: a line never holds its own line break.
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view line = input.substr(0, input.find('\n'));
  try {
    auto parsed = parse_line(line);
    if (!parsed) return 0;
    check(!parsed->command.empty(), "a command word");
    size_t prev_end = 0;
    for (auto& t : parsed->args) {
      check(t.begin >= prev_end, "tokens in order");
      prev_end = t.end;
      check_token(line, t);
      check_numbers(t.text);
      check_path(t.text);
    }
    std::string all = parsed->raw(0);
    check(line.find(all) != std::string_view::npos, "raw text is part of the line");
    check(parsed->raw(parsed->args.size()).empty(), "raw past the end is empty");
  } catch (const ConsoleError&) {
  }
  return 0;
}
