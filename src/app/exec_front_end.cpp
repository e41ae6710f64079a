/*
 * Replaces this process with the front end program in the executable's own folder, passing the
 * same arguments on. remember_arguments has to run first, because an empty list is reported as an
 * error with status 1.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/front_end.h"
#include "platform/printable.h"

namespace manja::app {

using platform::printable;

namespace {

std::vector<std::string>& arguments() {
  static std::vector<std::string> args;
  return args;
}

constexpr const char* kFrontProgram = "manja-front";

}  // namespace

void remember_arguments(int argc, const char* const* argv) {
  arguments().assign(argv, argv + argc);
}

int exec_front_end(std::ostream& err) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || arguments().empty()) {
    err << "manja: cannot find the front end: " << (ec ? ec.message() : "no arguments") << "\n";
    return 1;
  }
  // From /usr/bin/manja this gives /usr/bin/manja-front.
  const std::string front = (self.parent_path() / kFrontProgram).string();
  std::vector<char*> argv;
  for (auto& a : arguments()) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A successful exec discards whatever is still buffered in this process.
  err.flush();
  // Returns only on failure, with errno set.
  execv(front.c_str(), argv.data());
  err << "manja: cannot start the front end " << printable(front) << ": " << std::strerror(errno)
      << "\n";
  return 1;
}

}  // namespace manja::app
