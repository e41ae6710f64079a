#pragma once
// One item of the shop's scrolling kite or reel list, copied from a single template: its
// picture, price or video progress, owned and video badges and the equipped tick.
#include <vector>

#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/script.h"
#include "engine/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace manja::home {

class Kite_select_Scroll final : public engine::Script {
  MANJA_SCRIPT(Kite_select_Scroll)
 public:
  std::vector<engine::TexturePtr> All_Kite;
  std::vector<engine::TexturePtr> All_Face;
  int INDEX_ID = 0;
  engine::Ref<engine::GameObject> Tick_Obj;
  engine::Ref<engine::RawImage> Kite_IMG;
  engine::Ref<engine::Text> Kite_Price_TXT;
  engine::Ref<engine::GameObject> Purchased_Obj;
  engine::Ref<engine::ParticleSystem> Buy_Particle_effect;
  engine::Ref<engine::GameObject> Money_icon_obj;
  engine::Ref<engine::GameObject> Video_ADS_Obj;
  int Current_Video_Count = 0;

  void Start() override;
  void Update() override;
  const engine::OpTable& ops() const override;

  void Set_Selected_Kite(int id);
  void Set_Selected_Face(int id);
  void BT_Tap_Click_To_Select();
  void Check_Purchase_Or_Not();
  void _Buy_Particle_Effect_Call();

  bool is_kite() const { return IS_KITE; }
  // Bought, and the one in use.
  bool owned() const;
  bool equipped() const;

 private:
  bool IS_KITE = false;
};

}  // namespace manja::home
