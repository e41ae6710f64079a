#pragma once
// The preference store: 32-bit int, 32-bit float and text values under case-sensitive keys.
// A key never written reads as the default. A value read as another type than it was written
// is that value where it is the same number (the float 7104.0 or the text "7104" read as the
// int 7104, the int 1 as the float 1.0), and the default where it is not.
// Reads come from an in-memory copy and see every write at once. Writes wait in memory until
// commit(), which the game host calls at the end of every frame (and the console before it
// answers), so a frame's writes reach the disk as one durable transaction. A commit the
// backend refuses keeps its writes waiting for the next one and says why in save_error();
// the host decides what the player hears.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/pref_backend.h"

namespace manja::engine {

// Why a store last refused the rows that wait in memory for it (they stay waiting for the
// next try), said in the log once per reason however often the store is tried again.
class SaveRefusals {
 public:
  // `failure` and `rows` make the log line ("PREFS: could not save" 3 "value(s)"); `refused`
  // is the reason when the store gives none.
  SaveRefusals(std::string failure, std::string rows, std::string refused)
      : failure_(std::move(failure)), rows_(std::move(rows)), refused_(std::move(refused)) {}

  // The store refused `count` rows, saying `why`.
  void refused(size_t count, std::string why);
  // A write went through; true when that ends a run of refusals.
  bool cleared();
  // Empty while saving works.
  const std::string& error() const { return error_; }

 private:
  std::string failure_, rows_, refused_;
  std::string error_;
};

// A stored value as that number, where it is exactly one of that type.
std::optional<int32_t> int_value(const platform::PrefValue& v);
std::optional<float> float_value(const platform::PrefValue& v);

class Prefs {
 public:
  explicit Prefs(platform::PrefBackend& backend);
  // Commits what is still waiting.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  int get_int(std::string_view key, int def = 0) const;
  float get_float(std::string_view key, float def = 0) const;
  std::string get_string(std::string_view key, std::string_view def = {}) const;
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);
  bool has_key(std::string_view key) const;
  std::optional<platform::PrefValue> raw(std::string_view key) const;
  // Every key the store holds, in no order.
  std::vector<std::string> keys() const;

  // Makes every write since the last successful commit durable, all or none. Nothing waiting
  // costs nothing. False when the backend refused; the writes then wait for the next try.
  bool commit();
  bool uncommitted() const { return !pending_.empty(); }
  // Why the latest commit failed; empty while saving works.
  const std::string& save_error() const { return refusals_.error(); }
  bool failed() const { return !refusals_.error().empty(); }
  // Successful commits that wrote something, and the values they wrote, for the benchmarks
  // and tests.
  long long commits() const { return commits_; }
  long long values_committed() const { return values_committed_; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void write(std::string_view key, platform::PrefValue v);

  platform::PrefBackend& backend_;
  std::unordered_map<std::string, platform::PrefValue, Hash, std::equal_to<>> cache_;
  // In the order first written since the last commit; a key written again keeps its place.
  std::vector<std::pair<std::string, platform::PrefValue>> pending_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> pending_index_;
  SaveRefusals refusals_{"PREFS: could not save", "value(s)", "the save store refused the write"};
  long long commits_ = 0, values_committed_ = 0;
};

Prefs& prefs();
void set_current_prefs(Prefs* p);

}  // namespace manja::engine
