#pragma once
// Everything the game asks of the device, as interfaces. Backends implement them (headless
// for tests and the console, SDL for the desktop window); no game script sees a backend.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/openable_url.h"

namespace manja::platform {

struct LocalTime {
  int year = 2026, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;                 // 0 = Sunday ... 6 = Saturday
  double seconds_since_epoch = 0;  // local seconds, for spans and comparisons
};

// English weekday name ("Monday") and short date ("12/23/2026", month/day/year).
std::string weekday_name(const LocalTime& t);
std::string short_date(const LocalTime& t);
// Builds a LocalTime (weekday included) from local seconds since 1970-01-01T00:00:00.
LocalTime local_time_from_seconds(double seconds);
// Local seconds since the epoch for the date and time fields (weekday is not read).
double local_seconds(const LocalTime& t);
// Parses "YYYY-MM-DDTHH:MM:SS"; false on malformed or impossible dates.
bool parse_local_time(std::string_view text, LocalTime& out);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() = 0;
};

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Network {
 public:
  virtual ~Network() = default;
  virtual Reachability reachability() = 0;
};

// Optional: the device may have no haptics manager at all (platform().haptics() == null).
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void success() = 0;
  virtual void failure() = 0;
  virtual void medium() = 0;
};

// Haptics that stand in front of another (the recording one the console reads): each pattern
// goes on to it first, then to the front end's own hook.
class HapticsInFront : public Haptics {
 public:
  explicit HapticsInFront(Haptics& behind) : behind_(behind) {}
  void success() final {
    behind_.success();
    on_success();
  }
  void failure() final {
    behind_.failure();
    on_failure();
  }
  void medium() final {
    behind_.medium();
    on_medium();
  }

 protected:
  virtual void on_success() = 0;
  virtual void on_failure() = 0;
  virtual void on_medium() = 0;

 private:
  Haptics& behind_;
};

struct AppIdentity {
  std::string product_name;
  std::string identifier;
  std::string company_name;
  std::string version;
};

struct SystemInfo {
  std::string cpu_name;
  int cpu_count = 0;
  int memory_mb = 0;
  std::string gpu_name;
  int screen_width = 0;
  int screen_height = 0;
  int refresh_rate = 0;
  int gpu_memory_mb = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual void vibrate() = 0;
  // Only http and https addresses are opened; anything else is refused and logged.
  virtual void open_url(std::string_view url) = 0;
  virtual void share(std::string_view subject, std::string_view text) = 0;
  virtual void quit() = 0;
  virtual void set_sleep_timeout(int seconds) = 0;
  virtual AppIdentity identity() = 0;
  virtual SystemInfo system_info() = 0;
  // Whether the game can be installed as an app here and now (a browser that offers it to
  // this page); install() asks for it (the browser's own prompt; a refusal is no failure).
  virtual bool can_install() { return false; }
  virtual void install() {}
};

// A device that stands in front of another (the recording one the console reads): each call
// goes on to it first. A front end carries out vibrate, share and the addresses it may open
// in the hooks; the one behind refuses (and logs) any other address.
class DeviceInFront : public Device {
 public:
  explicit DeviceInFront(Device& behind) : behind_(behind) {}
  void vibrate() final {
    behind_.vibrate();
    on_vibrate();
  }
  void open_url(std::string_view url) final {
    behind_.open_url(url);
    if (is_openable_url(url)) on_open_url(url);
  }
  void share(std::string_view subject, std::string_view text) final {
    behind_.share(subject, text);
    on_share(subject, text);
  }
  void quit() override { behind_.quit(); }
  void install() final {
    behind_.install();
    on_install();
  }
  void set_sleep_timeout(int seconds) override { behind_.set_sleep_timeout(seconds); }
  AppIdentity identity() override { return behind_.identity(); }
  SystemInfo system_info() override { return behind_.system_info(); }

 protected:
  virtual void on_vibrate() {}
  virtual void on_open_url(std::string_view) {}
  virtual void on_share(std::string_view, std::string_view) {}
  virtual void on_install() {}

 private:
  Device& behind_;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Clock& clock() = 0;
  virtual Network& network() = 0;
  virtual Haptics* haptics() = 0;  // may be null
  virtual Device& device() = 0;
};

}  // namespace manja::platform
