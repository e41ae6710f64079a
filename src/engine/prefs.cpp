#include "engine/prefs.h"

#include "engine/log.h"

namespace manja::engine {
using platform::PrefType;
using platform::PrefValue;

Prefs::Prefs(platform::PrefBackend& backend) : backend_(backend) {
  for (auto& [key, value] : backend_.load_all()) cache_.insert_or_assign(key, std::move(value));
}

int Prefs::get_int(std::string_view key, int def) const {
  auto it = cache_.find(key);
  return it != cache_.end() && it->second.type == PrefType::Int ? it->second.i : def;
}

float Prefs::get_float(std::string_view key, float def) const {
  auto it = cache_.find(key);
  return it != cache_.end() && it->second.type == PrefType::Float ? it->second.f : def;
}

std::string Prefs::get_string(std::string_view key, std::string_view def) const {
  auto it = cache_.find(key);
  return it != cache_.end() && it->second.type == PrefType::String ? it->second.s
                                                                   : std::string(def);
}

void Prefs::set_int(std::string_view key, int value) {
  write(key, PrefValue::of_int(value));
}

void Prefs::set_float(std::string_view key, float value) {
  write(key, PrefValue::of_float(value));
}

void Prefs::set_string(std::string_view key, std::string_view value) {
  write(key, PrefValue::of_string(std::string(value)));
}

bool Prefs::has_key(std::string_view key) const {
  return cache_.find(key) != cache_.end();
}

std::optional<PrefValue> Prefs::raw(std::string_view key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

void Prefs::write(std::string_view key, PrefValue v) {
  std::string k(key);
  if (batching_) {
    pending_.emplace_back(k, v);
    cache_.insert_or_assign(std::move(k), std::move(v));
    return;
  }
  // A write the disk refused still holds in memory for the rest of this run.
  bool ok = backend_.write(k, v);
  cache_.insert_or_assign(std::move(k), std::move(v));
  if (!ok) report_failure("\"" + std::string(key) + "\"");
}

void Prefs::report_failure(std::string_view what) {
  failed_ = true;
  std::string why = backend_.error();
  debug_log_error("PREFS: could not save " + std::string(what) + (why.empty() ? "" : ": " + why) +
                  "; kept in memory for this run only");
}

Prefs::Batch::Batch(Prefs& prefs) : prefs_(prefs) {
  prefs_.batching_ = true;
}

Prefs::Batch::~Batch() {
  prefs_.batching_ = false;
  if (prefs_.pending_.empty()) return;
  if (!prefs_.backend_.write_batch(prefs_.pending_))
    prefs_.report_failure(std::to_string(prefs_.pending_.size()) + " grouped values");
  prefs_.pending_.clear();
}

namespace {

Prefs* current = nullptr;

// Before the app installs the real store (unit tests of single scripts), values live in
// memory rather than crashing on a null store. Silent on purpose: a one-time warning would
// land in whichever test happened to call first.
Prefs& fallback() {
  static platform::MemoryPrefBackend backend;
  static Prefs prefs(backend);
  return prefs;
}

}  // namespace

Prefs& prefs() {
  return current ? *current : fallback();
}

void set_current_prefs(Prefs* p) {
  current = p;
}

}  // namespace manja::engine
