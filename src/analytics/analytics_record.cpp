#include "analytics/analytics_record.h"

#include <array>

namespace manja::analytics {

const char* action_name(AdAction a) {
  static constexpr std::array<const char*, 6> kNames = {"clicked",         "show",    "failed_show",
                                                        "reward_received", "request", "loaded"};
  return kNames[static_cast<size_t>(a)];
}

const char* type_name(AdType t) {
  static constexpr std::array<const char*, 6> kNames = {
      "video", "rewarded_video", "playable", "interstitial", "offer_wall", "banner"};
  return kNames[static_cast<size_t>(t)];
}

const char* status_name(ProgressionStatus s) {
  static constexpr std::array<const char*, 3> kNames = {"start", "complete", "fail"};
  return kNames[static_cast<size_t>(s)];
}

Record Record::ad(AdAction a, AdType t, std::string name, std::string placement) {
  Record r;
  r.kind = Kind::Ad;
  r.action = a;
  r.type = t;
  r.name = std::move(name);
  r.placement = std::move(placement);
  return r;
}

Record Record::progression(ProgressionStatus s, std::string name, std::optional<int> score) {
  Record r;
  r.kind = Kind::Progression;
  r.status = s;
  r.name = std::move(name);
  r.score = score;
  return r;
}

std::string describe(const Record& r) {
  if (r.kind == Record::Kind::Ad)
    return std::string("ad ") + action_name(r.action) + " " + type_name(r.type) + " " + r.name +
           " " + r.placement;
  std::string line = std::string("progression ") + status_name(r.status) + " " + r.name;
  if (r.score) line += " " + std::to_string(*r.score);
  return line;
}

}  // namespace manja::analytics
