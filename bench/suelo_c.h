#pragma once
// The floor of the project store: the rows of a project written and read through SQLite's
// own C interface, with nothing of the program's in between, on the program's own
// connection (so the same file, the same settings and the same collation): one statement
// prepared once, its values bound by place, the write in one transaction; the read takes every
// value of every row in its own type, each text made the QString the program needs. What the
// program's save and load take beyond this is what they add to the work.

#include <QString>
#include <string>
#include <vector>

#include "projects/filas_proyecto.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {
class Database;
}

namespace bench {

// A value as SQLite stores it, to be written: a text in the UTF-8 that SQLite keeps.
struct ValorC {
    enum Tipo { Nulo, Entero, Real, Texto } tipo = Nulo;
    long long entero = 0;
    double real = 0;
    std::string texto;  // UTF-8
};
using FilaC = std::vector<ValorC>;

// A value read back as the program must hold it: a text in a QString (the UTF-16 that Qt and
// the board work in), made from SQLite's UTF-8 by QString::fromUtf8.
struct ValorLeido {
    ValorC::Tipo tipo = ValorC::Nulo;
    long long entero = 0;
    double real = 0;
    QString texto;
};

class SueloC {
public:
    // The rows of `filas` as the program stores them (the same values in the same fields),
    // for the project `nombre` of `base`.
    SueloC(db::Database& base, const QString& nombre, const std::vector<projects::FilaProyecto>& filas);
    ~SueloC();
    SueloC(const SueloC&) = delete;
    SueloC& operator=(const SueloC&) = delete;

    // In one transaction: the project's rows deleted, then every row inserted.
    void grabar();
    // Every row of the project in Linea order, each value copied out of SQLite, each text
    // made a QString: the values of the rows one after another, all in one array. Answers the
    // rows read.
    size_t cargar();

    size_t filas() const { return filas_.size(); }

private:
    sqlite3* h_ = nullptr;
    std::string nombre_;
    std::vector<FilaC> filas_;
    std::vector<ValorLeido> leidos_;
    sqlite3_stmt* borrar_ = nullptr;
    sqlite3_stmt* poner_ = nullptr;
    sqlite3_stmt* leer_ = nullptr;
};

// The SQLite handle of a database's connection.
sqlite3* manejador(db::Database& base);

}  // namespace bench
