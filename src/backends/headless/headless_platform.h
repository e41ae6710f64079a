#pragma once
// The device as the console and the tests see it. The clock starts at this machine's local
// time (or a set time) and then runs on only with the frame time fed to advance(), so a run
// is repeatable. Device requests are kept as text lines in the console's format:
//   open URL | share "SUBJECT" "TEXT" | haptic success|failure|medium | vibrate | quit
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace manja::headless {

class HeadlessClock : public platform::Clock {
 public:
  HeadlessClock();  // starts at the machine's local time
  // Starts at `utc_seconds` since 1970 shifted by `utc_offset` seconds (the local zone's); a
  // time the clock cannot hold starts it at the nearest it can, and note() says so.
  HeadlessClock(int64_t utc_seconds, int64_t utc_offset);
  platform::LocalTime now() override;
  // Why the clock did not start at the machine's time; empty when it did.
  const std::string& note() const { return note_; }
  void set(const platform::LocalTime& t);
  void advance(double seconds);

 private:
  // Local nanoseconds since the epoch: whole ticks, so a day of 1/60 s frames adds up exactly
  // enough that the clock shows each second when it is due.
  int64_t ticks_ = 0;
  std::string note_;
};

class HeadlessNetwork : public platform::Network {
 public:
  platform::Reachability reachability() override;
  void set_online(bool on) { online_ = on; }
  bool online() const { return online_; }

 private:
  bool online_ = true;
};

// Keeps at least the latest kMaxLines requests, not all: a run that never asks for them (the
// window, autoplay) must not grow without bound.
class RequestLog {
 public:
  static constexpr size_t kMaxLines = 1000;
  void add(std::string line);
  // Returns the lines since the last call and forgets them.
  std::vector<std::string> take();
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

class HeadlessHaptics : public platform::Haptics {
 public:
  explicit HeadlessHaptics(RequestLog& log) : log_(log) {}
  void success() override { log_.add("haptic success"); }
  void failure() override { log_.add("haptic failure"); }
  void medium() override { log_.add("haptic medium"); }

 private:
  RequestLog& log_;
};

class HeadlessDevice : public platform::Device {
 public:
  explicit HeadlessDevice(RequestLog& log) : log_(log) {}
  void vibrate() override;
  void open_url(std::string_view url) override;
  void share(std::string_view subject, std::string_view text) override;
  void quit() override;
  void install() override { log_.add("install"); }
  void set_sleep_timeout(int seconds) override { sleep_timeout_ = seconds; }
  platform::AppIdentity identity() override;
  platform::SystemInfo system_info() override;

  bool quit_requested() const { return quit_; }
  int sleep_timeout() const { return sleep_timeout_; }

 private:
  RequestLog& log_;
  bool quit_ = false;
  int sleep_timeout_ = 0;
};

class HeadlessPlatform : public platform::Platform {
 public:
  explicit HeadlessPlatform(bool with_haptics = true);

  platform::Clock& clock() override { return clock_; }
  platform::Network& network() override { return network_; }
  platform::Haptics* haptics() override { return with_haptics_ ? &haptics_ : nullptr; }
  platform::Device& device() override { return device_; }
  // What a front end's own device and haptics report to, so the console still sees each
  // request (the haptics also while haptics() is off).
  platform::Device& recording_device() { return device_; }
  platform::Haptics& recording_haptics() { return haptics_; }

  HeadlessClock& headless_clock() { return clock_; }
  void advance(double seconds) { clock_.advance(seconds); }
  void set_time(const platform::LocalTime& t) { clock_.set(t); }
  void set_online(bool on) { network_.set_online(on); }
  void set_haptics(bool on) { with_haptics_ = on; }

  std::vector<std::string> take_requests() { return requests_.take(); }
  bool quit_requested() const { return device_.quit_requested(); }

 private:
  RequestLog requests_;
  HeadlessClock clock_;
  HeadlessNetwork network_;
  HeadlessHaptics haptics_{requests_};
  HeadlessDevice device_{requests_};
  bool with_haptics_;
};

}  // namespace manja::headless
