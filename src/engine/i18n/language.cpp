#include "engine/i18n/language.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

namespace manja::engine::i18n {
namespace {

const Catalogue* g_current = nullptr;
std::function<void()> g_changed;

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A "{}" or "{N}" in a caption: where it starts, how long it is, and N (-1 for "{}").
struct Placeholder {
  size_t at = 0, len = 0;
  int index = -1;
};

std::optional<Placeholder> next_placeholder(std::string_view s, size_t from) {
  for (size_t at = s.find('{', from); at != std::string_view::npos; at = s.find('{', at + 1)) {
    size_t end = at + 1;
    while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
    if (end < s.size() && s[end] == '}' && end - at <= 3) {
      int index = -1;
      if (end > at + 1) std::from_chars(s.data() + at + 1, s.data() + end, index);
      return Placeholder{at, end + 1 - at, index};
    }
  }
  return std::nullopt;
}

// The runs `text` puts where `pattern` has its placeholders, by argument number (a "{}" is
// the next number), when it is the pattern filled in: every run non-empty and holding a
// digit (numbers in the game's short form: 7, 1.2K, 3/10; "Kite 8"), so a pattern never
// swallows words.
std::optional<std::vector<std::string_view>> fill_of(std::string_view pattern,
                                                     std::string_view text) {
  std::vector<std::string_view> parts;
  std::vector<int> order;
  int next = 0;
  size_t at = 0;
  for (auto ph = next_placeholder(pattern, 0); ph; ph = next_placeholder(pattern, at)) {
    parts.push_back(pattern.substr(at, ph->at - at));
    order.push_back(ph->index >= 0 ? ph->index : next);
    next = order.back() + 1;
    at = ph->at + ph->len;
  }
  parts.push_back(pattern.substr(at));
  if (order.empty() || !text.starts_with(parts.front())) return std::nullopt;
  std::vector<std::string_view> runs(*std::max_element(order.begin(), order.end()) + 1);
  size_t pos = parts.front().size();
  for (size_t i = 1; i < parts.size(); ++i) {
    size_t end;
    if (i + 1 == parts.size()) {
      if (!text.ends_with(parts[i]) || text.size() < pos + parts[i].size() + 1) return std::nullopt;
      end = text.size() - parts[i].size();
    } else {
      end = parts[i].empty() ? std::string_view::npos : text.find(parts[i], pos + 1);
      if (end == std::string_view::npos) return std::nullopt;
    }
    const std::string_view run = text.substr(pos, end - pos);
    if (run.empty() || run.find_first_of("0123456789") == std::string_view::npos)
      return std::nullopt;
    runs[order[i - 1]] = run;
    pos = end + parts[i].size();
  }
  return runs;
}

// `form` with its placeholders replaced by `runs` (each run itself in the language: "Kite 8"
// inside a question); empty when the form leaves a run out or asks for one there is not.
std::string filled(std::string_view form, const std::vector<std::string_view>& runs) {
  std::string out;
  std::vector<bool> used(runs.size());
  size_t at = 0;
  int next = 0;
  for (auto ph = next_placeholder(form, 0); ph; ph = next_placeholder(form, at)) {
    const int k = ph->index >= 0 ? ph->index : next;
    if (k >= static_cast<int>(runs.size())) return {};
    next = k + 1;
    used[k] = true;
    out.append(form.substr(at, ph->at - at)).append(localize(std::string(runs[k])));
    at = ph->at + ph->len;
  }
  if (std::find(used.begin(), used.end(), false) != used.end()) return {};
  return out.append(form.substr(at));
}

std::string from_pattern(const Catalogue& c, const std::string& text) {
  for (const Catalogue::Pattern& p : c.patterns()) {
    auto runs = fill_of(p.english, text);
    if (!runs) continue;
    const std::string* form = nullptr;
    if (p.plural) {
      unsigned long n = 0;
      const std::string_view first = runs->front();
      auto r = std::from_chars(first.data(), first.data() + first.size(), n);
      form = c.find_plural(p.msgid,
                           r.ec == std::errc{} && r.ptr == first.data() + first.size() ? n : 2);
    } else {
      form = c.find(p.msgid);
    }
    if (!form) continue;
    if (std::string out = filled(*form, *runs); !out.empty()) return out;
  }
  return {};
}

}  // namespace

void use(const Catalogue* catalogue) {
  g_current = catalogue;
  if (g_changed) g_changed();
}
void on_change(std::function<void()> changed) {
  g_changed = std::move(changed);
}
const Catalogue* current() {
  return g_current;
}

std::string language() {
  return g_current && !g_current->language().empty() ? g_current->language() : "en";
}

std::string tr(std::string_view msgid) {
  if (g_current)
    if (const std::string* t = g_current->find(msgid)) return *t;
  return std::string(msgid);
}

std::string tr_format(std::string_view msgid, long n) {
  try {
    return fmt::format(fmt::runtime(tr(msgid)), n);
  } catch (const fmt::format_error&) {
    return fmt::format(fmt::runtime(msgid), n);
  }
}

std::string trn(std::string_view one, std::string_view many, long n) {
  std::string_view form = n == 1 ? one : many;
  const std::string* t =
      g_current ? g_current->find_plural(one, static_cast<unsigned long>(n < 0 ? -n : n)) : nullptr;
  if (t) form = *t;
  try {
    return fmt::format(fmt::runtime(form), n);
  } catch (const fmt::format_error&) {
    // A catalogue's broken placeholder shows the English form rather than nothing.
    return fmt::format(fmt::runtime(n == 1 ? one : many), n);
  }
}

std::string localize(const std::string& text) {
  if (!g_current || text.empty()) return text;
  if (const std::string* t = g_current->find(text)) return *t;
  if (std::string t = from_pattern(*g_current, text); !t.empty()) return t;
  // "Day 3": a msgid, a space, a number.
  if (const size_t sp = text.rfind(' '); sp != std::string::npos && all_digits(text.substr(sp + 1)))
    if (const std::string* t = g_current->find(std::string_view(text).substr(0, sp)))
      return *t + text.substr(sp);
  // "2. Cross an opponent's string": a number, ". ", a msgid.
  if (const size_t dot = text.find(". ");
      dot != std::string::npos && all_digits(text.substr(0, dot)))
    if (const std::string* t = g_current->find(std::string_view(text).substr(dot + 2)))
      return text.substr(0, dot + 2) + *t;
  return text;
}

}  // namespace manja::engine::i18n
