/*
 * Builds analytics records and turns them into one-line texts and into rows for the offline queue,
 * and back. The name functions are the shared vocabulary: to_stored writes their words, and
 * from_stored finds the enum value by comparing against the same words, so changing a word makes
 * rows already stored under it unreadable.
 */
#include "analytics/analytics_record.h"

#include <array>

namespace manja::analytics {

const char* action_name(AdAction a) {
  // Entries follow the declaration order of AdAction, because the enum value is the index.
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
  // status and score keep their defaults, and at stays 0 until someone sets it.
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
  // A score of 0 is still printed; only an absent one is left out.
  if (r.score) line += " " + std::to_string(*r.score);
  return line;
}

platform::StoredRecord to_stored(const Record& r) {
  platform::StoredRecord row;
  row.at = r.at;
  row.name = r.name;
  if (r.kind == Record::Kind::Ad) {
    row.kind = "ad";
    row.action = action_name(r.action);
    row.ad_type = type_name(r.type);
    row.placement = r.placement;
  } else {
    row.kind = "progression";
    row.status = status_name(r.status);
    row.score = r.score;
  }
  return row;
}

namespace {

// N must be the number of enumerators, since name indexes its table unchecked. The text "show"
// fails at 0 and matches at 1, giving AdAction::Show; without a match, out is untouched.
template <class E, size_t N>
bool parse_enum(const std::optional<std::string>& text, const char* (*name)(E), E& out) {
  if (!text) return false;
  for (size_t i = 0; i < N; ++i)
    if (*text == name(static_cast<E>(i))) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

}  // namespace

std::optional<Record> from_stored(const platform::StoredRecord& row) {
  Record r;
  r.at = row.at;
  r.name = row.name;
  if (row.kind == "ad") {
    r.kind = Record::Kind::Ad;
    // A missing placement is accepted as empty, but a missing or unknown action or type rejects
    // the row.
    r.placement = row.placement.value_or("");
    if (!parse_enum<AdAction, 6>(row.action, action_name, r.action) ||
        !parse_enum<AdType, 6>(row.ad_type, type_name, r.type))
      return std::nullopt;
    return r;
  }
  if (row.kind != "progression") return std::nullopt;
  r.kind = Record::Kind::Progression;
  r.score = row.score;
  if (!parse_enum<ProgressionStatus, 3>(row.status, status_name, r.status)) return std::nullopt;
  return r;
}

}  // namespace manja::analytics
