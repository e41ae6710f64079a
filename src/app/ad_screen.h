#pragma once
// The simulated networks' test ads on screen: full-screen ads with their network's name and a
// close or skip control, and banners and MRecs where their managers place them, built as
// interface objects on a canvas over everything. While a banner or MRec shows or loads in
// its place, the band it takes is reserved (engine::Screen::reserved), so no scene lays a
// control out under it.
#include "engine/world.h"

namespace manja::app {

// Adds the layer to the world; it survives scene loads. Once per run.
void add_ad_screen(engine::World& world);

}  // namespace manja::app
