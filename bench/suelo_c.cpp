/*
 * Prepares three statements on the program's own SQLite connection and turns a project's rows into
 * plain C values once, in the constructor. grabar and cargar then run only SQLite calls: a delete
 * and every insert in one transaction, or one select whose values are copied out. The statements
 * are finalised in the destructor. grabar binds the project name and every row's values with
 * SQLITE_STATIC, so SQLite reads them in place from nombre_ and filas_, which live as long as the
 * object.
 */
#include "suelo_c.h"

#include <QSqlDriver>
#include <sqlite3.h>
#include <stdexcept>

#include "database/layout.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"

namespace bench {

namespace {

// Turns any result code other than the one expected into an exception carrying SQLite's message.
// Preparing expects SQLITE_OK and stepping expects SQLITE_DONE, so a step that fails, or that
// yields a row where none was expected, throws.
void comprobar(sqlite3* h, int rc, int esperado = SQLITE_OK) {
    if (rc != esperado) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(h));
}

// The byte length is passed with the text, so SQLite needs no terminator. A statement that does
// not compile throws instead of returning null.
sqlite3_stmt* preparar(sqlite3* h, const QString& sql) {
    sqlite3_stmt* s = nullptr;
    const QByteArray texto = sql.toUtf8();
    comprobar(h, sqlite3_prepare_v2(h, texto.constData(), int(texto.size()), &s, nullptr));
    return s;
}

// Parameters are numbered from 1. SQLITE_STATIC makes SQLite read the text in place without
// copying it, so the ValorC must outlive the step that uses it. Those in filas_ live as long as
// the object.
void enlazar(sqlite3_stmt* s, int i, const ValorC& v) {
    switch (v.tipo) {
    case ValorC::Nulo: sqlite3_bind_null(s, i); break;
    case ValorC::Entero: sqlite3_bind_int64(s, i, v.entero); break;
    case ValorC::Real: sqlite3_bind_double(s, i, v.real); break;
    case ValorC::Texto: sqlite3_bind_text(s, i, v.texto.data(), int(v.texto.size()), SQLITE_STATIC); break;
    }
}

// The column's type at run time decides the branch. A NULL leaves the default Nulo. Any other
// type, text or blob, is read as UTF-8 text. The text pointer is taken before the byte count, so
// the count is that of the UTF-8 form.
ValorLeido leido(sqlite3_stmt* s, int i) {
    ValorLeido v;
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        v.tipo = ValorC::Entero;
        v.entero = sqlite3_column_int64(s, i);
        break;
    case SQLITE_FLOAT:
        v.tipo = ValorC::Real;
        v.real = sqlite3_column_double(s, i);
        break;
    case SQLITE_NULL: break;
    default:
        v.tipo = ValorC::Texto;
        v.texto = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
        break;
    }
    return v;
}

}  // namespace

// Throws rather than returning null, so a SueloC is never built on a connection without a SQLite
// handle.
sqlite3* manejador(db::Database& base) {
    sqlite3* h = db::sqliteHandle(base.connection());
    if (!h) throw std::runtime_error("no SQLite handle");
    return h;
}

SueloC::SueloC(db::Database& base, const QString& nombre, const std::vector<projects::FilaProyecto>& filas)
    : h_(manejador(base)), nombre_(nombre.toStdString()) {
    const db::TableDef& tabla = base.table(database::tables::Project);
    const QStringList& campos = projects::campos_fila();
    // Every row is converted to its stored form here, once, through the same toStored the program
    // uses. This leaves grabar nothing to time but SQLite's own work.
    for (const projects::FilaProyecto& f : filas) {
        const auto valores = projects::valores_fila(f);
        FilaC fila;
        for (int i = 0; i < projects::kCamposFila; ++i) {
            const QVariant guardado = db::Database::toStored(*tabla.field(campos[i]), valores[i]);
            ValorC v;
            // A null or invalid variant stays Nulo. Int and LongLong become integers, Double
            // becomes a real, and every other type is bound as its toString text in UTF-8.
            if (guardado.isNull() || !guardado.isValid()) {
            } else if (guardado.typeId() == QMetaType::LongLong || guardado.typeId() == QMetaType::Int) {
                v.tipo = ValorC::Entero;
                v.entero = guardado.toLongLong();
            } else if (guardado.typeId() == QMetaType::Double) {
                v.tipo = ValorC::Real;
                v.real = guardado.toDouble();
            } else {
                v.tipo = ValorC::Texto;
                v.texto = guardado.toString().toStdString();
            }
            fila.push_back(std::move(v));
        }
        filas_.push_back(std::move(fila));
    }
    const QString t = base.sql(QStringLiteral("{Project}"));
    QStringList columnas, marcas;
    for (const QString& c : campos) {
        columnas << base.sql(QStringLiteral("{Project:%1}").arg(c));
        marcas << QStringLiteral("?");
    }
    // The INSERT lists the columns in the order of campos_fila, with one "?" for each, so position
    // i of a FilaC binds to column i. The SELECT reads the same columns back, ordered by Linea.
    borrar_ = preparar(h_, base.sql(QStringLiteral("DELETE FROM {Project} WHERE {Project.Nombre} = ?")));
    poner_ = preparar(h_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, columnas.join(", "), marcas.join(", ")));
    leer_ = preparar(h_, base.sql(QStringLiteral("SELECT %1 FROM {Project} WHERE {Project.Nombre} = ? ORDER BY "
                                                 "{Project.Linea}")
                                      .arg(columnas.join(", "))));
}

SueloC::~SueloC() {
    sqlite3_finalize(borrar_);
    sqlite3_finalize(poner_);
    sqlite3_finalize(leer_);
}

// Deleting first lets grabar be repeated on the same name without doubling the rows. After each
// step, reset readies the statement to run again, and every row binds all of its values afresh.
void SueloC::grabar() {
    comprobar(h_, sqlite3_exec(h_, "BEGIN", nullptr, nullptr, nullptr));
    sqlite3_bind_text(borrar_, 1, nombre_.data(), int(nombre_.size()), SQLITE_STATIC);
    comprobar(h_, sqlite3_step(borrar_), SQLITE_DONE);
    sqlite3_reset(borrar_);
    for (const FilaC& fila : filas_) {
        for (size_t i = 0; i < fila.size(); ++i) enlazar(poner_, int(i) + 1, fila[i]);
        comprobar(h_, sqlite3_step(poner_), SQLITE_DONE);
        sqlite3_reset(poner_);
    }
    comprobar(h_, sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr));
}

// leidos_ is emptied first, so it holds one read only, stored row by row: the value of row r,
// column c, sits at r * n + c. The final reset lets the next call run the statement again.
size_t SueloC::cargar() {
    leidos_.clear();
    sqlite3_bind_text(leer_, 1, nombre_.data(), int(nombre_.size()), SQLITE_STATIC);
    const int n = sqlite3_column_count(leer_);
    size_t filas = 0;
    int rc;
    while ((rc = sqlite3_step(leer_)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) leidos_.push_back(leido(leer_, i));
        ++filas;
    }
    comprobar(h_, rc, SQLITE_DONE);
    sqlite3_reset(leer_);
    return filas;
}

}  // namespace bench
