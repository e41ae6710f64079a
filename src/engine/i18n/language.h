#pragma once
// The language the interface speaks: English by default, else one catalogue. The layout
// passes every caption and label through localize() as it draws, so a change shows at the
// next frame on every screen; texts are kept in English in the objects (what the console reads
// and the scripts compare).
#include <functional>
#include <string>
#include <string_view>

#include "engine/i18n/catalogue.h"

namespace manja::engine::i18n {

// The catalogue in use; null for English. The caller keeps it alive while it is in use.
void use(const Catalogue* catalogue);
const Catalogue* current();
// Called after every use() (the browser fetches the new language's font then).
void on_change(std::function<void()> changed);
// The language code in use ("en" with no catalogue).
std::string language();

// msgid's translation, else msgid itself (English, or a caption no one has translated yet).
std::string tr(std::string_view msgid);
// msgid's translation with "{}" replaced by n (a translation whose placeholder is broken
// gives the English).
std::string tr_format(std::string_view msgid, long n);
// The plural entry's form for n, "{}" replaced by n; English picks `one` for 1.
std::string trn(std::string_view one, std::string_view many, long n);
// What a player reads for a text: its translation when the whole text is a msgid; else, when
// it is a msgid with "{}" filled in ("Out-tapped: 2 of 4 taps in time"), the translation
// filled with the same runs (a plural entry's form chosen by the first); else a text made of
// a msgid and a number ("Day 3", "2. Cross an opponent's string") with the
// msgid translated and the number kept; else the text as it is (numbers, the scripts' own
// words).
std::string localize(const std::string& text);

}  // namespace manja::engine::i18n
