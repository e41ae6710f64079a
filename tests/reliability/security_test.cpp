// Security at the edges: addresses reach the desktop's opener as one argument with no shell
// in between, save files are private to the user whatever the umask, and no ad key or id
// ever reaches the logs or the stores.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "ads/ad_settings.h"
#include "app/autoplay.h"
#include "app/game_host.h"
#include "backends/desktop/desktop_device.h"
#include "backends/headless/headless_platform.h"
#include "backends/sdl/text_painter.h"
#include "engine/log.h"
#include "engine/ui/theme.h"
#include "reliability_support.h"

namespace manja::reliability {
namespace {

// Puts a stand-in xdg-open first on PATH that writes the arguments it got, one per line.
class FakeOpener {
 public:
  FakeOpener() : old_path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    write_bytes(dir_ / "xdg-open",
                "#!/bin/sh\nls -l /proc/$$/fd > \"$0.fds\"\n"
                "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                "mv \"$0.args.tmp\" \"$0.args\"\n");
    fs::permissions(dir_ / "xdg-open", fs::perms::owner_all);
    setenv("PATH", (dir_.path().string() + ":" + old_path_).c_str(), 1);
  }
  ~FakeOpener() { setenv("PATH", old_path_.c_str(), 1); }
  // The arguments of the latest start, waiting briefly for the detached child.
  std::string args(std::chrono::milliseconds patience) {
    const fs::path file = dir_ / "xdg-open.args";
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!fs::exists(file) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::string got = read_bytes(file);
    fs::remove(file);
    return got;
  }
  fs::path marker() const { return dir_ / "injected"; }
  // What the latest start had open, as `ls -l /proc/PID/fd` shows it.
  std::string descriptors() const { return read_bytes(dir_ / "xdg-open.fds"); }

 private:
  TempDir dir_;
  std::string old_path_;
};

TEST(Security, AddressesReachTheOpenerUntouchedAndNoShellRunsThem) {
  FakeOpener opener;
  const std::string mark = opener.marker().string();
  const std::string opened[] = {
      "https://example.com/$(touch${IFS}" + mark + ")",
      "https://example.com/;touch${IFS}" + mark,
      "http://example.com/`touch${IFS}" + mark + "`",
      "https://example.com/?a=1&&touch${IFS}" + mark + "|sh",
      "HTTPS://example.com/'\"><%0a",
  };
  const std::string refused[] = {
      "file://" + mark,
      "-https://example.com",
      "https://example.com/\ntouch " + mark,
      "sh -c 'touch " + mark + "'",
  };
  headless::RequestLog log;
  headless::HeadlessDevice recorder(log);
  desktop::DesktopDevice device(recorder);
  engine::set_log_echo(false);
  for (const std::string& url : opened) {
    SCOPED_TRACE(url);
    device.open_url(url);
    EXPECT_EQ(opener.args(std::chrono::seconds(5)), url + "\n");
  }
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    device.open_url(url);
    EXPECT_EQ(opener.args(std::chrono::milliseconds(200)), "");
  }
  EXPECT_FALSE(fs::exists(opener.marker())) << "an address was run as a command";
}

// Nothing the game holds open reaches a program it starts: not the save, its lock or the
// analytics queue, not a script, not the fonts (SDL's own opening leaked those).
TEST(Security, NoDescriptorOfTheGameReachesTheUrlOpener) {
  FakeOpener opener;
  TempDir dir;
  engine::set_log_echo(false);
  std::ostringstream err;
  auto host = app::GameHost::open({3, (dir / "save").string()}, err);
  ASSERT_TRUE(host) << err.str();
  sdl::TextPainter painter;
  ASSERT_FALSE(painter.paint("Kaipoche", sdl::TextStyle{{1, 1, 1, 1}, 24}, 200, 50).rgba.empty())
      << "no font to hold open";
  headless::RequestLog log;
  headless::HeadlessDevice recorder(log);
  desktop::DesktopDevice device(recorder);
  device.open_url("https://example.com/rate");
  ASSERT_EQ(opener.args(std::chrono::seconds(5)), "https://example.com/rate\n");
  const std::string fds = opener.descriptors();
  ASSERT_NE(fds.find("->"), std::string::npos) << fds;
  for (const std::string& held : {(dir / "save").string(), sdl::font_path(engine::theme().font),
                                  sdl::font_path(engine::theme().bold_font)})
    EXPECT_EQ(fds.find(held), std::string::npos) << held << " reached the opener:\n" << fds;
}

TEST(Security, SaveFilesAreTheUsersOnlyEvenWithAnOpenUmask) {
  TempDir dir;
  const fs::path save = dir / "a" / "b";
  const mode_t old = umask(0);
  RunResult r = run_manja({"autoplay", "--levels", "1", "--save-dir", save.string()});
  umask(old);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const fs::path& folder : {dir / "a", save}) {
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
  }
  const int files = files_only_the_user_may_open(save);
  EXPECT_GE(files, 2) << "expected the save and the analytics store";
}

class LogRecorder : public engine::LogSink {
 public:
  LogRecorder() { engine::add_log_sink(this); }
  ~LogRecorder() override { engine::remove_log_sink(this); }
  void write(engine::LogLevel, std::string_view line) override { text.append(line) += "\n"; }
  std::string text;
};

TEST(Security, NoAdKeyOrIdIsEverLoggedOrStored) {
  namespace s = ads::settings;
  // The fifth network's game id is seven digits, too plain to search binary stores for.
  const std::string_view secrets[] = {
      s::kPrimaryBannerUnit,
      s::kPrimaryInterstitialUnit,
      s::kPrimaryRewardedUnit,
      s::kPrimaryAppOpenUnit,
      s::kTestDeviceId,
      s::kSecondSdkKey,
      s::kSecondRewardedInterstitialUnit,
      s::kSecondRewardedUnit,
      s::kSecondInterstitialUnit,
      s::kSecondBannerUnit,
      s::kSecondMRecUnit,
      s::kThirdAppKey,
      s::kFourthBannerId,
      s::kFourthInterstitialId,
      s::kFourthRewardedId,
  };
  TempDir dir;
  std::string logs;
  {
    LogRecorder recorder;
    engine::set_log_echo(false);
    std::ostringstream err;
    auto host = app::GameHost::open({3, (dir / "save").string()}, err);
    ASSERT_TRUE(host) << err.str();
    app::AutoplayBot bot(*host, 0.6f, 3);
    for (int level = 0; level < 6; ++level) ASSERT_TRUE(bot.play_level(300)) << level;
    logs = recorder.text + err.str();
  }
  RunResult run = run_manja({"autoplay", "--levels", "3", "--save-dir", (dir / "save").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  logs += run.out + run.err;
  ASSERT_NE(logs.find("ADS"), std::string::npos) << "the run showed no sign of the ad networks";

  auto stores = snapshot(dir / "save");
  ASSERT_GE(stores.size(), 2u);
  for (std::string_view secret : secrets) {
    SCOPED_TRACE(std::string(secret));
    EXPECT_EQ(logs.find(secret), std::string::npos) << "logged";
    for (auto& [name, bytes] : stores) EXPECT_EQ(bytes.find(secret), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace manja::reliability
