#include "engine/i18n/language.h"

#include <fmt/format.h>

#include <cctype>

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
