#pragma once
// The save folder of the browser build, kept in the page's IndexedDB. The game's stores work
// on ordinary files in the folder (the same SQLite store as on the desktop); this loads the
// folder from IndexedDB before the game starts and writes the files that changed back after
// every frame that wrote to them (so after every commit) and when the page is hidden. One
// write-back runs at a time, in one IndexedDB transaction (all of it lands or none); changes
// made meanwhile go out when it ends. The page's Module.manjaSaves.settled() resolves once
// every change made so far is kept, so a console answer waits for its own writes.
#include <functional>
#include <string>

namespace manja::web {

class IdbSaves {
 public:
  // Mounts IndexedDB at `dir` (made if missing) and loads it; `loaded(why)` runs once that
  // is done, with an empty `why` on success. Returns at once.
  static void mount(const std::string& dir, std::function<void(std::string why)> loaded);

  // Whether a file in the folder was written, moved or removed and is not yet kept (its
  // write-back has not begun, is running or failed).
  static bool dirty();
  // Whether a write-back is running.
  static bool busy();
  // Starts a write-back of what changed (or queues one behind the write-back in flight).
  static void persist();
  // Why the latest write-back failed; empty when it worked (a failed one is tried again).
  static std::string last_error();
};

}  // namespace manja::web
