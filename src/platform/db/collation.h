#pragma once
// The set-up of every connection to a database file. The layout names the Spanish collation
// (orden_espanol.h) in every text field, so every connection that reads such a file must have
// it: openConnection() registers it, with the rest of what every connection of the program
// runs with.

#include <QSqlDatabase>
#include <QString>

#include "platform/db/orden_espanol.h"

struct sqlite3;

namespace db {

// SQLite's own handle of an open connection of the SQLite driver; null for any other.
sqlite3* sqliteHandle(const QSqlDatabase& connection);

// The name earlier files used; they open and work with SQLite's own comparison.
inline constexpr const char* kOldCollation = "NOCASE";

// Opens a SQLite connection made with QSqlDatabase::addDatabase("QSQLITE", ...), registers
// the collation on it and sets it up as every connection of the program: triggers and views
// switched off, SQLite's defensive mode on and trusted_schema off, so that nothing a file
// holds besides its tables and indexes ever runs. False when the connection does not open.
bool openConnection(QSqlDatabase& connection);

// True when SQLite holds the open connection's main file for reading only (asked read-only,
// or fallen back to it on a file it cannot write).
bool connectionReadOnly(const QSqlDatabase& connection);

}  // namespace db
