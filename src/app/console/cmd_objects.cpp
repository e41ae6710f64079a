// Looking at scene objects and using them as the player (or a script) would.
#include <fmt/format.h>

#include <cmath>

#include "app/console/commands.h"
#include "app/console/object_props.h"
#include "app/console/text_format.h"
#include "engine/camera.h"
#include "engine/drawn_bounds.h"
#include "engine/script.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_frame.h"

namespace manja::app::console {

namespace {

// A control the player can reach: shown, enabled and interactable.
template <typename T>
T& usable_control(Session& s, const Token& obj, std::string_view kind) {
  // The checks run from the object to its component to their state, so the error names the first
  // thing in the way.
  auto& o = s.require(obj.text);
  auto* c = o.get_component<T>();
  if (!c) throw ConsoleError(fmt::format("{} has no {}", obj.text, kind));
  if (!o.active_in_hierarchy()) throw ConsoleError(fmt::format("{} is hidden", obj.text));
  if (!c->enabled()) throw ConsoleError(fmt::format("{}'s {} is disabled", obj.text, kind));
  if (!c->interactable()) throw ConsoleError(fmt::format("{} is not interactable", obj.text));
  // A player cannot reach what a dialog covers.
  auto& engine = s.host().engine();
  if (auto* top = engine::topmost_modal(engine.world())) {
    // The layout is worked out only while a modal is up. An object with no region in the frame
    // passes; one is refused only when it has a region that cannot be reached.
    const auto frame =
        engine::lay_out(engine.world(), engine.screen(), 1e9, engine::Elements::Skipped);
    if (frame.region_of(o.handle()) && !frame.reachable(o.handle()))
      throw ConsoleError(fmt::format("{} is behind {}", obj.text, top->game_object()->name()));
  }
  return *c;
}

// Picks the script a call goes to: the first one of this class on an active object, else the first
// on an inactive one, else null. With a hidden instance listed before a shown one, the shown one
// wins.
engine::Script* live_instance(Session& s, std::string_view cls) {
  engine::Script* fallback = nullptr;
  for (auto* o : s.host().engine().world().objects()) {
    // An object on its way out may still be listed; it must not answer for its class.
    if (o->is_destroying()) continue;
    for (auto* script : o->get_components<engine::Script>()) {
      if (script->type_name() != cls) continue;
      if (o->active_in_hierarchy()) return script;
      if (!fallback) fallback = script;
    }
  }
  return fallback;
}

}  // namespace

void cmd_obj(Session& s, const Line& line, Reply& reply) {
  need_args(line, 1, 1);
  reply.data.push_back(describe_object(s.require(line.args[0].text)));
}

namespace {

// Where a 3D object lies in the view: "x,y,in_front", x and y 0..1 from the bottom left.
std::string screen_position(Session& s, const engine::GameObject& o, std::string_view name) {
  auto* cam = engine::Camera::main(s.host().engine().world());
  if (!cam) throw ConsoleError("no camera to see " + std::string(name) + " through");
  const auto& screen = s.host().engine().screen();
  // The projection depends on the aspect, so the scene's camera is matched to the current screen
  // size first. The casts matter: 1280 by 720 gives about 1.78, where integer division would give
  // 1.
  cam->aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  const engine::Vec3 v = cam->world_to_viewport_point(o.transform()->position());
  // A point behind the camera still gets an x and y, so a caller has to read the last field before
  // using them.
  return format_number(v.x) + "," + format_number(v.y) + "," + (v.z > 0 ? "1" : "0");
}

// Where an object is drawn: "x,y,w,h" in window pixels from the top left, as `ui` gives them.
std::string screen_rect(Session& s, const engine::GameObject& o) {
  auto& engine = s.host().engine();
  const auto& screen = engine.screen();
  const auto r = engine::drawn_bounds(engine.world(), o, screen);
  // An object without drawn bounds answers with an empty rectangle, not an error.
  if (!r) return "0,0,0,0";
  // The engine's y grows upwards and the window's downwards, so the top edge is the height less
  // max.y: 720 - 700 puts it 20 pixels down.
  return fmt::format("{},{},{},{}", std::lround(r->min.x), std::lround(screen.height - r->max.y),
                     std::lround(r->size().x), std::lround(r->size().y));
}

}  // namespace

void cmd_prop(Session& s, const Line& line, Reply& reply) {
  need_args(line, 2, 2);
  const std::string& key = line.args[1].text;
  // The two screen keys are answered before the property list, because they need the session's
  // camera and screen while object_props sees only the object.
  if (key == "screen") {
    auto& o = s.require(line.args[0].text);
    if (o.get_component<engine::RectTransform>())
      throw ConsoleError(line.args[0].text + " is on the interface; `ui` lists where it is");
    reply.data.push_back(screen_position(s, o, line.args[0].text));
    return;
  }
  if (key == "screenrect") {
    reply.data.push_back(screen_rect(s, s.require(line.args[0].text)));
    return;
  }
  auto props = object_props(s.require(line.args[0].text));
  for (auto& p : props)
    if (p.key == key) {
      // Each data entry is printed as one reply line, so the value goes through single_line first.
      reply.data.push_back(single_line(p.value));
      return;
    }
  std::string have;
  for (auto& p : props) have += (have.empty() ? "" : ", ") + p.key;
  throw ConsoleError(fmt::format("{} has no {} (it has {})", line.args[0].text, key, have));
}

void cmd_move(Session& s, const Line& line, Reply&) {
  need_args(line, 4, 4);
  auto& o = s.require(line.args[0].text);
  // All three numbers are parsed before the object is touched, so a bad Z does not leave it half
  // moved.
  engine::Vec3 p{parse_float(line.args[1].text, "X"), parse_float(line.args[2].text, "Y"),
                 parse_float(line.args[3].text, "Z")};
  o.transform()->set_position(p);
}

void cmd_click(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  usable_control<engine::Button>(s, line.args[0], "button").click();
}

void cmd_press(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  usable_control<engine::Button>(s, line.args[0], "button").press();
}

// The button must pass the same checks as for a press, so one that was hidden or disabled since
// then is refused here.
void cmd_release(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 1);
  usable_control<engine::Button>(s, line.args[0], "button").release();
}

void cmd_slide(Session& s, const Line& line, Reply&) {
  need_args(line, 2, 2);
  // The number is read before the control is looked up, so with both wrong the error is about the
  // number.
  float v = parse_float(line.args[1].text, "slider value");
  usable_control<engine::Slider>(s, line.args[0], "slider").set_value(v);
}

void cmd_call(Session& s, const Line& line, Reply&) {
  need_args(line, 1, 2);
  const std::string& target = line.args[0].text;
  size_t dot = target.find('.');
  // Both halves must be there: "Class", ".Operation" and "Class." are all refused. The split is at
  // the first dot, so any later dot belongs to the operation's name.
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
    throw ConsoleError(fmt::format("bad target '{}': expected Class.Operation", target));
  std::string cls = target.substr(0, dot);
  std::string op = target.substr(dot + 1);
  // A missing argument is passed on as an empty string, so an operation cannot tell the two apart.
  std::string arg = line.args.size() > 1 ? line.args[1].text : "";

  engine::Script* script = live_instance(s, cls);
  if (!script) throw ConsoleError(fmt::format("no live {} in the scene", cls));
  // Looking the operation up first keeps two errors apart: past this point a false from call can
  // be reported as a bad argument.
  if (!script->ops().find(op)) {
    std::string have;
    for (auto& name : script->ops().names()) have += (have.empty() ? "" : ", ") + name;
    throw ConsoleError(
        fmt::format("{} has no operation {} (it has: {})", cls, op, have.empty() ? "none" : have));
  }
  if (!script->call(op, arg))
    throw ConsoleError(fmt::format("bad argument '{}' for {}", arg, target));
}

}  // namespace manja::app::console
