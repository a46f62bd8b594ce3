#include "shell/reparacion.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "database/layout.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/files/files.h"

namespace shell {

namespace {

QAtomicInt g_lecturas{0};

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
        abierto_ = db::openConnection(con);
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
        if (!abierto_) return false;
        QSqlQuery q(conexion());
        return q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next();
    }

    QSqlDatabase conexion() const { return QSqlDatabase::database(nombre_, false); }

private:
    QString nombre_;
    bool abierto_ = false;
};

constexpr qint64 kPrimeraFila = std::numeric_limits<qint64>::min();
constexpr qint64 kUltimaFila = std::numeric_limits<qint64>::max();

// Whether the table can be read from the row `desde` on: the way down to the first row at or
// after it, and that row itself, can be read (or there is no such row).
bool legibleDesde(const LectorDanyado& lector, const QString& tabla, qint64 desde) {
    QSqlQuery q(lector.conexion());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT * FROM %1 NOT INDEXED WHERE rowid >= ? ORDER BY rowid LIMIT 1").arg(tabla)))
        return false;
    q.addBindValue(desde);
    if (!q.exec()) return false;
    q.next();
    return !q.lastError().isValid();
}

// The first row number after `desde` from which the table can be read again, when reading
// from `desde` stops at damage. Damage covers a range of row numbers: the step past it is
// doubled until the reading starts again, then halved back to the range's end. None when
// nothing after the damage can be read.
std::optional<qint64> siguienteLegible(const LectorDanyado& lector, const QString& tabla, qint64 desde) {
    qint64 malo = desde, paso = 1;
    for (;;) {
        if (desde > kUltimaFila - paso) return std::nullopt;
        if (legibleDesde(lector, tabla, desde + paso)) break;
        malo = desde + paso;
        if (paso > kUltimaFila / 2) return std::nullopt;
        paso *= 2;
    }
    qint64 bueno = desde + paso;
    while (bueno - malo > 1) {
        const qint64 medio = malo + (bueno - malo) / 2;
        (legibleDesde(lector, tabla, medio) ? bueno : malo) = medio;
    }
    return bueno;
}

// The most entries any readable index of the table holds: a table that gives fewer rows has
// lost some, even when its damaged page reads as if it had fewer.
qint64 entradasDeIndices(const LectorDanyado& lector, const QString& tabla, const QString& marca) {
    qint64 mayor = 0;
    QSqlQuery indices(lector.conexion());
    indices.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE"));
    indices.addBindValue(tabla);
    if (!indices.exec()) return 0;
    QStringList nombres;
    while (indices.next()) nombres << indices.value(0).toString();
    for (const QString& indice : nombres) {
        QSqlQuery q(lector.conexion());
        if (q.exec(QStringLiteral("SELECT count(*) FROM %1 INDEXED BY %2").arg(marca, db::quoteName(indice))) && q.next() &&
            !q.lastError().isValid())
            mayor = std::max(mayor, q.value(0).toLongLong());
    }
    return mayor;
}

// Copies the readable rows of one layout table, in stored order, reading around damage: where
// the reading stops, it starts again after the damaged range of rows. False when rows were
// lost: the reading met damage, a row came back damaged (out of order, or with nothing in
// it), the layout refused a row, or an index of the table knows of more rows.
bool copiarTabla(const LectorDanyado& lector, db::Database& nueva, const db::TableDef& tabla, int& filas) {
    const QString marca = QStringLiteral("{%1}").arg(tabla.name);
    const QString nombre = nueva.sql(marca);
    QSqlQuery cabecera(lector.conexion());
    if (!cabecera.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(nombre))) return false;
    const QSqlRecord columnas = cabecera.record();
    cabecera.finish();

    QStringList campos, huecos;
    QVector<int> posiciones;
    for (const db::FieldDef& f : tabla.fields) {
        for (int i = 0; i < columnas.count(); ++i) {
            if (db::sameName(columnas.fieldName(i), f.name)) {
                campos << QStringLiteral("{%1:%2}").arg(tabla.name, f.name);
                huecos << QStringLiteral("?");
                posiciones << i + 1;   // after the row number
                break;
            }
        }
    }
    if (campos.isEmpty()) return true;
    const QString insertar =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(marca, campos.join(", "), huecos.join(", "));

    bool completa = true;
    int copiadas = 0;
    qint64 desde = kPrimeraFila;
    for (bool fin = false; !fin;) {
        QSqlQuery q(lector.conexion());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT rowid, * FROM %1 NOT INDEXED WHERE rowid >= ? ORDER BY rowid").arg(nombre));
        q.addBindValue(desde);
        if (q.exec()) {
            while (q.next()) {
                const qint64 fila = q.value(0).toLongLong();
                if (fila < desde) {
                    // A damaged cell: its row number breaks the order.
                    completa = false;
                    continue;
                }
                fin = fila == kUltimaFila;
                desde = fin ? fila : fila + 1;
                QVariantList valores;
                bool vacia = true;
                for (int p : posiciones) {
                    valores << q.value(p);
                    vacia = vacia && q.value(p).isNull();
                }
                int n = 0;
                try {
                    if (!vacia) n = nueva.execMany(insertar, valores);
                } catch (const db::Error&) {
                    // A row the layout cannot hold at all is left out, as the layout's refusals are.
                }
                if (n == 0) completa = false;
                copiadas += n;
                if (fin) break;
            }
        }
        if (fin || !q.lastError().isValid()) break;
        // The reading stopped at damage: go on after it.
        completa = false;
        const std::optional<qint64> siguiente = siguienteLegible(lector, nombre, desde);
        if (!siguiente) break;
        desde = *siguiente;
    }
    filas += copiadas;
    if (entradasDeIndices(lector, tabla.name, nombre) > copiadas) completa = false;
    return completa;
}

ResultadoReparacion fallo(const QString& porque) {
    ResultadoReparacion r;
    r.porque = porque;
    return r;
}

}  // namespace

QString mensajeFilasPerdidas(const QStringList& tablas) {
    QString lista = tablas.value(0);
    for (int i = 1; i < tablas.size(); ++i)
        lista += (i + 1 == tablas.size() ? QStringLiteral(" y ") : QStringLiteral(", ")) + tablas[i];
    return QStringLiteral("La base de datos estaba dañada y se ha reparado, pero se han perdido filas de ") +
           (tablas.size() == 1 ? QStringLiteral("la tabla ") : QStringLiteral("las tablas ")) + lista +
           QStringLiteral(". El archivo anterior se conserva como \"%1\".").arg(kNombreRespaldo);
}

ResultadoReparacion reparar_base(const QString& carpeta) {
    const QDir dir(carpeta.isEmpty() ? QStringLiteral(".") : carpeta);
    const QString original = files::buscar(dir.path(), kNombreBase);
    if (original.isEmpty() || !QFileInfo(original).isFile())
        return fallo(QStringLiteral("No se encuentra el archivo '%1'.").arg(kNombreBase));

    const QString copiaVieja = files::buscar(dir.path(), kNombreCopia);
    if (!copiaVieja.isEmpty() && !QFile::remove(copiaVieja))
        return fallo(QStringLiteral("No se puede borrar el archivo '%1' de una reparación anterior.").arg(kNombreCopia));

    const QString copia = dir.filePath(kNombreCopia);
    ResultadoReparacion r;
    {
        LectorDanyado lector(original);
        if (!lector.esBaseDeDatos())
            return fallo(QStringLiteral("El archivo '%1' no es una base de datos y no se puede reparar; "
                                        "se deja como estaba.")
                             .arg(kNombreBase));
        try {
            std::unique_ptr<db::Database> nueva = db::Database::create(copia, database::layout());
            {
                db::Transaction t(*nueva);
                for (const db::TableDef& tabla : nueva->schema().tables())
                    if (!copiarTabla(lector, *nueva, tabla, r.filas)) r.tablasIncompletas << tabla.name;
                t.commit();
            }
            QString porque;
            if (!nueva->quickCheck(&porque)) {
                nueva.reset();
                QFile::remove(copia);
                return fallo(QStringLiteral("La copia reparada '%1' no es correcta (%2); se deja '%3' como estaba.")
                                 .arg(kNombreCopia, porque, kNombreBase));
            }
        } catch (const db::Error& e) {
            QFile::remove(copia);
            return fallo(QStringLiteral("No se pudo hacer la copia reparada '%1' (%2); se deja '%3' como estaba.")
                             .arg(kNombreCopia, e.text(), kNombreBase));
        }
    }

    // The copy is sound: the damaged file becomes the backup and the copy takes its place.
    const QString respaldoViejo = files::buscar(dir.path(), kNombreRespaldo);
    if (!respaldoViejo.isEmpty() && !QFile::remove(respaldoViejo)) {
        QFile::remove(copia);
        return fallo(QStringLiteral("No se puede borrar el archivo '%1'; se deja '%2' como estaba.")
                         .arg(kNombreRespaldo, kNombreBase));
    }
    const QString respaldo = dir.filePath(kNombreRespaldo);
    if (!QFile::rename(original, respaldo)) {
        QFile::remove(copia);
        return fallo(QStringLiteral("No se puede cambiar el nombre de '%1' a '%2'; se deja como estaba.")
                         .arg(kNombreBase, kNombreRespaldo));
    }
    if (!QFile::rename(copia, original)) {
        const bool devuelto = QFile::rename(respaldo, original);
        QFile::remove(copia);
        return fallo(devuelto ? QStringLiteral("No se puede poner la copia reparada en lugar de '%1'; "
                                               "se deja como estaba.")
                                    .arg(kNombreBase)
                              : QStringLiteral("No se puede poner la copia reparada en lugar de '%1'; "
                                               "el archivo original está en '%2'.")
                                    .arg(kNombreBase, kNombreRespaldo));
    }
    r.reparada = true;
    return r;
}

}  // namespace shell
