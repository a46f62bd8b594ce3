#pragma once
// A database file damaged in the middle of a table, as a bad sector or a torn copy leaves it:
// the first rows of the table read well and the last ones fail. A connection already open on
// the file (shared use) reads the damage at its next statement.

#include <QString>

namespace testing_support {

// Spoils the last page of the rows of `tabla` (letter case aside) in the file at `ruta`. The
// table must hold more rows than one page takes, so that its first rows stay readable; false
// when it does not (nothing is then changed).
bool romperFinalDeTabla(const QString& ruta, const QString& tabla);

}  // namespace testing_support
