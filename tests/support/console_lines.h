#pragma once
// Test fixtures drive the game through the console: a line that must succeed, and its data.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/console/console.h"

namespace manja::test_support {

// Runs a line that must succeed and returns its data lines, without the "= " prefix.
inline std::vector<std::string> run_ok(app::console::Console& console, std::string_view line) {
  std::ostringstream out;
  auto outcome = console.execute(line, out);
  EXPECT_NE(outcome, app::console::Outcome::Error) << line << ": " << console.last_error();
  std::vector<std::string> data;
  std::istringstream in(out.str());
  for (std::string l; std::getline(in, l);)
    if (l.starts_with("= ")) data.push_back(l.substr(2));
  return data;
}

}  // namespace manja::test_support
