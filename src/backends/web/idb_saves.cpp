#include "backends/web/idb_saves.h"

#include <emscripten.h>

#include "engine/log.h"

namespace manja::web {
namespace {

std::function<void(std::string)> g_loaded;
std::string g_error;

// clang-format off
EM_JS(void, js_mount, (const char* dir_text), {
  var dir = UTF8ToString(dir_text);
  var state = Module["manjaSaves"] = {dir: dir, dirty: false, busy: false, again: false};
  try {
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
  } catch (e) {
    Module._manja_web_saves_loaded(allocateUTF8("cannot use the browser storage: " + e));
    return;
  }
  // Every change under the folder marks it for the next write-back: the file system calls
  // that change files are wrapped (the build has no tracking hooks of its own).
  var inside = function(p) { return typeof p === "string" && (p === dir || p.startsWith(dir + "/")); };
  var wrap = function(name, paths) {
    var call = FS[name];
    FS[name] = function() {
      if (paths.apply(null, arguments).some(inside)) state.dirty = true;
      return call.apply(this, arguments);
    };
  };
  var streamPath = function(s) { return s && s.path; };
  wrap("write", function(stream) { return [streamPath(stream)]; });
  wrap("ftruncate", function(fd) { return [streamPath(FS.getStream(fd))]; });
  wrap("truncate", function(p) { return [p]; });
  wrap("rename", function(a, b) { return [a, b]; });
  wrap("unlink", function(p) { return [p]; });
  wrap("rmdir", function(p) { return [p]; });
  wrap("mkdir", function(p) { return [p]; });
  FS.syncfs(true, function(err) {
    state.dirty = false;
    Module._manja_web_saves_loaded(
        allocateUTF8(err ? "cannot read the saves kept in this browser: " + err : ""));
  });
});

EM_JS(int, js_dirty, (), {
  var s = Module["manjaSaves"];
  return s && s.dirty ? 1 : 0;
});

EM_JS(void, js_persist, (), {
  var s = Module["manjaSaves"];
  if (!s) return;
  if (s.busy) { s.again = true; return; }
  s.busy = true;
  s.dirty = false;
  FS.syncfs(false, function(err) {
    s.busy = false;
    var again = s.again || s.dirty;
    s.again = false;
    // What failed to go out is still to be kept: it is tried again (the game paces that).
    if (err) s.dirty = true;
    Module._manja_web_saves_persisted(err ? allocateUTF8(String(err)) : 0);
    if (again && !err) _manja_web_persist_again();
  });
});
// clang-format on

}  // namespace

void IdbSaves::mount(const std::string& dir, std::function<void(std::string why)> loaded) {
  g_loaded = std::move(loaded);
  js_mount(dir.c_str());
}

bool IdbSaves::dirty() {
  return js_dirty() != 0;
}

void IdbSaves::persist() {
  js_persist();
}

std::string IdbSaves::last_error() {
  return g_error;
}

}  // namespace manja::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void manja_web_saves_loaded(char* why) {
  std::string text = why ? why : "";
  free(why);
  if (auto done = std::move(manja::web::g_loaded)) done(text);
}

EMSCRIPTEN_KEEPALIVE void manja_web_saves_persisted(char* error) {
  auto& said = manja::web::g_error;
  if (!error) {
    if (!said.empty())
      manja::engine::debug_log("PREFS: keeping progress in this browser works again");
    said.clear();
    return;
  }
  std::string why = std::string("cannot keep progress in this browser: ") + error;
  free(error);
  // Said once per reason, however often a failing write-back is tried again.
  if (why != said) manja::engine::debug_log_warning("PREFS: " + why);
  said = std::move(why);
}

EMSCRIPTEN_KEEPALIVE void manja_web_persist_again() {
  manja::web::IdbSaves::persist();
}
}
