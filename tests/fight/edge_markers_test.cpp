// The edge markers in the real gameplay scene: every opponent the camera does not show gets
// one, in its string's colour, and one in view gets none.
#include "fight/edge_markers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/time.h"
#include "fight/ai_kite.h"
#include "fight/drow_line.h"
#include "fight/fight_room.h"
#include "fight_scene.h"

namespace manja::fight::testing {
namespace {

using EdgeMarkersTest = FightScene;

bool same_colour(engine::Color a, engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Each spawner's opponent has its own marker, shown exactly while the fight room does not
// show that opponent's kite, in its string's colour.
TEST_F(EdgeMarkersTest, EveryOpponentOutOfTheRoomHasItsOwnMarkerInItsStringsColour) {
  enter_level(1);
  auto* markers = host_.engine().world().find_object_of_type<EdgeMarkers>();
  ASSERT_NE(markers, nullptr);
  ASSERT_EQ(markers->Markers.size(), markers->Spawners.size());
  auto& input = host_.engine().input();
  int frames_with_markers = 0;
  // Steering one way and the other keeps opponents moving in and out of view.
  for (int step = 0; step < 60 * 40; step += 30) {
    input.set_axis("Horizontal", (step / 300) % 2 ? 1.0f : -1.0f);
    frames(30);
    // Held still, so that the markers and the kites are read at the same moment.
    engine::time().time_scale = 0;
    frames(2);
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const FightRoom& room = fight_room();
    int shown = 0;
    for (size_t i = 0; i < markers->Spawners.size(); ++i) {
      auto* ai = markers->Spawners[i]->kite();
      const bool marked = markers->Markers[i]->active_self();
      shown += marked;
      if (!ai || ai->Cut_AIKite == 1) {
        EXPECT_FALSE(marked) << step;
        continue;
      }
      const auto v = cam->viewport_position(ai->transform()->position());
      const engine::Vec2 px{v.x * static_cast<float>(room.width),
                            v.y * static_cast<float>(room.height)};
      EXPECT_EQ(marked, !(v.in_front && room.area.contains(px))) << step << " spawner " << i;
      if (!marked) continue;
      auto* draw = ai->AI_LINE->game_object()->get_component<Drow_Line>();
      ASSERT_NE(draw, nullptr);
      EXPECT_TRUE(same_colour(markers->Marker_Fills[i]->color, draw->start_color())) << step;
    }
    frames_with_markers += shown > 0;
    engine::time().time_scale = 1;
  }
  EXPECT_GT(frames_with_markers, 0);
}

}  // namespace
}  // namespace manja::fight::testing
