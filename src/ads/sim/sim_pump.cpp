/*
 * Advances the simulated networks each frame by the unscaled frame time, and does nothing when no
 * networks exist.
 */
#include "ads/sim/sim_pump.h"

#include "ads/sim/sim_networks.h"
#include "engine/persistent.h"
#include "engine/time.h"

namespace manja::ads::sim {

void SimPump::Awake() {
  engine::keep_first_copy(*this, instance);
}

void SimPump::Update() {
  if (auto* networks = SimNetworks::current())
    networks->core().advance(engine::time().unscaled_delta_time);
}

}  // namespace manja::ads::sim
