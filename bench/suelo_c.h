#pragma once
// The floor of the project store: the rows of a project written and read through SQLite's
// own C interface, with nothing of the program's in between, on the program's own
// connection (so the same file, the same settings and the same collation): one statement
// prepared once, its values bound by place, the write in one transaction. What the program's
// save and load take beyond this is what they add to the work.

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

// A value as SQLite stores it.
struct ValorC {
    enum Tipo { Nulo, Entero, Real, Texto } tipo = Nulo;
    long long entero = 0;
    double real = 0;
    std::string texto;  // UTF-8
};
using FilaC = std::vector<ValorC>;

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
    // Every row of the project in Linea order, each value copied out of SQLite.
    const std::vector<FilaC>& cargar();

    size_t filas() const { return filas_.size(); }

private:
    sqlite3* h_ = nullptr;
    std::string nombre_;
    std::vector<FilaC> filas_;
    std::vector<FilaC> leidas_;
    sqlite3_stmt* borrar_ = nullptr;
    sqlite3_stmt* poner_ = nullptr;
    sqlite3_stmt* leer_ = nullptr;
};

// The SQLite handle of a database's connection.
sqlite3* manejador(db::Database& base);

}  // namespace bench
