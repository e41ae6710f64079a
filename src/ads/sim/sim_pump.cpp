#include "ads/sim/sim_pump.h"

#include "ads/sim/sim_networks.h"
#include "engine/time.h"
#include "engine/world.h"

namespace manja::ads::sim {

void SimPump::Awake() {
  if (instance && instance.get() != this) {
    engine::world().destroy(game_object());
    return;
  }
  instance = this;
  game_object()->set_dont_destroy_on_load(true);
}

void SimPump::Update() {
  if (auto* networks = SimNetworks::current())
    networks->core().advance(engine::time().unscaled_delta_time);
}

}  // namespace manja::ads::sim
