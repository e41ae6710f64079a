// `manja analytics`: what the local analytics store holds, as a level funnel (starts,
// completes and fails per level) and the ad events counted per name.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_record.h"
#include "app/cli.h"
#include "backends/sqlite/save_dir.h"
#include "backends/sqlite/sqlite_record_store.h"
#include "platform/printable.h"

namespace manja::app {

using platform::printable;

namespace {

struct Funnel {
  int starts = 0, completes = 0, fails = 0;
};

// "LEVEL_12" sorts as 12; other names after every level, by text.
struct LevelOrder {
  // The whole rest of the name must be a number that fits a long: LEVEL_12 gives 12, while LEVEL_,
  // LEVEL_12b and an overflowing number give nullopt and sort as plain text. The 6 is the length
  // of the prefix.
  static std::optional<long> number(const std::string& name) {
    if (!name.starts_with("LEVEL_")) return std::nullopt;
    long n = 0;
    auto r = std::from_chars(name.data() + 6, name.data() + name.size(), n);
    if (r.ec != std::errc{} || r.ptr != name.data() + name.size()) return std::nullopt;
    return n;
  }
  // Numbered levels compare by value, so LEVEL_2 comes before LEVEL_10. LEVEL_7 and LEVEL_07 tie
  // on value and fall through to the text comparison; without it the map would treat them as one
  // key and merge their counts.
  bool operator()(const std::string& a, const std::string& b) const {
    auto na = number(a), nb = number(b);
    if (na && nb && *na != *nb) return *na < *nb;
    if (na.has_value() != nb.has_value()) return na.has_value();
    return a < b;
  }
};

// Returns the exit code: 1 when the folder, the store or its rows cannot be read, with the reason
// on err and nothing written to out; otherwise 0, even if some rows were skipped.
int run_report(std::optional<std::string> save_dir, std::ostream& out, std::ostream& err) {
  std::string error;
  auto dir = sqlite::resolve_save_dir(std::move(save_dir), error, sqlite::SaveDirUse::Report);
  if (dir.empty()) {
    err << "manja: " << printable(error) << "\n";
    return 1;
  }
  auto opened = sqlite::SqliteRecordStore::open_for_reading(dir);
  if (!opened.store) {
    err << "manja: no analytics records: " << printable(opened.error) << "\n";
    return 1;
  }
  std::vector<platform::StoredRecord> rows;
  if (!opened.store->read_all(rows)) {
    err << "manja: cannot read " << printable(opened.store->file().string()) << ": "
        << printable(opened.store->error()) << "\n";
    return 1;
  }
  std::vector<analytics::Record> records;
  size_t skipped = 0;
  for (const auto& row : rows) {
    if (auto r = analytics::from_stored(row))
      records.push_back(std::move(*r));
    else
      ++skipped;
  }
  if (skipped) err << "manja: " << skipped << " unreadable record(s) skipped\n";

  std::map<std::string, Funnel, LevelOrder> funnel;
  std::map<std::string, int> ads;
  for (const auto& r : records) {
    if (r.kind == analytics::Record::Kind::Ad) {
      // Keyed by name alone, so different actions, ad types and placements under one name add up
      // to a single count.
      ++ads[r.name];
      continue;
    }
    Funnel& f = funnel[r.name];
    switch (r.status) {
      case analytics::ProgressionStatus::Start:
        ++f.starts;
        break;
      case analytics::ProgressionStatus::Complete:
        ++f.completes;
        break;
      case analytics::ProgressionStatus::Fail:
        ++f.fails;
        break;
    }
  }
  // Counts only the rows that decoded; skipped ones appear on err alone.
  out << fmt::format("{} records in {}\n\n", records.size(), opened.store->file().string());
  out << "Level funnel\n";
  out << fmt::format("{:<12} {:>7} {:>10} {:>6}\n", "level", "starts", "completes", "fails");
  for (auto& [name, f] : funnel)
    out << fmt::format("{:<12} {:>7} {:>10} {:>6}\n", name, f.starts, f.completes, f.fails);
  if (funnel.empty()) out << "(no levels played)\n";
  out << "\nAd events\n";
  out << fmt::format("{:<28} {:>6}\n", "name", "count");
  for (auto& [name, count] : ads) out << fmt::format("{:<28} {:>6}\n", name, count);
  if (ads.empty()) out << "(no ad events)\n";
  return 0;
}

}  // namespace

CommandSpec analytics_command() {
  return {"analytics", "Summarise the analytics records: level funnel and ad events per name.",
          [](CLI::App& sub) -> std::function<int()> {
            // The parser fills this string after the setup function has returned, and the callback
            // reads it later still. The callback's copy of the pointer keeps it alive; a local
            // string would be gone by then.
            auto save_dir = std::make_shared<std::string>();
            auto* dir_opt = sub.add_option("--save-dir", *save_dir, "Folder of the save files");
            return [=] {
              std::optional<std::string> dir;
              // Tells an option left out from one that was given: without --save-dir,
              // resolve_save_dir receives nullopt.
              if (dir_opt->count()) dir = *save_dir;
              return run_report(dir, std::cout, std::cerr);
            };
          }};
}

}  // namespace manja::app
