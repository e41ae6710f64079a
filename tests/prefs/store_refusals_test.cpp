// What both stores refuse to open, and how they say it: the same case gets the same words
// from the save and from the analytics store (only the file and the store's name differ),
// names the file, says nothing was changed and what the player can do; nothing is moved
// aside and nothing reaches a file a link leads to.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "backends/sqlite/sqlite_record_store.h"
#include "prefs_test_support.h"

namespace manja::prefs_test {
namespace {

// Opens one store in `dir`: its error, empty when it opened (and is closed again).
using Opener = std::function<std::string(const fs::path& dir)>;

std::string open_prefs(const fs::path& dir) {
  auto r = sqlite::SqlitePrefStore::open(dir);
  return r.store ? std::string() : r.error;
}

std::string open_records(const fs::path& dir) {
  auto r = sqlite::SqliteRecordStore::open(dir);
  return r.store ? std::string() : r.error;
}

struct Store {
  const char* file;
  const char* what;
  Opener open;
};
const Store kStores[] = {{"prefs.db", "save file", open_prefs},
                         {"analytics.db", "analytics store", open_records}};

struct Refusal {
  const char* name;
  // Plants the fault beside `db`, with `outside` a file of the player's elsewhere.
  std::function<void(const fs::path& db, const fs::path& outside)> plant;
  const char* says;  // in the message
};

const Refusal kRefusals[] = {
    {"a journal that is a symbolic link",
     [](const fs::path& db, const fs::path& outside) {
       fs::create_symlink(outside, db.string() + "-wal");
     },
     "is a symbolic link"},
    {"a shared-memory file that is a symbolic link",
     [](const fs::path& db, const fs::path& outside) {
       fs::create_symlink(outside, db.string() + "-shm");
     },
     "is a symbolic link"},
    {"a journal that is a hard link",
     [](const fs::path& db, const fs::path& outside) {
       fs::create_hard_link(outside, db.string() + "-wal");
     },
     "(a hard link"},
    {"a shared-memory file that is a hard link",
     [](const fs::path& db, const fs::path& outside) {
       fs::create_hard_link(outside, db.string() + "-shm");
     },
     "(a hard link"},
    {"a journal that is a folder",
     [](const fs::path& db, const fs::path&) { fs::create_directory(db.string() + "-wal"); },
     "is not a regular file"},
    {"the database a folder",
     [](const fs::path& db, const fs::path&) {
       fs::remove(db);
       fs::create_directory(db);
     },
     "is not a regular file"},
    {"the database a link that leads nowhere",
     [](const fs::path& db, const fs::path&) {
       fs::remove(db);
       fs::create_symlink("gone.db", db);
     },
     "which does not exist"},
    {"the database a link that loops",
     [](const fs::path& db, const fs::path&) {
       fs::remove(db);
       fs::create_symlink(db.filename(), db);
     },
     "that loops"},
};

// Every name under `dir` with what it holds (a link's target, a file's bytes); links are
// not followed.
void snapshot_into(const fs::path& dir, const fs::path& top,
                   std::map<std::string, std::string>& out) {
  for (const auto& e : fs::directory_iterator(dir)) {
    const fs::path& p = e.path();
    const std::string name = p.lexically_relative(top).string();
    const auto st = fs::symlink_status(p);
    if (fs::is_symlink(st)) {
      out[name] = "-> " + fs::read_symlink(p).string();
    } else if (fs::is_directory(st)) {
      out[name] = "(folder)";
      snapshot_into(p, top, out);
    } else {
      const std::string bytes = read_bytes(p);  // a size and a digest: readable when it fails
      out[name] = std::to_string(bytes.size()) + " bytes #" +
                  std::to_string(std::hash<std::string>{}(bytes));
    }
  }
}

std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  snapshot_into(dir, dir, out);
  return out;
}

// The message with the store's own words taken out.
std::string generic(std::string message, const fs::path& dir, const Store& store) {
  for (const std::string& own : {dir.string(), std::string(store.file), std::string(store.what)})
    for (size_t at; (at = message.find(own)) != std::string::npos;)
      message.replace(at, own.size(), "<>");
  return message;
}

TEST(StoreRefusals, BothStoresRefuseTheSameThingsInTheSameWordsAndChangeNothing) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.name);
    std::string first;
    for (const Store& store : kStores) {
      SCOPED_TRACE(store.file);
      TempDir dir;
      ASSERT_EQ(store.open(dir.path()), "");
      const fs::path db = dir / store.file;
      const fs::path outside = dir / "elsewhere" / "victim.txt";
      fs::create_directory(outside.parent_path());
      write_bytes(outside, "the player's own file");
      r.plant(db, outside);
      const auto before = snapshot(dir.path());

      const std::string error = store.open(dir.path());
      EXPECT_NE(error.find(r.says), std::string::npos) << error;
      EXPECT_NE(error.find("nothing was changed. "), std::string::npos) << error;
      EXPECT_NE(error.find(dir.path().string()), std::string::npos) << error;
      EXPECT_EQ(snapshot(dir.path()), before) << "the folder changed";
      EXPECT_EQ(read_bytes(outside), "the player's own file");
      const std::string shape = generic(error, dir.path(), store);
      if (first.empty())
        first = shape;
      else
        EXPECT_EQ(shape, first) << "the two stores' messages drifted apart";
    }
  }
}

// One copy of the game per save file, whatever path reaches it: a second name or a link to
// an open store's file is refused, naming it, while the first runs; free again once it closes.
TEST(StoreRefusals, AFileAlreadyOpenIsRefusedWhicheverPathReachesIt) {
  const std::function<void(const fs::path&, const fs::path&)> second_names[] = {
      [](const fs::path& file, const fs::path& other) { fs::create_symlink(file, other); },
      [](const fs::path& file, const fs::path& other) { fs::create_hard_link(file, other); },
  };
  for (const auto& name_it : second_names) {
    TempDir a, b;
    auto first = sqlite::SqlitePrefStore::open(a.path());
    ASSERT_TRUE(first.store) << first.error;
    name_it(a / "prefs.db", b / "prefs.db");
    auto second = sqlite::SqlitePrefStore::open(b.path());
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.error.find("is in use by another copy of the game"), std::string::npos)
        << second.error;
    EXPECT_NE(second.error.find("Close the other copy first"), std::string::npos);
    first.store.reset();
    auto again = sqlite::SqlitePrefStore::open(b.path());
    EXPECT_TRUE(again.store) << again.error;
  }
}

}  // namespace
}  // namespace manja::prefs_test
