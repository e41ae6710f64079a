#pragma once
// Shared by the preference tests: a private temporary folder, whole-file helpers and a log
// capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sqlite/sqlite_pref_store.h"
#include "engine/log.h"

namespace manja::prefs_test {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "manja-prefs-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

inline std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const fs::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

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
