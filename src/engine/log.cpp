/*
 * Sends each line to standard error, if echo is on, and then to the registered sinks in the order
 * they were added. Sinks are held as raw pointers, so one must be removed before it is destroyed.
 */
#include "engine/log.h"

#include <cstdio>
#include <vector>

namespace manja::engine {

namespace {

struct LogState {
  std::vector<LogSink*> sinks;
  bool echo = true;
};

LogState& state() {
  // Built on first use, so logging works even from another file's static initialisers.
  static LogState s;
  return s;
}

void write(LogLevel level, std::string_view line) {
  LogState& s = state();
  if (s.echo) {
    const char* prefix = level == LogLevel::Error     ? "ERROR: "
                         : level == LogLevel::Warning ? "WARNING: "
                                                      : "";
    // A string_view need not end in a null character; the precision stops the read at its length.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  }
  // By index: a sink may remove itself while being written to.
  for (size_t i = 0; i < s.sinks.size(); ++i) s.sinks[i]->write(level, line);
}

}  // namespace

void debug_log(std::string_view line) {
  write(LogLevel::Info, line);
}
void debug_log_warning(std::string_view line) {
  write(LogLevel::Warning, line);
}
void debug_log_error(std::string_view line) {
  write(LogLevel::Error, line);
}

void add_log_sink(LogSink* sink) {
  if (!sink) return;
  auto& sinks = state().sinks;
  for (LogSink* s : sinks)
    if (s == sink) return;
  sinks.push_back(sink);
}

void remove_log_sink(LogSink* sink) {
  std::erase(state().sinks, sink);
}

void set_log_echo(bool on) {
  state().echo = on;
}

}  // namespace manja::engine
