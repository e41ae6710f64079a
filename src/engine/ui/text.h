#pragma once
// A text label. The text is kept raw, inline markup included (<color=yellow>K</color>,
// <size=20>mtr</size>, <b>, <i>); the renderer interprets it.
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace manja::engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text final : public Graphic {
  MANJA_COMPONENT(Text)
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  std::string plain_text() const;

  int font_size = 14;
  std::string font = "DejaVuSans";
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool rich_text = true;

 private:
  std::string text_;
};

// The text without the markup tags the renderer understands; anything else is kept.
std::string strip_markup(std::string_view text);

}  // namespace manja::engine
