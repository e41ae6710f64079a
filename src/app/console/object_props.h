#pragma once
// The keys `obj` prints and `prop` reads: name, active, shown, pos, rot (world), scale
// (local), then, where a component provides them, text, fill, value, interactable, image,
// playing and volume.
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"

namespace manja::app::console {

struct Prop {
  std::string key;
  std::string value;  // as `prop` prints it; text unescaped
};

std::vector<Prop> object_props(const engine::GameObject& obj);
// One `obj` data line: key=value pairs, the text JSON-quoted.
std::string describe_object(const engine::GameObject& obj);

}  // namespace manja::app::console
