#pragma once
// Internet reachability as the ad managers read it: a carrier data network or a local area
// network.
#include "engine/engine.h"

namespace manja::ads {

inline bool internet_reachable() {
  return engine::platform().network().reachability() != platform::Reachability::NotReachable;
}

}  // namespace manja::ads
