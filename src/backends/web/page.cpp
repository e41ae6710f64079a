#include "backends/web/page.h"

#include <emscripten.h>

namespace manja::web {
namespace {

std::function<void(double)> g_frame;
std::function<void(bool)> g_visibility;
std::function<void()> g_back;
double g_last = -1;

void frame_tick() {
  const double now = emscripten_get_now() / 1000.0;
  const double dt = g_last < 0 ? 0 : now - g_last;
  g_last = now;
  if (g_frame) g_frame(dt);
}

// clang-format off
EM_JS(void, js_watch_visibility, (), {
  document.addEventListener("visibilitychange", function() {
    Module._manja_web_visibility(document.visibilityState === "visible" ? 1 : 0);
  });
  // A page being left may never be shown again: treat it as hidden (saves go out now).
  window.addEventListener("pagehide", function() { Module._manja_web_visibility(0); });
});

// One history entry of our own: "back" pops it, we tell the game and push it again, so the
// page is never left by the back gesture.
EM_JS(void, js_watch_back, (), {
  history.pushState({manja: 1}, "");
  window.addEventListener("popstate", function() {
    history.pushState({manja: 1}, "");
    Module._manja_web_back();
  });
});

EM_JS(void, js_fullscreen_on_first_tap, (), {
  var canvas = Module["canvas"];
  function tap(e) {
    if (e.pointerType !== "touch") return;
    canvas.removeEventListener("pointerup", tap);
    var root = document.documentElement;
    var ask = root.requestFullscreen || root.webkitRequestFullscreen;
    if (ask && !document.fullscreenElement) {
      try {
        var p = ask.call(root, {navigationUI: "hide"});
        if (p && p.catch) p.catch(function() {});
      } catch (err) {}
    }
  }
  canvas.addEventListener("pointerup", tap);
});

EM_JS(void, js_first_frame_drawn, (), {
  if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});

EM_JS(void, js_frame_shown, (), {
  if (Module["onFrameShown"]) Module["onFrameShown"]();
});

EM_JS(void, js_show_message, (const char* title, const char* text), {
  var a = UTF8ToString(title), b = UTF8ToString(text);
  if (Module["onMessage"]) Module["onMessage"](a, b); else console.error(a + ": " + b);
});

// The sound goes through one audio context of the page (SDL opens it); a suspended one makes
// no sound and costs nothing.
EM_JS(void, js_browser_languages, (char* out, int size), {
  var list = navigator.languages && navigator.languages.length ? navigator.languages
             : (navigator.language ? [navigator.language] : []);
  stringToUTF8(Array.prototype.join.call(list, ":"), out, size);
});

// Each font once, from the page's fonts/ into the folder the text painter looks in. A font
// that fails to arrive is tried again at the next choice of its language.
EM_JS(void, js_fetch_font, (const char* file), {
  var name = UTF8ToString(file);
  var asked = Module["manjaFonts"] = Module["manjaFonts"] || {};
  if (asked[name]) return;
  asked[name] = 1;
  fetch("fonts/" + name).then(function(r) {
    if (!r.ok) throw new Error(name + ": " + r.status);
    return r.arrayBuffer();
  }).then(function(bytes) {
    var dir = "/usr/share/fonts/truetype/noto";
    FS.mkdirTree(dir);
    FS.writeFile(dir + "/" + name, new Uint8Array(bytes));
    Module["manjaFontsArrived"] = (Module["manjaFontsArrived"] || 0) + 1;
  }).catch(function(e) {
    delete asked[name];
    console.warn("font " + name + " did not arrive: " + e);
  });
});

EM_JS(int, js_fonts_arrived, (), { return Module["manjaFontsArrived"] || 0; });

EM_JS(void, js_set_sound_suspended, (int suspended), {
  var ctx = Module["SDL2"] && Module["SDL2"].audioContext;
  if (!ctx) return;
  var p = suspended ? ctx.suspend() : ctx.resume();
  if (p && p.catch) p.catch(function() {});
});
// clang-format on

}  // namespace

void run_every_frame(std::function<void(double seconds)> frame) {
  g_frame = std::move(frame);
  g_last = -1;
  // 0: the browser's refresh (requestAnimationFrame); do not simulate an infinite loop, so
  // the caller goes on after this.
  emscripten_set_main_loop(frame_tick, 0, 0);
}

void on_visibility(std::function<void(bool visible)> changed) {
  g_visibility = std::move(changed);
  js_watch_visibility();
}

void on_back(std::function<void()> back) {
  g_back = std::move(back);
  js_watch_back();
}

void fullscreen_on_first_tap() {
  js_fullscreen_on_first_tap();
}

void first_frame_drawn() {
  js_first_frame_drawn();
}

void frame_shown() {
  js_frame_shown();
}

void show_message(const std::string& title, const std::string& text) {
  js_show_message(title.c_str(), text.c_str());
}

void stop_frames() {
  emscripten_cancel_main_loop();
  g_frame = nullptr;
}

std::string browser_languages() {
  char list[512] = {};
  js_browser_languages(list, sizeof list);
  return list;
}

void fetch_fonts(const std::vector<std::string>& files) {
  for (const auto& f : files) js_fetch_font(f.c_str());
}

int fonts_arrived() {
  return js_fonts_arrived();
}

void set_sound_suspended(bool suspended) {
  js_set_sound_suspended(suspended ? 1 : 0);
}

}  // namespace manja::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void manja_web_visibility(int visible) {
  if (manja::web::g_visibility) manja::web::g_visibility(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void manja_web_back() {
  if (manja::web::g_back) manja::web::g_back();
}
}
