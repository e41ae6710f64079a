#pragma once
// Rich-text markup of the labels: <color=NAME|#RGB|#RRGGBB|#RRGGBBAA>, <size=N>, <b>, <i>,
// nested, each closed by its own end tag. Anything that is not such a tag is text. A tag left
// open runs to the end; a stray end tag is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace manja::sdl {

struct TextRun {
  std::string text;
  engine::Color color;
  float size = 14;
  bool bold = false;
  bool italic = false;
};

std::vector<TextRun> parse_markup(std::string_view text, engine::Color base, float base_size);
// A colour by name ("yellow") or hex form; none for anything else.
std::optional<engine::Color> parse_color(std::string_view spec);

}  // namespace manja::sdl
