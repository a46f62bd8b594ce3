#pragma once
// The one comparison of every text field of the database files: Spanish order without regard
// to letter case. "ñ" is a letter of its own between "n" and "o"; an accented vowel sorts with
// its plain vowel and after it when the words are otherwise alike ("avi" < "ávi" = "ÁVI");
// capitals and small letters are the same.
//
// It stands alone (Qt's core and nothing of SQLite), so that the program's connections
// (collation.h) and the loadable extension that gives the same collation to the sqlite3 tool
// (tools/espanol.cpp) compare with this very code.

#include <QStringList>
#include <QStringView>

namespace db {

// The name under which the files' text fields and indexes name the collation.
inline constexpr const char* kCollation = "ESPANOL";

// Negative, zero or positive as a sorts before, with or after b.
int compareText(QStringView a, QStringView b);

// Sorts texts in that order, as the database sorts its text fields: what a list of names
// shows in alphabetical order. Texts alike by it keep the order they came in.
void sortTexts(QStringList& textos);

// The same on two texts in UTF-8 of the given lengths in bytes, in the form SQLite asks of a
// collation's comparison.
int compararUtf8(void* contexto, int na, const void* a, int nb, const void* b);

}  // namespace db
