#pragma once
// What the third network's manager needs from that network's SDK: one interstitial, one
// rewarded video (reloaded by the SDK itself) and one banner, no unit ids. Every callback is
// delivered on the engine's main thread.
#include <functional>
#include <string>

namespace manja::ads::third {

struct Error {
  int code = 0;
  std::string description;
};

struct Placement {
  std::string placement_name;
  std::string reward_name;
  int reward_amount = 0;
};

enum class BannerSize { Banner };
enum class BannerPosition { Top, Bottom };

class Sdk {
 public:
  virtual ~Sdk() = default;
  std::function<void(const Placement&)> on_rewarded_video_rewarded;
  std::function<void(const Error&)> on_rewarded_video_show_failed;
  std::function<void(const Placement&)> on_rewarded_video_clicked;
  std::function<void(const Error&)> on_banner_load_failed;

  virtual void validate_integration() = 0;
  virtual void init(const std::string& app_key) = 0;
  virtual void load_interstitial() = 0;
  virtual bool is_interstitial_ready() = 0;
  virtual void show_interstitial() = 0;
  virtual bool is_rewarded_video_available() = 0;
  virtual void show_rewarded_video() = 0;
  virtual void load_banner(BannerSize size, BannerPosition position) = 0;
  virtual void display_banner() = 0;
  virtual void hide_banner() = 0;
  virtual void on_application_pause(bool paused) = 0;
};

}  // namespace manja::ads::third
