/* The floor of a headless start: a program that opens the save as our store does (WAL, full
   syncs, integrity check, one read of the table) and exits. bench_headless_start runs it
   beside `manja console`. */
#include <sqlite3.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  sqlite3* db = NULL;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, NULL) != SQLITE_OK) return 1;
  int ok = sqlite3_exec(db,
                        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                        "PRAGMA integrity_check; SELECT key, type, value FROM prefs;",
                        NULL, NULL, NULL) == SQLITE_OK;
  sqlite3_close(db);
  return ok ? 0 : 1;
}
