/*
 * Converts the enums to and from their console names, and sets up, draws from and edits the
 * behaviour of the simulated networks. The constructor fills a table of settings from a fixed mix;
 * apply_setting overwrites single fields of an entry, and the draw methods read the entry as it
 * stands at the time of the call. The random draws share one seeded generator, so the same seed
 * with the same sequence of draws repeats a run.
 */
#include "ads/sim/sim_control.h"

#include <charconv>
#include <cmath>

namespace manja::ads::sim {

namespace {

// Indexed by the enum's value, like the tables below, so an entry has to stay at the position of
// its enumerator. The parse functions cast the found index straight back.
constexpr std::array<const char*, kNetworks> kNetworkNames = {"primary", "second", "third",
                                                              "fourth", "fifth"};
constexpr std::array<const char*, kFormats> kFormatNames = {
    "banner", "interstitial", "rewarded", "rewarded_interstitial", "mrec", "app_open"};
constexpr std::array<const char*, 3> kOutcomeNames = {"complete", "skip", "fail"};

// Default mix per network: fill of full-screen formats, fill of banners, seconds a load takes.
struct Mix {
  double fullscreen_fill, banner_fill, latency;
};
constexpr std::array<Mix, kNetworks> kMix = {{
    {0.85, 0.9, 2.0},
    {0.75, 0.85, 2.5},
    {0.65, 0.8, 3.0},
    {0.55, 0.7, 3.5},
    {0.6, 0.75, 3.0},
}};

// Share of a show that a skipped ad holds the screen.
constexpr double kSkippedShare = 0.4;

double default_duration(Format f) {
  switch (f) {
    case Format::Rewarded:
      return 15;
    case Format::RewardedInterstitial:
      return 10;
    default:
      return 5;
  }
}

// The whole text has to be a number: "1.5s" stops before its end and an empty text does not parse.
// from_chars also accepts "inf" and "nan", hence the finite check; a NaN would pass the range
// tests in apply_setting, being neither below nor above a bound.
bool parse_number(std::string_view text, double& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc{} && r.ptr == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

const char* network_name(Network n) {
  return kNetworkNames[static_cast<size_t>(n)];
}
const char* format_name(Format f) {
  return kFormatNames[static_cast<size_t>(f)];
}
const char* outcome_name(Outcome o) {
  return kOutcomeNames[static_cast<size_t>(o)];
}

std::optional<Network> parse_network(std::string_view text) {
  for (size_t i = 0; i < kNetworks; ++i)
    if (text == kNetworkNames[i]) return static_cast<Network>(i);
  return std::nullopt;
}
std::optional<Format> parse_format(std::string_view text) {
  for (size_t i = 0; i < kFormats; ++i)
    if (text == kFormatNames[i]) return static_cast<Format>(i);
  return std::nullopt;
}
std::optional<Outcome> parse_outcome(std::string_view text) {
  for (size_t i = 0; i < kOutcomeNames.size(); ++i)
    if (text == kOutcomeNames[i]) return static_cast<Outcome>(i);
  return std::nullopt;
}

bool offers(Network n, Format f) {
  switch (f) {
    case Format::Banner:
    case Format::Interstitial:
    case Format::Rewarded:
      return true;
    case Format::RewardedInterstitial:
    case Format::MRec:
      return n == Network::Second;
    case Format::AppOpen:
      return n == Network::Primary;
  }
  // Reached only by a value outside the enum.
  return false;
}

SimControl::SimControl(uint64_t seed) : rng_(seed ^ 0x61642d73696dULL) {
  for (size_t n = 0; n < kNetworks; ++n)
    for (size_t f = 0; f < kFormats; ++f) {
      auto format = static_cast<Format>(f);
      bool view = format == Format::Banner || format == Format::MRec;
      auto& s = settings_[n][f];
      s.fill = view ? kMix[n].banner_fill : kMix[n].fullscreen_fill;
      // Views start from one second on every network; only their fill follows the mix.
      s.latency = view ? 1.0 : kMix[n].latency;
      s.duration = default_duration(format);
    }
}

// The two ends are settled without a draw, so scripting a fill to 0 or 1 also changes which random
// numbers later calls get.
bool SimControl::draw_fill(Network n, Format f) {
  double fill = settings(n, f).fill;
  if (fill <= 0) return false;
  if (fill >= 1) return true;
  return uniform() < fill;
}

double SimControl::draw_latency(Network n, Format f) {
  const auto& s = settings(n, f);
  if (s.scripted_latency) return s.latency;
  // uniform() lies in [0, 1), so a latency of 2 gives from 1 up to 3 seconds.
  return s.latency * (0.5 + uniform());
}

Outcome SimControl::draw_outcome(Network n, Format f) {
  if (auto o = settings(n, f).outcome) return *o;
  // One number decides: 0.5 completes, 0.9 skips and 0.97 fails, for shares of 80, 15 and 5
  // percent.
  double u = uniform();
  if (u < 0.8) return Outcome::Complete;
  return u < 0.95 ? Outcome::Skip : Outcome::Fail;
}

double SimControl::show_seconds(Network n, Format f, Outcome o) {
  double d = settings(n, f).duration;
  // A rewarded ad of 15 seconds holds the screen for 6 when skipped.
  return o == Outcome::Skip ? d * kSkippedShare : d;
}

// Each check comes before the write it guards, so on false the settings are unchanged.
bool apply_setting(FormatSettings& s, std::string_view kv, std::string& why) {
  size_t eq = kv.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    why = "expected KEY=VALUE, got '" + std::string(kv) + "'";
    return false;
  }
  std::string_view key = kv.substr(0, eq), value = kv.substr(eq + 1);
  double v = 0;
  if (key == "outcome") {
    auto o = parse_outcome(value);
    if (!o) {
      why = "bad outcome '" + std::string(value) + "': expected complete|skip|fail";
      return false;
    }
    s.outcome = o;
    return true;
  }
  if (key != "fill" && key != "latency" && key != "duration") {
    why = "unknown key '" + std::string(key) + "': expected fill, latency, duration or outcome";
    return false;
  }
  if (!parse_number(value, v)) {
    why = "bad " + std::string(key) + " '" + std::string(value) + "': expected a number";
    return false;
  }
  if (key == "fill") {
    if (v < 0 || v > 1) {
      why = "fill " + std::string(value) + " is out of range: expected 0..1";
      return false;
    }
    s.fill = v;
  } else if (v < 0 || v > 3600) {
    why = std::string(key) + " " + std::string(value) + " is out of range: expected 0..3600";
    return false;
  } else if (key == "latency") {
    s.latency = v;
    s.scripted_latency = true;
  } else {
    s.duration = v;
  }
  return true;
}

}  // namespace manja::ads::sim
