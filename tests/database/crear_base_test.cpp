// The distribution database: a new file with the whole layout, its factory rows, and the
// rows of the main database that travel for the companies selected under one tag.

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "common/fixture.h"
#include "database/codes.h"
#include "database/crear_base.h"
#include "database/layout.h"
#include "distribucion_fixture.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"

using namespace database;
using testing_support::TempFolder;

namespace {

// A tag with a quote in it: it must reach the engine as a value.
const QString kEtiqueta = QStringLiteral("Us_'7");

QSet<QString> conjunto(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }

// The statements that made each table and index of a file, by name.
QStringList catalogo(const QString& ruta) {
    auto base = db::Database::open(ruta, layout());
    QStringList out;
    for (const auto& r : base->select("SELECT type, name, sql FROM sqlite_master ORDER BY rowid"))
        out << r.text("type") + " " + r.text("name") + ": " + r.text("sql");
    return out;
}

QStringList adjuntas(const db::Database& base) {
    QStringList out;
    for (const auto& r : base.select("PRAGMA database_list"))
        if (r.text("name") != "temp") out << r.text("name");
    return out;
}

class CrearBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::makeEmptyDatabase(carpeta.file("Vane.mdb"));
        base = db::Database::open(carpeta.file("Vane.mdb"), layout());
        distribucion::llenarCatalogo(*base);
        // Another opening of the dialog marks every company: its rows must not count.
        for (const char* c : {"AAA", "BBB", "CCC"}) distribucion::seleccion(*base, "Us_2", c, Si);
    }

    void seleccionar(const QStringList& marcadas) {
        for (const char* c : {"AAA", "BBB", "CCC"})
            distribucion::seleccion(*base, kEtiqueta, c, marcadas.contains(c) ? Si : No);
    }

    TempFolder carpeta;
    std::unique_ptr<db::Database> base;
    prompts::ScriptedPrompts avisos;
};

TEST_F(CrearBaseTest, CopiesTheSelectedCompaniesAndTheWholeCatalogue) {
    const struct {
        const char* caso;
        QStringList marcadas;
        QStringList companyias;
        QStringList lineas;        // component|company
        QStringList componentes;
        QStringList proyectos;     // name/line
    } casos[] = {
        {"una compañía", {"AAA"}, {"AAA"}, {"C1|AAA"}, {"C1", "C2", "C4"}, {"SLSL uno/1", "SLSL uno/2", "slsl dos/1"}},
        {"dos que comparten componentes",
         {"AAA", "BBB"},
         {"AAA", "BBB"},
         {"C1|AAA", "C1|BBB", "C4|BBB"},
         {"C1", "C2", "C4"},
         {"SLSL uno/1", "SLSL uno/2", "slsl dos/1", "SLSL tres/1"}},
        {"ninguna", {}, {}, {}, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        base->exec("DELETE FROM {Instalar_SELVANE} WHERE {Instalar_SELVANE.Usuario} = ?", {kEtiqueta});
        seleccionar(c.marcadas);
        const QString ruta = carpeta.file(QString("vane_%1.mdb").arg(c.marcadas.size()));

        ASSERT_TRUE(crear_base(*base, ruta, kEtiqueta));
        EXPECT_TRUE(avisos.calls().isEmpty());
        auto nueva = db::Database::open(ruta, layout());

        EXPECT_EQ(distribucion::columna(*nueva, "Companyias_Electricas", "Codigo"), c.companyias);
        QStringList lineas;
        for (const auto& r : nueva->rows("Componentes_Lineas")) lineas << r.text("Codigo") + "|" + r.text("Companyia");
        EXPECT_EQ(lineas, c.lineas);
        // Each component once, however many companies accept it.
        EXPECT_EQ(distribucion::columna(*nueva, "Componentes", "Codigo"), c.componentes);
        QStringList proyectos;
        for (const auto& r : nueva->rows("Project")) proyectos << r.text("Nombre") + "/" + r.text("Linea");
        EXPECT_EQ(conjunto(proyectos), conjunto(c.proyectos));

        // Formulas, additional components and component types travel whole, whatever the selection.
        EXPECT_EQ(nueva->rows("Formulas").size(), 2);
        EXPECT_EQ(distribucion::columna(*nueva, "Formulas", "Ref_CiaEle"), QStringList({"AAA", "CCC"}));
        EXPECT_EQ(nueva->rows("Componentes Adicionales").size(), 2);
        EXPECT_EQ(distribucion::columna(*nueva, "Tipos_De_Componentes", "Codigo"), QStringList({"M", "T"}));
    }
}

TEST_F(CrearBaseTest, CopiedRowsKeepEveryValue) {
    seleccionar({"AAA", "BBB", "CCC"});
    const QString ruta = carpeta.file("vane.mdb");
    ASSERT_TRUE(crear_base(*base, ruta, kEtiqueta));
    auto nueva = db::Database::open(ruta, layout());
    for (const char* tabla : {"Companyias_Electricas", "Componentes_Lineas", "Formulas", "Componentes Adicionales",
                              "Tipos_De_Componentes"}) {
        SCOPED_TRACE(tabla);
        const auto antes = base->rows(tabla);
        const auto despues = nueva->rows(tabla);
        ASSERT_EQ(antes.size(), despues.size());
        for (int i = 0; i < antes.size(); ++i) EXPECT_EQ(antes[i].values(), despues[i].values());
    }
    const auto proyecto = nueva->selectOne("SELECT * FROM {Project} WHERE {Project.Nombre} = ? AND {Project.Linea} = 2",
                                           {"SLSL uno"});
    ASSERT_TRUE(proyecto.has_value());
    EXPECT_EQ(proyecto->text("Empresa"), "AAA");
    EXPECT_EQ(proyecto->integer("Pos_x"), 20);
    EXPECT_EQ(db::dateFromStored(proyecto->value("Fecha")), QDateTime(QDate(2001, 5, 3), QTime(10, 30)));
}

TEST_F(CrearBaseTest, SelectionCodeInSmallLettersStillSelects) {
    distribucion::seleccion(*base, kEtiqueta, "aaa", Si);
    const QString ruta = carpeta.file("vane.mdb");
    ASSERT_TRUE(crear_base(*base, ruta, kEtiqueta));
    auto nueva = db::Database::open(ruta, layout());
    EXPECT_EQ(distribucion::columna(*nueva, "Companyias_Electricas", "Codigo"), QStringList({"AAA"}));
    EXPECT_EQ(nueva->rowCount("Componentes_Lineas"), 1);
}

TEST_F(CrearBaseTest, NewFileHasTheLayoutAndOnlyTheFactoryRows) {
    seleccionar({"AAA"});
    const QString ruta = carpeta.file("vane.mdb");
    ASSERT_TRUE(crear_base(*base, ruta, kEtiqueta));
    EXPECT_EQ(prompts::textoEstado(), kTraspasando + prompts::kWaitSuffix);

    // The same tables, fields, checks and indexes as a file made with the layout.
    testing_support::makeEmptyDatabase(carpeta.file("referencia.mdb"));
    EXPECT_EQ(catalogo(ruta), catalogo(carpeta.file("referencia.mdb")));

    auto nueva = db::Database::open(ruta, layout());
    const auto instalar = nueva->rows("Instalar_SELVANE");
    ASSERT_EQ(instalar.size(), 1);
    EXPECT_EQ(instalar[0].text("Usuario"), "KORVENTAL");
    EXPECT_EQ(instalar[0].text("Codigo"), "1");
    EXPECT_TRUE(instalar[0].isNull("Descripcion"));
    EXPECT_TRUE(instalar[0].isNull("Activa"));
    EXPECT_EQ(distribucion::columna(*nueva, "usuario", "usuario"), QStringList({"KORVENTAL"}));
    for (const char* vacia : {"Configuracion_Forms", "Imprimir_Empresas", "Imprimir_Pizarra", "ImpExp_Project"}) {
        SCOPED_TRACE(vacia);
        EXPECT_EQ(nueva->rowCount(vacia), 0);
    }
    // The main database is left as it was, with nothing attached.
    EXPECT_EQ(adjuntas(*base), QStringList({"main"}));
    EXPECT_EQ(distribucion::columna(*base, "usuario", "usuario"), QStringList({"Pepe"}));
}

TEST_F(CrearBaseTest, AFailingStepSaysWhyAndAnswersFalse) {
    seleccionar({"AAA"});
    const QString existente = carpeta.file("ocupado.mdb");
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no tocar");
    }
    enum Estorbo { Nada, Transaccion, AdjuntoOcupado };
    const struct {
        const char* caso;
        QString ruta;
        Estorbo estorbo;
    } casos[] = {
        {"carpeta que no existe", carpeta.file("no_existe/vane.mdb"), Nada},
        {"fichero que ya existe", existente, Nada},
        // A rollback of the caller's would undo the copies: refused before anything is made.
        {"transacción abierta", carpeta.file("en_transaccion.mdb"), Transaccion},
        // The file is made, then the copies cannot reach it.
        {"la copia no puede empezar", carpeta.file("a_medias.mdb"), AdjuntoOcupado},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        avisos.clear();
        if (c.estorbo == Transaccion) base->begin();
        if (c.estorbo == AdjuntoOcupado)
            base->exec("ATTACH DATABASE ? AS vortelin_destino", {carpeta.file("otra.mdb")});
        const bool hecho = crear_base(*base, c.ruta, kEtiqueta);
        if (c.estorbo == Transaccion) base->rollback();
        if (c.estorbo == AdjuntoOcupado) base->exec("DETACH DATABASE vortelin_destino");

        EXPECT_FALSE(hecho);
        // One message, and no retry.
        ASSERT_EQ(avisos.calls().size(), 1);
        const auto& aviso = avisos.calls()[0];
        EXPECT_EQ(aviso.kind, prompts::PromptCall::Kind::Message);
        EXPECT_TRUE(aviso.text.startsWith(kNoPuedoCrear)) << aviso.text.toStdString();
        EXPECT_GT(aviso.text.size(), kNoPuedoCrear.size());
        EXPECT_EQ(aviso.icon, prompts::Icon::Critical);
        EXPECT_EQ(aviso.title, prompts::kProgramTitle);
        EXPECT_EQ(adjuntas(*base), QStringList({"main"}));
    }
    // A file that was already there is never touched; a half-built one is removed.
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("no tocar"));
    EXPECT_FALSE(QFile::exists(carpeta.file("a_medias.mdb")));
    EXPECT_FALSE(QFile::exists(carpeta.file("en_transaccion.mdb")));
    EXPECT_FALSE(QFile::exists(carpeta.file("no_existe")));
    // Nor does anything stay under the name the file is built under.
    EXPECT_EQ(QDir(carpeta.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
}

// A build killed half-way leaves its file under the building name, never under the file's own
// name; the next build clears it away and puts a whole file in place.
TEST_F(CrearBaseTest, WhatAKilledBuildLeftDoesNotGetIntoTheNext) {
    seleccionar({"AAA"});
    const QString ruta = carpeta.file("vane.mdb");
    for (const char* resto : {".vane.mdb.nueva", ".vane.mdb.nueva-journal"}) {
        QFile f(carpeta.file(resto));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a medio hacer");
    }
    ASSERT_TRUE(crear_base(*base, ruta, kEtiqueta));
    EXPECT_TRUE(avisos.calls().isEmpty());
    auto nueva = db::Database::open(ruta, layout());
    EXPECT_EQ(nueva->scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(distribucion::columna(*nueva, "Companyias_Electricas", "Codigo"), QStringList({"AAA"}));
    EXPECT_EQ(QDir(carpeta.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace
