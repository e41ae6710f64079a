// `ui`: the controls a player can reach in the frame on screen, in draw order, each as
//   = PATH kind=button|slider|joystick rect=X,Y,W,H hit=0|1
// PATH is the object's names from its root (Ad_Close for a test ad's close or skip control,
// which belongs to no object); the rectangle is in window pixels from the top
// left; hit=1 when a press at its centre reaches it (nothing drawn over it takes the press).
#include <fmt/format.h>

#include <cmath>

#include "app/console/commands.h"
#include "app/console/ui_frame.h"
#include "backends/sdl/offscreen.h"
#include "engine/game_object.h"

namespace manja::app::console {
namespace {

sdl::FrameRenderer* g_frame = nullptr;

std::string path_of(const engine::GameObject& o) {
  std::string path = o.name();
  for (auto* t = o.transform()->parent(); t; t = t->parent())
    path = t->game_object()->name() + "/" + path;
  return path;
}

const char* kind_name(sdl::HitKind k) {
  switch (k) {
    case sdl::HitKind::Button:
      return "button";
    case sdl::HitKind::Slider:
      return "slider";
    case sdl::HitKind::Joystick:
      return "joystick";
    case sdl::HitKind::AdClose:
      return "button";
    default:
      return nullptr;
  }
}

// The region a press at `p` reaches, as the input mapper decides it: the topmost one that
// is not a scrolling list.
const sdl::HitRegion* reached_at(const std::vector<sdl::HitRegion>& hits, engine::Vec2 p) {
  for (const auto& h : hits)
    if (h.kind != sdl::HitKind::Scroll && h.screen.contains(p)) return &h;
  return nullptr;
}

}  // namespace

void set_ui_frame(sdl::FrameRenderer* frame) {
  g_frame = frame;
}

void cmd_ui(Session& s, const Line& line, Reply& reply) {
  need_args(line, 0, 0);
  sdl::FrameRenderer* frame = g_frame;
  if (!frame) {
    auto* off = sdl::active_offscreen();
    if (!off) throw ConsoleError("needs --render (drawing did not start)");
    frame = &off->frame();
    frame->render(s.host().engine().world());
  }
  const auto& hits = frame->ui().hits();  // topmost first
  const int height = frame->height();
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    const char* kind = kind_name(it->kind);
    auto* o = dynamic_cast<engine::GameObject*>(engine::handles::resolve(it->object));
    if (!kind || (!o && it->kind != sdl::HitKind::AdClose)) continue;
    const engine::Rect& r = it->screen;
    const auto px = [](float v) { return static_cast<long>(std::lround(v)); };
    reply.data.push_back(fmt::format("{} kind={} rect={},{},{},{} hit={}",
                                     o ? path_of(*o) : "Ad_Close", kind, px(r.min.x),
                                     px(height - r.max.y), px(r.size().x), px(r.size().y),
                                     reached_at(hits, r.center()) == &*it ? 1 : 0));
  }
}

}  // namespace manja::app::console
