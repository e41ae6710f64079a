#include "backends/sqlite/sqlite_pref_store.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace manja::sqlite {
namespace fs = std::filesystem;
using platform::PrefType;
using platform::PrefValue;

namespace {

// The value column has no declared type, so SQLite keeps each value in the form it was bound.
constexpr const char* kSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
// A key written again replaces its type along with its value, so an int may become a string.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

bool is_view(sqlite3* db, const char* name) {
  sqlite3_stmt* st = nullptr;
  bool view = false;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'view' AND name = ?1", -1,
                         &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
    view = sqlite3_step(st) == SQLITE_ROW;
  }
  // A failed prepare leaves the statement null, which finalize accepts.
  sqlite3_finalize(st);
  return view;
}

// Our table, and one that takes our writes: keyed by its first column.
std::string check_prefs_table(sqlite3* db) {
  // An empty answer means the table is fit for use; otherwise it is the reason.
  const TableShape shape = table_shape(db, "prefs");
  if (shape.columns.empty())
    return is_view(db, "prefs") ? "its prefs is a view, not a table" : "it holds no prefs table";
  // The vectors compare in order, so the same columns arranged differently are refused too.
  if (shape.columns != std::vector<std::string>{"key", "type", "value"})
    return "its prefs table has other columns";
  // The upsert's ON CONFLICT (key) needs a unique key on that column; without it SQLite refuses
  // the statement.
  if (!shape.keyed_by_first) return "its prefs table has no key on \"key\"";
  return {};
}

const StoreFormat kFormat{"save file", kSchema, check_prefs_table};

// One row into the upsert statement.
void bind_row(sqlite3_stmt* upsert, const std::pair<std::string, PrefValue>& row) {
  const auto& [key, value] = row;
  // SQLITE_STATIC makes no copy, so the row must stay alive and unchanged until the statement has
  // run. The explicit length keeps zero bytes inside a key.
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert, 2, type_name(value.type), -1, SQLITE_STATIC);
  switch (value.type) {
    case PrefType::Int:
      sqlite3_bind_int(upsert, 3, value.i);
      break;
    case PrefType::Float:
      sqlite3_bind_double(upsert, 3, value.f);  // float -> double is exact
      break;
    case PrefType::String:
      sqlite3_bind_text(upsert, 3, value.s.data(), static_cast<int>(value.s.size()), SQLITE_STATIC);
      break;
  }
}

// A row as the game reads it. A value that does not match its own type column (another
// program's edit) is read as what it is, so that the game can read it as the same number or
// keep it aside, never skip it and then write over it: an "int" row holding the text "11" is
// the text "11", an "int" row holding 11.0 the float 11; a type of another name is read by
// its value.
PrefValue row_value(const std::string& type, sqlite3_stmt* st, int col) {
  switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(st, col);
      if (type == "float") return PrefValue::of_float(static_cast<float>(v));
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return PrefValue::of_int(static_cast<int32_t>(v));
      return PrefValue::of_string(std::to_string(v));  // past 32 bits: kept whole, as text
    }
    case SQLITE_FLOAT: {
      const double v = sqlite3_column_double(st, col);
      if (static_cast<double>(static_cast<float>(v)) == v || type == "float")
        return PrefValue::of_float(static_cast<float>(v));
      return PrefValue::of_string(column_text(st, col));
    }
    case SQLITE_NULL:
      // SQLite stores NaN as NULL.
      return type == "float" ? PrefValue::of_float(std::nanf("")) : PrefValue::of_string("");
    default:  // text, or bytes kept as they are
      return PrefValue::of_string(column_text(st, col));
  }
}

}  // namespace

OpenResult SqlitePrefStore::open(const fs::path& dir) {
  OpenResult r;
  const fs::path file = dir / kFileName;
  OpenedStore opened = open_store(file, kFormat, kUpsert);
  for (auto& n : opened.notices) r.notices.push_back("PREFS: " + n);
  // Notices are already copied, so the caller gets them even when the opening fails.
  if (!opened.connection) {
    r.error = opened.error;
    return r;
  }
  r.store.reset(new SqlitePrefStore(std::move(opened.connection)));
  // The rows are dropped here; this pass only gathers notices about those that cannot be used.
  r.store->read_rows(&r.notices);
  return r;
}

SqlitePrefStore::SqlitePrefStore(std::unique_ptr<StoreConnection> connection)
    : connection_(std::move(connection)) {}

SqlitePrefStore::~SqlitePrefStore() = default;

std::vector<std::pair<std::string, PrefValue>> SqlitePrefStore::load_all() {
  return read_rows(nullptr);
}

std::vector<std::pair<std::string, PrefValue>> SqlitePrefStore::read_rows(
    std::vector<std::string>* notices) {
  std::vector<std::pair<std::string, PrefValue>> rows;
  sqlite3* db = connection_->db();
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    if ((rc = sqlite3_step(st)) != SQLITE_ROW) break;
    std::string key = column_text(st, 0);
    std::string type = column_text(st, 1);
    rows.emplace_back(std::move(key), row_value(type, st, 2));
  }
  if (rc != SQLITE_DONE) {
    connection_->set_error("cannot read " + in_quotes(file()) + ": " + sqlite3_errmsg(db));
    if (notices) notices->push_back("PREFS: " + connection_->error());
  }
  sqlite3_finalize(st);
  return rows;
}

bool SqlitePrefStore::write(const std::string& key, const PrefValue& value) {
  return write_batch({{key, value}});
}

bool SqlitePrefStore::write_batch(const std::vector<std::pair<std::string, PrefValue>>& rows) {
  return connection_->write_rows(rows, bind_row);
}

void SqlitePrefStore::idle() {
  connection_->idle();
}

}  // namespace manja::sqlite
