// The README's list of console commands is written by hand for people to read; this keeps it
// naming every command the console has, and nothing it has not.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/console/commands.h"

namespace manja::app::console {
namespace {

std::string readme_command_list() {
  std::ifstream in(std::string(MANJA_SOURCE_DIR) + "/README.md");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t from = text.find("Commands: ");
  const size_t to = text.find(" OBJ is", from);
  return from == std::string::npos || to == std::string::npos ? std::string()
                                                              : text.substr(from, to - from);
}

TEST(ReadmeCommands, TheReadmeListsEveryConsoleCommandAndNoOther) {
  const std::string list = readme_command_list();
  ASSERT_FALSE(list.empty()) << "README.md has no \"Commands: ... OBJ is\" paragraph";
  std::set<std::string> listed;
  const std::regex code("`([a-z]+)(?=[ `/])");
  for (std::sregex_iterator it(list.begin(), list.end(), code), end; it != end; ++it)
    listed.insert((*it)[1]);
  // The conditions of `until` are written in the list too.
  for (const char* cond : {"shown", "hidden", "exists", "gone"}) listed.erase(cond);
  std::set<std::string> table;
  for (const CommandInfo& c : command_table()) table.insert(std::string(c.name));
  for (const std::string& name : table)
    EXPECT_TRUE(listed.count(name)) << "README.md does not list the console command " << name;
  for (const std::string& name : listed)
    EXPECT_TRUE(table.count(name)) << "README.md lists " << name << ", which the console lacks";
}

}  // namespace
}  // namespace manja::app::console
