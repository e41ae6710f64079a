// The room the interface leaves to the view: the largest free rectangle among the covering
// ones.
#include "engine/ui/view_room.h"

#include <gtest/gtest.h>

#include <vector>

namespace manja::engine {
namespace {

struct RoomCase {
  const char* name;
  std::vector<Rect> covers;
  Rect room;
};

TEST(ViewRoom, TheLargestRectangleTouchingNoCover) {
  const Rect window{{0, 0}, {100, 60}};
  const RoomCase cases[] = {
      {"nothing covers", {}, window},
      {"a bar along the top", {{{0, 50}, {100, 60}}}, {{0, 0}, {100, 50}}},
      {"controls in the bottom corners and a bar on top",
       {{{0, 0}, {20, 20}}, {{80, 0}, {100, 20}}, {{0, 50}, {100, 60}}},
       {{0, 20}, {100, 50}}},
      {"a slider down the right side", {{{90, 10}, {100, 50}}}, {{0, 0}, {90, 60}}},
      {"covers partly outside the window count only inside",
       {{{-50, -50}, {10, 70}}},
       {{10, 0}, {100, 60}}},
      {"everything covered", {{{-1, -1}, {101, 61}}}, {{0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect r = largest_free_rect(window, c.covers);
    EXPECT_EQ(r.min, c.room.min);
    EXPECT_EQ(r.max, c.room.max);
    for (const auto& cover : c.covers) EXPECT_FALSE(overlaps(r, cover));
  }
}

TEST(ViewRoom, OfTwoEqualRoomsTheOneNearerTheMiddleWins) {
  // A post down the middle leaves two equal halves, and a small block makes the left one
  // nearer the top; the right half stays whole.
  const Rect window{{0, 0}, {100, 60}};
  const Rect r = largest_free_rect(window, {{{45, 0}, {55, 60}}, {{0, 0}, {10, 5}}});
  EXPECT_EQ(r.min, (Vec2{55, 0}));
  EXPECT_EQ(r.max, (Vec2{100, 60}));
}

}  // namespace
}  // namespace manja::engine
