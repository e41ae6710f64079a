#pragma once
// Whether a label's words are drawn whole inside their box: the renderer's own word wrap
// (a new line at every '\n' and before a word that would overflow), measured with the
// theme's two faces' advance widths, so headless runs and tests answer what a window shows.
#include <string_view>

#include "engine/ui/ui_frame.h"

namespace manja::engine {

// Pixels a line of plain text takes at `px` (bold or regular face).
float text_width(std::string_view line, float px, bool bold);
// Pixels from one line's top to the next.
float line_height(float px);

// A text draw op's words, wrapped as drawn, lie inside `box` together with its icon.
bool text_fits(const DrawOp& op, Rect box);

}  // namespace manja::engine
