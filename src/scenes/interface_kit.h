#pragma once
// The one way the scenes build their interfaces: labels, buttons, icon buttons, dialogs,
// pictures, bars and sliders. What a dialog holds stands in its column and rows, in order, each
// piece given only its size; the stacks place it for landscape and portrait alike. Cards and
// the controls pinned to the screen's edges are placed for landscape and, where it differs,
// for portrait.
// Everything gets its look from the theme through a style (engine/ui/look.h) and its words
// from the text table (scenes/player_texts.h); no builder sets a colour or a font.
//
// Canvas units: the reference 1920x1080 in landscape, 1080x1920 in portrait, with the long
// side growing on longer screens. 1 dp is 3 units: hit targets are at least 150 units (50 dp)
// and text at least 40 units (13 dp).
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/texture.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/look.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace manja::home {
class ShareApp_Rate_MoreGame;
}

namespace manja::scenes::ui {

using engine::Vec2;

// Where an object hangs from its parent.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A box of `size` whose point `anchor` (of itself) lies `pos` from the same point of the
// parent: {kTopRight, {-40, -40}} keeps the box's top-right corner 40 units in from the
// parent's. A `pivot` of its own, when given, is the box's point that `pos` places instead
// (and that a scale grows it about).
struct Place {
  Vec2 anchor = kCentre;
  Vec2 pos{0, 0};
  Vec2 size{160, 160};
  std::optional<Vec2> pivot = std::nullopt;
};

// A landscape place and, where the layout differs, a portrait one.
struct Layout {
  Place land;
  std::optional<Place> port;
};
inline Layout at(Place land) {
  return {land, std::nullopt};
}
inline Layout at(Place land, Place port) {
  return {land, port};
}

// Only a size: for what a stack places, whose anchor and position the stack decides.
inline Layout sized(Vec2 size) {
  return at({kCentre, {0, 0}, size});
}

// A question card, and the size of an answer on it: the card's answers stand in a row (a
// column in portrait, as wide as the card's column) that places them, so only their size is
// given.
inline const Layout kQuestionCard =
    at({kCentre, {0, 0}, {1160, 720}}, {kCentre, {0, 0}, {980, 1000}});
inline const Layout kAnswer = sized({440, 160});

// A question, the answer that backs out of it, and the row its other answers go in
// (Kit::question).
struct Question {
  engine::GameObject* dialog = nullptr;
  engine::Button* no = nullptr;
  engine::GameObject* answers = nullptr;
};

// What a label is: where it sits, what it says and how (its size in canvas units, an icon
// before the words).
struct LabelDef {
  std::string name;
  engine::GameObject* parent = nullptr;
  Layout layout;
  std::string text;
  engine::Style style = engine::Style::Body;
  int size = 44;
  engine::Icon icon = engine::Icon::None;
  engine::TextAlignment align = engine::TextAlignment::MiddleCenter;
};

// A modal card with its title and, when close_name is given, a close control in its corner
// that hides the card (handed back through `close` for more handlers; the back key clicks it).
// Hidden unless `shown`.
struct DialogDef {
  std::string name;
  engine::GameObject* parent = nullptr;
  Layout card;
  std::string title;
  std::string close_name;
  engine::Button** close = nullptr;
  bool shown = false;
};

class Kit {
 public:
  explicit Kit(engine::World& world) : world_(world) {}

  engine::GameObject* canvas(const std::string& name = "Canvas", int sort_order = 0);
  engine::GameObject* node(const std::string& name, engine::GameObject* parent,
                           const Layout& layout);
  // Fills its parent.
  engine::GameObject* fill(const std::string& name, engine::GameObject* parent);

  engine::Text* label(LabelDef def);
  engine::Button* button(const std::string& name, engine::GameObject* parent, const Layout& layout,
                         std::string caption, engine::Style style,
                         engine::Icon icon = engine::Icon::None);
  // A round button with an icon and no words.
  engine::Button* icon_button(const std::string& name, engine::GameObject* parent,
                              const Layout& layout, engine::Icon icon);
  // An icon on its own (a badge).
  engine::GameObject* icon(const std::string& name, engine::GameObject* parent,
                           const Layout& layout, engine::Icon icon);
  // A modal card (see DialogDef).
  engine::GameObject* dialog(DialogDef def);
  // What a card holds, top to bottom under its title: a column as wide as the card less
  // `side` each side, its items centred, and as wide as the column when held upright. `top`
  // clears the title and the close control in the corner; a card without one needs less.
  engine::GameObject* body(engine::GameObject* card, float side = 100, float gap = 30,
                           float top = 180);
  // Things side by side across its parent, `gap` apart and centred, as tall as the tallest;
  // held upright they stand one above another, as wide as the row, and it grows downwards.
  // `turns` false keeps it a row in portrait too.
  engine::GameObject* row(const std::string& name, engine::GameObject* parent, float gap = 40,
                          bool turns = true, engine::StackAlign along = engine::StackAlign::Centre);
  // A setting's row: its label (named `label_name`) on the left, taking what the control the
  // caller adds after it leaves; the label above the control when upright.
  engine::GameObject* setting_row(engine::GameObject* parent, const std::string& label_name,
                                  std::string caption, engine::Icon icon = engine::Icon::None);
  // A stack of its own rules, placed like any object.
  engine::GameObject* stack(const std::string& name, engine::GameObject* parent,
                            const Layout& layout, engine::StackRules rules,
                            std::optional<engine::StackAxis> portrait_axis = std::nullopt);
  // Room that pushes what follows it to the end of its stack (a panel's choices to its bottom).
  engine::GameObject* spacer(const std::string& name, engine::GameObject* parent);
  // A hidden question card: its message and the answer that backs out, which hides it and is
  // what the back key presses. The caller adds the answer that goes on to `answers`, sized
  // kAnswer.
  Question question(const std::string& name, engine::GameObject* parent, std::string title,
                    const std::string& message_name, std::string message,
                    const std::string& no_name, std::string no);
  // The rate prompt both scenes ask: rate now (the store's BT_RateUS) or later; both close it.
  Question rate_prompt(engine::GameObject* parent, const std::string& message_name,
                       home::ShareApp_Rate_MoreGame* store);
  engine::RawImage* picture(const std::string& name, engine::GameObject* parent,
                            const Layout& layout, engine::TexturePtr texture = nullptr,
                            engine::Fit fit = engine::Fit::Contain);
  // A progress bar filled left to right.
  engine::Image* bar(const std::string& name, engine::GameObject* parent, const Layout& layout,
                     float fill = 0);
  engine::Slider* slider(const std::string& name, engine::GameObject* parent, const Layout& layout,
                         float min_value, float max_value, float value);

  engine::World& world() { return world_; }

 private:
  engine::World& world_;
};

// Keys and pad controls that drive a control (engine/ui/binding.h).
engine::Binding* bind(engine::Button* button, engine::Binding::Action action,
                      std::vector<engine::Key> keys, std::vector<engine::PadButton> pad = {});

// Click wiring that shows or hides an object.
void shows_on_click(engine::Button* b, engine::GameObject* target);
void hides_on_click(engine::Button* b, engine::GameObject* target);
// `b` closes `dialog`: a click hides it, and the back key reaches it through `b`.
void closes(engine::Button* b, engine::GameObject* dialog);

// Places an existing interface object (one a builder made its own way).
void place(engine::GameObject* obj, const Layout& layout);

// `obj` takes `share` of the room its stack's fixed items leave (engine::StackItem).
void grows(engine::GameObject* obj, float share = 1);

}  // namespace manja::scenes::ui
