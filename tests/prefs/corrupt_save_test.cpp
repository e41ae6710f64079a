// A save that cannot be read back is moved aside, never deleted, and the game starts fresh.
#include <sqlite3.h>

#include <functional>
#include <map>

#include "engine/prefs.h"
#include "prefs_test_support.h"

namespace manja::prefs_test {
namespace {

// Runs SQL on a database file outside our store, as another tool would.
void run_sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  // sqlite3_exec allocates the message, so SQLite must release it; null, when there was no error,
  // is fine here.
  sqlite3_free(err);
  sqlite3_close(db);
}

// A real save with enough rows to span many pages, fully checkpointed into prefs.db.
void write_real_save(const fs::path& dir) {
  // Declared before prefs and so destroyed after it: the last write is in before the store closes,
  // and closing lets SQLite fold its journal into prefs.db. The values alone come to 300 * 200 =
  // 60000 bytes.
  auto store = open_ok(dir);
  engine::Prefs prefs(*store);
  for (int i = 0; i < 300; ++i)
    prefs.set_string("KEY_" + std::to_string(i), std::string(200, char('a' + i % 26)));
}

// One way to spoil a save. The names returned by make must match the files it leaves, because the
// test reads each of them beforehand and expects exactly that many to be moved.
struct Corruption {
  const char* name;
  // Prepares the bad files in the folder; returns the names it left there.
  std::function<std::vector<std::string>(const fs::path&)> make;
};

const std::vector<Corruption> kCorruptions = {
    {"garbage bytes",
     [](const fs::path& d) {
       write_bytes(d / "prefs.db", std::string(5000, '\x5a'));
       return std::vector<std::string>{"prefs.db"};
     }},
    {"zero length",
     [](const fs::path& d) {
       // SQLite opens an empty file as a new, empty database, so no error from SQLite gives this
       // case away.
       write_bytes(d / "prefs.db", "");
       return std::vector<std::string>{"prefs.db"};
     }},
    {"truncated real save",
     [](const fs::path& d) {
       write_real_save(d);
       // The header sits at the start and survives the cut, so the file still looks like a
       // database although half its pages are gone.
       fs::resize_file(d / "prefs.db", fs::file_size(d / "prefs.db") / 2);
       return std::vector<std::string>{"prefs.db"};
     }},
    {"database without our table",
     [](const fs::path& d) {
       // A sound database as far as SQLite is concerned; what rules it out is that it lacks the
       // prefs table.
       run_sql(d / "prefs.db", "CREATE TABLE scores (name TEXT, points INTEGER)");
       return std::vector<std::string>{"prefs.db"};
     }},
    {"table with other columns",
     [](const fs::path& d) {
       run_sql(d / "prefs.db", "CREATE TABLE prefs (k TEXT PRIMARY KEY, v)");
       return std::vector<std::string>{"prefs.db"};
     }},
    // Both used to pass the column check and fail later with "cannot prepare writes".
    {"prefs is a view",
     [](const fs::path& d) {
       run_sql(d / "prefs.db",
               "CREATE TABLE t (key TEXT, type TEXT, value);"
               "CREATE VIEW prefs AS SELECT key, type, value FROM t");
       return std::vector<std::string>{"prefs.db"};
     }},
    {"prefs table without its key",
     [](const fs::path& d) {
       run_sql(d / "prefs.db", "CREATE TABLE prefs (key TEXT, type TEXT, value)");
       return std::vector<std::string>{"prefs.db"};
     }},
    {"garbage with journal files",
     [](const fs::path& d) {
       write_bytes(d / "prefs.db", "not a database at all");
       write_bytes(d / "prefs.db-wal", "old wal");
       write_bytes(d / "prefs.db-shm", "old shm");
       return std::vector<std::string>{"prefs.db", "prefs.db-wal", "prefs.db-shm"};
     }},
    // A journal left alone must not be replayed into a new save.
    {"journal without its database",
     [](const fs::path& d) {
       {
         auto store = open_ok(d);
         engine::Prefs(*store).set_string("KEY_0", "old progress");
         // Copied while the store is still open, because SQLite deletes the journal when the last
         // connection closes cleanly. The copy is put back under its real name once prefs.db is
         // gone.
         fs::copy_file(d / "prefs.db-wal", d / "wal.copy");
       }
       fs::remove(d / "prefs.db");
       fs::rename(d / "wal.copy", d / "prefs.db-wal");
       return std::vector<std::string>{"prefs.db-wal"};
     }},
};

// Where each file went: "prefs.db" -> "prefs.db.corrupt-<stamp>", "-wal" kept as a suffix.
std::map<std::string, fs::path> moved_files(const fs::path& dir) {
  std::map<std::string, fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    auto at = name.find(".corrupt-");
    if (at == std::string::npos) continue;
    std::string suffix;
    for (const char* s : {"-wal", "-shm"})
      if (name.size() > 4 && name.ends_with(s)) suffix = s;
    // The key is the file's old name, so prefs.db.corrupt-<stamp>-wal is listed as prefs.db-wal.
    // Two moves of the same file would share a key and the later one would win, so this suits
    // folders where each file was moved once.
    out[name.substr(0, at) + suffix] = e.path();
  }
  return out;
}

TEST(CorruptSave, IsMovedAsideAndTheGameStartsFresh) {
  for (const Corruption& c : kCorruptions) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::map<std::string, std::string> before;
    // Read before the store is opened, since opening is what moves the files.
    for (const std::string& name : c.make(dir.path())) before[name] = read_bytes(dir / name);

    auto r = sqlite::SqlitePrefStore::open(dir.path());
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_TRUE(r.store);

    auto moved = moved_files(dir.path());
    // The new prefs.db has no ".corrupt-" in its name and isn't counted, so equal sizes mean that
    // nothing was left behind and nothing extra was moved.
    ASSERT_EQ(moved.size(), before.size());
    for (const auto& [name, bytes] : before) {
      ASSERT_TRUE(moved.count(name)) << name;
      // -shm is SQLite's scratch index, rebuilt by any reader; the rest must be as found.
      if (!name.ends_with("-shm")) {
        // Compared as a bool, so a mismatch doesn't print thousands of raw bytes.
        EXPECT_TRUE(read_bytes(moved[name]) == bytes) << name << " changed while set aside";
      }
      // A single notice has to hold both the old path and the new one, so that the reader can tell
      // which file went where.
      bool named = false;
      for (const std::string& n : r.notices)
        named = named || (n.find((dir / name).string()) != std::string::npos &&
                          n.find(moved[name].string()) != std::string::npos);
      EXPECT_TRUE(named) << "no notice names " << name << " and " << moved[name];
    }

    engine::Prefs prefs(*r.store);
    // KEY_0 was in the truncated save and in the lone journal; finding it here would mean that old
    // data had leaked into the new save.
    EXPECT_FALSE(prefs.has_key("KEY_0"));
    prefs.set_int("M_LEVEL_NO", 3);
    ASSERT_TRUE(prefs.commit()) << prefs.save_error();
    // The store is closed so that the next line reads the 3 back from disk. prefs refers to this
    // store, so it must not be used from here on.
    r.store.reset();
    EXPECT_EQ(engine::Prefs(*open_ok(dir.path())).get_int("M_LEVEL_NO"), 3);
    EXPECT_EQ(moved_files(dir.path()).size(), before.size()) << "the fresh save was moved";
  }
}

TEST(CorruptSave, SecondBadSaveDoesNotReplaceTheFirst) {
  TempDir dir;
  write_bytes(dir / "prefs.db", "first bad save");
  // The result is a temporary, so the store is closed again at the end of this statement, before
  // its files are removed below.
  ASSERT_TRUE(sqlite::SqlitePrefStore::open(dir.path()).store);
  fs::remove(dir / "prefs.db");
  // The journal files may or may not be there; fs::remove just returns false for a missing one.
  for (const char* s : {"-wal", "-shm"}) fs::remove(dir / (std::string("prefs.db") + s));
  write_bytes(dir / "prefs.db", "second bad save");
  ASSERT_TRUE(sqlite::SqlitePrefStore::open(dir.path()).store);

  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos)
      kept.push_back(read_bytes(e.path()));
  // A directory is listed in no fixed order, so the contents are sorted before the comparison. The
  // two saves were set aside in quick succession, and finding both shows that the second name
  // didn't clash with the first.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first bad save", "second bad save"}));
}

// Rows a newer or hand-edited save may hold are skipped one by one; the rest still loads.
// Rows another program wrote in a shape of its own are read as what they hold, never skipped:
// a skipped row would be written over by the game without a word (the state layer then reads
// each as the same number or keeps it aside).
TEST(CorruptSave, RowsOfAnotherShapeAreReadAsWhatTheyHold) {
  using platform::PrefValue;
  TempDir dir;
  engine::Prefs(*open_ok(dir.path())).set_int("M_TOTAL_COINS", 900);
  run_sql(dir / "prefs.db",
          "INSERT INTO prefs VALUES ('ODD_TYPE', 'vector3', '1,2,3');"
          "INSERT INTO prefs VALUES ('TEXT_AS_INT', 'int', '11');"
          "INSERT INTO prefs VALUES ('REAL_AS_INT', 'int', 11.0);"
          "INSERT INTO prefs VALUES ('HUGE_INT', 'int', 1099511627776);"
          "INSERT INTO prefs VALUES ('TINY_INT', 'int', -1099511627776);"
          "INSERT INTO prefs VALUES ('NULL_INT', 'int', NULL);"
          "INSERT INTO prefs VALUES ('BLOB_STRING', 'string', x'00ff');"
          // Another writer may keep a whole float as an integer: it is still that float.
          "INSERT INTO prefs VALUES ('Set_Volume_Value', 'float', 1);"
          // Past 2^24 no float is that int: it is read by its type as the nearest float.
          "INSERT INTO prefs VALUES ('BIG_FLOAT', 'float', 16777217);");
  auto r = sqlite::SqlitePrefStore::open(dir.path());
  ASSERT_TRUE(r.store) << r.error;
  EXPECT_TRUE(moved_files(dir.path()).empty());
  EXPECT_TRUE(r.notices.empty());
  engine::Prefs prefs(*r.store);
  EXPECT_EQ(prefs.get_int("M_TOTAL_COINS"), 900);
  const std::pair<const char*, PrefValue> want[] = {
      {"ODD_TYPE", PrefValue::of_string("1,2,3")},
      {"TEXT_AS_INT", PrefValue::of_string("11")},
      {"REAL_AS_INT", PrefValue::of_float(11)},
      {"HUGE_INT", PrefValue::of_string("1099511627776")},
      {"TINY_INT", PrefValue::of_string("-1099511627776")},
      {"NULL_INT", PrefValue::of_string("")},
      {"BLOB_STRING", PrefValue::of_string(std::string("\0\xff", 2))},
  };
  for (const auto& [key, value] : want) EXPECT_EQ(prefs.raw(key), value) << key;
  EXPECT_EQ(prefs.get_int("TEXT_AS_INT"), 11);
  EXPECT_EQ(prefs.get_int("REAL_AS_INT"), 11);
  EXPECT_EQ(prefs.get_float("Set_Volume_Value", 0.5f), 1.0f);
  EXPECT_EQ(prefs.get_float("BIG_FLOAT", 0.5f), 16777216.0f);
}

}  // namespace
}  // namespace manja::prefs_test
