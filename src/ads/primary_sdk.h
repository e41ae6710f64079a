#pragma once
// What the primary network's manager needs from that network's SDK. Every completion
// callback and event is delivered on the engine's main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace manja::ads::primary {

struct AdError {
  std::string message;
};

struct AdValue {
  std::string currency_code;
  int64_t value = 0;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

enum class ChildDirectedTreatment { Unspecified, Yes, No };

struct RequestConfiguration {
  ChildDirectedTreatment child_directed = ChildDirectedTreatment::Unspecified;
  std::vector<std::string> test_device_ids;
};

enum class Orientation { Portrait, Landscape };
enum class AdPosition { Top, Bottom };
enum class AdSize { Banner };

// Events of a loaded full-screen ad; set after load, replaced by a later assignment.
struct FullScreenEvents {
  std::function<void()> on_opened;
  std::function<void()> on_closed;
  std::function<void()> on_impression;
  std::function<void()> on_clicked;
  std::function<void(const AdError&)> on_failed_to_show;
  std::function<void(const AdValue&)> on_paid;
};

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  // Turns false once the ad has been shown.
  virtual bool can_show() const = 0;
  // Safe on an ad already destroyed.
  virtual void destroy() = 0;
  FullScreenEvents events;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void show() = 0;
};

class AppOpenAd : public FullScreenAd {
 public:
  virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  // on_reward runs when the reward has been earned.
  virtual void show(std::function<void()> on_reward) = 0;
};

struct BannerEvents {
  std::function<void()> on_loaded;
  std::function<void(const AdError&)> on_load_failed;
  std::function<void()> on_impression;
  std::function<void()> on_clicked;
  std::function<void()> on_opened;
  std::function<void()> on_closed;
  std::function<void(const AdValue&)> on_paid;
};

// Displayed as soon as it has loaded.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Safe on a view already destroyed.
  virtual void destroy() = 0;
  BannerEvents events;
};

template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

class Sdk {
 public:
  virtual ~Sdk() = default;
  virtual void set_ios_pause_on_full_screen(bool on) = 0;
  virtual void set_request_configuration(const RequestConfiguration& config) = 0;
  virtual void initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<BannerView> create_banner_view(const std::string& unit, AdSize size,
                                                         AdPosition position) = 0;
  virtual void load_interstitial(const std::string& unit, const AdRequest& request,
                                 LoadCallback<InterstitialAd> done) = 0;
  virtual void load_rewarded(const std::string& unit, const AdRequest& request,
                             LoadCallback<RewardedAd> done) = 0;
  virtual void load_app_open(const std::string& unit, Orientation orientation,
                             const AdRequest& request, LoadCallback<AppOpenAd> done) = 0;
};

}  // namespace manja::ads::primary
