#pragma once
// What of the window the interface leaves to the 3D view. Controls and labels cover the view;
// an object marked ViewOverlay (a cue or marker that a script places over the view where it
// covers nothing that matters) reserves no room, and neither does anything inside a shown
// modal panel (a dialog halts the view it covers). The room is the largest rectangle of the
// window that touches no covering rectangle. Rectangles are window pixels, y up.
#include <vector>

#include "engine/component.h"
#include "engine/ui/rect_transform.h"

namespace manja::engine {

struct UiFrame;

class ViewOverlay final : public Component {
  MANJA_COMPONENT(ViewOverlay)
};

// The laid-out rectangles of the frame's elements that cover the view.
std::vector<Rect> covering_rects(const UiFrame& frame);

// The largest rectangle inside `bounds` that overlaps none of `obstacles` (touching edges
// is allowed), preferring, among near equals, the one nearer the middle of `bounds`. Empty
// (zero size) when nothing is free.
Rect largest_free_rect(Rect bounds, const std::vector<Rect>& obstacles);

// Whether two rectangles share some area (touching edges do not).
bool overlaps(const Rect& a, const Rect& b);

}  // namespace manja::engine
