#pragma once
// Gives its renderer's own material one of nine tints at random.
#include <array>

#include "engine/math.h"
#include "engine/script.h"

namespace manja::fight {

inline constexpr std::array<engine::Color, 9> kTints{{
    {0, 0, 1, 1},                       // blue
    {0, 1, 1, 1},                       // cyan
    {0.5f, 0.5f, 0.5f, 1},              // grey
    {0, 1, 0, 1},                       // green
    {1, 0, 1, 1},                       // magenta
    {1, 1, 1, 1},                       // white
    {1, 0.92156863f, 0.015686275f, 1},  // yellow
    {1, 0, 0, 1},                       // red
    {1, 1, 1, 1},                       // white
}};

class Manage_Color final : public engine::Script {
  MANJA_SCRIPT(Manage_Color)
 public:
  void Start() override;
};

}  // namespace manja::fight
