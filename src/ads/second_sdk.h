#pragma once
// What the second network's manager needs from that network's SDK: one ad per unit id,
// loaded and shown by id. Every callback is delivered on the engine's main thread.
#include <functional>
#include <string>
#include <vector>

namespace manja::ads::second {

enum class ErrorCode {
  NoFill,
  NetworkTimeout,
  NetworkError,
  NoNetwork,
  FullscreenAdAlreadyShowing,
  FullscreenAdNotReady,
  InternalError,
};
const char* error_code_name(ErrorCode code);

struct ErrorInfo {
  ErrorCode code = ErrorCode::InternalError;
  std::string message;
};

struct AdInfo {
  std::string ad_unit_id;
  double revenue = 0;
};

struct Reward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {};

enum class AdViewPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  BottomLeft,
  BottomCenter,
  BottomRight
};

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

using UnitEvent = std::function<void(const std::string& unit, const AdInfo&)>;
using UnitError = std::function<void(const std::string& unit, const ErrorInfo&)>;
using UnitDisplayError =
    std::function<void(const std::string& unit, const ErrorInfo&, const AdInfo&)>;

struct InterstitialCallbacks {
  UnitEvent on_loaded;
  UnitError on_load_failed;
  UnitDisplayError on_display_failed;
  UnitEvent on_displayed;
  UnitEvent on_clicked;
  UnitEvent on_hidden;
  UnitEvent on_revenue_paid;
};

// Rewarded videos and rewarded interstitials.
struct RewardedCallbacks : InterstitialCallbacks {
  std::function<void(const std::string& unit, const Reward&, const AdInfo&)> on_reward_received;
};

struct AdViewCallbacks {
  UnitEvent on_loaded;
  UnitError on_load_failed;
  UnitEvent on_clicked;
  UnitEvent on_revenue_paid;
};

class Sdk {
 public:
  virtual ~Sdk() = default;
  // Registering a handler is assigning it; later events of that kind call it.
  std::function<void(const SdkConfiguration&)> on_sdk_initialized;
  InterstitialCallbacks interstitial;
  RewardedCallbacks rewarded;
  RewardedCallbacks rewarded_interstitial;
  AdViewCallbacks banner;
  AdViewCallbacks mrec;

  virtual void set_sdk_key(const std::string& key) = 0;
  // Runs in the background and ends with on_sdk_initialized.
  virtual void initialize_sdk(const std::vector<std::string>& ad_unit_ids = {}) = 0;

  virtual void load_interstitial(const std::string& unit) = 0;
  virtual void load_rewarded_ad(const std::string& unit) = 0;
  virtual void load_rewarded_interstitial_ad(const std::string& unit) = 0;
  virtual bool is_interstitial_ready(const std::string& unit) = 0;
  virtual bool is_rewarded_ad_ready(const std::string& unit) = 0;
  virtual bool is_rewarded_interstitial_ad_ready(const std::string& unit) = 0;
  virtual void show_interstitial(const std::string& unit) = 0;
  virtual void show_rewarded_ad(const std::string& unit) = 0;
  virtual void show_rewarded_interstitial_ad(const std::string& unit) = 0;

  // Banners and MRecs are created hidden; the SDK loads and refreshes them by itself.
  virtual void create_banner(const std::string& unit, AdViewPosition position) = 0;
  virtual void set_banner_background_color(const std::string& unit, Color color) = 0;
  virtual void show_banner(const std::string& unit) = 0;
  virtual void hide_banner(const std::string& unit) = 0;
  virtual void create_mrec(const std::string& unit, AdViewPosition position) = 0;
  virtual void show_mrec(const std::string& unit) = 0;
  virtual void hide_mrec(const std::string& unit) = 0;
};

}  // namespace manja::ads::second
