#pragma once
// How the simulated networks behave, per network and format: the chance that a load fills,
// how long it takes, how a show ends and how long it holds the screen. The defaults give a
// seeded, realistic mix; the console's `ad NETWORK FORMAT key=value...` scripts any of them.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace manja::ads::sim {

enum class Network { Primary, Second, Third, Fourth, Fifth };
enum class Format { Banner, Interstitial, Rewarded, RewardedInterstitial, MRec, AppOpen };
enum class Outcome { Complete, Skip, Fail };

inline constexpr size_t kNetworks = 5;
inline constexpr size_t kFormats = 6;

const char* network_name(Network n);  // "primary" ... "fifth"
const char* format_name(Format f);    // "banner" ... "app_open"
const char* outcome_name(Outcome o);  // "complete", "skip", "fail"
std::optional<Network> parse_network(std::string_view text);
std::optional<Format> parse_format(std::string_view text);
std::optional<Outcome> parse_outcome(std::string_view text);
// Whether the network offers the format at all.
bool offers(Network n, Format f);

struct FormatSettings {
  double fill = 1;                 // chance that a load fills, 0..1
  double latency = 1;              // seconds a load takes
  bool scripted_latency = false;   // exact; the default mix varies it by +-50 %
  std::optional<Outcome> outcome;  // none: the default mix
  double duration = 5;  // seconds a full-screen ad holds the screen when watched to its end
};

// What a network and format did, for tests and the console.
struct FormatStats {
  int loads = 0;
  int fills = 0;
  int shows = 0;
  int completes = 0;
};

class SimControl {
 public:
  explicit SimControl(uint64_t seed);

  FormatSettings& settings(Network n, Format f) { return settings_[idx(n)][idx(f)]; }
  FormatStats& stats(Network n, Format f) { return stats_[idx(n)][idx(f)]; }

  bool draw_fill(Network n, Format f);
  double draw_latency(Network n, Format f);
  Outcome draw_outcome(Network n, Format f);
  // Seconds a show holds the screen: the whole duration, or part of it when skipped.
  double show_seconds(Network n, Format f, Outcome o);

 private:
  static size_t idx(Network n) { return static_cast<size_t>(n); }
  static size_t idx(Format f) { return static_cast<size_t>(f); }
  double uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  std::array<std::array<FormatSettings, kFormats>, kNetworks> settings_{};
  std::array<std::array<FormatStats, kFormats>, kNetworks> stats_{};
  std::mt19937_64 rng_;
};

// Applies one `key=value` to a format's settings; false with `why` on bad input.
bool apply_setting(FormatSettings& s, std::string_view key_value, std::string& why);

}  // namespace manja::ads::sim
