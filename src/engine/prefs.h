#pragma once
// The preference store: 32-bit int, 32-bit float and text values under case-sensitive keys.
// A key never written, or read as another type than it was written, reads as the default.
// Reads come from an in-memory copy; every write goes to the backend and is durable before
// the call returns. A failed write is logged ("PREFS: ...") and kept in memory so the game
// goes on; failed() tells the front end to warn the player.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/pref_backend.h"

namespace manja::engine {

class Prefs {
 public:
  explicit Prefs(platform::PrefBackend& backend);

  int get_int(std::string_view key, int def = 0) const;
  float get_float(std::string_view key, float def = 0) const;
  std::string get_string(std::string_view key, std::string_view def = {}) const;
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);
  bool has_key(std::string_view key) const;
  std::optional<platform::PrefValue> raw(std::string_view key) const;
  bool failed() const { return failed_; }

  // Groups writes that must land together (a first-run set-up): reads see them at once, the
  // backend gets them as one all-or-nothing write when the batch ends.
  class Batch {
   public:
    explicit Batch(Prefs& prefs);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Prefs& prefs_;
  };

 private:
  void write(std::string_view key, platform::PrefValue v);
  void report_failure(std::string_view what);
  std::vector<std::pair<std::string, platform::PrefValue>> pending_;
  bool batching_ = false;
  platform::PrefBackend& backend_;
  std::map<std::string, platform::PrefValue, std::less<>> cache_;
  bool failed_ = false;
};

Prefs& prefs();
void set_current_prefs(Prefs* p);

}  // namespace manja::engine
