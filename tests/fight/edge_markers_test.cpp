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
#include "fight_scene.h"

namespace manja::fight::testing {
namespace {

using EdgeMarkersTest = FightScene;

bool same_colour(engine::Color a, engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(EdgeMarkersTest, EveryOpponentOutOfViewHasAMarkerInItsStringsColour) {
  enter_level(1);
  auto* markers = host_.engine().world().find_object_of_type<EdgeMarkers>();
  ASSERT_NE(markers, nullptr);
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
    std::vector<engine::Color> off_view;
    for (auto* ai : host_.engine().world().find_objects_of_type<AI_Kite>()) {
      if (ai->Cut_AIKite == 1) continue;
      const auto v = cam->viewport_position(ai->transform()->position());
      if (!EdgeMarkers::place_for(v.x, v.y, v.in_front).shown) continue;
      auto* draw = ai->AI_LINE->game_object()->get_component<Drow_Line>();
      ASSERT_NE(draw, nullptr);
      off_view.push_back(draw->start_color());
    }
    std::vector<engine::Color> shown;
    for (size_t i = 0; i < markers->Markers.size(); ++i)
      if (markers->Markers[i]->active_self()) shown.push_back(markers->Marker_Fills[i]->color);
    ASSERT_EQ(shown.size(), std::min(off_view.size(), markers->Markers.size())) << step;
    for (const auto& c : shown)
      EXPECT_TRUE(std::any_of(off_view.begin(), off_view.end(), [&](engine::Color o) {
        return same_colour(c, o);
      })) << step;
    frames_with_markers += !shown.empty();
    engine::time().time_scale = 1;
  }
  EXPECT_GT(frames_with_markers, 0);
}

}  // namespace
}  // namespace manja::fight::testing
