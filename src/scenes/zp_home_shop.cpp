// The kite and reel shop: tabs, big previews, previous/next, the buy group, the proceed
// button and the two scrolling lists filled from one item template.
#include <vector>

#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/theme.h"
#include "home/kite_select_scroll.h"
#include "home/shop_item_status.h"
#include "home/shop_words.h"
#include "scenes/catalogue.h"
#include "scenes/player_texts.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

using namespace ui;
using engine::Icon;
using engine::Style;
using engine::TextAlignment;

namespace {

// The children of the item are laid out by hand for this size: top margin 12, picture 160, bottom
// text 70 and its margin 14 make 256 of the 260 height. Changing it means checking those offsets.
constexpr engine::Vec2 kItem{230, 260};

// As wide as its parent (or, `wide` false, as tall), whatever its placement's size that way.
void across(engine::GameObject* obj, bool wide = true) {
  auto* rt = obj->get_component<engine::RectTransform>();
  const int axis = wide ? 0 : 1;
  rt->anchor_min[axis] = 0;
  rt->anchor_max[axis] = 1;
  rt->size_delta[axis] = 0;
}

// Centred in its parent, `margin` of the parent's size in from each side.
void inset(engine::GameObject* obj, float margin) {
  auto* rt = obj->get_component<engine::RectTransform>();
  rt->anchor_min = {margin, margin};
  rt->anchor_max = {1 - margin, 1 - margin};
  rt->size_delta = {0, 0};
}

// Copied once per kite and per reel; its fields point at its own children, so each copy's
// point at the copy's.
engine::GameObject* build_item_template(Home& home) {
  auto& kit = home.kit;
  auto* item = kit.node("Kite_Scroll_Prefeb", home.shop, at({kCentre, {0, 0}, kItem}));
  // A sky-blue card: faces' dark lines show on it, and prices with their coloured suffix read
  // in the outlined style of labels over pictures.
  auto* card = item->add_component<engine::Image>();
  card->sprite = engine::theme().card;
  card->type = engine::ImageType::Sliced;
  card->color = engine::theme().item_card;
  // The rim of the item on view, first so the item's words draw over it.
  auto* rim = kit.fill("View_Frame", item);
  auto* rim_img = rim->add_component<engine::Image>();
  rim_img->sprite = stand_in_texture("UI_Frame");
  rim_img->type = engine::ImageType::Sliced;
  rim_img->raycast_target = false;
  rim->set_active(false);
  auto* tap = item->add_component<engine::Button>();
  auto* script = item->add_component<home::Kite_select_Scroll>();
  tap->on_click.add(script, "BT_Tap_Click_To_Select");
  script->All_Kite = home.screen->All_Kite;
  script->All_Face = home.screen->All_Reel;
  script->Kite_IMG = kit.picture("Kite_IMG", item, at({kTop, {0, -12}, {190, 160}}));
  script->Kite_Price_TXT = kit.label({.name = "Kite_Price_TXT",
                                      .parent = item,
                                      .layout = at({kBottom, {28, 14}, {160, 70}}),
                                      .style = Style::Number,
                                      .size = 40,
                                      .icon = Icon::None,
                                      .align = TextAlignment::MiddleLeft});
  script->Money_icon_obj =
      kit.icon("Money_icon_obj", item, at({kBottomLeft, {14, 18}, {60, 60}}), Icon::Coin);
  script->Video_ADS_Obj =
      kit.icon("Video_ADS_Obj", item, at({kBottomLeft, {14, 18}, {60, 60}}), Icon::Video);
  script->Purchased_Obj = kit.label({.name = "Purchased_Obj",
                                     .parent = item,
                                     .layout = at({kBottom, {0, 14}, {216, 70}}),
                                     .text = texts::kOwned,
                                     .style = Style::Number,
                                     .size = 36})
                              ->game_object();
  script->Tick_Obj = kit.icon("Tick_Obj", item, at({kTopRight, {-8, -8}, {64, 64}}), Icon::Tick);
  auto* status = item->add_component<home::ShopItemStatus>();
  status->equipped_text = texts::kEquipped;
  status->owned_text = texts::kOwned;
  status->view_frame = rim;
  auto* sparkle = kit.fill("Buy_Particle_effect", item)->add_component<engine::ParticleSystem>();
  sparkle->texture = engine::theme().icon(Icon::Star);
  script->Buy_Particle_effect = sparkle;
  // Badges start hidden; each copy shows the ones its item needs.
  for (auto* badge :
       {script->Purchased_Obj.get(), script->Video_ADS_Obj.get(), script->Tick_Obj.get()})
    badge->set_active(false);
  item->set_active(false);
  return item;
}

// Along the bottom, as wide as the shop (four cards across when upright), under the buy group.
engine::GameObject* scroll_list(Home& home, engine::GameObject* column, const std::string& name,
                                const std::string& content, bool shown,
                                engine::Ref<engine::GameObject>& content_field) {
  auto* list = home.kit.node(name, column, sized({0, 280}));
  across(list);
  auto* row = home.kit.fill(content, list);
  row->add_component<engine::ScrollList>();
  content_field = row;
  list->set_active(shown);
  return list;
}

engine::RawImage* tab(Home& home, engine::GameObject* tabs, const char* name, const char* id,
                      const char* caption) {
  auto* obj = home.kit.node(name, tabs, sized({320, 150}));
  auto* look = obj->add_component<engine::RawImage>();
  obj->add_component<engine::Button>()->on_click.add(home.screen, "K_R_Index", id);
  home.kit.label({.name = std::string(name) + "_TXT",
                  .parent = obj,
                  .layout = at({kCentre, {0, 4}, {280, 90}}),
                  .text = caption,
                  .style = Style::Number,
                  .size = 48});
  return look;
}

engine::GameObject* column(Kit& kit, const std::string& name, engine::GameObject* parent,
                           const Layout& layout) {
  return kit.stack(
      name, parent, layout,
      {engine::StackAxis::Column, 10, 0, engine::StackAlign::Centre, engine::StackAlign::Centre});
}

}  // namespace

void build_shop(Home& home) {
  auto& kit = home.kit;
  auto* s = home.screen;
  auto* shop = kit.fill("Shop_Pannel", home.canvas);
  shop->add_component<engine::Panel>()->card = false;
  shop->set_active(false);
  home.shop = shop;
  auto* open = kit.button("Shop_Open", home.panel,
                          at({kBottom, {360, 380}, {600, 150}}, {kBottom, {0, 630}, {720, 150}}),
                          texts::kShop, Style::Secondary, Icon::Shop);
  shows_on_click(open, shop);
  hides_on_click(open, home.panel);
  open->on_click.add(s, "BT_PlaySound");
  auto* close =
      kit.icon_button("Shop_Close", shop, at({kTopLeft, {40, -30}, {150, 150}}), Icon::Close);
  shows_on_click(close, home.panel);
  closes(close, shop);
  close->on_click.add(s, "BT_PlaySound");

  s->TotalCoin_TXT2 = kit.label({.name = "TotalCoin_TXT2",
                                 .parent = shop,
                                 .layout = at({kTopRight, {-40, -30}, {380, 110}}),
                                 .style = Style::Number,
                                 .size = 56,
                                 .icon = Icon::Coin,
                                 .align = TextAlignment::MiddleRight});
  // The script names its tabs in capitals of its own ("KITE", "REEL"); the tabs say it in
  // the player's words, so its label stays hidden under the shop's title.
  const Layout title = at({kTop, {0, -40}, {440, 110}});
  s->K_R_Title_TXT = kit.label({.name = "K_R_Title_TXT",
                                .parent = shop,
                                .layout = title,
                                .style = Style::Title,
                                .size = 64});
  s->K_R_Title_TXT->game_object()->set_active(false);
  kit.label({.name = "Shop_Title",
             .parent = shop,
             .layout = title,
             .text = texts::kShop,
             .style = Style::Title,
             .size = 64});

  // Under the title: the tabs over the item on view, the buy group beside them (under them
  // when upright), and the list along the bottom.
  auto* body = kit.fill("Shop_Body", shop);
  auto* body_rt = body->get_component<engine::RectTransform>();
  body_rt->set_offset_min({20, 20});
  body_rt->set_offset_max({-20, -150});
  body->add_component<engine::Stack>()->rules = {
      engine::StackAxis::Column, 10, 0, engine::StackAlign::Centre, engine::StackAlign::Start};
  // It takes what the list leaves rather than fitting its height.
  auto* main = kit.row("Shop_Main", body, 40);
  main->get_component<engine::Stack>()->fit_height = false;
  grows(main);
  // The view takes the room the buy group leaves: beside it in a wide window, above it and
  // as large as the window allows when upright.
  auto* view = column(kit, "Shop_View", main, sized({700, 460}));
  view->get_component<engine::Stack>()->portrait_across = engine::StackAlign::Stretch;
  grows(view);

  auto* tabs = kit.row("Shop_Tabs", view, 30, false);
  for (int i = 0; i < 2; ++i)
    s->SLT_BTN.push_back(stand_in_texture(i == 0 ? "Tab_Normal" : "Tab_Selected"));
  s->_Kite_BTN = tab(home, tabs, "_Kite_BTN", "1", texts::kKites);
  s->_Face_BTN = tab(home, tabs, "_Face_BTN", "2", texts::kFaces);

  auto* turns = kit.stack(
      "Shop_Turns", view, sized({700, 320}),
      {engine::StackAxis::Row, 20, 0, engine::StackAlign::Centre, engine::StackAlign::Centre});
  grows(turns);
  auto* prev = kit.icon_button("K_PREV", turns, sized({150, 150}), Icon::Prev);
  prev->on_click.add(s, "Kite_Prev");
  s->K_PREV = prev;
  // The kite, and its face over its middle; as tall as the row.
  auto* preview = kit.node("Shop_Preview", turns, sized({320, 0}));
  across(preview, false);
  grows(preview);
  s->Kite = kit.picture("Kite", preview, sized({0, 0}));
  s->Kite->game_object()->get_component<engine::RectTransform>()->stretch_to_parent();
  s->Face = kit.picture("Face", preview, sized({0, 0}));
  inset(s->Face->game_object(), 0.2f);
  auto* next = kit.icon_button("K_NXT", turns, sized({150, 150}), Icon::Next);
  next->on_click.add(s, "Kite_Next");
  s->K_NXT = next;

  auto* buying = column(kit, "Shop_Buying", main, sized({640, 0}));
  buying->get_component<engine::Stack>()->fit_height = true;
  auto* buy_group = kit.node("Kite_Buy_Obj", buying, sized({640, 150}));
  s->Kite_Buy_Obj = buy_group;
  auto* buy = kit.button("Kite_Buy_Button", buy_group, sized({0, 0}), {}, Style::Primary);
  buy->game_object()->get_component<engine::RectTransform>()->stretch_to_parent();
  buy->on_click.add(s, "Kite_Buy_Button");
  s->Kite_Buy_Price_TXT = kit.label({.name = "Kite_Buy_Price_TXT",
                                     .parent = buy->game_object(),
                                     .layout = at({kCentre, {0, 0}, {460, 110}}),
                                     .style = Style::Number,
                                     .size = 60,
                                     .icon = Icon::Coin});
  // Its bare number reads as coins for a video kite too: the words below say which it is.
  s->Kite_Buy_Price_TXT->game_object()->set_active(false);
  auto* words = shop->add_component<home::ShopWords>();
  // Inside the button, clear of its rim.
  const auto words_label = [&](const char* name, Icon icon) {
    auto* label = kit.label({.name = name,
                             .parent = buy->game_object(),
                             .layout = sized({0, 0}),
                             .style = Style::Number,
                             .size = 50,
                             .icon = icon});
    auto* rt = label->game_object()->get_component<engine::RectTransform>();
    rt->stretch_to_parent();
    rt->size_delta = {-40, -30};
    return label;
  };
  words->buy_coins = words_label("Buy_Coins_TXT", Icon::Coin);
  words->buy_videos = words_label("Buy_Videos_TXT", Icon::Video);
  words->buy_coins_format = texts::kBuyForCoins;
  words->buy_videos_format = texts::kUnlockByVideos;
  words->kite_name = texts::kKiteName;
  words->face_name = texts::kFaceName;
  words->confirm_format = texts::kBuyText;
  words->short_format = texts::kShortText;
  words->video_format = texts::kVideoText;
  home.words = words;
  auto* proceed = kit.button("Main_NEXT_BT", buying, sized({640, 150}), texts::kPlay,
                             Style::Primary, Icon::Play);
  proceed->on_click.add(s, "BT_PlayClick");
  s->Main_NEXT_BT = proceed;
  words->play_hint = kit.label({.name = "Play_Hint_TXT",
                                .parent = buying,
                                .layout = sized({640, 110}),
                                .text = texts::kPlayNeedsOwned,
                                .style = Style::Body,
                                .size = 36})
                         ->game_object();
  auto* burst = kit.fill("BUY_Particle", shop)->add_component<engine::ParticleSystem>();
  burst->texture = engine::theme().icon(Icon::Coin);
  s->BUY_Particle = burst;

  s->Kite_Price_Value.assign(catalogue::kite_prices().begin(), catalogue::kite_prices().end());
  s->Reel_Price_Value.assign(catalogue::reel_prices().begin(), catalogue::reel_prices().end());
  s->Kite_Scroll_Obj = scroll_list(home, body, "Kite_Scroll_Obj", "Kite_Scroll_content", true,
                                   s->Kite_Scroll_content);
  s->Reel_Scroll_Obj = scroll_list(home, body, "Reel_Scroll_Obj", "reel_Scroll_content", false,
                                   s->reel_Scroll_content);
  s->Kite_Scroll_Prefeb = build_item_template(home);
}

}  // namespace manja::scenes::home_scene
