/*
 * Creates interface objects in a world and wires their clicks, building larger pieces out of
 * smaller ones. node() makes an object and place() gives it its rectangles; the label, button,
 * picture, bar and slider builders then add their component. dialog() joins these into a card,
 * body() and row() hang stacks inside it, and question() and rate_prompt() are put together from
 * those. Parents must exist before their children, and the world must outlive the Kit, which holds
 * only a reference to it.
 */
#include "scenes/interface_kit.h"

#include "assets/procedural.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/stack.h"
#include "engine/ui/theme.h"
#include "home/shareapp_rate_moregame.h"
#include "home/sound_cue.h"
#include "home/sound_manager.h"
#include "scenes/player_texts.h"
#include "scenes/stand_in_assets.h"

namespace manja::scenes::ui {

namespace {

using engine::Color;

// Both anchors are the same point, so size_delta is the box's full size and not a difference from
// the parent's. Without a pivot of its own the box is placed by its anchor point: at kTopRight
// with pos {-24, -24}, its top-right corner lies 24 units in from both edges.
engine::Placement placement_of(const Place& p) {
  engine::Placement out;
  out.anchor_min = out.anchor_max = p.anchor;
  out.pivot = p.pivot.value_or(p.anchor);
  out.anchored_position = p.pos;
  out.size_delta = p.size;
  return out;
}

engine::Look* look_of(engine::GameObject* obj) {
  auto* look = obj->get_component<engine::Look>();
  return look ? look : obj->add_component<engine::Look>();
}

// The manager is looked up at each click, not when the button is built, so a button may be made
// before the manager; with no manager the click is silent.
void clicks_sound(engine::Button* b) {
  b->on_click.add([] {
    if (auto* sound = home::Sound_Manager::instance.get()) sound->BT_CLICK_Sound();
  });
}

}  // namespace

// Can be called again on an object already placed: the rectangle is reused, and a layout without a
// portrait place clears the one set earlier, so no old portrait position lingers.
void place(engine::GameObject* obj, const Layout& layout) {
  auto* rect = obj->get_component<engine::RectTransform>();
  if (!rect) rect = obj->add_component<engine::RectTransform>();
  const engine::Placement land = placement_of(layout.land);
  rect->anchor_min = land.anchor_min;
  rect->anchor_max = land.anchor_max;
  rect->pivot = land.pivot;
  rect->anchored_position = land.anchored_position;
  rect->size_delta = land.size_delta;
  if (layout.port)
    rect->portrait = placement_of(*layout.port);
  else
    rect->portrait.reset();
}

engine::GameObject* Kit::canvas(const std::string& name, int sort_order) {
  auto* obj = world_.create(name);
  obj->add_component<engine::Canvas>()->sort_order = sort_order;
  obj->add_component<engine::RectTransform>();
  return obj;
}

// A null parent makes a root object; fill(), row() and others that read the parent's transform
// directly need a real one.
engine::GameObject* Kit::node(const std::string& name, engine::GameObject* parent,
                              const Layout& layout) {
  auto* obj = world_.create(name, parent ? parent->transform() : nullptr);
  place(obj, layout);
  return obj;
}

engine::GameObject* Kit::fill(const std::string& name, engine::GameObject* parent) {
  auto* obj = world_.create(name, parent->transform());
  obj->add_component<engine::RectTransform>()->stretch_to_parent();
  return obj;
}

engine::Text* Kit::label(LabelDef def) {
  auto* obj = node(def.name, def.parent, def.layout);
  auto* t = obj->add_component<engine::Text>();
  t->set_text(std::move(def.text));
  t->font_size = def.size;
  t->alignment = def.align;
  // Words take no pointer hits, so a label lying over a control does not get in the way of its
  // clicks.
  t->raycast_target = false;
  auto* look = obj->add_component<engine::Look>();
  look->style = def.style;
  look->icon = def.icon;
  return t;
}

engine::Button* Kit::button(const std::string& name, engine::GameObject* parent,
                            const Layout& layout, std::string caption, engine::Style style,
                            engine::Icon icon) {
  auto* obj = node(name, parent, layout);
  auto* b = obj->add_component<engine::Button>();
  auto* look = obj->add_component<engine::Look>();
  look->style = style;
  look->icon = icon;
  look->caption = std::move(caption);
  // Added here so that buttons from icon_button() and the dialogs' close controls sound too, with
  // no wiring by the caller.
  clicks_sound(b);
  return b;
}

engine::Button* Kit::icon_button(const std::string& name, engine::GameObject* parent,
                                 const Layout& layout, engine::Icon icon) {
  return button(name, parent, layout, {}, engine::Style::Icon, icon);
}

engine::GameObject* Kit::icon(const std::string& name, engine::GameObject* parent,
                              const Layout& layout, engine::Icon icon) {
  auto* obj = node(name, parent, layout);
  look_of(obj)->icon = icon;
  return obj;
}

// Needs a Panel on the card before closes() runs, as that call looks it up. An empty title or
// close_name leaves that piece out.
engine::GameObject* Kit::dialog(DialogDef def) {
  const std::string& name = def.name;
  const std::string& close_name = def.close_name;
  auto* obj = node(name, def.parent, def.card);
  obj->add_component<engine::Panel>();
  // The manager's alert each time the dialog comes up.
  obj->add_component<home::Sound_Cue>()->Operation = "Alert_Open_Sound";
  // Clear of the close control in the corner, when there is one.
  const float margin = close_name.empty() ? 120 : 380;
  if (!def.title.empty()) {
    // Across the top of the card, whichever way it is held.
    auto* title = label({.name = name + "_Title",
                         .parent = obj,
                         .layout = at({kTop, {0, -30}, {0, 110}}),
                         .text = std::move(def.title),
                         .style = engine::Style::Title,
                         .size = 58});
    auto* rt = title->game_object()->get_component<engine::RectTransform>();
    // Stretching the anchors from 0 to 1 turns size_delta.x into a difference from the card's
    // width, replacing the 0 width given above. On an 1160 card with a close control the title is
    // 1160 - 380 = 780 wide, leaving 190 each side, which clears the control's 24 + 150 = 174. No
    // portrait place was set, so the same stretch serves both ways of holding the card.
    rt->anchor_min.x = 0;
    rt->anchor_max.x = 1;
    rt->size_delta.x = -margin;
  }
  if (!close_name.empty()) {
    auto* x =
        icon_button(close_name, obj, at({kTopRight, {-24, -24}, {150, 150}}), engine::Icon::Close);
    closes(x, obj);
    // Written only when there is a close control; otherwise the caller's pointer keeps whatever it
    // held.
    if (def.close) *def.close = x;
  }
  // Comes last, once the children and the close wiring are in place.
  obj->set_active(def.shown);
  return obj;
}

// Insets the column from a rectangle that fills the card. With the default side and top, an 1160
// by 720 card leaves 1160 - 200 = 960 across and 720 - 180 - 40 = 500 down.
engine::GameObject* Kit::body(engine::GameObject* card, float side, float gap, float top) {
  constexpr float kFoot = 40;
  auto* obj = fill(card->name() + "_Body", card);
  auto* rt = obj->get_component<engine::RectTransform>();
  rt->set_offset_min({side, kFoot});
  rt->set_offset_max({-side, -top});
  auto* column = obj->add_component<engine::Stack>();
  column->rules = {engine::StackAxis::Column, gap, 0, engine::StackAlign::Centre,
                   engine::StackAlign::Start};
  column->portrait_across = engine::StackAlign::Stretch;
  return obj;
}

engine::GameObject* Kit::row(const std::string& name, engine::GameObject* parent, float gap,
                             bool turns, engine::StackAlign along) {
  auto* obj = world_.create(name, parent->transform());
  auto* rt = obj->add_component<engine::RectTransform>();
  // The anchors span the parent's width but meet at half its height, so with a zero size_delta the
  // row has full width and no height of its own; fit_height below supplies the height from its
  // items.
  rt->anchor_min = {0, 0.5f};
  rt->anchor_max = {1, 0.5f};
  rt->size_delta = {0, 0};
  auto* r = obj->add_component<engine::Stack>();
  r->rules = {engine::StackAxis::Row, gap, 0, engine::StackAlign::Stretch, along};
  if (turns) r->portrait_axis = engine::StackAxis::Column;
  r->fit_height = true;
  return obj;
}

engine::GameObject* Kit::setting_row(engine::GameObject* parent, const std::string& label_name,
                                     std::string caption, engine::Icon icon) {
  auto* r = row(label_name + "_Row", parent, 20);
  grows(label({.name = label_name,
               .parent = r,
               .layout = sized({420, 90}),
               .text = std::move(caption),
               .style = engine::Style::Body,
               .size = 48,
               .icon = icon,
               .align = engine::TextAlignment::MiddleLeft})
            ->game_object());
  return r;
}

engine::GameObject* Kit::stack(const std::string& name, engine::GameObject* parent,
                               const Layout& layout, engine::StackRules rules,
                               std::optional<engine::StackAxis> portrait_axis) {
  auto* obj = node(name, parent, layout);
  auto* s = obj->add_component<engine::Stack>();
  s->rules = rules;
  s->portrait_axis = portrait_axis;
  return obj;
}

// Has no size of its own; what room it takes comes wholly from its growth share.
engine::GameObject* Kit::spacer(const std::string& name, engine::GameObject* parent) {
  auto* obj = node(name, parent, sized({0, 0}));
  grows(obj);
  return obj;
}

Question Kit::question(const std::string& name, engine::GameObject* parent, std::string title,
                       const std::string& message_name, std::string message,
                       const std::string& no_name, std::string no) {
  auto* obj =
      dialog({.name = name, .parent = parent, .card = kQuestionCard, .title = std::move(title)});
  auto* column = body(obj, 100, 30, 160);
  // The message takes the column's spare height, which pushes the answers to the foot of the card.
  grows(label({.name = message_name,
               .parent = column,
               .layout = sized({1000, 200}),
               .text = std::move(message),
               .style = engine::Style::Body,
               .size = 48})
            ->game_object());
  // The column is 1160 - 200 = 960 wide in landscape, so two answers fit, at 440 + 60 + 440 = 940;
  // a third of that size would not.
  auto* answers = row(name + "_Answers", column, 60);
  auto* back = button(no_name, answers, kAnswer, std::move(no), engine::Style::Secondary);
  // The card has no corner control, so this answer is the one registered as the Panel's close.
  closes(back, obj);
  return {obj, back, answers};
}

Question Kit::rate_prompt(engine::GameObject* parent, const std::string& message_name,
                          home::ShareApp_Rate_MoreGame* store) {
  Question q = question("Rate_Dialog", parent, texts::kRateTitle, message_name, texts::kRateText,
                        "Rate_Later", texts::kLater);
  auto* rate_now = button("BT_RateUS", q.answers, kAnswer, texts::kRateNow, engine::Style::Primary,
                          engine::Icon::Rate);
  rate_now->on_click.add(store, "BT_RateUS");
  // Uses hides_on_click() and not closes(), which would make this button the Panel's close in
  // place of the "later" answer, and the back key would then press it.
  hides_on_click(rate_now, q.dialog);
  return q;
}

engine::RawImage* Kit::picture(const std::string& name, engine::GameObject* parent,
                               const Layout& layout, engine::TexturePtr texture, engine::Fit fit) {
  auto* p = node(name, parent, layout)->add_component<engine::RawImage>();
  p->texture = std::move(texture);
  p->fit = fit;
  p->raycast_target = false;
  return p;
}

engine::Image* Kit::bar(const std::string& name, engine::GameObject* parent, const Layout& layout,
                        float fill) {
  auto* img = node(name, parent, layout)->add_component<engine::Image>();
  img->type = engine::ImageType::Filled;
  img->set_fill_amount(fill);
  img->raycast_target = false;
  return img;
}

engine::Slider* Kit::slider(const std::string& name, engine::GameObject* parent,
                            const Layout& layout, float min_value, float max_value, float value) {
  auto* s = node(name, parent, layout)->add_component<engine::Slider>();
  s->set_range(min_value, max_value);
  // Set without notifying, so giving the slider its starting value does not pass for a change by
  // the player.
  s->set_value_without_notify(value);
  return s;
}

// Reuses an existing StackItem, so a second call replaces the share and does not add to it.
void grows(engine::GameObject* obj, float share) {
  auto* item = obj->get_component<engine::StackItem>();
  (item ? item : obj->add_component<engine::StackItem>())->grow = share;
}

// The handler keeps a Ref and tests it at each click, so a target that is gone by then is passed
// over instead of being reached through a stale pointer.
void shows_on_click(engine::Button* b, engine::GameObject* target) {
  engine::Ref<engine::GameObject> ref = target;
  b->on_click.add([ref] {
    if (ref) ref->set_active(true);
  });
}

void hides_on_click(engine::Button* b, engine::GameObject* target) {
  engine::Ref<engine::GameObject> ref = target;
  b->on_click.add([ref] {
    if (ref) ref->set_active(false);
  });
}

// `dialog` must already carry a Panel, as the lookup is not checked for null. The Panel holds one
// close button: calling this again with another button replaces it, though the earlier button's
// click still hides the dialog.
void closes(engine::Button* b, engine::GameObject* dialog) {
  hides_on_click(b, dialog);
  dialog->get_component<engine::Panel>()->close = b;
}

// Adds a new Binding at each call and leaves earlier ones as they are, so separate actions for one
// button take separate calls.
engine::Binding* bind(engine::Button* button, engine::Binding::Action action,
                      std::vector<engine::Key> keys, std::vector<engine::PadButton> pad) {
  auto* b = button->game_object()->add_component<engine::Binding>();
  b->action = action;
  b->keys = std::move(keys);
  b->pad = std::move(pad);
  return b;
}

}  // namespace manja::scenes::ui
