#pragma once
// The gameplay scene's shared values. The scripts know them by these names
// (PlayArea::Cut_Kites, Kite_Fly::Kite_Patch, ...); they live here, side by side, because
// they survive scene loads: a level's start puts every one of them back with one call, and
// so does a test that plays several levels in one process.
namespace manja::state {

struct LevelStatics {
  float Cut_Kites = 0;        // opponents cut in this level
  int IS_Gameover = 0;        // 1: the player's kite is cut and the loss is to be shown
  int IS_LVLComplete = 0;     // 1: the level is won
  bool IS_Comp_Fail = false;  // the level has finished, won or lost
  float Kite_Patch = 0;       // 1: an engagement is running
  int Cut_PlayerKite = 0;     // 1: the player's kite has been cut
};

inline LevelStatics level_statics;

// Every shared value back to a level's start.
inline void reset_level_statics() {
  level_statics = {};
}

}  // namespace manja::state
