#pragma once
// The debug log. The scripts' fixed lines stay word for word (scenarios and tools wait for
// them); engine messages carry a subsystem tag ("PREFS: ...", "SCENE: ...").
#include <string>
#include <string_view>

namespace manja::engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(LogLevel level, std::string_view line) = 0;
};

void debug_log(std::string_view line);
void debug_log_warning(std::string_view line);
void debug_log_error(std::string_view line);

void add_log_sink(LogSink* sink);
void remove_log_sink(LogSink* sink);
// Whether lines are also echoed to standard error (off in the console and tests).
void set_log_echo(bool on);

}  // namespace manja::engine
