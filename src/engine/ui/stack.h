#pragma once
// A row or a column: the shown children are placed one after another along the axis, `gap`
// canvas units apart inside the stack's rectangle less `padding`, so a builder says what a
// dialog holds and in which order rather than where each piece sits. Size rules:
// - along the axis an item keeps its own size (its placement's size), or, with a `grow`
//   share (StackItem), takes that share of what the fixed items leave;
// - when the fixed items do not fit, all of them shrink alike, never past the stack;
// - across the axis an item keeps its size (centred, or at the start or end) or stretches.
// Portrait may turn the axis: a row of answers in a wide card becomes a column on a phone.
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
};

class Stack final : public Behaviour {
  MANJA_COMPONENT(Stack)
 public:
  StackRules rules;
  std::optional<StackAxis> portrait_axis;  // the axis while laid out for portrait

  StackRules active(bool portrait_layout) const {
    StackRules r = rules;
    if (portrait_layout && portrait_axis) r.axis = *portrait_axis;
    return r;
  }
};

// An item's share of the room the fixed items leave (0: keeps its own size).
class StackItem final : public Component {
  MANJA_COMPONENT(StackItem)
 public:
  float grow = 0;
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

// The shown children of a stack (objects with a RectTransform; hidden ones take no room) and
// the rectangles they take in `box`, the stack's own rectangle.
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
