#pragma once
// The page the game runs in: the frame loop on the browser's display refresh, and what a
// phone's player expects of a page. Each callback runs on the one thread there is, from the
// browser's own event, so a hidden page is paused and silent at once (a hidden page gets no
// more frames to do it in).
//   visibility  the tab switched away or the phone locked, and back
//   back        the phone's back gesture or the browser's back button (the page stays)
//   first tap   a touch asks for the full screen once (a mouse never does)
#include <functional>
#include <string>
#include <vector>

namespace manja::web {

// Calls `frame(seconds since the last call)` before every display refresh from now on; the
// first call gets 0. Returns at once: the browser drives the loop.
void run_every_frame(std::function<void(double seconds)> frame);

void on_visibility(std::function<void(bool visible)> changed);
void on_back(std::function<void()> back);
void fullscreen_on_first_tap();

// Tells the loading page that the game drew its first frame (it hides the loading bar and
// notes the time for the measurements).
void first_frame_drawn();
// Tells the page that a frame was drawn (it counts them: window.manja.framesShown).
void frame_shown();
// Shows a page-sized message instead of the game (it cannot start here, or it has ended).
void show_message(const std::string& title, const std::string& text);
// Stops the frame loop for good.
void stop_frames();
// navigator.languages joined by ':' ("gu-IN:en"); empty where the browser gives none.
std::string browser_languages();
// Fetches font files from the page's fonts/ into the folder the text painter reads, each once
// (a language's font comes only when it is first chosen). fonts_arrived() counts the
// arrivals: when it moves, painted labels are out of date.
void fetch_fonts(const std::vector<std::string>& files);
int fonts_arrived();

// Pauses or resumes the page's sound output itself (no sound is made while it is paused).
void set_sound_suspended(bool suspended);

}  // namespace manja::web
