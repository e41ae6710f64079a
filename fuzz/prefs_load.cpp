// A save file of any bytes, now and then beside a journal planted as a link: the store either
// opens it, moves it aside untouched and starts fresh, or refuses with a reason. It never deletes
// what the player had, and a store it opens keeps a value written to it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backends/sqlite/sqlite_pref_store.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace fs = std::filesystem;
using manja::sqlite::SqlitePrefStore;

namespace {

void check(bool ok, const std::string& what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what.c_str());
    abort();
  }
}

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A tmpfs keeps the store's fsyncs cheap.
fs::path scratch_root() {
  const char* env = getenv("MANJA_FUZZ_TMP");
  fs::path base = env                      ? fs::path(env)
                  : fs::exists("/dev/shm") ? "/dev/shm"
                                           : fs::temp_directory_path();
  static fs::path root = [&] {
    std::string tmpl = (base / "manja-fuzz-prefs-XXXXXX").string();
    check(mkdtemp(tmpl.data()) != nullptr, "scratch folder");
    return fs::path(tmpl);
  }();
  return root;
}

// Whether some file in `dir` other than the live save holds exactly `bytes`.
bool kept_aside(const fs::path& dir, const std::string& bytes) {
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos &&
        e.path().filename().string().find("-wal") == std::string::npos &&
        e.path().filename().string().find("-shm") == std::string::npos &&
        read_bytes(e.path()) == bytes)
      return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  manja::engine::set_log_echo(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const fs::path dir = scratch_root() / "save";
  fs::remove_all(dir);
  fs::create_directory(dir);
  std::ofstream(dir / SqlitePrefStore::kFileName, std::ios::binary).write(input.data(), size);
  // The low bits of the first byte (a database's "S" leaves them 3) plant a journal that is a
  // link to a file of the player's outside the folder: refused, and the file untouched.
  const int plant = size > 0 ? data[0] & 3 : 3;
  const fs::path victim = scratch_root() / "victim.txt";
  const std::string victim_bytes = "the player's own file";
  if (plant < 3) {
    std::ofstream(victim, std::ios::binary) << victim_bytes;
    const fs::path journal = dir / (std::string(SqlitePrefStore::kFileName) + "-wal");
    if (plant == 0) fs::create_symlink(victim, journal);
    if (plant == 1) fs::create_hard_link(victim, journal);
    if (plant == 2)
      fs::create_symlink(victim, dir / (std::string(SqlitePrefStore::kFileName) + "-shm"));
  }

  auto opened = SqlitePrefStore::open(dir);
  if (plant < 3) {
    check(!opened.store && opened.error.find("its journal") != std::string::npos,
          "a journal that is a link is refused: " + opened.error);
    check(read_bytes(victim) == victim_bytes, "nothing is written through a planted link");
    check(read_bytes(dir / SqlitePrefStore::kFileName) == input, "the save is left as it was");
    fs::remove(victim);
    return 0;
  }
  check(!opened.store != opened.error.empty(), "a store or a reason, never both");
  bool moved = false;
  for (auto& n : opened.notices) moved = moved || n.find(" moved ") != std::string::npos;
  if (!opened.store) {
    check(read_bytes(dir / SqlitePrefStore::kFileName) == input || kept_aside(dir, input),
          "a refused save is left as it was: " + opened.error);
    return 0;
  }
  if (moved) check(kept_aside(dir, input), "a save moved aside keeps every byte");

  bool wrote = false;
  {
    manja::engine::Prefs prefs(*opened.store);
    for (auto& [key, value] : opened.store->load_all()) {
      auto raw = prefs.raw(key);
      check(raw.has_value(), "every loaded key reads back");
      prefs.get_int(key);
      prefs.get_float(key);
      prefs.get_string(key);
    }
    prefs.set_int("FUZZ_PROBE", 7);
    wrote = prefs.commit();
  }
  opened.store.reset();

  auto again = SqlitePrefStore::open(dir);
  check(again.store != nullptr, "a save we opened opens again: " + again.error);
  manja::engine::Prefs prefs(*again.store);
  if (wrote) check(prefs.get_int("FUZZ_PROBE") == 7, "a write that returned is kept");
  return 0;
}
