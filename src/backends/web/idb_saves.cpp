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
  // changes counts every change under the folder; a write-back covers what had been counted
  // when it began (started) and, once IndexedDB has committed it, that is kept.
  var state = Module["manjaSaves"] = {dir: dir, changes: 0, started: 0, kept: 0, busy: false,
    again: false, error: "", stamp: 0, waiters: []};
  try {
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
  } catch (e) {
    Module._manja_web_saves_loaded(allocateUTF8("cannot use the browser storage: " + e));
    return;
  }
  // Every change under the folder is counted: the file system calls that change files are
  // wrapped (the build has no tracking hooks of its own). A written file's time only ever
  // grows: a write-back copies the files whose time differs from the copy's, and two writes
  // in one millisecond, either side of a write-back, would otherwise look like one.
  var inside = function(p) { return typeof p === "string" && (p === dir || p.startsWith(dir + "/")); };
  var wrap = function(name, paths) {
    var call = FS[name];
    FS[name] = function() {
      var mine = paths.apply(null, arguments).some(inside);
      var result = call.apply(this, arguments);
      if (mine) {
        state.changes++;
        var node = name === "write" ? arguments[0] && arguments[0].node : null;
        if (node) {
          state.stamp = Math.max(Date.now(), state.stamp + 1);
          node.timestamp = state.stamp;
        }
      }
      return result;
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
  // Resolves once every change counted so far is kept, with "" (or with why a write-back
  // that held them failed): the page answers a console command that wrote only then.
  state.settled = function() {
    var need = state.changes;
    if (state.kept >= need) return Promise.resolve("");
    return new Promise(function(resolve) {
      state.waiters.push({need: need, resolve: resolve});
      _manja_web_persist_again();
    });
  };
  FS.syncfs(true, function(err) {
    state.changes = state.started = state.kept = 0;
    Module._manja_web_saves_loaded(
        allocateUTF8(err ? "cannot read the saves kept in this browser: " + err : ""));
  });
});

EM_JS(int, js_dirty, (), {
  var s = Module["manjaSaves"];
  return s && s.changes > s.kept ? 1 : 0;
});

EM_JS(int, js_busy, (), {
  var s = Module["manjaSaves"];
  return s && s.busy ? 1 : 0;
});

EM_JS(void, js_persist, (), {
  var s = Module["manjaSaves"];
  if (!s) return;
  if (s.busy) { s.again = true; return; }
  if (s.kept >= s.changes) return;
  s.busy = true;
  s.again = false;
  var covers = s.started = s.changes;
  FS.syncfs(false, function(err) {
    s.busy = false;
    if (!err) s.kept = Math.max(s.kept, covers);
    var why = err ? String(err && err.message || err) : "";
    // A waiter whose changes this write-back held hears how it went; later ones wait on.
    s.waiters = s.waiters.filter(function(w) {
      if (w.need > covers) return true;
      w.resolve(why);
      return false;
    });
    Module._manja_web_saves_persisted(err ? allocateUTF8(why) : 0);
    // What changed meanwhile goes out now; what failed is tried again (the game paces that).
    if (!err && (s.again || s.changes > s.kept)) _manja_web_persist_again();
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

bool IdbSaves::busy() {
  return js_busy() != 0;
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
