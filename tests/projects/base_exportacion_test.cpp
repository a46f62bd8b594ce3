// The export database: a new file with its one table and key, and an existing file left as it
// was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/fixture.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "projects/base_exportacion.h"

namespace {

using testing_support::TempFolder;

// Returns every byte of the file, or an empty array when it cannot be opened, so a missing file
// and an empty one compare equal; the tests compare it before and after a call to prove nothing
// was written.
QByteArray contenido(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// What the file holds, read with no layout of ours: its tables, the columns of Project as
// "name type", and the columns of each unique index of Project.
struct Vista {
    QStringList tablas;
    QStringList columnas;
    QList<QStringList> unicos;
    // Stays -1 when the file has no Project table, so a missing table is told apart from an empty
    // one (0).
    int filas = -1;
};

Vista ver(const QString& ruta) {
    Vista v;
    const auto base = db::Database::open(ruta, db::Schema());
    for (const auto& r : base->select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        v.tablas << r.text(QStringLiteral("name"));
    for (const auto& r : base->select(QStringLiteral("SELECT name, type FROM pragma_table_info('Project') ORDER BY cid")))
        v.columnas << r.text(QStringLiteral("name")) + QLatin1Char(' ') + r.text(QStringLiteral("type"));
    // "unique" is quoted because it is an SQL keyword; it is renamed u for the lookup below.
    for (const auto& ix : base->select(QStringLiteral("SELECT name, \"unique\" AS u FROM pragma_index_list('Project')"))) {
        if (!ix.integer(QStringLiteral("u"))) continue;
        QStringList c;
        // Columns are taken in seqno order, so the list gives the key's column order, e.g.
        // {"Nombre", "Linea"}.
        for (const auto& r : base->select(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"),
                                          {ix.text(QStringLiteral("name"))}))
            c << r.text(QStringLiteral("name"));
        v.unicos << c;
    }
    // Counting is only attempted when the table exists, since the query would fail otherwise.
    if (v.tablas.contains(QStringLiteral("Project")))
        v.filas = base->scalar(QStringLiteral("SELECT count(*) FROM \"Project\"")).toInt();
    return v;
}

}  // namespace

TEST(BaseExportacion, UnFicheroNuevoTieneSuTablaVaciaYSuClave) {
    // ScriptedPrompts records every prompt; an empty call list at the end shows that creation
    // asked the user nothing.
    prompts::ScriptedPrompts prompts;
    TempFolder carpeta;
    const QString ruta = carpeta.file(QStringLiteral("salida.MDB"));
    projects::crear_base_exportacion(ruta);

    ASSERT_TRUE(QFile::exists(ruta));
    const Vista v = ver(ruta);
    EXPECT_EQ(v.tablas, QStringList{QStringLiteral("Project")});
    EXPECT_EQ(v.columnas, QStringList({"Nombre TEXT(30)", "Linea SMALLINT", "Empresa TEXT(3)", "Codigo TEXT(12)",
                                       "Pos_x SMALLINT", "Pos_y SMALLINT", "Fecha DATETIME", "fila SMALLINT",
                                       "columna SMALLINT", "Escalar SMALLINT", "Escalar1 SMALLINT",
                                       "Descripcion TEXT(50)", "Tipo TEXT(8)", "Cantidad DOUBLE"}));
    // Exactly one unique index is expected, on Nombre and then Linea.
    EXPECT_EQ(v.unicos, QList<QStringList>{QStringList({"Nombre", "Linea"})});
    EXPECT_EQ(v.filas, 0);
    EXPECT_TRUE(prompts.calls().isEmpty());
}

// Each case prepares a different kind of file, then checks that crear_base_exportacion leaves it
// byte for byte as it was.
TEST(BaseExportacion, UnFicheroQueYaExisteNoSeToca) {
    prompts::ScriptedPrompts prompts;
    TempFolder carpeta;
    struct Caso {
        const char* nombre;
        std::function<void(const QString&)> preparar;
    } casos[] = {
        {"otra base de exportacion con filas",
         [](const QString& r) {
             auto b = db::Database::create(r, projects::esquema_exportacion());
             b->insert(QStringLiteral("Project"), db::Record({"Nombre", "Linea", "Codigo"}, {"Alfa", 1, "SL270/1K"}));
         }},
        {"una base con todo el formato", [](const QString& r) { testing_support::makeEmptyDatabase(r); }},
        {"un fichero que no es una base",
         [](const QString& r) {
             QFile f(r);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("no soy una base de datos");
         }},
        {"un fichero vacio",
         [](const QString& r) {
             QFile f(r);
             // Opening the file write-only creates it with zero bytes.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // ++n gives each case its own file, existe1.mdb to existe4.mdb.
        const QString ruta = carpeta.file(QStringLiteral("existe%1.mdb").arg(++n));
        caso.preparar(ruta);
        const QByteArray antes = contenido(ruta);
        projects::crear_base_exportacion(ruta);
        EXPECT_EQ(contenido(ruta), antes);
    }
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST(BaseExportacion, UnaCarpetaQueNoExisteNoDaFicheroYLoDice) {
    prompts::ScriptedPrompts prompts;
    TempFolder carpeta;
    // Two folder levels are missing, so nothing can be created under them.
    const QString ruta = carpeta.file(QStringLiteral("no/existe/salida.mdb"));
    try {
        projects::crear_base_exportacion(ruta);
        ADD_FAILURE() << "the missing folder was not reported";
    } catch (const db::Error& e) {
        // The message names both the full path and the folder that should hold the file.
        EXPECT_EQ(e.text(), QStringLiteral("No se pudo crear la base de datos de exportación '%1': No se encuentra la "
                                           "carpeta '%2'.")
                                .arg(ruta, carpeta.file(QStringLiteral("no/existe"))));
    }
    EXPECT_FALSE(QFile::exists(ruta));
    // No intermediate folder may be created as a side effect.
    EXPECT_FALSE(QDir(carpeta.file(QStringLiteral("no"))).exists());
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST(BaseExportacion, UnaCreacionQueFallaAMitadNoDejaFicheroYLoDice) {
    prompts::ScriptedPrompts prompts;
    TempFolder carpeta;
    const QString ruta = carpeta.file(QStringLiteral("salida.mdb"));
    // The file is made under a hidden name beside its own. It can be made, but not the journal
    // its table needs: a folder holds the name.
    const QString oculto = carpeta.file(QStringLiteral(".salida.mdb.nueva"));
    // A directory with the journal's name means the hidden file can be made but its journal
    // cannot, so creation fails partway through.
    ASSERT_TRUE(QDir().mkpath(oculto + QStringLiteral("-journal")));

    try {
        projects::crear_base_exportacion(ruta);
        ADD_FAILURE() << "the failure was not reported";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("No se pudo crear la base de datos de exportación")))
            << e.text().toStdString();
    }
    // After the failure, neither the final file nor the hidden one may remain; the blocking
    // directory is left in place.
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_FALSE(QFile::exists(oculto));
    EXPECT_TRUE(QDir(oculto + QStringLiteral("-journal")).exists());
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST(BaseExportacion, LaTablaGuardaLasFilasQueSuFormatoAdmite) {
    TempFolder carpeta;
    const QString ruta = carpeta.file(QStringLiteral("salida.mdb"));
    projects::crear_base_exportacion(ruta);
    auto base = db::Database::open(ruta, projects::esquema_exportacion());
    const QString tabla = QStringLiteral("Project");
    auto fila = [](const QString& nombre, int linea) {
        return db::Record({"Nombre", "Linea", "Fila", "Columna"}, {nombre, linea, 3, 4});
    };

    base->insert(tabla, fila(QStringLiteral("Alfa"), 1));
    base->insert(tabla, fila(QStringLiteral("Alfa"), 2));
    base->insert(tabla, fila(QStringLiteral("Beta"), 1));
    // The key: one row per name and line, names compared without regard to letter case.
    EXPECT_THROW(base->insert(tabla, fila(QStringLiteral("Alfa"), 1)), db::Error);
    // "ALFA", 2 collides with "Alfa", 2 because names are compared without regard to letter case.
    EXPECT_THROW(base->insert(tabla, fila(QStringLiteral("ALFA"), 2)), db::Error);

    // Descripcion holds 50 characters here, where the main table takes 255.
    db::Record larga = fila(QStringLiteral("Gamma"), 1);
    larga.set(QStringLiteral("Descripcion"), QString(51, QLatin1Char('x')));
    EXPECT_THROW(base->insert(tabla, larga), db::Error);
    larga.set(QStringLiteral("Descripcion"), QString(50, QLatin1Char('x')));
    EXPECT_NO_THROW(base->insert(tabla, larga));

    // Fila and Columna land in fila and columna.
    const auto r = base->selectOne(QStringLiteral("SELECT fila, columna FROM \"Project\" WHERE Nombre = 'Beta'"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer(QStringLiteral("fila")), 3);
    EXPECT_EQ(r->integer(QStringLiteral("columna")), 4);
    // Four rows remain: Alfa 1, Alfa 2, Beta 1 and Gamma 1. The three refused inserts stored
    // nothing.
    EXPECT_EQ(base->rowCount(tabla), 4);
}
