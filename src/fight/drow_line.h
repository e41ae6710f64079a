#pragma once
// A kite string: a thin two-point line from the flyer's hand to the kite, redrawn every
// frame, in a colour drawn at random for each string (the player's too).
#include <vector>

#include "engine/game_object.h"
#include "engine/line_renderer.h"
#include "engine/script.h"

namespace manja::fight {

class Drow_Line final : public engine::Script {
  MANJA_SCRIPT(Drow_Line)
 public:
  static constexpr float kStartWidth = 0.025f;
  static constexpr float kEndWidth = 0.075f;

  engine::Ref<engine::GameObject> Start_POS;
  engine::Ref<engine::GameObject> End_POS;
  engine::Ref<engine::LineRenderer> l;
  std::vector<engine::Color> All_Reel_Color;
  bool IS_Player = false;
  int Reel_Id = 0;

  void Start() override;
  void Update() override;

  engine::Color start_color() const { return c1; }

 private:
  engine::Color c1;
  engine::Color c2;
};

}  // namespace manja::fight
