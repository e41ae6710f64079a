#pragma once
// A row or a column: the shown children are placed one after another along the axis, `gap`
// canvas units apart inside the stack's rectangle less `padding`, so a builder says what a
// dialog holds and in which order rather than where each piece sits. Size rules:
// - along the axis an item keeps its own size (its placement's size), or, with a `grow`
//   share (StackItem), takes that share of what the fixed items leave;
// - when the fixed items do not fit, all of them shrink alike, never past the stack;
// - across the axis an item keeps its size (centred, or at the start or end) or stretches;
// - a stack that wraps starts a new line (a row below, a column to the right) where the next
//   item would not fit, each line placed by the rules above, the lines `gap` apart;
// - a hidden item takes no room, unless it holds its room (a note that comes and goes
//   without moving what follows it).
// Portrait may turn the axis (a row of answers in a wide card becomes a column on a phone)
// and change the cross rule (buttons as wide as the column when they stand one above another).
// A stack may fit its height to what it holds, so the column a row turns into grows downwards
// and pushes what comes after it instead of squeezing its items.
#include <optional>
#include <span>
#include <vector>

#include "engine/component.h"
#include "engine/ui/rect_transform.h"

namespace manja::engine {

enum class StackAxis { Row, Column };
enum class StackAlign { Start, Centre, End, Stretch };

struct StackRules {
  StackAxis axis = StackAxis::Column;
  float gap = 24;
  float padding = 0;
  StackAlign across = StackAlign::Centre;  // Stretch fills the cross size
  StackAlign along = StackAlign::Centre;   // where a run shorter than the stack sits
  bool wrap = false;
};

class Stack final : public Behaviour {
  MANJA_COMPONENT(Stack)
 public:
  StackRules rules;
  std::optional<StackAxis> portrait_axis;     // the axis while laid out for portrait
  std::optional<StackAlign> portrait_across;  // the cross rule while laid out for portrait
  // As tall as its shown items need, padding included; its width stays its placement's.
  bool fit_height = false;

  StackRules active(bool portrait_layout) const {
    StackRules r = rules;
    if (portrait_layout && portrait_axis) r.axis = *portrait_axis;
    if (portrait_layout && portrait_across) r.across = *portrait_across;
    return r;
  }
};

// An item's share of the room the fixed items leave (0: keeps its own size).
class StackItem final : public Component {
  MANJA_COMPONENT(StackItem)
 public:
  float grow = 0;
  bool holds_room = false;  // hidden, it still takes its place
};

struct StackEntry {
  Vec2 size;  // the item's own size, canvas units
  float grow = 0;
};

// The items' rectangles inside `box` (canvas units, y up), in order: a row runs left to
// right, a column top to bottom.
std::vector<Rect> stack_rects(const StackRules& rules, Rect box, std::span<const StackEntry> items);

class GameObject;
class Transform;

// The rectangle `obj` takes inside `parent` before a stack places it: its placement, with the
// height of what it holds when it is a stack that fits its height.
Rect own_rect(const GameObject& obj, const RectTransform& rt, const Rect& parent,
              bool portrait_layout);

// The children of a stack that take room (objects with a RectTransform, shown or holding
// their room) and the rectangles they take in `box`, the stack's own rectangle.
struct Stacked {
  const Transform* item;
  Rect rect;
};
std::vector<Stacked> stacked_children(const Transform& stack_object, const Stack& stack, Rect box,
                                      bool portrait_layout);

// The rectangle `obj` (which has a RectTransform) takes inside `parent`, its parent's
// rectangle: the stack's slot when its parent stacks its children, else its own placement.
Rect placed_rect(const GameObject& obj, const Rect& parent, bool portrait_layout);

}  // namespace manja::engine
