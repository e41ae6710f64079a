#pragma once
// The no-internet notice of a level: a strip across the top that the connectivity helper
// shows while the device is offline (from level 3 on). It leaves the controls below usable,
// so a level under way can be played on.
#include "engine/world.h"

namespace manja::scenes {

// "NoNet_Canvas_Obj" (hidden) and the "Check_Internet_Repeat" helper that follows it.
void add_no_internet_notice(engine::World& world);

}  // namespace manja::scenes
