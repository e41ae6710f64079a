/*
 * Turns the bytes of a compiled gettext catalogue into lookups from English text to its
 * translation. Catalogue::parse checks the header and string tables, then walks the entries: the
 * empty msgid supplies the language and the plural rule, the others fill the map and the
 * placeholder patterns. The rule text goes through ExprParser, a recursive descent parser that
 * builds a tree of immutable nodes, and find_plural evaluates that tree for each n. A failure at
 * any stage comes back as an empty optional with the reason in `why`, so a half-read catalogue
 * never reaches the caller.
 */
#include "engine/i18n/catalogue.h"

#include <cctype>
#include <cstring>

namespace manja::engine::i18n {

// ---- Plural-Forms expressions -------------------------------------------------------------

struct PluralRule::Node {
  enum class Op { Number, N, Not, Binary, Choice } op = Op::Number;
  unsigned long value = 0;
  std::string binary;  // "==", "%", "&&", ...
  // Not uses only a; Binary uses a and b; Choice tests a, then takes b when it is nonzero and c
  // otherwise.
  std::shared_ptr<const Node> a, b, c;

  // Comparisons and logic yield 0 or 1, so a rule such as "n != 1" is itself a form index. For n =
  // 21, "n%10==1 && n%100!=11" gives 1; for n = 11 it gives 0.
  unsigned long eval(unsigned long n) const {
    switch (op) {
      case Op::Number:
        return value;
      case Op::N:
        return n;
      case Op::Not:
        return !a->eval(n);
      case Op::Choice:
        return a->eval(n) ? b->eval(n) : c->eval(n);
      case Op::Binary:
        break;
    }
    const unsigned long x = a->eval(n);
    // The right side is evaluated only when the left has not settled the result, as in C.
    if (binary == "&&") return x && b->eval(n);
    if (binary == "||") return x || b->eval(n);
    const unsigned long y = b->eval(n);
    if (binary == "==") return x == y;
    if (binary == "!=") return x != y;
    if (binary == "<") return x < y;
    if (binary == ">") return x > y;
    if (binary == "<=") return x <= y;
    if (binary == ">=") return x >= y;
    if (binary == "+") return x + y;
    if (binary == "-") return x - y;
    if (binary == "*") return x * y;
    // Division and remainder by zero give 0, because the divisor comes from catalogue text and
    // must not trap.
    if (binary == "/") return y ? x / y : 0;
    if (binary == "%") return y ? x % y : 0;
    return 0;
  }
};

namespace {

using NodePtr = std::shared_ptr<const PluralRule::Node>;
using Node = PluralRule::Node;

// Precedence climbing over C's operators, lowest first: ?:, ||, &&, == !=, < > <= >=, + -, * / %.
class ExprParser {
 public:
  explicit ExprParser(std::string_view s) : s_(s) {}

  NodePtr parse_all() {
    NodePtr e = choice();
    skip();
    // A complete expression may still leave text behind: "n 2" parses n, then stops at the 2.
    // Recording an error here makes the next line discard the tree.
    if (e && i_ != s_.size()) fail("unexpected '" + std::string(1, s_[i_]) + "'");
    return error_.empty() ? e : nullptr;
  }
  const std::string& error() const { return error_; }

 private:
  void skip() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  bool eat(std::string_view tok) {
    skip();
    if (s_.substr(i_, tok.size()) != tok) return false;
    i_ += tok.size();
    return true;
  }
  void fail(std::string why) {
    // The first reason wins, since inner calls fail before outer ones. "(n +" reports "expression
    // ends early", not the "missing ')'" that follows from it.
    if (error_.empty()) error_ = std::move(why);
  }
  NodePtr binary(std::string op, NodePtr a, NodePtr b) {
    // A null operand has already recorded its error, so the null just passes upwards.
    if (!a || !b) return nullptr;
    auto n = std::make_shared<Node>();
    n->op = Node::Op::Binary, n->binary = std::move(op), n->a = a, n->b = b;
    return n;
  }

  NodePtr choice() {
    NodePtr cond = level(0);
    if (!cond || !eat("?")) return cond;
    NodePtr yes = choice();
    if (!eat(":")) {
      fail("'?' without ':'");
      return nullptr;
    }
    // Recursing here makes ?: group to the right: "n==1 ? 0 : n==2 ? 1 : 2" puts the second choice
    // in the else branch.
    NodePtr no = choice();
    if (!yes || !no) return nullptr;
    auto n = std::make_shared<Node>();
    n->op = Node::Op::Choice, n->a = cond, n->b = yes, n->c = no;
    return n;
  }

  // Parses operators of row k and tighter ones; past the last row it falls to unary().
  NodePtr level(int k) {
    static const std::vector<std::vector<std::string_view>> ops = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (k == static_cast<int>(ops.size())) return unary();
    NodePtr left = level(k + 1);
    for (;;) {
      bool matched = false;
      for (auto op : ops[k]) {
        // "<" must not take the start of "<=", nor "!" of "!=" elsewhere.
        if (eat(op)) {
          // The right operand comes from the next tighter level and the result becomes the new
          // left, so equal operators group leftwards: "n-1-1" is (n-1)-1.
          left = binary(std::string(op), left, level(k + 1));
          matched = true;
          break;
        }
      }
      if (!matched || !left) return left;
    }
  }

  NodePtr unary() {
    if (eat("!")) {
      NodePtr a = unary();
      if (!a) return nullptr;
      auto n = std::make_shared<Node>();
      n->op = Node::Op::Not, n->a = a;
      return n;
    }
    if (eat("(")) {
      NodePtr e = choice();
      if (!eat(")")) {
        fail("missing ')'");
        return nullptr;
      }
      return e;
    }
    skip();
    if (i_ < s_.size() && s_[i_] == 'n') {
      ++i_;
      auto n = std::make_shared<Node>();
      n->op = Node::Op::N;
      return n;
    }
    if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      auto n = std::make_shared<Node>();
      while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
        n->value = n->value * 10 + static_cast<unsigned long>(s_[i_++] - '0');
      return n;
    }
    fail(i_ < s_.size() ? "unexpected '" + std::string(1, s_[i_]) + "'" : "expression ends early");
    return nullptr;
  }

  std::string_view s_;
  size_t i_ = 0;
  std::string error_;
};

uint32_t word(std::string_view b, size_t at, bool swap) {
  uint32_t v;
  // Copied rather than cast, because a file offset need not be aligned. The caller ensures that
  // four bytes exist at `at`.
  std::memcpy(&v, b.data() + at, 4);
  if (swap) v = __builtin_bswap32(v);
  return v;
}

// The value of "Name: value" in a catalogue header.
std::string header_field(std::string_view header, std::string_view name) {
  size_t at = 0;
  while (at < header.size()) {
    size_t end = header.find('\n', at);
    if (end == std::string_view::npos) end = header.size();
    std::string_view line = header.substr(at, end - at);
    // The colon must follow the name directly, so "Language" does not match a "Language-Team:"
    // line.
    if (line.size() > name.size() && line.substr(0, name.size()) == name &&
        line[name.size()] == ':') {
      line.remove_prefix(name.size() + 1);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
      return std::string(line);
    }
    at = end + 1;
  }
  return {};
}

}  // namespace

std::optional<PluralRule> PluralRule::parse(std::string_view expression, std::string* why) {
  ExprParser p(expression);
  NodePtr root = p.parse_all();
  if (!root) {
    if (why) *why = "plural rule \"" + std::string(expression) + "\": " + p.error();
    return std::nullopt;
  }
  PluralRule r;
  r.root_ = root;
  return r;
}

unsigned long PluralRule::form(unsigned long n, unsigned long forms) const {
  const unsigned long f = root_ ? root_->eval(n) : (n != 1);
  // With two forms, a result of 2 becomes 1. Zero forms is handled apart because forms - 1 would
  // wrap to the largest value.
  return forms == 0 ? 0 : std::min(f, forms - 1);
}

// ---- the .mo file -------------------------------------------------------------------------

std::optional<Catalogue> Catalogue::parse(std::string_view mo, std::string* why) {
  auto bad = [&](const std::string& reason) -> std::optional<Catalogue> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // Covers the fixed header, so the five word() reads up to offset 16 stay in range.
  if (mo.size() < 28) return bad("too short for a catalogue");
  const uint32_t magic = word(mo, 0, false);
  bool swap;
  if (magic == 0x950412deu)
    swap = false;
  else if (magic == 0xde120495u)
    swap = true;
  else
    return bad("not a compiled gettext catalogue (wrong magic number)");
  if (word(mo, 4, swap) >> 16 != 0) return bad("unknown catalogue revision");
  // Held in 64 bits so that the sums and count * 8 below cannot wrap and slip past the bounds
  // check.
  const uint64_t count = word(mo, 8, swap), originals = word(mo, 12, swap),
                 translations = word(mo, 16, swap);
  if (originals + count * 8 > mo.size() || translations + count * 8 > mo.size())
    return bad("string tables lie outside the file");
  auto string_at = [&](uint64_t table, uint64_t i, std::string_view* out) {
    // Each table entry is eight bytes: the string's length, then its offset in the file.
    const uint64_t len = word(mo, table + i * 8, swap), off = word(mo, table + i * 8 + 4, swap);
    if (off + len > mo.size()) return false;
    *out = mo.substr(off, len);
    return true;
  };
  Catalogue c;
  for (uint64_t i = 0; i < count; ++i) {
    std::string_view id, text;
    if (!string_at(originals, i, &id) || !string_at(translations, i, &text))
      return bad("string " + std::to_string(i) + " lies outside the file");
    if (id.empty()) {  // the header
      c.language_ = header_field(text, "Language");
      const std::string forms = header_field(text, "Plural-Forms");
      if (!forms.empty()) {
        // For "nplurals=2; plural=(n != 1);" the count is read after the first 9 characters, and
        // the rule runs from after "plural=" to the semicolon.
        const size_t np = forms.find("nplurals="),
                     pl = forms.find("plural=", np == forms.npos ? 0 : np + 9);
        if (np == std::string::npos || pl == std::string::npos)
          return bad("Plural-Forms without nplurals= and plural=");
        c.forms_ = std::strtoul(forms.c_str() + np + 9, nullptr, 10);
        std::string expr = forms.substr(pl + 7);
        if (const size_t semi = expr.find(';'); semi != std::string::npos) expr.resize(semi);
        std::string rule_why;
        c.plural_ = PluralRule::parse(expr, &rule_why);
        if (!c.plural_ || c.forms_ == 0) return bad(c.plural_ ? "nplurals=0" : rule_why);
      }
      continue;
    }
    // A plural entry's msgid carries its plural after a NUL; its forms are NUL-separated.
    const std::string key(id.substr(0, id.find('\0')));
    std::vector<std::string> forms;
    size_t at = 0;
    for (;;) {
      const size_t end = text.find('\0', at);
      // Runs at least once, so even an empty translation stores one empty form.
      forms.emplace_back(text.substr(at, end == std::string_view::npos ? end : end - at));
      if (end == std::string_view::npos) break;
      at = end + 1;
    }
    if (!forms.empty() && !forms[0].empty()) {
      const bool plural = key.size() < id.size();
      if (has_placeholder(key)) c.patterns_.push_back({key, key, plural});
      // Both English texts point to the singular, the key find_plural needs. For "{} tap", NUL,
      // "{} taps", the key has 6 characters and the plural starts at 7.
      if (plural)
        if (std::string many(id.substr(key.size() + 1)); has_placeholder(many))
          c.patterns_.push_back({std::move(many), key, true});
    }
    // Untranslated entries are stored too; the lookups treat an empty form as missing. A repeated
    // msgid keeps the later forms.
    c.entries_[key] = std::move(forms);
  }
  return c;
}

bool has_placeholder(std::string_view text) {
  for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    size_t end = at + 1;
    // Allows at most two digits: "{12}" counts, "{123}" does not. next_placeholder() in
    // language.cpp has the same limit, and the two must agree.
    while (end < text.size() && end - at <= 2 &&
           std::isdigit(static_cast<unsigned char>(text[end])))
      ++end;
    if (end < text.size() && text[end] == '}') return true;
  }
  return false;
}

const std::string* Catalogue::find(std::string_view msgid) const {
  auto it = entries_.find(msgid);
  if (it == entries_.end() || it->second.empty() || it->second[0].empty()) return nullptr;
  // Points into the map, so it is valid only while this catalogue lives.
  return &it->second[0];
}

const std::string* Catalogue::find_plural(std::string_view singular, unsigned long n) const {
  auto it = entries_.find(singular);
  if (it == entries_.end()) return nullptr;
  const unsigned long f = plural_ ? plural_->form(n, forms_) : (n != 1);
  // An entry can hold fewer forms than the header declares: with nplurals=3 and two stored forms,
  // f = 2 gives null.
  if (f >= it->second.size() || it->second[f].empty()) return nullptr;
  return &it->second[f];
}

std::vector<std::string> Catalogue::msgids() const {
  std::vector<std::string> out;
  for (const auto& [id, forms] : entries_)
    if (!forms.empty() && !forms[0].empty()) out.push_back(id);
  return out;
}

}  // namespace manja::engine::i18n
