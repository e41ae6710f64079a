#pragma once
// Shared by the preference tests: a private temporary folder, whole-file helpers and a log
// capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "../support/files.h"
#include "backends/sqlite/sqlite_pref_store.h"
#include "engine/log.h"

namespace manja::prefs_test {

namespace fs = std::filesystem;

using test_support::read_bytes;
using test_support::TempDir;
using test_support::write_bytes;

// Opens the store in `dir`, failing the test when it cannot start.
inline std::unique_ptr<sqlite::SqlitePrefStore> open_ok(const fs::path& dir) {
  auto r = sqlite::SqlitePrefStore::open(dir);
  EXPECT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.store) << "no store for " << dir;
  return std::move(r.store);
}

// Collects log lines for the lifetime of the capture.
class LogCapture : public engine::LogSink {
 public:
  LogCapture() { engine::add_log_sink(this); }
  ~LogCapture() override { engine::remove_log_sink(this); }
  void write(engine::LogLevel level, std::string_view line) override {
    lines.push_back({level, std::string(line)});
  }
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;
};

}  // namespace manja::prefs_test
