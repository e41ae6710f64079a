#pragma once
// What the fourth network's manager needs from that network's SDK: one object per load.
// An object registered with a scene object delivers its callbacks on the main thread, and
// none at all once that scene object is gone. Dispose is safe on a disposed object.
#include <functional>
#include <memory>
#include <string>

#include "engine/object.h"

namespace manja::ads::fourth {

class AdObject {
 public:
  virtual ~AdObject() = default;
  virtual void register_for_callbacks(engine::Handle scene_object) = 0;
  virtual void load() = 0;
  virtual void dispose() = 0;
};

class Interstitial : public AdObject {
 public:
  std::function<void()> did_load;
  std::function<void(const std::string& error)> did_fail_with_error;
  std::function<void()> will_log_impression;
  std::function<void()> did_click;
  std::function<void()> did_close;
  virtual bool show() = 0;
};

struct RewardData {
  std::string user_id;
  std::string currency;
};

class RewardedVideo : public AdObject {
 public:
  std::function<void()> did_load;
  std::function<void(const std::string& error)> did_fail_with_error;
  std::function<void()> will_log_impression;
  std::function<void()> did_click;
  std::function<void()> did_succeed;  // the network's server validated the reward
  std::function<void()> did_fail;     // it did not, or did not answer
  std::function<void()> did_close;
  std::function<void()> complete;  // watched to the end
  std::function<void()> activity_destroyed;
  virtual bool show() = 0;
};

enum class AdPosition { Top, Bottom, Custom };

class AdView : public AdObject {
 public:
  std::function<void()> did_load;
  std::function<void(const std::string& error)> did_fail_with_error;
  std::function<void()> will_log_impression;
  std::function<void()> did_click;
  virtual bool show(AdPosition position) = 0;
};

class Sdk {
 public:
  virtual ~Sdk() = default;
  virtual std::shared_ptr<Interstitial> create_interstitial(const std::string& placement) = 0;
  virtual std::shared_ptr<RewardedVideo> create_rewarded_video(const std::string& placement,
                                                               const RewardData& reward) = 0;
  // height in units: 50 is the standard banner.
  virtual std::shared_ptr<AdView> create_ad_view(const std::string& placement, int height) = 0;
};

}  // namespace manja::ads::fourth
