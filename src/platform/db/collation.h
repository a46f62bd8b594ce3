#pragma once
// The one text collation of every database file: Spanish order without regard to letter
// case. "ñ" is a letter of its own between "n" and "o"; an accented vowel sorts with its
// plain vowel and after it when the words are otherwise alike ("avi" < "ávi" = "ÁVI");
// capitals and small letters are the same. The layout names it in every text field, so
// every connection that reads such a file must have it: openConnection() gives it.

#include <QSqlDatabase>
#include <QString>
#include <QStringView>

namespace db {

// The name under which the files' text fields and indexes name the collation.
inline constexpr const char* kCollation = "ESPANOL";
// The name earlier files used; they open and work with SQLite's own comparison.
inline constexpr const char* kOldCollation = "NOCASE";

// Negative, zero or positive as a sorts before, with or after b.
int compareText(QStringView a, QStringView b);

// Opens a SQLite connection made with QSqlDatabase::addDatabase("QSQLITE", ...), registers
// the collation on it and sets it up as every connection of the program: triggers and views
// switched off, SQLite's defensive mode on and trusted_schema off, so that nothing a file
// holds besides its tables and indexes ever runs. False when the connection does not open.
bool openConnection(QSqlDatabase& connection);

// True when SQLite holds the open connection's main file for reading only (asked read-only,
// or fallen back to it on a file it cannot write).
bool connectionReadOnly(const QSqlDatabase& connection);

}  // namespace db
