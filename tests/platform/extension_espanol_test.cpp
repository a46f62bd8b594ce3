// The loadable extension espanol gives a connection of plain SQLite, and the sqlite3 tool, the
// collation of the program's files: without it their text fields cannot even be read in order;
// with it they sort, find their keys and pass SQLite's integrity check as in the program.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "common/fixture.h"
#include "platform/db/database.h"

using namespace db;
using testing_support::TempFolder;

namespace {

const QString kExtension = QStringLiteral(VORTELIN_EXTENSION_ESPANOL);
const QString kOrdenado = QStringLiteral("SELECT \"Codigo\" FROM \"Componentes\" ORDER BY \"Codigo\"");

// A file as the program makes it, with codes that only the Spanish collation puts in order:
// the order in which the program reads them back.
QStringList ficheroDelPrograma(const QString& ruta) {
    Schema s;
    s.add(TableDef{"Componentes",
                   {{"Codigo", Kind::Text, 12, true}, {"Descripcion", Kind::Text, 35}},
                   {{"PrimaryKey", {"Codigo"}, true, true}}});
    auto d = Database::create(ruta, s);
    for (const char* c : {"ZZ1", "OB1", "ÑA1", "NZ1", "AC1", "ÁB1", "ÁVI", "abc"})
        d->insert("Componentes", Record({"Codigo"}, {QString::fromUtf8(c)}));
    QStringList orden;
    for (const Record& r : d->select(kOrdenado)) orden << r.text("Codigo");
    return orden;
}

// The texts of the first column of a statement; the error text when it fails.
QStringList leer(sqlite3* h, const QString& sql, QString* error = nullptr) {
    QStringList filas;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        if (error) *error = QString::fromUtf8(sqlite3_errmsg(h));
        return filas;
    }
    while (sqlite3_step(st) == SQLITE_ROW)
        filas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return filas;
}

}  // namespace

TEST(ExtensionEspanol, UnaConexionDeSQLiteSoloLeeElArchivoConLaExtensionYEnElOrdenDelPrograma) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    const QStringList orden = ficheroDelPrograma(ruta);
    ASSERT_EQ(orden, QStringList({"ÁB1", "abc", "AC1", "ÁVI", "NZ1", "ÑA1", "OB1", "ZZ1"}));

    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(ruta).constData(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    QString error;
    EXPECT_TRUE(leer(h, kOrdenado, &error).isEmpty());
    EXPECT_TRUE(error.contains("no such collation sequence: ESPANOL")) << error.toStdString();

    ASSERT_EQ(sqlite3_enable_load_extension(h, 1), SQLITE_OK);
    char* mensaje = nullptr;
    ASSERT_EQ(sqlite3_load_extension(h, QFile::encodeName(kExtension).constData(), nullptr, &mensaje), SQLITE_OK)
        << (mensaje ? mensaje : "");
    EXPECT_EQ(leer(h, kOrdenado), orden);
    // A key found as the program finds it: letter case aside, accents and "ñ" not.
    EXPECT_EQ(leer(h, "SELECT \"Codigo\" FROM \"Componentes\" WHERE \"Codigo\" = 'ña1'"), QStringList{"ÑA1"});
    EXPECT_TRUE(leer(h, "SELECT \"Codigo\" FROM \"Componentes\" WHERE \"Codigo\" = 'na1'").isEmpty());
    // The check walks every index by the collation: the same comparison as the program's.
    EXPECT_EQ(leer(h, "PRAGMA integrity_check"), QStringList{"ok"});
    sqlite3_close(h);
}

TEST(ExtensionEspanol, ElProgramaSqlite3LaCargaConPuntoLoad) {
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(shell.isEmpty()) << "the sqlite3 tool is not installed (./dev installs it)";
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    const QStringList orden = ficheroDelPrograma(ruta);

    // As the README says: the file, then ".load" with the extension's path.
    QProcess p;
    p.start(shell, {QStringLiteral("-cmd"), QStringLiteral(".load ") + kExtension, ruta, kOrdenado});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), orden);
}
