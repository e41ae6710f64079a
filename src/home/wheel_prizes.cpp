/*
 * Turns a spin's end angle into coins: a sector of 45 ends at -7245, which reduces to -45 and pays
 * 1000. Sector 360 reduces to -0 and pays 500.
 */
#include "home/wheel_prizes.h"

#include <algorithm>
#include <cmath>

namespace manja::home {

float resting_angle(float final_angle) {
  return std::fmod(final_angle, 360.0f);
}

float spin_ease(float t) {
  // Halfway, t = 0.5 gives 0.125 * 4 = 0.5.
  float e = t * t * t * (t * (6 * t - 15) + 10);
  return std::clamp(e, 0.0f, 1.0f);
}

int prize_for_angle(int angle) {
  switch (angle) {
    case 0:
      return 500;
    case -45:
      return 1000;
    case -90:
      return 2000;
    case -135:
      return 300;
    case -180:
      return 1500;
    case -225:
      return 400;
    case -270:
      return 200;
    case -315:
      return 100;
    default:
      return 100;
  }
}

}  // namespace manja::home
