#pragma once
// The log's lines while a test runs, kept off its output: every line, and the errors apart.
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace manja::test_support {

class LogCapture : public engine::LogSink {
 public:
  LogCapture() {
    engine::set_log_echo(false);
    engine::add_log_sink(this);
  }
  ~LogCapture() override { engine::remove_log_sink(this); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  void write(engine::LogLevel level, std::string_view line) override {
    lines.emplace_back(line);
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  }
  bool has_error_containing(std::string_view text) const {
    for (auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};

}  // namespace manja::test_support
