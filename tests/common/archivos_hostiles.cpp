/*
 * Builds files of each hostile kind and checks afterwards that an open left them alone.
 * ArchivoEnPrueba first calls hacerHostil, then seals a SoloLectura file or its folder with
 * SinEscritura, then records the file's bytes and its folder's listing. comprobarIntacto later
 * compares both against what was recorded. SinEscritura first removes the write bits; if writing
 * is still allowed, as for root, it falls back to the immutable attribute, and its destructor
 * undoes both.
 */
#include "common/archivos_hostiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/db/collation.h"
#include "platform/db/schema.h"

namespace testing_support {

// The table is built on the first call and every later call returns the same object.
const QVector<ArchivoHostil>& archivosHostiles() {
    static const QVector<ArchivoHostil> todos = {
        {"archivo vacío", Hostil::Vacio},
        {"archivo de texto", Hostil::Texto},
        {"base SQLite de otra estructura", Hostil::OtraBase},
        {"copia de sólo lectura", Hostil::SoloLectura},
        {"base con desencadenadores", Hostil::ConDesencadenadores},
        {"base con una vista", Hostil::ConVista},
    };
    return todos;
}

void hacerHostil(Hostil clase, const QString& ruta, void (*buena)(const QString&)) {
    switch (clase) {
    case Hostil::Vacio: {
        // Opening for writing creates or truncates the file; writing nothing leaves zero bytes.
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        break;
    }
    case Hostil::Texto: {
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write("Lista de la compra:\nPan\nLeche\n");
        break;
    }
    case Hostil::OtraBase: {
        // The connection name comes from the address of ruta's string. The inner block drops every
        // handle to the connection before removeDatabase is called.
        const QString nombre = QStringLiteral("otra_base_%1").arg(quintptr(&ruta));
        {
            QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
            con.setDatabaseName(ruta);
            db::openConnection(con);
            QSqlQuery(con).exec(QStringLiteral("CREATE TABLE cosas (nombre TEXT, cantidad INTEGER)"));
            QSqlQuery(con).exec(QStringLiteral("INSERT INTO cosas VALUES ('tornillo', 12)"));
            con.close();
        }
        QSqlDatabase::removeDatabase(nombre);
        break;
    }
    // Only the sound database is made here; ArchivoEnPrueba seals it afterwards.
    case Hostil::SoloLectura: buena(ruta); break;
    case Hostil::ConDesencadenadores:
    case Hostil::ConVista: {
        buena(ruta);
        // Written with plain SQLite, as another program would write them.
        sqlite3* h = nullptr;
        sqlite3_open_v2(QFile::encodeName(ruta).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        QStringList tablas;
        sqlite3_stmt* st = nullptr;
        // Ordering by rowid makes tablas.value(0) the first table created, and that is the table
        // the view selects from.
        sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tablas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        QStringList sentencias;
        if (clase == Hostil::ConVista) {
            sentencias << QStringLiteral("CREATE VIEW todo AS SELECT * FROM %1").arg(db::quoteName(tablas.value(0)));
        } else {
            // Any write to any table empties every table.
            QString vaciar;
            for (const QString& t : tablas) vaciar += QStringLiteral("DELETE FROM %1; ").arg(db::quoteName(t));
            int n = 0;
            // n counts triggers across all tables, three per table: two tables give vaciar_1 to
            // vaciar_6. vaciar ends in "; ", so each body reads "BEGIN DELETE FROM a; DELETE FROM
            // b; END".
            for (const QString& t : tablas)
                for (const char* suceso : {"INSERT", "UPDATE", "DELETE"})
                    sentencias << QStringLiteral("CREATE TRIGGER vaciar_%1 AFTER %2 ON %3 BEGIN %4END")
                                      .arg(++n)
                                      .arg(QLatin1String(suceso), db::quoteName(t), vaciar);
        }
        // A failing statement is reported with SQLite's message, and the remaining statements
        // still run.
        for (const QString& sql : sentencias)
            EXPECT_EQ(sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(h);
        sqlite3_close(h);
        break;
    }
    }
}

QByteArray contenido(const QString& ruta) {
    QFile f(ruta);
    // A file that cannot be read yields the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList archivosDe(const QString& carpeta) {
    // Hidden and system entries count too, and sorting by name lets two listings be compared for
    // equality.
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

namespace {

bool sePuedeEscribir(const QString& ruta) { return ::access(QFile::encodeName(ruta).constData(), W_OK) == 0; }

bool chattr(const QString& modo, const QString& ruta) {
    return QProcess::execute(QStringLiteral("chattr"), {modo, ruta}) == 0;
}

}  // namespace

SinEscritura::SinEscritura(const QString& ruta) : ruta_(ruta) {
    // Folders keep their execute bits, so they can still be entered and listed.
    QFile::setPermissions(ruta_, QFileInfo(ruta_).isDir() ? QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther
                                                           : QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The immutable attribute is tried only when dropping the bits was not enough; valido_ is true
    // only if writing is refused afterwards.
    if (sePuedeEscribir(ruta_)) inmutable_ = chattr(QStringLiteral("+i"), ruta_);
    valido_ = !sePuedeEscribir(ruta_);
}

SinEscritura::~SinEscritura() {
    // The immutable attribute has to go first, since the permissions of an immutable file cannot
    // be changed.
    if (inmutable_) chattr(QStringLiteral("-i"), ruta_);
    QFile::setPermissions(ruta_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

ArchivoEnPrueba::ArchivoEnPrueba(Hostil clase, const QString& ruta, void (*buena)(const QString&),
                                 const QString& carpetaCerrada)
    : ruta_(ruta) {
    hacerHostil(clase, ruta, buena);
    // A given carpetaCerrada is sealed in place of the file.
    if (clase == Hostil::SoloLectura)
        sello_ = std::make_unique<SinEscritura>(carpetaCerrada.isEmpty() ? ruta : carpetaCerrada);
    // The snapshot is taken after sealing, so it holds exactly what the open will see.
    bytes_ = contenido(ruta);
    archivos_ = archivosDe(QFileInfo(ruta).absolutePath());
}

void ArchivoEnPrueba::comprobarIntacto() const {
    EXPECT_EQ(contenido(ruta_), bytes_);
    EXPECT_EQ(archivosDe(QFileInfo(ruta_).absolutePath()), archivos_);
}

}  // namespace testing_support
