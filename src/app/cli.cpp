/*
 * Builds a CLI11 subcommand from each entry of the command list, parses the arguments and runs the
 * one command chosen, whose result becomes the exit status. Each setup call hands back a runner
 * that is held until parsing has succeeded. Help and version requests leave through CLI11's own
 * exit; other parse failures and unknown commands share one usage error.
 */
#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "app/front_end.h"
#include "app/subcommands.h"
#include "build_settings.h"
#include "platform/printable.h"

namespace manja::app {

using platform::printable;

namespace {

constexpr int kUsageStatus = 2;

int usage_error(std::ostream& err, const std::string& reason, const std::string& usage) {
  err << "manja: " << printable(reason) << "\n" << usage;
  return kUsageStatus;
}

}  // namespace

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  remember_arguments(argc, argv);
  CLI::App app{"Manja: a kite-fighting game.", "manja"};
  app.set_version_flag("--version", std::string("manja ") + build::kVersion);
  app.require_subcommand(0, 1);

  auto commands = all_commands();
  // commands, runners and subs share one index, which is how a parsed subcommand finds its runner.
  std::vector<std::function<int()>> runners(commands.size());
  std::vector<CLI::App*> subs;
  for (size_t i = 0; i < commands.size(); ++i) {
    CLI::App* sub = app.add_subcommand(commands[i].name, commands[i].summary);
    runners[i] = commands[i].setup(*sub);
    subs.push_back(sub);
  }

  // CLI11 would call an unknown command an unexpected argument; say what it is.
  if (argc > 1 && argv[1][0] != '-') {
    // An empty first argument gets here too and is reported as unknown command ''.
    bool known = false;
    for (auto& c : commands) known = known || c.name == argv[1];
    if (!known)
      return usage_error(err, std::string("unknown command '") + argv[1] + "'", app.help());
  }

  // The help and version exceptions derive from ParseError in CLI11, so their handlers must stand
  // before its own.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    const CLI::App* where = &app;
    for (auto* sub : subs)
      if (sub->parsed()) where = sub;
    return usage_error(err, e.what(), where->help());
  }

  for (size_t i = 0; i < subs.size(); ++i)
    if (subs[i]->parsed()) return runners[i]();
  out << app.help();
  return 0;
}

}  // namespace manja::app
