#pragma once
// The simulated ad networks in a front end: what they have on screen is drawn over the game,
// and a click on the close or skip control ends the ad the way the console's `ad close` does.
// Both follow whichever network set is current, so a renderer may outlive a game run.
#include "backends/sdl/ad_overlay.h"
#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/input_mapper.h"

namespace manja::app {

// What the current networks show now; nothing when there are none.
sdl::AdScreen ad_screen_now();
void show_ads(sdl::FrameRenderer& frame);
void close_ads_on_click(sdl::InputMapper& input);

}  // namespace manja::app
