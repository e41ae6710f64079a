#pragma once
// The device in a browser. Every request also goes to the recording device and haptics, so
// the console (and the page's query hook) still sees it.
//   vibrate, haptics   navigator.vibrate, with a pattern per kind (where the phone has it)
//   open_url           a new tab, for http and https addresses only, never told who opened it
//   share              the share sheet where there is one, else the text to the clipboard
//                      with a short notice; a share the player cancels is no failure
//   quit               a page cannot close itself: the request is recorded, nothing more
//   install            the browser's install prompt, kept by the page from when the browser
//                      offered it (beforeinstallprompt); can_install() while it is kept
#include <string>
#include <string_view>

#include "platform/services.h"

namespace manja::web {

class BrowserDevice : public platform::DeviceInFront {
 public:
  explicit BrowserDevice(platform::Device& recorder) : DeviceInFront(recorder) {}

  // The last share notice, for the front end to show briefly.
  const std::string& notice() const;
  bool can_install() override;

 private:
  void on_vibrate() override;
  void on_open_url(std::string_view url) override;
  void on_share(std::string_view subject, std::string_view text) override;
  void on_install() override;
};

class BrowserHaptics : public platform::HapticsInFront {
 public:
  explicit BrowserHaptics(platform::Haptics& recorder) : HapticsInFront(recorder) {}

 private:
  void on_success() override;
  void on_failure() override;
  void on_medium() override;
};

}  // namespace manja::web
