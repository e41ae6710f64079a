#pragma once
// Renaming a dictionary key.
#include <string>
#include <utility>

namespace manja::Utility::Program {

struct KeyData {
  std::string from;
  std::string to;
  KeyData(std::string from_key, std::string to_key)
      : from(std::move(from_key)), to(std::move(to_key)) {}
};

// Moves the value under fromKey to toKey, replacing what toKey held. A missing fromKey
// throws std::out_of_range and leaves the dictionary unchanged.
template <typename Map, typename Key>
void RenameKey(Map& dic, const Key& fromKey, const Key& toKey) {
  auto value = std::move(dic.at(fromKey));
  dic.erase(fromKey);
  dic.insert_or_assign(toKey, std::move(value));
}

}  // namespace manja::Utility::Program
