#pragma once
// The console's view of a running game: it steps frames, keeps the debug log lines since
// the last `log`, watches for a line during `until log`, and finds objects by path.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/console/parser.h"
#include "app/front_end.h"
#include "app/game_host.h"
#include "engine/log.h"

namespace manja::app::console {

class Session : private engine::LogSink {
 public:
  explicit Session(GameHost& host);
  ~Session() override;
  Session(const Session&) = delete;

  GameHost& host() { return host_; }
  const GameHost& host() const { return host_; }
  // Runs up to n frames; throws ConsoleError when saving fails on the way (the run ends).
  void run_frames(long long n);

  // Lines logged since the last call.
  std::vector<std::string> take_log();
  // Until stop_watch(), remembers whether a line containing `text` was logged.
  void watch_log(std::string text);
  bool watch_hit() const { return watch_hit_; }
  void stop_watch() { watch_.reset(); }

  // Null when the path matches nothing; `why` then says what is missing.
  engine::GameObject* find(const ObjPath& path, std::string* why = nullptr) const;
  // Parses and finds, or throws ConsoleError naming the object.
  engine::GameObject& require(std::string_view path_text) const;

  // What --render draws with; null without it.
  ConsoleDrawing* drawing() const { return drawing_; }
  void set_drawing(ConsoleDrawing* d) { drawing_ = d; }

  bool quit_requested() const { return quit_; }
  void request_quit() { quit_ = true; }

 private:
  void write(engine::LogLevel level, std::string_view line) override;

  GameHost& host_;
  std::vector<std::string> log_;
  size_t dropped_ = 0;
  std::optional<std::string> watch_;
  bool watch_hit_ = false;
  bool quit_ = false;
  ConsoleDrawing* drawing_ = nullptr;
};

}  // namespace manja::app::console
