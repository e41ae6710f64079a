/*
 * Carries the game's device requests into browser calls through small JavaScript functions.
 * Strings cross as C pointers and are decoded before each function returns. Vibration patterns
 * travel as JSON text, so one function serves both the device and the haptics. A share reports
 * back a number, from which on_share sets the notice that notice() hands out.
 */
#include "backends/web/browser_device.h"

#include <emscripten.h>

#include "engine/log.h"

namespace manja::web {
namespace {

// Shared by all BrowserDevice objects; notice() returns a reference to it, so a text held that way
// changes with the next share.
std::string g_notice;

// clang-format off
EM_JS(void, js_vibrate, (const char* pattern), {
  if (!navigator.vibrate) return;
  try { navigator.vibrate(JSON.parse(UTF8ToString(pattern))); } catch (e) {}
});

EM_JS(int, js_open_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  // With noopener the browser hands back no window even when it opened one.
  return 1;
});

// 1: the share sheet took it; 2: copied to the clipboard; 0: neither is possible here.
EM_JS(int, js_share, (const char* subject, const char* text), {
  var s = UTF8ToString(subject), t = UTF8ToString(text);
  if (navigator.share) {
    // The promise settles after this function has returned 1, so a later failure reaches the
    // console only and never the notice.
    navigator.share({title: s, text: t}).catch(function(e) {
      // A cancelled sheet is a choice, not a failure.
      if (e && e.name !== "AbortError") console.warn("share: " + e);
    });
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(t).catch(function(e) { console.warn("clipboard: " + e); });
    return 2;
  }
  return 0;
});
// Gives 0 both when the page has set up no install object and when that object has no offer at
// hand.
EM_JS(int, js_can_install, (), {
  var offer = window.manja && window.manja.install;
  return offer && offer.available() ? 1 : 0;
});

EM_JS(void, js_install, (), {
  var offer = window.manja && window.manja.install;
  if (offer) offer.prompt();
});
// clang-format on

}  // namespace

const std::string& BrowserDevice::notice() const {
  return g_notice;
}

void BrowserDevice::on_vibrate() {
  js_vibrate("400");
}

void BrowserDevice::on_open_url(std::string_view url) {
  // A string_view need not end in a zero byte, so it is copied; the temporary lives until the call
  // returns.
  js_open_tab(std::string(url).c_str());
}

void BrowserDevice::on_share(std::string_view subject, std::string_view text) {
  switch (js_share(std::string(subject).c_str(), std::string(text).c_str())) {
    case 1:
      // Drops the text of an earlier share, which would otherwise still be shown after this one.
      g_notice.clear();
      return;
    case 2:
      g_notice = "Link copied to the clipboard";
      break;
    default:
      g_notice = "Sharing is not available here";
      break;
  }
  engine::debug_log("DEVICE: " + g_notice);
}

bool BrowserDevice::can_install() {
  return js_can_install() != 0;
}

void BrowserDevice::on_install() {
  js_install();
}

void BrowserHaptics::on_success() {
  // Times in milliseconds, alternating buzz and pause: 30 on, 60 off, 30 on.
  js_vibrate("[30,60,30]");
}

void BrowserHaptics::on_failure() {
  js_vibrate("[120,80,200]");
}

void BrowserHaptics::on_medium() {
  js_vibrate("40");
}

}  // namespace manja::web
