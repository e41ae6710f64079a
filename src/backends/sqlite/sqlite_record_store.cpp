/*
 * Keeps analytics records as rows of one SQLite table and reads them back in the order they were
 * written. Opening goes through the shared store module, which applies the format check given here
 * and hands back a connection that this class then owns. Appends pass a binding function to that
 * connection, which runs the whole batch as one transaction. A store opened for reading has no
 * insert statement, so it refuses appends.
 */
#include "backends/sqlite/sqlite_record_store.h"

#include <sqlite3.h>

namespace manja::sqlite {
namespace fs = std::filesystem;
using platform::StoredRecord;

namespace {

// The names and their order must match kColumns, or a newly created file fails its own check.
constexpr const char* kSchema =
    "CREATE TABLE records (id INTEGER PRIMARY KEY, at REAL NOT NULL, "
    "kind TEXT NOT NULL, action TEXT, ad_type TEXT, status TEXT, name TEXT NOT NULL, "
    "placement TEXT, score INTEGER)";
constexpr const char* kColumns[] = {"id",     "at",   "kind",      "action", "ad_type",
                                    "status", "name", "placement", "score"};
// `id` is left out so that SQLite assigns it; ?1 to ?8 are the indexes bind_record uses.
constexpr const char* kInsert =
    "INSERT INTO records (at, kind, action, ad_type, status, name, placement, score) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";

std::string check_records_table(sqlite3* db) {
  const TableShape shape = table_shape(db, "records");
  if (shape.columns.empty()) return "it holds no records table";
  // The match is exact, order included. open_store moves a file that fails it aside, so changing
  // the columns sets existing stores aside too.
  if (shape.columns != std::vector<std::string>(std::begin(kColumns), std::end(kColumns)) ||
      !shape.keyed_by_first)
    return "its records table has other columns";
  return {};
}

const StoreFormat kFormat{"analytics store", kSchema, check_records_table};

const char* column(sqlite3_stmt* st, int i) {
  return reinterpret_cast<const char*>(sqlite3_column_text(st, i));
}

std::optional<std::string> optional_column(sqlite3_stmt* st, int i) {
  if (const char* t = column(st, i)) return std::string(t);
  return std::nullopt;
}

// One record into the insert statement.
void bind_record(sqlite3_stmt* insert, const StoredRecord& r) {
  // SQLITE_STATIC makes no copy: the record must stay alive and unchanged until step_write has
  // stepped the statement and cleared its bindings. An empty string is stored as empty text, and
  // only a missing one as NULL.
  auto text = [&](int i, const std::optional<std::string>& s) {
    if (s)
      sqlite3_bind_text(insert, i, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
    else
      sqlite3_bind_null(insert, i);
  };
  sqlite3_bind_double(insert, 1, r.at);
  sqlite3_bind_text(insert, 2, r.kind.data(), static_cast<int>(r.kind.size()), SQLITE_STATIC);
  text(3, r.action);
  text(4, r.ad_type);
  text(5, r.status);
  sqlite3_bind_text(insert, 6, r.name.data(), static_cast<int>(r.name.size()), SQLITE_STATIC);
  text(7, r.placement);
  if (r.score)
    sqlite3_bind_int(insert, 8, *r.score);
  else
    sqlite3_bind_null(insert, 8);
}

}  // namespace

SqliteRecordStore::Opened SqliteRecordStore::open(const fs::path& dir) {
  Opened out;
  OpenedStore opened = open_store(dir / kFileName, kFormat, kInsert);
  out.notices = std::move(opened.notices);
  out.error = std::move(opened.error);
  // The constructor is private, so std::make_unique could not call it.
  if (opened.connection) out.store.reset(new SqliteRecordStore(std::move(opened.connection)));
  return out;
}

SqliteRecordStore::Opened SqliteRecordStore::open_for_reading(const fs::path& dir) {
  Opened out;
  OpenedStore opened = open_store_for_reading(dir / kFileName, kFormat);
  out.error = std::move(opened.error);
  if (opened.connection) out.store.reset(new SqliteRecordStore(std::move(opened.connection)));
  return out;
}

SqliteRecordStore::SqliteRecordStore(std::unique_ptr<StoreConnection> connection)
    : connection_(std::move(connection)) {}

SqliteRecordStore::~SqliteRecordStore() = default;

bool SqliteRecordStore::append(const std::vector<StoredRecord>& rows) {
  if (!connection_->writes()) {
    connection_->set_error("the analytics store is open for reading only");
    return false;
  }
  // Returns before any transaction begins, leaving error() as it was.
  if (rows.empty()) return true;
  return connection_->write_rows(rows, bind_record);
}

void SqliteRecordStore::idle() {
  connection_->idle();
}

// Adds to `out` without clearing it; rows read before a failure stay there.
bool SqliteRecordStore::read_all(std::vector<StoredRecord>& out) {
  sqlite3_stmt* st = nullptr;
  sqlite3* db = connection_->db();
  if (sqlite3_prepare_v2(db,
                         "SELECT at, kind, action, ad_type, status, name, placement, score "
                         "FROM records ORDER BY id",
                         -1, &st, nullptr) != SQLITE_OK) {
    connection_->set_error(sqlite3_errmsg(db));
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    StoredRecord r;
    r.at = sqlite3_column_double(st, 0);
    r.kind = column(st, 1) ? column(st, 1) : "";
    r.action = optional_column(st, 2);
    r.ad_type = optional_column(st, 3);
    r.status = optional_column(st, 4);
    r.name = column(st, 5) ? column(st, 5) : "";
    r.placement = optional_column(st, 6);
    // sqlite3_column_int gives 0 for NULL, so the type check keeps a score of 0 apart from no
    // score.
    if (sqlite3_column_type(st, 7) != SQLITE_NULL) r.score = sqlite3_column_int(st, 7);
    out.push_back(std::move(r));
  }
  // The message is taken before later calls on the handle can replace it.
  if (rc != SQLITE_DONE) connection_->set_error(sqlite3_errmsg(db));
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

}  // namespace manja::sqlite
