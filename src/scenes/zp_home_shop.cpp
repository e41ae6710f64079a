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

constexpr engine::Vec2 kItem{230, 260};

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

engine::GameObject* scroll_list(Home& home, const std::string& name, const std::string& content,
                                bool shown, engine::Ref<engine::GameObject>& content_field) {
  // Whole cards across, a gap at each end: seven side by side, four when upright, under the
  // buy group.
  constexpr float kStep = kItem.x + 24;
  auto* list = home.kit.node(
      name, home.shop,
      at({kBottom, {0, 20}, {7 * kStep + 24, 270}}, {kTop, {0, -1430}, {4 * kStep + 24, 300}}));
  auto* row = home.kit.fill(content, list);
  row->add_component<engine::ScrollList>();
  content_field = row;
  list->set_active(shown);
  return list;
}

engine::RawImage* tab(Home& home, const char* name, const Layout& layout, const char* id,
                      const char* caption) {
  auto* obj = home.kit.node(name, home.shop, layout);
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

  s->TotalCoin_TXT2 = kit.label(
      {.name = "TotalCoin_TXT2",
       .parent = shop,
       .layout = at({kTopRight, {-40, -30}, {380, 110}}, {kTopRight, {-30, -40}, {380, 110}}),
       .style = Style::Number,
       .size = 56,
       .icon = Icon::Coin,
       .align = TextAlignment::MiddleRight});
  // The script names its tabs in capitals of its own ("KITE", "REEL"); the tabs say it in
  // the player's words, so its label stays hidden under the shop's title.
  const Layout title = at({kTop, {0, -40}, {560, 110}}, {kTop, {0, -40}, {440, 110}});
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
  for (int i = 0; i < 2; ++i)
    s->SLT_BTN.push_back(stand_in_texture(i == 0 ? "Tab_Normal" : "Tab_Selected"));
  s->_Kite_BTN =
      tab(home, "_Kite_BTN", at({kTop, {-180, -155}, {320, 150}}, {kTop, {-180, -180}, {340, 150}}),
          "1", texts::kKites);
  s->_Face_BTN =
      tab(home, "_Face_BTN", at({kTop, {180, -155}, {320, 150}}, {kTop, {180, -180}, {340, 150}}),
          "2", texts::kFaces);

  s->Kite = kit.picture("Kite", shop,
                        at({kBottom, {-330, 300}, {320, 320}}, {kTop, {0, -370}, {500, 500}}));
  s->Face = kit.picture("Face", shop,
                        at({kBottom, {-330, 360}, {200, 200}}, {kTop, {0, -500}, {260, 260}}));
  auto* prev = kit.icon_button(
      "K_PREV", shop, at({kBottom, {-580, 385}, {150, 150}}, {kTop, {-430, -545}, {150, 150}}),
      Icon::Prev);
  prev->on_click.add(s, "Kite_Prev");
  s->K_PREV = prev;
  auto* next = kit.icon_button(
      "K_NXT", shop, at({kBottom, {-80, 385}, {150, 150}}, {kTop, {430, -545}, {150, 150}}),
      Icon::Next);
  next->on_click.add(s, "Kite_Next");
  s->K_NXT = next;

  auto* buy_group = kit.node("Kite_Buy_Obj", shop,
                             at({kBottom, {470, 465}, {540, 150}}, {kTop, {0, -930}, {720, 170}}));
  s->Kite_Buy_Obj = buy_group;
  auto* buy = kit.button("Kite_Buy_Button", buy_group,
                         at({kCentre, {0, 0}, {540, 150}}, {kCentre, {0, 0}, {720, 170}}), {},
                         Style::Primary);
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
  words->buy_coins =
      kit.label({.name = "Buy_Coins_TXT",
                 .parent = buy->game_object(),
                 .layout = at({kCentre, {0, 0}, {500, 120}}, {kCentre, {0, 0}, {660, 130}}),
                 .style = Style::Number,
                 .size = 50,
                 .icon = Icon::Coin});
  words->buy_videos =
      kit.label({.name = "Buy_Videos_TXT",
                 .parent = buy->game_object(),
                 .layout = at({kCentre, {0, 0}, {500, 120}}, {kCentre, {0, 0}, {660, 130}}),
                 .style = Style::Number,
                 .size = 50,
                 .icon = Icon::Video});
  words->buy_coins_format = texts::kBuyForCoins;
  words->buy_videos_format = texts::kUnlockByVideos;
  words->kite_name = texts::kKiteName;
  words->face_name = texts::kFaceName;
  words->confirm_format = texts::kBuyText;
  words->short_format = texts::kShortText;
  words->video_format = texts::kVideoText;
  home.words = words;
  words->play_hint =
      kit.label({.name = "Play_Hint_TXT",
                 .parent = shop,
                 .layout = at({kTopRight, {-40, -150}, {560, 110}}, {kTop, {0, -1300}, {960, 110}}),
                 .text = texts::kPlayNeedsOwned,
                 .style = Style::Body,
                 .size = 36})
          ->game_object();
  auto* proceed = kit.button("Main_NEXT_BT", shop,
                             at({kBottom, {470, 300}, {540, 150}}, {kTop, {0, -1120}, {720, 170}}),
                             texts::kPlay, Style::Primary, Icon::Play);
  proceed->on_click.add(s, "BT_PlayClick");
  s->Main_NEXT_BT = proceed;
  auto* burst = kit.fill("BUY_Particle", shop)->add_component<engine::ParticleSystem>();
  burst->texture = engine::theme().icon(Icon::Coin);
  s->BUY_Particle = burst;

  s->Kite_Price_Value.assign(catalogue::kite_prices().begin(), catalogue::kite_prices().end());
  s->Reel_Price_Value.assign(catalogue::reel_prices().begin(), catalogue::reel_prices().end());
  s->Kite_Scroll_Obj =
      scroll_list(home, "Kite_Scroll_Obj", "Kite_Scroll_content", true, s->Kite_Scroll_content);
  s->Reel_Scroll_Obj =
      scroll_list(home, "Reel_Scroll_Obj", "reel_Scroll_content", false, s->reel_Scroll_content);
  s->Kite_Scroll_Prefeb = build_item_template(home);
}

}  // namespace manja::scenes::home_scene
