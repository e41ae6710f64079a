// The kite and reel shop: tabs, big previews, previous/next, the buy group, the proceed
// button and the two scrolling lists filled from one item template.
#include <vector>

#include "engine/particle_system.h"
#include "home/kite_select_scroll.h"
#include "scenes/catalogue.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

namespace {

// Copied once per kite and per reel; its fields point at its own children, so each copy's
// point at the copy's.
engine::GameObject* build_item_template(engine::World& world, Home& home) {
  auto* item = ui(world, "Kite_Scroll_Prefeb", home.shop, {0, 0}, {180, 180});
  auto* tap = item->add_component<engine::Button>();
  auto* script = item->add_component<home::Kite_select_Scroll>();
  tap->on_click.add(script, "BT_Tap_Click_To_Select");
  script->All_Kite = home.screen->All_Kite;
  script->All_Face = home.screen->All_Reel;
  script->Kite_IMG = picture(world, "Kite_IMG", item, {0, 20}, {140, 140});
  script->Kite_Price_TXT = label(world, "Kite_Price_TXT", item, {0, -70});
  script->Purchased_Obj = ui(world, "Purchased_Obj", item, {60, 60}, {40, 40});
  script->Money_icon_obj = ui(world, "Money_icon_obj", item, {-60, -70}, {30, 30});
  script->Video_ADS_Obj = ui(world, "Video_ADS_Obj", item, {-60, -70}, {30, 30});
  script->Tick_Obj = ui(world, "Tick_Obj", item, {-60, 60}, {40, 40});
  script->Buy_Particle_effect =
      ui(world, "Buy_Particle_effect", item)->add_component<engine::ParticleSystem>();
  // Badges start hidden; each copy shows the ones its item needs.
  for (auto* badge :
       {script->Purchased_Obj.get(), script->Video_ADS_Obj.get(), script->Tick_Obj.get()})
    badge->set_active(false);
  item->set_active(false);
  return item;
}

engine::GameObject* scroll_list(engine::World& world, Home& home, const std::string& name,
                                const std::string& content, bool shown,
                                engine::Ref<engine::GameObject>& content_field) {
  auto* list = ui(world, name, home.shop, {0, -350}, {1800, 220});
  content_field = ui(world, content, list, {0, 0}, {1800, 200});
  list->set_active(shown);
  return list;
}

}  // namespace

void build_shop(engine::World& world, Home& home) {
  auto* s = home.screen;
  auto* shop = panel(world, "Shop_Pannel", home.canvas, false);
  home.shop = shop;
  auto* open = button(world, "Shop_Open", home.panel, {-300, -80}, {240, 100});
  shows_on_click(open, shop);
  hides_on_click(open, home.panel);
  open->on_click.add(s, "BT_PlaySound");
  auto* close = button(world, "Shop_Close", shop, {-850, 480}, {100, 100});
  shows_on_click(close, home.panel);
  hides_on_click(close, shop);
  close->on_click.add(s, "BT_PlaySound");

  s->TotalCoin_TXT2 = label(world, "TotalCoin_TXT2", shop, {700, 480});
  s->K_R_Title_TXT = label(world, "K_R_Title_TXT", shop, {0, 480});
  for (int i = 0; i < 2; ++i)
    s->SLT_BTN.push_back(stand_in_texture(i == 0 ? "Tab_Normal" : "Tab_Selected"));
  auto tab = [&](const char* name, float x, const char* id) {
    auto* obj = ui(world, name, shop, {x, 380}, {200, 80});
    auto* look = obj->add_component<engine::RawImage>();
    obj->add_component<engine::Button>()->on_click.add(s, "K_R_Index", id);
    return look;
  };
  s->_Kite_BTN = tab("_Kite_BTN", -200, "1");
  s->_Face_BTN = tab("_Face_BTN", 200, "2");

  s->Kite = picture(world, "Kite", shop, {0, 80}, {420, 420});
  s->Face = picture(world, "Face", shop, {0, 80}, {200, 200});
  auto* prev = button(world, "K_PREV", shop, {-450, 80}, {120, 120});
  prev->on_click.add(s, "Kite_Prev");
  s->K_PREV = prev;
  auto* next = button(world, "K_NXT", shop, {450, 80}, {120, 120});
  next->on_click.add(s, "Kite_Next");
  s->K_NXT = next;

  auto* buy_group = ui(world, "Kite_Buy_Obj", shop, {0, -160}, {400, 100});
  s->Kite_Buy_Obj = buy_group;
  button(world, "Kite_Buy_Button", buy_group, {0, 0}, {300, 90})
      ->on_click.add(s, "Kite_Buy_Button");
  s->Kite_Buy_Price_TXT = label(world, "Kite_Buy_Price_TXT", buy_group, {0, 0});
  auto* proceed = button(world, "Main_NEXT_BT", shop, {700, -160}, {300, 100});
  proceed->on_click.add(s, "BT_PlayClick");
  s->Main_NEXT_BT = proceed;
  s->BUY_Particle = ui(world, "BUY_Particle", shop)->add_component<engine::ParticleSystem>();

  s->Kite_Price_Value.assign(catalogue::kite_prices().begin(), catalogue::kite_prices().end());
  s->Reel_Price_Value.assign(catalogue::reel_prices().begin(), catalogue::reel_prices().end());
  s->Kite_Scroll_Obj = scroll_list(world, home, "Kite_Scroll_Obj", "Kite_Scroll_content", true,
                                   s->Kite_Scroll_content);
  s->Reel_Scroll_Obj = scroll_list(world, home, "Reel_Scroll_Obj", "reel_Scroll_content", false,
                                   s->reel_Scroll_content);
  s->Kite_Scroll_Prefeb = build_item_template(world, home);
}

}  // namespace manja::scenes::home_scene
