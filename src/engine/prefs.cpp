/*
 * Keeps a whole preference store in memory: the constructor fills the cache from the backend,
 * reads are answered from that cache alone, and each write goes both to the cache and to a pending
 * list. Commit hands the pending list to the backend as one batch and empties it only on success,
 * so a refused batch is offered again with whatever was written since. Reads that ask for another
 * type go through strict number conversions that give the default rather than a rounded value. The
 * free functions at the end choose between an installed store and an in-memory one.
 */
#include "engine/prefs.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/log.h"

namespace manja::engine {
using platform::PrefType;
using platform::PrefValue;

Prefs::Prefs(platform::PrefBackend& backend) : backend_(backend) {
  // Loaded values skip the pending list, so a store that is only read has nothing to commit.
  for (auto& [key, value] : backend_.load_all()) cache_.insert_or_assign(key, std::move(value));
}

Prefs::~Prefs() {
  if (!pending_.empty()) commit();
}

namespace {

// A whole text that is a finite decimal number, or nothing: "7104" and "7104.0" are, " 7104",
// "0x1bc0" and "inf" are not. (strtod: the browser's library has no from_chars for doubles.)
std::optional<double> number_in(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
    return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The end check refuses text that passes the character filter but is no single number, such as
  // "1-2" or "+"; the finite check refuses overflow such as "1e999".
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int32_t> as_int(double v) {
  // Written as a negated range test so that NaN fails too. It must come before the cast, which is
  // undefined for a double outside the int range.
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) ||
      v != std::trunc(v))
    return std::nullopt;
  return static_cast<int32_t>(v);
}

}  // namespace

std::optional<int32_t> int_value(const PrefValue& v) {
  switch (v.type) {
    case PrefType::Int:
      return v.i;
    case PrefType::Float:
      return as_int(v.f);
    case PrefType::String:
      if (auto n = number_in(v.s)) return as_int(*n);
  }
  return std::nullopt;
}

std::optional<float> float_value(const PrefValue& v) {
  switch (v.type) {
    case PrefType::Float:
      return v.f;
    case PrefType::Int:
      // Only where the float is the same number (every int up to 2^24 in magnitude).
      if (static_cast<double>(static_cast<float>(v.i)) == static_cast<double>(v.i))
        return static_cast<float>(v.i);
      break;
    case PrefType::String:
      // "0.5" passes because a float holds it exactly; "0.1" does not, since its double and float
      // values differ.
      if (auto n = number_in(v.s); n && static_cast<double>(static_cast<float>(*n)) == *n)
        return static_cast<float>(*n);
  }
  return std::nullopt;
}

int Prefs::get_int(std::string_view key, int def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  return int_value(it->second).value_or(def);
}

float Prefs::get_float(std::string_view key, float def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  return float_value(it->second).value_or(def);
}

std::string Prefs::get_string(std::string_view key, std::string_view def) const {
  auto it = cache_.find(key);
  // Numbers are not turned into text: a key holding an int or float reads as the default here.
  return it != cache_.end() && it->second.type == PrefType::String ? it->second.s
                                                                   : std::string(def);
}

std::vector<std::string> Prefs::keys() const {
  std::vector<std::string> out;
  out.reserve(cache_.size());
  for (const auto& [key, value] : cache_) out.push_back(key);
  return out;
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
  // A key set to 1 and then 2 before a commit stays one pending row, holding 2. The index stores
  // positions, so pending rows must not be removed or reordered singly.
  if (auto it = pending_index_.find(key); it != pending_index_.end()) {
    pending_[it->second].second = v;
  } else {
    pending_index_.emplace(std::string(key), pending_.size());
    pending_.emplace_back(std::string(key), v);
  }
  // Last, because it moves from v after the pending list has taken its copy.
  cache_.insert_or_assign(std::string(key), std::move(v));
}

void SaveRefusals::refused(size_t count, std::string why) {
  if (why.empty()) why = refused_;
  if (why != error_)
    debug_log_error(failure_ + " " + std::to_string(count) + " " + rows_ + ": " + why +
                    "; they are kept in memory and tried again");
  error_ = std::move(why);
}

bool SaveRefusals::cleared() {
  // Forgetting the reason also lets the same one be logged again if it returns after a success.
  const bool was = !error_.empty();
  error_.clear();
  return was;
}

bool Prefs::commit() {
  if (pending_.empty()) {
    backend_.idle();
    return true;
  }
  if (!backend_.write_batch(pending_)) {
    refusals_.refused(pending_.size(), backend_.error());
    return false;
  }
  if (refusals_.cleared()) debug_log("PREFS: saving works again");
  // Counted before the clear below, which would make the size zero.
  values_committed_ += static_cast<long long>(pending_.size());
  pending_.clear();
  pending_index_.clear();
  ++commits_;
  return true;
}

namespace {

Prefs* current = nullptr;

// Before the app installs the real store (unit tests of single scripts), values live in
// memory rather than crashing on a null store. Silent on purpose: a one-time warning would
// land in whichever test happened to call first.
Prefs& fallback() {
  // Declared before the store so that it is destroyed after it: the store's destructor may still
  // commit to this backend.
  static platform::MemoryPrefBackend backend;
  static Prefs prefs(backend);
  return prefs;
}

}  // namespace

Prefs& prefs() {
  return current ? *current : fallback();
}

void set_current_prefs(Prefs* p) {
  // Not owned: the store must stay alive while installed, and null brings back the fallback.
  current = p;
}

}  // namespace manja::engine
