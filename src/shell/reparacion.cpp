#include "shell/reparacion.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <sqlite3.h>

#include "database/layout.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/files/files.h"

namespace shell {

namespace {

QAtomicInt g_lecturas{0};

// One statement, prepared once and run many times through SQLite itself: the rows of a
// repair are read and written without a copy of each value on the way.
class Sentencia {
public:
    Sentencia(sqlite3* h, const QString& sql) {
        if (!h || sqlite3_prepare16_v2(h, sql.utf16(), -1, &stmt_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    ~Sentencia() { sqlite3_finalize(stmt_); }
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* operator*() const { return stmt_; }

    // Runs the statement from its start with one whole number bound, or none.
    int empezar(std::optional<qint64> valor = std::nullopt) {
        sqlite3_reset(stmt_);
        if (valor) sqlite3_bind_int64(stmt_, 1, *valor);
        return sqlite3_step(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The damaged file, opened for reading only through a connection of its own: the program's
// database layer refuses a file that fails its check, and this one is known to.
class LectorDanyado {
public:
    explicit LectorDanyado(const QString& ruta)
        : nombre_(QStringLiteral("vortelin_reparacion_%1").arg(g_lecturas.fetchAndAddRelaxed(1))) {
        QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
        const QUrl url = QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath());
        con.setDatabaseName(QStringLiteral("file:%1?mode=ro").arg(QString::fromUtf8(url.toEncoded(QUrl::RemoveScheme))));
        con.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        if (db::openConnection(con)) h_ = db::sqliteHandle(con);
    }
    ~LectorDanyado() {
        {
            QSqlDatabase con = QSqlDatabase::database(nombre_, false);
            if (con.isValid()) con.close();
        }
        QSqlDatabase::removeDatabase(nombre_);
    }
    LectorDanyado(const LectorDanyado&) = delete;
    LectorDanyado& operator=(const LectorDanyado&) = delete;

    // True when the file is a database at all: its list of tables can be read.
    bool esBaseDeDatos() const {
        Sentencia q(h_, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        return q && q.empezar() == SQLITE_ROW;
    }

    sqlite3* conexion() const { return h_; }

private:
    QString nombre_;
    sqlite3* h_ = nullptr;
};

constexpr qint64 kPrimeraFila = std::numeric_limits<qint64>::min();
constexpr qint64 kUltimaFila = std::numeric_limits<qint64>::max();

// The repair's bar: the copy of the rows takes it to kFinCopia, each table its share by the
// span of its row numbers; the check of the copy, the backup and the replace the rest.
constexpr int kTotalAvance = 1000;
constexpr int kFinCopia = 900;
constexpr int kCopiaComprobada = 940;
constexpr int kRespaldoHecho = 970;
// Rows copied between two reports of the copy's progress.
constexpr int kFilasPorAviso = 256;

class Avance {
public:
    explicit Avance(AvanceReparacion* a) : a_(a) {}
    void decir(int hecho) {
        hecho_ = std::clamp(std::max(hecho, hecho_), 0, kTotalAvance);
        if (a_) a_->avance(hecho_, kTotalAvance);
    }

private:
    AvanceReparacion* a_;
    int hecho_ = 0;
};

// A value that breaks the range of a whole-number field, brought inside it: a number beyond
// a limit becomes that limit, a text that reads as a number is that number, anything else
// (a text that is no number, raw bytes) is left empty.
void ponerEnRango(sqlite3_stmt* s, int lugar, sqlite3_value* v, double minimo, double maximo) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        sqlite3_bind_int64(s, lugar, std::clamp<qint64>(sqlite3_value_int64(v), qint64(minimo), qint64(maximo)));
        return;
    case SQLITE_FLOAT:
        sqlite3_bind_double(s, lugar, std::clamp(sqlite3_value_double(v), minimo, maximo));
        return;
    case SQLITE_TEXT: {
        bool numero = false;
        const double d = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v))
                             .trimmed()
                             .toDouble(&numero);
        if (numero && d == d) {
            sqlite3_bind_double(s, lugar, std::clamp(d, minimo, maximo));
            return;
        }
        break;
    }
    default: break;
    }
    sqlite3_bind_null(s, lugar);
}

// The copy of the readable rows of the damaged file into the new one.
class Copia {
public:
    Copia(sqlite3* lector, db::Database& nueva, Avance& avance)
        : lector_(lector), nueva_(db::sqliteHandle(nueva.connection())), avance_(avance) {}

    // The span of row numbers of each table, for the bar; a table whose ends cannot be read
    // counts as one row.
    void medir(const QVector<db::TableDef>& tablas) {
        for (const db::TableDef& t : tablas) {
            const auto extremo = [&](const char* funcion) -> std::optional<qint64> {
                Sentencia q(lector_, QStringLiteral("SELECT %1(rowid) FROM %2").arg(funcion, db::quoteName(t.name)));
                if (!q || q.empezar() != SQLITE_ROW || sqlite3_column_type(*q, 0) != SQLITE_INTEGER) return std::nullopt;
                return sqlite3_column_int64(*q, 0);
            };
            const auto menor = extremo("min"), mayor = extremo("max");
            const double tramo = menor && mayor && *mayor >= *menor ? double(*mayor) - double(*menor) + 1.0 : 1.0;
            tramos_ << std::pair(menor.value_or(0), tramo);
            total_ += tramo;
        }
    }

    // Copies the readable rows of one layout table, in stored order, reading around damage:
    // where the reading stops, it starts again after the damaged range of rows. False when
    // rows were lost: the reading met damage, a row came back damaged (out of order, or with
    // nothing in it), the layout cannot hold a row even with its values cut to their fields,
    // or an index of the table knows of more rows. `recortada` is set when values were cut.
    bool copiarTabla(int n, const db::TableDef& tabla, int& filas, bool& recortada) {
        const QString nombre = db::quoteName(tabla.name);
        QStringList columnas;
        campos_.clear();
        {
            Sentencia cabecera(lector_, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(nombre));
            if (!cabecera) return false;
            for (const db::FieldDef& f : tabla.fields) {
                for (int i = 0; i < sqlite3_column_count(*cabecera); ++i) {
                    const QString columna(static_cast<const QChar*>(sqlite3_column_name16(*cabecera, i)));
                    if (db::sameName(columna, f.name)) {
                        campos_ << &f;
                        columnas << db::quoteName(columna);
                        break;
                    }
                }
            }
        }
        if (campos_.isEmpty()) return true;
        const QString lectura = QStringLiteral("SELECT rowid, %1 FROM %2 NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid")
                                    .arg(columnas.join(QStringLiteral(", ")), nombre);
        Sentencia leer(lector_, lectura);
        Sentencia sondeo(lector_, lectura + QStringLiteral(" LIMIT 1"));
        QStringList destino, huecos, ajustados;
        for (int i = 0; i < campos_.size(); ++i) {
            const db::FieldDef& f = *campos_[i];
            destino << db::quoteName(f.name);
            huecos << QStringLiteral("?%1").arg(i + 1);
            ajustados << (f.kind == db::Kind::Text ? QStringLiteral("substr(?%1, 1, %2)").arg(i + 1).arg(f.size)
                                                   : QStringLiteral("?%1").arg(i + 1));
        }
        const QString insercion = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(nombre, destino.join(", "));
        Sentencia poner(nueva_, insercion.arg(huecos.join(", ")));
        Sentencia ponerAjustada(nueva_, insercion.arg(ajustados.join(", ")));
        if (!leer || !sondeo || !poner || !ponerAjustada) return false;

        const auto [primera, tramo] = tramos_.value(n);
        double antes = 0;
        for (int i = 0; i < n; ++i) antes += tramos_[i].second;
        const auto avisar = [&](qint64 fila) {
            const double dentro = std::clamp(double(fila) - double(primera) + 1.0, 0.0, tramo);
            avance_.decir(int(kFinCopia * (antes + dentro) / std::max(total_, 1.0)));
        };

        bool completa = true;
        int copiadas = 0, leidas = 0;
        qint64 desde = kPrimeraFila;
        for (bool fin = false; !fin;) {
            int rc = leer.empezar(desde);
            for (; rc == SQLITE_ROW; rc = sqlite3_step(*leer)) {
                const qint64 fila = sqlite3_column_int64(*leer, 0);
                if (fila < desde) {
                    // A damaged cell: its row number breaks the order.
                    completa = false;
                    continue;
                }
                fin = fila == kUltimaFila;
                desde = fin ? fila : fila + 1;
                switch (ponerFila(*leer, *poner, *ponerAjustada)) {
                case Fila::Puesta: ++copiadas; break;
                case Fila::Recortada:
                    ++copiadas;
                    recortada = true;
                    break;
                case Fila::Perdida: completa = false; break;
                }
                if (++leidas % kFilasPorAviso == 0) avisar(fila);
                if (fin) break;
            }
            if (fin || rc == SQLITE_DONE) break;
            // The reading stopped at damage: go on after it.
            completa = false;
            const std::optional<qint64> siguiente = siguienteLegible(sondeo, desde);
            if (!siguiente) break;
            desde = *siguiente;
        }
        sqlite3_reset(*leer);
        avisar(kUltimaFila);
        filas += copiadas;
        if (entradasDeIndices(tabla.name, nombre) > copiadas) completa = false;
        return completa;
    }

private:
    enum class Fila { Puesta, Recortada, Perdida };

    // Writes the row the reading stands on. A row the layout refuses for a value beyond its
    // field is written again with its values cut to their fields; one it refuses for its key
    // (empty or repeated) is lost. A row with nothing in it is a damaged one.
    Fila ponerFila(sqlite3_stmt* leer, sqlite3_stmt* poner, sqlite3_stmt* ponerAjustada) {
        bool vacia = true;
        for (int i = 0; i < campos_.size(); ++i) {
            sqlite3_value* v = sqlite3_column_value(leer, i + 1);
            vacia = vacia && sqlite3_value_type(v) == SQLITE_NULL;
            sqlite3_bind_value(poner, i + 1, v);
        }
        if (vacia) return Fila::Perdida;
        const int rc = escribir(poner);
        if (rc == SQLITE_OK) return Fila::Puesta;
        if (rc != SQLITE_CONSTRAINT_CHECK) return Fila::Perdida;   // its key: empty or repeated
        for (int i = 0; i < campos_.size(); ++i) {
            sqlite3_value* v = sqlite3_column_value(leer, i + 1);
            if (const std::optional<db::Range> r = db::rangeOf(campos_[i]->kind))
                ponerEnRango(ponerAjustada, i + 1, v, r->min, r->max);
            else
                sqlite3_bind_value(ponerAjustada, i + 1, v);
        }
        return escribir(ponerAjustada) == SQLITE_OK ? Fila::Recortada : Fila::Perdida;
    }

    // Runs one insertion: SQLITE_OK, the layout's refusal (an extended constraint code), or
    // any other failure of the new file (a full disk) as db::Error.
    int escribir(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        const int extendido = sqlite3_extended_errcode(nueva_);
        sqlite3_reset(s);
        if (rc == SQLITE_DONE) return SQLITE_OK;
        if ((rc & 0xff) == SQLITE_CONSTRAINT) return extendido;
        throw db::sqliteError(nueva_, "Unable to fetch row", rc);
    }

    // Whether the table can be read from the row `desde` on: the way down to the first row
    // at or after it, and that row itself, can be read (or there is no such row).
    static bool legibleDesde(Sentencia& sondeo, qint64 desde) {
        const int rc = sondeo.empezar(desde);
        sqlite3_reset(*sondeo);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

    // The first row number after `desde` from which the table can be read again, when reading
    // from `desde` stops at damage. Damage covers a range of row numbers: the step past it is
    // doubled until the reading starts again, then halved back to the range's end. None when
    // nothing after the damage can be read.
    static std::optional<qint64> siguienteLegible(Sentencia& sondeo, qint64 desde) {
        qint64 malo = desde, paso = 1;
        for (;;) {
            if (desde > kUltimaFila - paso) return std::nullopt;
            if (legibleDesde(sondeo, desde + paso)) break;
            malo = desde + paso;
            if (paso > kUltimaFila / 2) return std::nullopt;
            paso *= 2;
        }
        qint64 bueno = desde + paso;
        while (bueno - malo > 1) {
            const qint64 medio = malo + (bueno - malo) / 2;
            (legibleDesde(sondeo, medio) ? bueno : malo) = medio;
        }
        return bueno;
    }

    // The most entries any readable index of the table holds: a table that gives fewer rows
    // has lost some, even when its damaged page reads as if it had fewer.
    qint64 entradasDeIndices(const QString& tabla, const QString& nombre) const {
        Sentencia indices(lector_,
                          QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 COLLATE NOCASE"));
        if (!indices) return 0;
        sqlite3_bind_text16(*indices, 1, tabla.utf16(), -1, SQLITE_TRANSIENT);
        QStringList nombres;
        while (sqlite3_step(*indices) == SQLITE_ROW)
            nombres << QString(static_cast<const QChar*>(sqlite3_column_text16(*indices, 0)));
        qint64 mayor = 0;
        for (const QString& indice : nombres) {
            Sentencia q(lector_, QStringLiteral("SELECT count(*) FROM %1 INDEXED BY %2").arg(nombre, db::quoteName(indice)));
            if (q && q.empezar() == SQLITE_ROW) mayor = std::max<qint64>(mayor, sqlite3_column_int64(*q, 0));
        }
        return mayor;
    }

    sqlite3* lector_;
    sqlite3* nueva_;
    Avance& avance_;
    QVector<std::pair<qint64, double>> tramos_;   // each table's first row number and span
    double total_ = 0;
    QVector<const db::FieldDef*> campos_;         // the fields of the table being copied
};

// A file as the repair's messages name it: its whole path.
QString rutaEntera(const QString& archivo) { return QDir::toNativeSeparators(archivo); }

ResultadoReparacion fallo(const QString& porque) {
    ResultadoReparacion r;
    r.porque = porque;
    return r;
}

// "la tabla X" or "las tablas X, Y y Z".
QString listaTablas(const QStringList& tablas) {
    QString lista = tablas.value(0);
    for (int i = 1; i < tablas.size(); ++i)
        lista += (i + 1 == tablas.size() ? QStringLiteral(" y ") : QStringLiteral(", ")) + tablas[i];
    return (tablas.size() == 1 ? QStringLiteral("la tabla ") : QStringLiteral("las tablas ")) + lista;
}

// The file "Vane.mdb" in `carpeta` names, through any number of links; empty when there is none.
QString archivoBase(const QString& carpeta) {
    const QString nombrado = files::buscar(carpeta.isEmpty() ? QStringLiteral(".") : carpeta, kNombreBase);
    return nombrado.isEmpty() ? QString() : QFileInfo(nombrado).canonicalFilePath();
}

// A file the user keeps read-only, or one in a folder that cannot be written, is not replaced:
// nothing is written, not even over what an earlier repair left.
QString porqueSoloLectura(const QString& original) {
    if (db::whyNotWritable(original).isEmpty()) return {};
    return QStringLiteral("El archivo de base de datos '%1' está dañado y no se puede reparar mientras sea de sólo "
                          "lectura (no se puede escribir en él o en su carpeta); se deja como estaba.")
        .arg(rutaEntera(original));
}

}  // namespace

QString sin_reparacion_posible(const QString& carpeta) {
    const QString original = archivoBase(carpeta);
    if (original.isEmpty() || !QFileInfo(original).isFile()) return {};
    return porqueSoloLectura(original);
}

QString mensajeReparacion(const ResultadoReparacion& r) {
    const QStringList& perdidas = r.tablasIncompletas;
    const QStringList& recortadas = r.tablasRecortadas;
    if (perdidas.isEmpty() && recortadas.isEmpty()) return {};
    QString m = QStringLiteral("La base de datos estaba dañada y se ha reparado, pero ");
    if (!perdidas.isEmpty()) m += QStringLiteral("se han perdido filas de ") + listaTablas(perdidas);
    if (!perdidas.isEmpty() && !recortadas.isEmpty()) m += QStringLiteral(", y ");
    if (!recortadas.isEmpty())
        m += QStringLiteral("en ") + listaTablas(recortadas) +
             QStringLiteral(" había valores que no cabían en sus campos y se han recortado a la medida de cada campo");
    return m + QStringLiteral(". El archivo anterior se conserva como '%1'.").arg(rutaEntera(r.respaldo));
}

ResultadoReparacion reparar_base(const QString& carpeta, AvanceReparacion* avisos) {
    Avance avance(avisos);
    avance.decir(0);
    // A symbolic link is left as it is: the repair works on the file it leads to, through any
    // number of links, and in that file's folder, where the copy can take its place in one
    // rename.
    const QString original = archivoBase(carpeta);
    if (original.isEmpty() || !QFileInfo(original).isFile())
        return fallo(QStringLiteral("No se encuentra el archivo '%1'.").arg(kNombreBase));
    const QDir dir = QFileInfo(original).dir();
    const QString copia = dir.filePath(kNombreCopia);
    // The backup on its way to its name.
    const QString provisional = dir.filePath(QStringLiteral(".") + kNombreRespaldo + QStringLiteral(".copia"));
    // A link may lead to a file that bears one of the names the repair gives its own files
    // there (a user who opens the backup through "Vane.mdb"): the repair would delete it, or put
    // it over itself as its own backup.
    for (const QString& propio : {kNombreCopia, kNombreCopia + QStringLiteral("-journal"),
                                  QFileInfo(provisional).fileName(), kNombreRespaldo})
        if (QString::compare(QFileInfo(original).fileName(), propio, Qt::CaseInsensitive) == 0)
            return fallo(QStringLiteral("El archivo de base de datos '%1' lleva el nombre de la copia o del respaldo "
                                        "de una reparación y no se puede reparar ahí; se deja como estaba.")
                             .arg(rutaEntera(original)));

    ResultadoReparacion r;
    {
        LectorDanyado lector(original);
        if (!lector.esBaseDeDatos())
            return fallo(QStringLiteral("El archivo '%1' no es una base de datos y no se puede reparar; "
                                        "se deja como estaba.")
                             .arg(rutaEntera(original)));
        if (const QString porque = porqueSoloLectura(original); !porque.isEmpty()) return fallo(porque);
        // What an earlier repair left half made: its copy, with the copy's journal, and its
        // backup on the way.
        for (const QString& resto : files::grafias(dir, kNombreCopia) +
                                        files::grafias(dir, kNombreCopia + QStringLiteral("-journal")) +
                                        files::grafias(dir, QFileInfo(provisional).fileName())) {
            if (!QFile::remove(resto))
                return fallo(QStringLiteral("No se puede borrar el archivo '%1' de una reparación anterior.")
                                 .arg(rutaEntera(resto)));
        }
        try {
            std::unique_ptr<db::Database> nueva = db::Database::create(copia, database::layout());
            {
                const QVector<db::TableDef>& tablas = nueva->schema().tables();
                Copia c(lector.conexion(), *nueva, avance);
                c.medir(tablas);
                db::Transaction t(*nueva);
                for (int i = 0; i < tablas.size(); ++i) {
                    bool recortada = false;
                    if (!c.copiarTabla(i, tablas[i], r.filas, recortada)) r.tablasIncompletas << tablas[i].name;
                    if (recortada) r.tablasRecortadas << tablas[i].name;
                }
                t.commit();
            }
            avance.decir(kFinCopia);
            QString porque;
            if (!nueva->quickCheck(&porque)) {
                nueva.reset();
                QFile::remove(copia);
                return fallo(QStringLiteral("La copia reparada '%1' no es correcta (%2); se deja '%3' como estaba.")
                                 .arg(rutaEntera(copia), porque, rutaEntera(original)));
            }
        } catch (const db::Error& e) {
            QFile::remove(copia);
            return fallo(QStringLiteral("No se pudo hacer la copia reparada '%1' (%2); se deja '%3' como estaba.")
                             .arg(rutaEntera(copia), e.text(), rutaEntera(original)));
        }
    }
    // The copy is readable and writable by whom the damaged file was, and by nobody else; where
    // this process may, it also keeps the file's owner (a repair run by the administrator would
    // otherwise lock the user out of the database).
    files::tomarPermisos(original, copia);
    if (!files::sincronizar(copia)) {
        QFile::remove(copia);
        return fallo(QStringLiteral("No se pudo guardar en el disco la copia reparada '%1'; se deja '%2' como estaba.")
                         .arg(rutaEntera(copia), rutaEntera(original)));
    }
    avance.decir(kCopiaComprobada);

    // The damaged file becomes the backup under a second name, put over an older backup in
    // one step; "Vane.mdb" keeps naming it meanwhile.
    const QString respaldo = dir.filePath(kNombreRespaldo);
    if (!files::enlazarOCopiar(original, provisional) || !files::reemplazar(provisional, respaldo)) {
        QFile::remove(provisional);
        QFile::remove(copia);
        return fallo(QStringLiteral("No se puede guardar '%1' como '%2'; se deja como estaba.")
                         .arg(rutaEntera(original), rutaEntera(respaldo)));
    }
    // Left when the older backup was already the same file (a repair stopped after this step).
    QFile::remove(provisional);
    // Older backups under other spellings of the name.
    for (const QString& otro : files::grafias(dir, kNombreRespaldo))
        if (otro != respaldo) QFile::remove(otro);
    avance.decir(kRespaldoHecho);

    // The copy takes the damaged file's place in one step.
    if (!files::reemplazar(copia, original)) {
        QFile::remove(copia);
        return fallo(QStringLiteral("No se puede poner la copia reparada en lugar de '%1'; se deja como estaba.")
                         .arg(rutaEntera(original)));
    }
    avance.decir(kTotalAvance);
    r.reparada = true;
    r.respaldo = respaldo;
    return r;
}

}  // namespace shell
