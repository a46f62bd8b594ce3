#pragma once
// A database file damaged in the middle of a table or index, as a bad sector or a torn copy leaves it:
// the first rows read well and the last ones fail. A connection already open on
// the file (shared use) reads the damage at its next statement.

#include <QByteArray>
#include <QString>

namespace testing_support {

// Spoils the last page of the table or index `nombre` (as SQLite names it; letter case aside)
// in the file at `ruta`. It must hold more than one page, so that its first rows stay
// readable; false when it does not (nothing is then changed).
bool romperFinal(const QString& ruta, const QString& nombre);

// The i-th code of three capitals or digits that no row of the sample uses (each begins with a
// digit), for filler rows that take a table or index past its first page.
QString codigoRelleno(int i);

// The damage of romperFinal for as long as the object lives; the file gets its bytes back when
// it goes, written into the same file so that the connections open on it read it sound again.
class PaginaRota {
public:
    PaginaRota(const QString& ruta, const QString& nombre);
    ~PaginaRota();
    PaginaRota(const PaginaRota&) = delete;
    PaginaRota& operator=(const PaginaRota&) = delete;
    // False when the table or index takes one page only (nothing was damaged).
    bool rota() const { return rota_; }

private:
    QString ruta_;
    QByteArray sana_;
    bool rota_ = false;
};

}  // namespace testing_support
