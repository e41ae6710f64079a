#pragma once
// A message catalogue read from GNU gettext's compiled form (.mo, as msgfmt writes it): the
// translations by their English text, plural forms chosen by the catalogue's own
// Plural-Forms rule. The same bytes serve the desktop and the browser.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace manja::engine::i18n {

// A Plural-Forms "plural=" expression (C syntax over n) ready to evaluate.
class PluralRule {
 public:
  // Null with the reason in `why` when the text is no such expression.
  static std::optional<PluralRule> parse(std::string_view expression, std::string* why = nullptr);
  // The form for n, kept below `forms` (a rule that points past them picks the last).
  unsigned long form(unsigned long n, unsigned long forms) const;

  struct Node;

 private:
  std::shared_ptr<const Node> root_;
};

class Catalogue {
 public:
  // Null with the reason in `why` when the bytes are no well-formed .mo file.
  static std::optional<Catalogue> parse(std::string_view mo, std::string* why = nullptr);

  // The translation of msgid, or null where the catalogue has none (or an empty one).
  const std::string* find(std::string_view msgid) const;
  // The form of a plural entry for n; null where the catalogue lacks it.
  const std::string* find_plural(std::string_view singular, unsigned long n) const;
  // The catalogue's language code ("hi"), from its header's Language field.
  const std::string& language() const { return language_; }
  // Every msgid it translates (plural entries by their singular).
  std::vector<std::string> msgids() const;

  // The English texts with "{}" placeholders it translates ("Out-tapped: {} of {} taps", both
  // forms of a plural entry), each with the msgid that holds its translation: what the
  // scripts format and the layout then translates whole.
  struct Pattern {
    std::string english;
    std::string msgid;
    bool plural = false;
  };
  const std::vector<Pattern>& patterns() const { return patterns_; }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> entries_;
  std::vector<Pattern> patterns_;
  std::string language_;
  unsigned long forms_ = 2;
  std::optional<PluralRule> plural_;
};

// Whether a caption has a "{}" or "{N}" placeholder a script fills in.
bool has_placeholder(std::string_view text);

}  // namespace manja::engine::i18n
