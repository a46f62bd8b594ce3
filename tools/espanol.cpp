// A loadable SQLite extension that gives a connection the collation "ESPANOL" which every
// text field of the program's database files names, so that the sqlite3 tool (or any other
// program on SQLite) can read, search, check and back up those files:
//
//     sqlite3 Vane.mdb
//     sqlite> .load /ruta/a/espanol
//
// The comparison is the program's own (src/platform/db/orden_espanol.cpp, built into this
// library from the same source), so the tool sorts and finds keys as the program does.

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "platform/db/orden_espanol.h"

// The entry point SQLite looks for in a file named "espanol".
extern "C" __attribute__((visibility("default"))) int sqlite3_espanol_init(sqlite3* conexion, char** error, const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    (void)error;
    return sqlite3_create_collation(conexion, db::kCollation, SQLITE_UTF8, nullptr, &db::compararUtf8);
}
