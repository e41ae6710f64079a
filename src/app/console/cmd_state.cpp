// Scenes, preferences, counts, the log, device requests and the end of the run.
#include <fmt/format.h>

#include "app/console/commands.h"
#include "app/console/text_format.h"
#include "state/stored_values.h"

namespace manja::app::console {

void cmd_scene(Session& s, const Line& line, Reply& reply) {
  need_args(line, 0, 0);
  reply.data.push_back(s.host().engine().scenes().active_scene());
}

void cmd_load(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  auto& scenes = s.host().engine().scenes();
  const std::string& name = line.args[0].text;
  // Checked here so that a mistyped name is answered as an error and load_scene is not called.
  if (!scenes.has_scene(name)) throw ConsoleError(fmt::format("no scene named '{}'", name));
  scenes.load_scene(name);
}

void cmd_pref(Session& s, const Line& line, Reply& reply) {
  need_args(line, 1, 1);
  auto value = s.host().prefs().raw(line.args[0].text);
  // A key that was never set is an answer, not an error, so a script can ask whether it exists.
  if (!value) {
    reply.data.push_back("none");
    return;
  }
  // The type word in front is the one setpref takes, and only strings are quoted: a string "5"
  // reads differently from int 5.
  switch (value->type) {
    case platform::PrefType::Int:
      reply.data.push_back("int " + format_number(value->i));
      break;
    case platform::PrefType::Float:
      reply.data.push_back("float " + format_number(value->f));
      break;
    case platform::PrefType::String:
      reply.data.push_back("string " + json_quote(value->s));
      break;
  }
}

// Key, type and value are checked in that order, and a preference is set only once they have
// passed, so a refused line changes nothing.
void cmd_setpref(Session& s, const Line& line, Reply&) {
  need_args(line, 3, 3);
  const std::string& key = line.args[0].text;
  if (key.empty()) throw ConsoleError("empty key: expected setpref KEY int|float|string VALUE");
  if (key.size() > kMaxPrefKeyBytes)
    throw ConsoleError(fmt::format("key of {} bytes: at most {}", key.size(), kMaxPrefKeyBytes));
  std::string type = parse_choice(line.args[1], "int|float|string", "type");
  // The game's own keys take only their own type: a value of another would be kept aside at
  // the next start, not played with.
  if (const state::StoredValue* own = state::stored_value(key);
      own && type != platform::type_name(own->type))
    throw ConsoleError(fmt::format("{} holds {}: setpref {} {} VALUE", key,
                                   platform::type_name(own->type), key,
                                   platform::type_name(own->type)));
  const Token& value = line.args[2];
  auto& prefs = s.host().prefs();
  // The length test sits in the chain after int and float, so it applies to strings alone: 4096
  // bytes are stored, 4097 are refused. The last branch needs no test of its own, as parse_choice
  // was given just three words.
  if (type == "int")
    prefs.set_int(key, parse_int(value.text, "int value"));
  else if (type == "float")
    prefs.set_float(key, parse_float(value.text, "float value"));
  else if (value.text.size() > kMaxPrefTextBytes)
    throw ConsoleError(
        fmt::format("string value of {} bytes: at most {}", value.text.size(), kMaxPrefTextBytes));
  else
    prefs.set_string(key, value.text);
  // The console commits before it answers (see Console::execute).
}

// Answers with the size of the list of matches, so a name nothing bears gives 0.
void cmd_count(Session& s, const Line& line, Reply& reply) {
  need_args(line, 1, 1);
  reply.data.push_back(
      std::to_string(s.host().engine().world().find_all(line.args[0].text).size()));
}

void cmd_log(Session& s, const Line& line, Reply& reply) {
  need_args(line, 0, 0);
  // Replaces the reply's data outright, which loses nothing because Console::execute starts each
  // line with an empty reply.
  reply.data = s.take_log();
}

void cmd_requests(Session& s, const Line& line, Reply& reply) {
  need_args(line, 0, 0);
  reply.data = s.host().platform().take_requests();
}

// Only records the wish to stop. Console::execute still commits and answers ok before it returns
// Outcome::Quit; if the commit fails, that line returns Outcome::Error instead.
void cmd_quit(Session& s, const Line& line, Reply&) {
  need_args(line, 0, 0);
  s.request_quit();
}

}  // namespace manja::app::console
