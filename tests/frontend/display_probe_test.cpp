// A display that is named but dead, or answers nothing, is given up on in time and said so;
// no display named at all is no display.
#include "backends/sdl/display_probe.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace manja::sdl {
namespace {

// Sets (or, with nullopt, unsets) an environment variable for the life of the scope.
class EnvFor {
 public:
  EnvFor(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvFor() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// An X server's socket that takes connections and never says a word.
class SilentServer {
 public:
  explicit SilentServer(int number) : path_("/tmp/.X11-unix/X" + std::to_string(number)) {
    mkdir("/tmp/.X11-unix", 01777);
    unlink(path_.c_str());
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    path_.copy(addr.sun_path, sizeof addr.sun_path - 1);
    ok_ = bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(fd_, 8) == 0;
  }
  ~SilentServer() {
    close(fd_);
    unlink(path_.c_str());
  }
  bool ok() const { return ok_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool ok_ = false;
};

double seconds_for(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(DisplayProbe, ADeadOrSilentDisplayIsGivenUpInTimeAndNamed) {
  EnvFor no_wayland("WAYLAND_DISPLAY", std::nullopt);
  EnvFor no_forced("SDL_VIDEODRIVER", std::nullopt);
  const int silent_number = 4000 + static_cast<int>(getpid() % 1000);
  SilentServer silent(silent_number);
  ASSERT_TRUE(silent.ok());
  struct Case {
    std::optional<std::string> display;
    DisplayCheck::State state;
    const char* says;
  };
  const Case cases[] = {
      {std::nullopt, DisplayCheck::State::None, ""},
      {"", DisplayCheck::State::None, ""},
      {":" + std::to_string(silent_number + 1000), DisplayCheck::State::Dead,
       "no display server answers at"},
      {":" + std::to_string(silent_number), DisplayCheck::State::Dead,
       "did not answer within 0.5 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display.value_or("(unset)"));
    EnvFor display("DISPLAY", c.display);
    DisplayCheck got;
    const double took = seconds_for([&] { got = check_display(0.5); });
    EXPECT_EQ(got.state, c.state) << got.why;
    EXPECT_NE(got.why.find(c.says), std::string::npos) << got.why;
    if (c.display && !c.display->empty()) {
      EXPECT_NE(got.why.find("\"" + *c.display + "\""), std::string::npos) << got.why;
    }
    EXPECT_LT(took, 2.0);
  }
}

}  // namespace
}  // namespace manja::sdl
