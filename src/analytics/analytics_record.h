#pragma once
// One analytics record as the local SDK keeps and stores it.
#include <optional>
#include <string>

#include "analytics/analytics_sdk.h"
#include "platform/record_backend.h"

namespace manja::analytics {

struct Record {
  enum class Kind { Ad, Progression } kind = Kind::Ad;
  AdAction action = AdAction::Clicked;
  AdType type = AdType::Banner;
  ProgressionStatus status = ProgressionStatus::Start;
  std::string name;       // ad SDK name, or the progression name
  std::string placement;  // ad events only
  std::optional<int> score;
  double at = 0;  // device local seconds since the epoch

  static Record ad(AdAction a, AdType t, std::string name, std::string placement);
  static Record progression(ProgressionStatus s, std::string name, std::optional<int> score);
};

// "ad clicked banner NAME PLACEMENT", "progression start LEVEL_3",
// "progression complete LEVEL_3 5".
std::string describe(const Record& r);

// The record as the offline queue stores it, and back; nullopt for a row no record of this
// build could have made.
platform::StoredRecord to_stored(const Record& r);
std::optional<Record> from_stored(const platform::StoredRecord& row);

}  // namespace manja::analytics
