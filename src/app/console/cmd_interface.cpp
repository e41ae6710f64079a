// The interface as a player sees it: every element with its place, words, colours and
// whether a click reaches it, and the window size the layout is made for.
#include <fmt/format.h>

#include <cmath>

#include "app/console/commands.h"
#include "app/console/text_format.h"
#include "app/window_size.h"
#include "engine/engine.h"
#include "engine/ui/ui_frame.h"

namespace manja::app::console {

namespace {

std::string hex(engine::Color c) {
  auto byte = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

// "X,Y,W,H" in window pixels from the top-left corner, as a pointer sees them.
std::string rect_text(const engine::Rect& r, int height) {
  return fmt::format("{},{},{},{}", static_cast<long>(std::lround(r.min.x)),
                     static_cast<long>(std::lround(height - r.max.y)),
                     static_cast<long>(std::lround(r.size().x)),
                     static_cast<long>(std::lround(r.size().y)));
}

std::string describe_element(const engine::UiElement& e, int height) {
  std::string line = e.path + " kind=" + e.kind + " rect=" + rect_text(e.rect, height);
  if (!e.text.empty()) line += " text=" + json_quote(e.text);
  if (e.px > 0) line += " px=" + format_number(std::round(e.px * 10) / 10);
  line += std::string(" hit=") + (e.hit ? "1" : "0");
  line += std::string(" fits=") + (e.fits ? "1" : "0");
  if (e.fg) line += " fg=" + hex(*e.fg);
  if (e.bg) line += " bg=" + hex(*e.bg);
  if (e.style != engine::Style::None) line += " style=" + std::string(engine::style_name(e.style));
  if (e.icon != engine::Icon::None) line += " icon=" + std::string(engine::icon_name(e.icon));
  return line;
}

}  // namespace

void cmd_ui(Session& s, const Line& line, Reply& reply) {
  need_args(line, 0, 0);
  auto& engine = s.host().engine();
  const auto frame = engine::lay_out(engine.world(), engine.screen());
  for (const auto& e : frame.elements)
    reply.data.push_back(describe_element(e, frame.screen.height));
}

void cmd_size(Session& s, const Line& line, Reply& reply) {
  need_args(line, 1, 1);
  int w = 0, h = 0;
  if (!parse_size(line.args[0].text, w, h))
    throw ConsoleError(fmt::format("bad size '{}': expected WxH, each {}..{}", line.args[0].text,
                                   kMinSide, kMaxSide));
  auto& screen = s.host().engine().screen();
  screen.width = w;
  screen.height = h;
  reply.data.push_back(fmt::format("{}x{}", w, h));
}

}  // namespace manja::app::console
