// How far the player's hand is from an opponent's string: the string is the segment from
// its hand to its kite, so past either end the distance is to that end.
#include "fight/string_reach.h"

#include <gtest/gtest.h>

namespace manja::fight::testing {
namespace {

using engine::Vec3;

TEST(StringReach, DistanceIsToTheStringNotToTheLineThroughIt) {
  const Vec3 hand{0, 0, 0}, kite{0, 0, 10};
  struct Case {
    Vec3 point;
    float want;
  };
  for (const Case& c : {Case{{3, 0, 5}, 3},    // beside the middle
                        Case{{0, 4, -3}, 5},   // behind the hand: to the hand
                        Case{{0, 0, 16}, 6},   // past the kite: to the kite
                        Case{{0, 2, 10}, 2}})  // beside the kite
    EXPECT_FLOAT_EQ(StringReach::distance_to_segment(c.point, hand, kite), c.want)
        << c.point.x << "," << c.point.y << "," << c.point.z;
  // A string of no length is its one point.
  EXPECT_FLOAT_EQ(StringReach::distance_to_segment({3, 4, 0}, hand, hand), 5);
}

}  // namespace
}  // namespace manja::fight::testing
