#include "scenes/interface_kit.h"

#include "assets/procedural.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "home/shareapp_rate_moregame.h"
#include "home/sound_cue.h"
#include "home/sound_manager.h"
#include "scenes/player_texts.h"
#include "scenes/stand_in_assets.h"

namespace manja::scenes::ui {

namespace {

using engine::Color;

engine::Placement placement_of(const Place& p) {
  engine::Placement out;
  out.anchor_min = out.anchor_max = p.anchor;
  out.pivot = p.pivot.value_or(p.anchor);
  out.anchored_position = p.pos;
  out.size_delta = p.size;
  return out;
}

Color hex(uint32_t rgb, float a = 1) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

engine::Look* look_of(engine::GameObject* obj) {
  auto* look = obj->get_component<engine::Look>();
  return look ? look : obj->add_component<engine::Look>();
}

void clicks_sound(engine::Button* b) {
  b->on_click.add([] {
    if (auto* sound = home::Sound_Manager::instance.get()) sound->BT_CLICK_Sound();
  });
}

}  // namespace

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

engine::Text* Kit::label(const std::string& name, engine::GameObject* parent, const Layout& layout,
                         std::string text, engine::Style style, int size, engine::Icon icon,
                         engine::TextAlignment align) {
  auto* obj = node(name, parent, layout);
  auto* t = obj->add_component<engine::Text>();
  t->set_text(std::move(text));
  t->font_size = size;
  t->alignment = align;
  t->raycast_target = false;
  auto* look = obj->add_component<engine::Look>();
  look->style = style;
  look->icon = icon;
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

engine::GameObject* Kit::dialog(const std::string& name, engine::GameObject* parent,
                                const Layout& card, std::string title,
                                const std::string& close_name, engine::Button** close, bool shown) {
  auto* obj = node(name, parent, card);
  obj->add_component<engine::Panel>();
  // The manager's alert each time the dialog comes up.
  obj->add_component<home::Sound_Cue>()->Operation = "Alert_Open_Sound";
  // Clear of the close control in the corner, when there is one.
  const float margin = close_name.empty() ? 120 : 380;
  if (!title.empty())
    label(name + "_Title", obj,
          at({kTop, {0, -30}, {card.land.size.x - margin, 110}},
             {kTop, {0, -30}, {(card.port ? card.port->size.x : card.land.size.x) - margin, 110}}),
          std::move(title), engine::Style::Title, 58);
  if (!close_name.empty()) {
    auto* x =
        icon_button(close_name, obj, at({kTopRight, {-24, -24}, {150, 150}}), engine::Icon::Close);
    closes(x, obj);
    if (close) *close = x;
  }
  obj->set_active(shown);
  return obj;
}

Question Kit::question(const std::string& name, engine::GameObject* parent, std::string title,
                       const std::string& message_name, std::string message,
                       const std::string& no_name, std::string no) {
  auto* obj = dialog(name, parent, kQuestionCard, std::move(title));
  label(message_name, obj, at({kCentre, {0, 60}, {1000, 200}}, {kCentre, {0, 120}, {860, 300}}),
        std::move(message), engine::Style::Body, 48);
  auto* back =
      button(no_name, obj, at({kBottom, {-250, 50}, {440, 160}}, {kBottom, {0, 50}, {760, 160}}),
             std::move(no), engine::Style::Secondary);
  closes(back, obj);
  return {obj, back};
}

Question Kit::rate_prompt(engine::GameObject* parent, const std::string& message_name,
                          home::ShareApp_Rate_MoreGame* store) {
  Question q = question("Rate_Dialog", parent, texts::kRateTitle, message_name, texts::kRateText,
                        "Rate_Later", texts::kLater);
  auto* rate_now = button("BT_RateUS", q.dialog, kQuestionYes, texts::kRateNow,
                          engine::Style::Primary, engine::Icon::Rate);
  rate_now->on_click.add(store, "BT_RateUS");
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
  s->set_value_without_notify(value);
  return s;
}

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

void closes(engine::Button* b, engine::GameObject* dialog) {
  hides_on_click(b, dialog);
  dialog->get_component<engine::Panel>()->close = b;
}

engine::Binding* bind(engine::Button* button, engine::Binding::Action action,
                      std::vector<engine::Key> keys, std::vector<engine::PadButton> pad) {
  auto* b = button->game_object()->add_component<engine::Binding>();
  b->action = action;
  b->keys = std::move(keys);
  b->pad = std::move(pad);
  return b;
}

void install_theme() {
  auto& th = engine::theme();
  th.primary = {hex(0x15803d), hex(0xffffff)};
  th.secondary = {hex(0x1d4ed8), hex(0xffffff)};
  th.danger = {hex(0xb91c1c), hex(0xffffff)};
  th.icon_button = {hex(0x1e3a8a), hex(0xffffff)};
  th.disabled = {hex(0x6b7280), hex(0xffffff)};
  th.panel = hex(0xfff8eb);
  th.panel_text = hex(0x3f2a14);
  th.title_text = hex(0x9a3412);
  th.world_text = hex(0xffffff);
  th.world_outline = hex(0x1b2436);
  th.dim = {0.02f, 0.03f, 0.08f, 0.62f};
  th.track = {0, 0, 0, 0.35f};
  th.fill = hex(0xf59e0b);
  th.switch_on = hex(0x15803d);
  th.switch_off = hex(0x6b7280);
  th.button = stand_in_texture("UI_Key");
  th.card = stand_in_texture("UI_Card");
  th.round = stand_in_texture("UI_Round");
  th.glow = stand_in_texture("UI_Glow");
  th.button_border = 32;
  th.card_border = 32;
  // The pictures' list is in the order of engine::Icon after None, one for each.
  const std::vector<std::string> icons = assets::icon_names();
  for (size_t i = 0; i < icons.size(); ++i) th.icons[i + 1] = stand_in_texture(icons[i]);
  // The drawn-in-colour icons; the rest are white lines that take the text's colour.
  th.tint.fill(true);
  for (engine::Icon coloured :
       {engine::Icon::Coin, engine::Icon::Star, engine::Icon::CutKite, engine::Icon::Gift,
        engine::Icon::Spin, engine::Icon::Kite, engine::Icon::Face})
    th.tint[static_cast<size_t>(coloured)] = false;
}

}  // namespace manja::scenes::ui
