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
#include <memory>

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

// Copies the readable rows of one layout table, in stored order. False when the reading
// stopped at damage (the rows read until then are kept).
bool copiarTabla(const LectorDanyado& lector, db::Database& nueva, const db::TableDef& tabla, int& filas) {
    const QString marca = QStringLiteral("{%1}").arg(tabla.name);
    QSqlQuery q(lector.conexion());
    q.setForwardOnly(true);
    // Read straight from the table: a damaged index must not hide its rows.
    if (!q.exec(nueva.sql(QStringLiteral("SELECT * FROM %1 NOT INDEXED ORDER BY rowid").arg(marca)))) return false;

    const QSqlRecord columnas = q.record();
    QStringList campos, huecos;
    QVector<int> posiciones;
    for (const db::FieldDef& f : tabla.fields) {
        for (int i = 0; i < columnas.count(); ++i) {
            if (db::sameName(columnas.fieldName(i), f.name)) {
                campos << QStringLiteral("{%1:%2}").arg(tabla.name, f.name);
                huecos << QStringLiteral("?");
                posiciones << i;
                break;
            }
        }
    }
    if (campos.isEmpty()) return true;
    const QString insertar =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(marca, campos.join(", "), huecos.join(", "));
    while (q.next()) {
        QVariantList valores;
        for (int p : posiciones) valores << q.value(p);
        try {
            filas += nueva.execMany(insertar, valores);
        } catch (const db::Error&) {
            // A row the layout cannot hold at all is left out, as the layout's refusals are.
        }
    }
    return !q.lastError().isValid();
}

ResultadoReparacion fallo(const QString& porque) {
    ResultadoReparacion r;
    r.porque = porque;
    return r;
}

}  // namespace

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
