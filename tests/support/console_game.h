#pragma once
// A real game run driven through its console, as a script drives it: the start of every
// fixture that plays the game by console lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/console/console.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "platform/pref_backend.h"

namespace manja::test_support {

// The game on `backend` (in memory unless given) with its own scenes or those `setup`
// registers, and a console on it. `Base` is the fixture's test class: ::testing::Test, or
// ::testing::TestWithParam<T> for a table of cases.
template <class Base = ::testing::Test>
class ConsoleGame : public Base {
 protected:
  explicit ConsoleGame(uint64_t seed, const app::GameHost::SceneSetup& setup = {},
                       std::unique_ptr<platform::PrefBackend> backend =
                           std::make_unique<platform::MemoryPrefBackend>())
      // The log is kept off the test's output from the first scene's start on.
      : host_((engine::set_log_echo(false), std::move(backend)), seed, setup), console_(host_) {}

  // A line that must succeed: its data lines, without the "= " prefix.
  std::vector<std::string> ok(std::string_view line) {
    std::ostringstream out;
    auto outcome = console_.execute(line, out);
    EXPECT_NE(outcome, app::console::Outcome::Error) << line << ": " << console_.last_error();
    std::vector<std::string> data;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);)
      if (l.starts_with("= ")) data.push_back(l.substr(2));
    return data;
  }
  // A line's whole answer, its status line included.
  std::string run(std::string_view line) {
    std::ostringstream out;
    console_.execute(line, out);
    return out.str();
  }

  app::GameHost host_;
  app::console::Console console_;
};

}  // namespace manja::test_support
