#pragma once
// What the analytics front needs from the analytics SDK. The game host installs one for its
// run; a run that installs none records in memory only.
#include <functional>
#include <optional>
#include <string>

namespace manja::analytics {

enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class ProgressionStatus { Start, Complete, Fail };
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

const char* action_name(AdAction a);           // "clicked", ...
const char* type_name(AdType t);               // "banner", "rewarded_video", ...
const char* status_name(ProgressionStatus s);  // "start", "complete", "fail"

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void initialize() = 0;
  // iOS only: asks the player; the listener gets one of the four answers.
  virtual void request_tracking_authorization(
      std::function<void(TrackingAuthorization)> listener) = 0;
  virtual void add_ad_event(AdAction action, AdType type, const std::string& sdk_name,
                            const std::string& placement) = 0;
  virtual void add_progression_event(ProgressionStatus status, const std::string& name) = 0;
  virtual void add_progression_event(ProgressionStatus status, const std::string& name,
                                     int score) = 0;
};

AnalyticsSdk& analytics_sdk();
// Null uninstalls. The caller keeps the SDK alive while it is installed.
void install_analytics_sdk(AnalyticsSdk* sdk);

// Whether the game runs on iOS, where tracking needs the player's consent first.
constexpr bool runs_on_ios() {
#if defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
  return true;
#else
  return false;
#endif
}

}  // namespace manja::analytics
