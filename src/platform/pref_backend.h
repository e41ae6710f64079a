#pragma once
// Durable storage behind the preference store. The store sends each frame's writes as one
// write_batch(), which returns only once they are all durable (or none is); load_all() is
// called once at start to fill the read cache.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace manja::platform {

enum class PrefType { Int, Float, String };

// The type's name as the save's table and the console write it: "int", "float", "string".
constexpr const char* type_name(PrefType t) {
  switch (t) {
    case PrefType::Int:
      return "int";
    case PrefType::Float:
      return "float";
    case PrefType::String:
      return "string";
  }
  return "?";
}

struct PrefValue {
  PrefType type = PrefType::Int;
  int32_t i = 0;
  float f = 0;
  std::string s;
  static PrefValue of_int(int32_t v) { return {PrefType::Int, v, 0, {}}; }
  static PrefValue of_float(float v) { return {PrefType::Float, 0, v, {}}; }
  static PrefValue of_string(std::string v) { return {PrefType::String, 0, 0, std::move(v)}; }
  bool operator==(const PrefValue&) const = default;
};

class PrefBackend {
 public:
  virtual ~PrefBackend() = default;
  virtual std::vector<std::pair<std::string, PrefValue>> load_all() = 0;
  // False when the write could not be made durable; error() then says why.
  virtual bool write(const std::string& key, const PrefValue& value) = 0;
  // All rows or none, durable before it returns. The default suits backends whose single
  // writes cannot be torn apart by a kill.
  virtual bool write_batch(const std::vector<std::pair<std::string, PrefValue>>& rows) {
    for (auto& [k, v] : rows)
      if (!write(k, v)) return false;
    return true;
  }
  virtual std::string error() const = 0;
  // A frame that wrote nothing: time for upkeep (a checkpoint) that would cost a frame that
  // writes a second sync.
  virtual void idle() {}
};

// Keeps values in memory only: for tests that need no file.
class MemoryPrefBackend : public PrefBackend {
 public:
  std::vector<std::pair<std::string, PrefValue>> load_all() override { return rows_; }
  bool write(const std::string& key, const PrefValue& value) override {
    for (auto& [k, v] : rows_)
      if (k == key) {
        v = value;
        return true;
      }
    rows_.emplace_back(key, value);
    return true;
  }
  std::string error() const override { return {}; }

 private:
  std::vector<std::pair<std::string, PrefValue>> rows_;
};

}  // namespace manja::platform
