#pragma once
// The home screen: wallet, level, weather choice, settings and the kite and reel shop.
#include "engine/script.h"

namespace manja::home {

class HomeScreen : public engine::Script {
  MANJA_SCRIPT(HomeScreen)
 public:
  static inline engine::Ref<HomeScreen> instance;

  // Reel shown in the shop; the gameplay eye animation reads it.
  int Reel_INDEX = 0;
};

}  // namespace manja::home
