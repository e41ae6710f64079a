#pragma once
// The fortune wheel's arithmetic: sector angles, the spin's end angle, the ease curve and
// the prize paid for a resting angle.
#include <array>

namespace manja::home {

inline constexpr std::array<float, 8> kSectorAngles{45, 90, 135, 180, 225, 270, 315, 360};
inline constexpr float kSpinSeconds = 10;
inline constexpr float kFullTurnsDegrees = 7200;  // twenty turns before the sector

// Twenty full turns plus the sector, in the negative direction.
inline float spin_final_angle(float sector) {
  return -(kFullTurnsDegrees + sector);
}
// The final angle reduced modulo 360, keeping its sign (-0 for a whole number of turns).
float resting_angle(float final_angle);
// Smootherstep of t, clamped to [0, 1]: speed 0 at both ends.
float spin_ease(float t);
// Coins for a resting angle truncated toward zero; anything off the table pays 100.
int prize_for_angle(int angle);

}  // namespace manja::home
