#pragma once
// A real game on in-memory prefs, entered on a Monday with the day's bonus already claimed
// (so the home screen opens clear), driven through console lines.
#include <string>
#include <vector>

#include "../support/console_game.h"

namespace manja::home::testing {

class HomeGame : public test_support::ConsoleGame<> {
 protected:
  explicit HomeGame(const app::GameHost::SceneSetup& setup = {}) : ConsoleGame(7, setup) {
    ok("clock 2026-03-02T10:00:00");
    ok("setpref ACCEPT_DAY string Monday");
  }

  std::string prop(const std::string& obj, const std::string& key) {
    auto data = ok("prop " + obj + " " + key);
    return data.empty() ? std::string() : data.front();
  }
  // Device requests since the last call.
  std::vector<std::string> requests() { return host_.platform().take_requests(); }
};

}  // namespace manja::home::testing
