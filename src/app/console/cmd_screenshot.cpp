#include <string>

#include "app/console/commands.h"
#include "app/console/text_format.h"

namespace manja::app::console {

void cmd_screenshot(Session& s, const Line& line, Reply& reply) {
  need_args(line, 1, 1);
  const std::string& path = line.args[0].text;
  if (path.size() < 5 || path.substr(path.size() - 4) != ".png")
    throw ConsoleError("the file must end in .png: " + path);
  // A NUL would cut the name short at the system call; the others only make trouble.
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7f)
      throw ConsoleError("the file name holds a control character: " + json_quote(path));
  auto* drawing = s.drawing();
  if (!drawing) throw ConsoleError("needs --render (drawing did not start)");
  std::string why;
  if (!drawing->screenshot(s.host().engine().world(), path, &why)) throw ConsoleError(why);
  reply.data.push_back(path);
}

}  // namespace manja::app::console
