// The simulated ad networks and the analytics records: `ad` scripts and shows the networks,
// `events` lists the records sent since the last `events`.
#include <fmt/format.h>

#include <string>

#include "analytics/analytics_record.h"
#include "app/console/commands.h"

namespace manja::app::console {

namespace {

using ads::sim::Format;
using ads::sim::Network;

// Tests every format index below kFormats with offers() and joins the names that pass with ", ".
// The empty check keeps the separator off the front, and a network that offers nothing gives an
// empty string.
std::string offered_formats(Network n) {
  std::string out;
  for (size_t i = 0; i < ads::sim::kFormats; ++i)
    if (ads::sim::offers(n, static_cast<Format>(i)))
      out += (out.empty() ? "" : ", ") + std::string(ads::sim::format_name(static_cast<Format>(i)));
  return out;
}

// Puts settings and counters on one line of key=value pairs, so that `expect ad ... ~ PAIR` can
// look for one of them. An outcome that is not set prints as "mix".
std::string describe(const ads::sim::FormatSettings& s, const ads::sim::FormatStats& st) {
  return fmt::format(
      "fill={} latency={} outcome={} duration={} loads={} fills={} shows={} "
      "completes={}",
      s.fill, s.latency, s.outcome ? ads::sim::outcome_name(*s.outcome) : "mix", s.duration,
      st.loads, st.fills, st.shows, st.completes);
}

}  // namespace

void cmd_ad(Session& s, const Line& line, Reply& reply) {
  auto& networks = s.host().ad_networks();
  // The two keyword forms are tested before the check for two arguments, since each is a single
  // word. A quoted "screen" or "close" is not a keyword and goes on to that check.
  if (!line.args.empty() && !line.args[0].quoted && line.args[0].text == "screen") {
    need_args(line, 1, 1);
    for (auto& l : networks.core().screen_lines()) reply.data.push_back(l);
    return;
  }
  if (!line.args.empty() && !line.args[0].quoted && line.args[0].text == "close") {
    need_args(line, 1, 1);
    if (!networks.core().close_full_screen()) throw ConsoleError("no full-screen ad is showing");
    return;
  }
  if (line.args.size() < 2)
    throw ConsoleError(
        "missing argument: expected ad NETWORK FORMAT [KEY=VALUE...], ad screen or ad close");
  auto network = ads::sim::parse_network(line.args[0].text);
  if (!network)
    throw ConsoleError(fmt::format(
        "bad network '{}': expected primary, second, third, fourth or fifth", line.args[0].text));
  auto format = ads::sim::parse_format(line.args[1].text);
  if (!format)
    throw ConsoleError(
        fmt::format("bad format '{}': expected banner, interstitial, rewarded, "
                    "rewarded_interstitial, mrec or app_open",
                    line.args[1].text));
  if (!ads::sim::offers(*network, *format))
    throw ConsoleError(fmt::format("the {} network has no {}: it offers {}",
                                   ads::sim::network_name(*network), ads::sim::format_name(*format),
                                   offered_formats(*network)));
  // All or nothing: a bad key leaves the settings as they were.
  auto settings = networks.control().settings(*network, *format);
  // Each setting is applied to the local copy. If the second of two is bad, the throw skips the
  // write below and the first is lost with the copy.
  for (size_t i = 2; i < line.args.size(); ++i) {
    std::string why;
    if (!ads::sim::apply_setting(settings, line.args[i].text, why)) throw ConsoleError(why);
  }
  networks.control().settings(*network, *format) = settings;
  // Only the bare form replies with data. `expect` on a line with settings therefore applies them
  // and then fails with "gave no value".
  if (line.args.size() == 2)
    reply.data.push_back(describe(settings, networks.control().stats(*network, *format)));
}

// An `expect events` takes the whole batch as well, though it compares just the first record.
void cmd_events(Session& s, const Line& line, Reply& reply) {
  need_args(line, 0, 0);
  for (auto& r : s.host().analytics().take_new()) reply.data.push_back(analytics::describe(r));
}

}  // namespace manja::app::console
