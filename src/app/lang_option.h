#pragma once
// `--lang en|hi|gu` for play and console: the interface's language for the run, over the
// stored choice and the system's locale. Any other value is a usage error (status 2).
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace manja::app {

CLI::Option* add_lang_option(CLI::App& sub, std::string& code);

}  // namespace manja::app
