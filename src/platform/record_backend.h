#pragma once
// Durable storage behind the analytics SDK's offline queue: records as flat rows of text,
// so the store knows columns, not the game's event vocabulary.
#include <optional>
#include <string>
#include <vector>

namespace manja::platform {

struct StoredRecord {
  double at = 0;     // device local seconds since the epoch
  std::string kind;  // "ad" or "progression"
  std::optional<std::string> action, ad_type, status;
  std::string name;
  std::optional<std::string> placement;
  std::optional<int> score;
  bool operator==(const StoredRecord&) const = default;
};

class RecordBackend {
 public:
  virtual ~RecordBackend() = default;
  // All rows or none, durable before it returns; error() says why when not.
  virtual bool append(const std::vector<StoredRecord>& rows) = 0;
  virtual std::string error() const = 0;
  // A frame that stored nothing: time for upkeep.
  virtual void idle() {}
};

}  // namespace manja::platform
