/*
 * Measures in every frame how near an opponent's string, taken as the straight segment from its
 * StartPOS to its kite, comes to the player's hand, and sets that line's glow from the result.
 */
#include "fight/string_reach.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/line_renderer.h"
#include "engine/time.h"
#include "fight/ai_kite.h"

namespace manja::fight {

using engine::Vec3;

float StringReach::distance_to_segment(Vec3 point, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping keeps the closest point on the string: with a at 0, b at 10 and the point at 13 on
  // one axis, t = 1.3 becomes 1 and the distance is 3. A zero-length string takes t = 0, which
  // avoids a division by zero.
  const float t = len2 > 0 ? std::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0;
  return glm::length(point - (a + ab * t));
}

void StringReach::Update() {
  auto* player = Player_Kite.get();
  const bool flying = player && player->StartPOS && Kite_Fly::Cut_PlayerKite == 0;
  const Vec3 hand = flying ? player->StartPOS->position() : Vec3{0, 0, 0};
  const float reach = flying ? player->distance_value() : 0;
  // Swings between 0.5 and 1, so the glow's alpha moves between 0.375 and 0.75.
  const float pulse = 0.75f + 0.25f * std::sin(static_cast<float>(engine::time().time) *
                                               kPulsePerSecond * 6.2831853f);
  each_live_opponent(Spawners, [&](AI_Kite* ai) {
    auto* line = ai->AI_LINE.get();
    if (!line) return;
    const bool in_reach =
        flying && ai->Cut_AIKite == 0 && ai->StartPOS &&
        distance_to_segment(hand, ai->StartPOS->position(), ai->transform()->position()) <= reach;
    line->glow_color = in_reach ? engine::Color{kGlow.r, kGlow.g, kGlow.b, kGlow.a * pulse}
                                : engine::Color{0, 0, 0, 0};
    line->glow_width = kGlowWidth;
    line->glow_min_pixels = kGlowMinPixels;
  });
}

}  // namespace manja::fight
