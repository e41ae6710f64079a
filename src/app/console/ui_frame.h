#pragma once
// The frame renderer whose last frame the console's `ui` lists: the browser page's, when the
// console runs inside it. Without one, `ui` draws offscreen (with --render).
namespace manja::sdl {
class FrameRenderer;
}

namespace manja::app::console {

void set_ui_frame(sdl::FrameRenderer* frame);  // null: none

}  // namespace manja::app::console
