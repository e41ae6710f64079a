/*
 * Connects console commands to a live game. A session registers itself as a log sink for its whole
 * lifetime, so messages logged while frames run collect in log_ until they are taken, and are
 * matched against the watched text as they arrive. Object lookup works separately from the log: it
 * narrows a set of candidates one path segment at a time, then settles on a single object.
 */
#include "app/console/session.h"

#include <fmt/format.h>

#include <unordered_set>

namespace manja::app::console {

namespace {

// Enough for any scenario between two `log` commands; a run that never reads its log
// must not grow without bound.
constexpr size_t kMaxLogLines = 10000;

// Walks the parent chain, so an ancestor at any depth counts, but the object itself does not.
bool below_any(const engine::GameObject* o,
               const std::unordered_set<const engine::GameObject*>& ancestors) {
  for (auto* t = o->transform()->parent(); t; t = t->parent())
    if (ancestors.count(t->game_object())) return true;
  return false;
}

}  // namespace

Session::Session(GameHost& host) : host_(host) {
  engine::add_log_sink(this);
}

Session::~Session() {
  engine::remove_log_sink(this);
}

void Session::run_frames(long long n) {
  // The count in the message includes the frame whose step failed: failing at once reads "after 1
  // frame".
  for (long long i = 0; i < n; ++i)
    if (!host_.step())
      throw ConsoleError(fmt::format("stopped after {} frame{}: could not save: {}", i + 1,
                                     i ? "s" : "", host_.save_error()));
}

void Session::write(engine::LogLevel, std::string_view line) {
  // The whole message is searched before it is split, so a watched text may span a line break.
  // Once set, the hit stays until watch_log is called again.
  if (watch_ && line.find(*watch_) != std::string_view::npos) watch_hit_ = true;
  size_t start = 0;
  while (true) {
    size_t nl = line.find('\n', start);
    log_.emplace_back(line.substr(start, nl == std::string_view::npos ? nl : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  if (log_.size() > kMaxLogLines) {
    // The oldest lines go first. With 10000 held, a three-line message makes 10003, so three are
    // erased and added to the dropped count.
    size_t excess = log_.size() - kMaxLogLines;
    log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(excess));
    dropped_ += excess;
  }
}

std::vector<std::string> Session::take_log() {
  std::vector<std::string> out;
  if (dropped_) out.push_back(fmt::format("({} earlier lines dropped)", dropped_));
  out.insert(out.end(), std::make_move_iterator(log_.begin()), std::make_move_iterator(log_.end()));
  log_.clear();
  dropped_ = 0;
  return out;
}

void Session::watch_log(std::string text) {
  watch_ = std::move(text);
  watch_hit_ = false;
}

engine::GameObject* Session::find(const ObjPath& path, std::string* why) const {
  auto& world = host_.engine().world();
  std::vector<engine::GameObject*> current;
  for (size_t s = 0; s < path.segments.size(); ++s) {
    const PathSegment& seg = path.segments[s];
    std::vector<engine::GameObject*> next;
    if (s == 0) {
      next = world.find_all(seg.name);
    } else {
      // Every match of the previous segment serves as an ancestor. In A/B[1] the index therefore
      // counts the Bs below all the As together, while A[1]/B first narrows to one A.
      std::unordered_set<const engine::GameObject*> above(current.begin(), current.end());
      for (auto* o : world.find_all(seg.name))
        if (below_any(o, above)) next.push_back(o);
    }
    std::string where = s == 0 ? "" : " below " + path.segments[s - 1].name;
    // Checked before the selection below, which would otherwise read past the end of next.
    if (seg.index && *seg.index >= next.size()) {
      if (why)
        *why =
            fmt::format("no object '{}': {}[{}] asks for index {} but {} live object{} named {}{}",
                        path.text, seg.name, *seg.index, *seg.index, next.size(),
                        next.size() == 1 ? " is" : "s are", seg.name, where);
      return nullptr;
    }
    if (seg.index) next = {next[*seg.index]};
    if (next.empty()) {
      if (why) *why = fmt::format("no object '{}': nothing named {}{}", path.text, seg.name, where);
      return nullptr;
    }
    current = std::move(next);
  }
  // An object active in the hierarchy is preferred among several matches, with the first match as
  // fallback. A parsed path has at least one segment and an empty match has already returned, so
  // front() has an element.
  for (auto* o : current)
    if (o->active_in_hierarchy()) return o;
  return current.front();
}

engine::GameObject& Session::require(std::string_view path_text) const {
  std::string why;
  auto* o = find(parse_obj_path(path_text), &why);
  if (!o) throw ConsoleError(why);
  return *o;
}

}  // namespace manja::app::console
