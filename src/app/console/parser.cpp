/*
 * Turns console text into tokens, command lines, object paths and numbers, throwing ConsoleError
 * with a readable reason at the first thing it can't accept. parse_line builds on tokenize, which
 * hands quoted words to read_quoted for unescaping. Each token also keeps its span in the source,
 * so Line::raw can give back arguments exactly as typed. Columns in messages count from 1, while
 * the indexes in the code count from 0.
 */
#include "app/console/parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace manja::app::console {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Encodes one code point in one to four bytes, the lead byte telling how many follow. U+20AC takes
// the three-byte branch: 0x20AC >> 12 is 2, giving E2, then 82 and AC from the lower two groups of
// six bits. Surrogates must be resolved by the caller, since they would be encoded here like any
// other value.
void append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads the four hex digits of a \u escape starting at pos.
uint32_t read_hex4(std::string_view line, size_t pos) {
  uint32_t v = 0;
  // from_chars stops at the first character that isn't a hex digit, so the end pointer must be
  // checked too: "12g4" would otherwise pass as 0x12. The length test comes first to keep the read
  // inside the line.
  if (pos + 4 > line.size() ||
      std::from_chars(line.data() + pos, line.data() + pos + 4, v, 16).ptr != line.data() + pos + 4)
    throw ConsoleError(
        fmt::format("bad \\u escape at column {}: expected four hex digits", pos - 1));
  return v;
}

// Parses the quoted string starting at line[start] == '"'; returns the index past it.
size_t read_quoted(std::string_view line, size_t start, std::string& out) {
  size_t i = start + 1;
  while (i < line.size()) {
    char c = line[i];
    if (c == '"') return i + 1;
    if (c != '\\') {
      out += c;
      ++i;
      continue;
    }
    // A backslash as the last character has nothing to escape, so the string is reported as
    // unterminated.
    if (i + 1 >= line.size()) break;
    char e = line[i + 1];
    // From here i is past the escape letter, so the backslash sits at index i - 2, which is column
    // i - 1 in the message below.
    i += 2;
    switch (e) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        uint32_t cp = read_hex4(line, i);
        i += 4;
        if (cp >= 0xD800 && cp < 0xDC00) {
          if (i + 6 > line.size() || line[i] != '\\' || line[i + 1] != 'u')
            throw ConsoleError(fmt::format(
                "lone surrogate \\u{:04x} at column {}: expected a low surrogate \\uDC00..\\uDFFF",
                cp, i - 5));
          uint32_t lo = read_hex4(line, i + 2);
          if (lo < 0xDC00 || lo > 0xDFFF)
            throw ConsoleError(
                fmt::format("bad surrogate pair at column {}: expected \\uDC00..\\uDFFF", i + 1));
          cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          i += 6;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          throw ConsoleError(fmt::format("lone surrogate \\u{:04x} at column {}", cp, i - 5));
        }
        append_utf8(out, cp);
        break;
      }
      default:
        throw ConsoleError(fmt::format(
            "unknown escape \\{} at column {}: expected one of \\\" \\\\ \\/ \\b \\f \\n \\r \\t "
            "\\uXXXX",
            e, i - 1));
    }
  }
  throw ConsoleError(
      fmt::format("unterminated string starting at column {}: expected a closing \"", start + 1));
}

}  // namespace

std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> out;
  size_t i = 0;
  while (true) {
    while (i < line.size() && is_blank(line[i])) ++i;
    // Tested only where a word would start, so a#b stays a single word.
    if (i >= line.size() || line[i] == '#') break;
    Token t;
    t.begin = i;
    if (line[i] == '"') {
      t.quoted = true;
      i = read_quoted(line, i, t.text);
      // Refuses "a"b, and also "a"#b: even a comment needs a blank after a closing quote.
      if (i < line.size() && !is_blank(line[i]))
        throw ConsoleError(
            fmt::format("unexpected '{}' at column {} after a quoted string: expected a blank",
                        line[i], i + 1));
    } else {
      while (i < line.size() && !is_blank(line[i])) {
        if (line[i] == '"')
          throw ConsoleError(fmt::format(
              "unexpected '\"' inside a word at column {}: a quoted string starts after a blank",
              i + 1));
        t.text += line[i++];
      }
    }
    t.end = i;
    out.push_back(std::move(t));
  }
  return out;
}

std::string Line::raw(size_t first, size_t end) const {
  // The default end is the largest size_t, so clamping it to the argument count makes it mean "to
  // the last argument".
  end = std::min(end, args.size());
  if (first >= end) return {};
  // Blanks between arguments survive too: for the line say "a b"  c # x, raw(0) returns "a b"  c
  // with both spaces.
  return source.substr(args[first].begin, args[end - 1].end - args[first].begin);
}

std::optional<Line> parse_line(std::string_view text) {
  auto tokens = tokenize(text);
  if (tokens.empty()) return std::nullopt;
  if (tokens[0].quoted)
    throw ConsoleError(fmt::format("command name {} is quoted: expected a bare command word",
                                   text.substr(tokens[0].begin, tokens[0].end - tokens[0].begin)));
  Line line;
  // Token spans are offsets into this text, so the line keeps its own copy instead of relying on
  // the caller's view.
  line.source = std::string(text);
  line.command = tokens[0].text;
  line.args.assign(std::make_move_iterator(tokens.begin() + 1),
                   std::make_move_iterator(tokens.end()));
  return line;
}

ObjPath parse_obj_path(std::string_view text) {
  ObjPath path;
  path.text = std::string(text);
  if (text.empty()) throw ConsoleError("empty object name: expected NAME, NAME[i] or A/B");
  size_t pos = 0;
  while (true) {
    size_t slash = text.find('/', pos);
    std::string_view seg = text.substr(pos, slash == std::string_view::npos ? slash : slash - pos);
    PathSegment s;
    size_t open = seg.find('[');
    s.name = std::string(seg.substr(0, open));
    // An empty name covers a leading, doubled or trailing slash as well as a bare [0]; the second
    // test catches a ']' that comes before any '['.
    if (s.name.empty() || s.name.find(']') != std::string::npos)
      throw ConsoleError(fmt::format(
          "bad object path '{}': expected NAME or NAME[i] in every segment of A/B", text));
    if (open != std::string_view::npos) {
      size_t close = seg.find(']', open);
      if (close == std::string_view::npos)
        throw ConsoleError(fmt::format("unclosed '[' in object path '{}': expected NAME[i]", text));
      std::string_view digits = seg.substr(open + 1, close - open - 1);
      size_t index = 0;
      auto r = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      // The unsigned index type makes from_chars refuse "-1". Overflow shows in ec, and trailing
      // characters as in "1x" show in ptr.
      if (digits.empty() || r.ec != std::errc{} || r.ptr != digits.data() + digits.size())
        throw ConsoleError(fmt::format(
            "bad index '{}' in object path '{}': expected a whole number from 0, as in NAME[0]",
            digits, text));
      if (close + 1 != seg.size())
        throw ConsoleError(
            fmt::format("unexpected '{}' after ']' in object path '{}': expected '/' or the end",
                        seg.substr(close + 1), text));
      s.index = index;
    }
    path.segments.push_back(std::move(s));
    if (slash == std::string_view::npos) break;
    pos = slash + 1;
  }
  return path;
}

int parse_int(std::string_view text, std::string_view what) {
  int v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // Checked first so that 3000000000 is reported as too large and not as malformed. A leading
  // minus is accepted, but from_chars takes no leading plus.
  if (r.ec == std::errc::result_out_of_range)
    throw ConsoleError(
        fmt::format("{} '{}' is out of range: expected a 32-bit integer", what, text));
  if (text.empty() || r.ec != std::errc{} || r.ptr != text.data() + text.size())
    throw ConsoleError(fmt::format("bad {} '{}': expected a whole number", what, text));
  return v;
}

float parse_float(std::string_view text, std::string_view what) {
  float v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars accepts "inf" and "nan" as valid floats, which is why finiteness is tested
  // separately. A value too large for a float, such as 1e39, already fails through ec.
  if (text.empty() || r.ec != std::errc{} || r.ptr != text.data() + text.size() ||
      !std::isfinite(v))
    throw ConsoleError(fmt::format("bad {} '{}': expected a finite number", what, text));
  return v;
}

}  // namespace manja::app::console
