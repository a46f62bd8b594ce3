// The distribution dialog: its selection rows and grid, the toggling of the marks, and the
// build and copy of "VANE.MDB" (with "VANE.md_", "BMP.EXE", update mode, a destination that
// is not there and a build that fails), with scripted answers.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "common/archivos_hostiles.h"
#include "common/fixture.h"
#include "database/codes.h"
#include "database/crear_base.h"
#include "database/instalar.h"
#include "database/layout.h"
#include "distribucion_fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"

using namespace database;
using prompts::Button;
using testing_support::TempFolder;

namespace {

// A failed open ends only this helper, because ASSERT_TRUE returns from a void function, and the
// test goes on. The file is closed and flushed when f leaves scope.
void escribir(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

// A missing or unreadable file gives an empty array, so comparing it with the expected contents
// fails instead of aborting.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The names in a folder, sorted.
QStringList ficheros(const QString& carpeta) { return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// Scripted answers that can also act when a question comes (a disk put in before Retry).
class Respuestas : public prompts::ScriptedPrompts {
public:
    // The hook runs before the scripted answer is taken. This lets a test change the file system
    // between the question and the answer, for example by creating the drive folder before Retry.
    Button ask(const QString& text, const QString& title, prompts::Buttons buttons, Button defaultButton,
               prompts::Icon icon) override {
        if (alPreguntar) alPreguntar(text);
        return ScriptedPrompts::ask(text, title, buttons, defaultButton, icon);
    }
    // When it is empty, questions are answered with no side action.
    std::function<void(const QString&)> alPreguntar;
};

// The application folder holds a BMP subfolder and the live Vane.mdb with the catalogue filled in.
// disco is the destination that every dialog opened through abrir starts with.
class InstalarTest : public ::testing::Test {
protected:
    // The build is written into BMP, at the path construido gives.
    // AFailedBuildIsNotReportedAsSuccess removes this folder to make the build fail.
    void SetUp() override {
        ASSERT_TRUE(QDir(app.path()).mkdir("BMP"));
        testing_support::makeEmptyDatabase(app.file("Vane.mdb"));
        base = db::Database::open(app.file("Vane.mdb"), layout());
        // The tests below expect this catalogue to hold the companies AAA, BBB and CCC, in that
        // order.
        distribucion::llenarCatalogo(*base);
    }

    // The dialog loaded, with the test's folder as its destination.
    std::unique_ptr<Instalar> abrir(int modo = 0) {
        // Mode 0 builds and copies, while -1 is the update mode, which only checks the disk (see
        // UpdateModeOnlyChecksTheDisk).
        EntornoInstalar e;
        e.base_datos = base.get();
        e.ruta_app = app.path();
        e.modo_actualizar = modo;
        // This stays null unless the test opened the configuration table first, and then no
        // placement can be stored.
        e.rs_configuracion = rsConfiguracion.get();
        // Counts the calls, so a test can check that closing runs exactly once.
        e.quitarMarca = [this] { ++marcasQuitadas; };
        auto d = std::make_unique<Instalar>(e);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A failed load is recorded, and the dialog is still returned.
        EXPECT_TRUE(d->Form_Load());
        // Each later anyadirDestino makes its folder the one that Aceptar_Click copies to.
        d->anyadirDestino(disco.path());
        return d;
    }

    // A missing row gives "<sin fila>", which never equals "Sí" or "No", so an absent row fails
    // visibly.
    QString activa(const QString& etiqueta, const QString& codigo) {
        const auto r = base->selectOne("SELECT {Instalar_SELVANE.Activa} FROM {Instalar_SELVANE}"
                                       " WHERE {Instalar_SELVANE.Usuario} = ? AND {Instalar_SELVANE.Codigo} = ?",
                                       {etiqueta, codigo});
        return r ? r->text("Activa") : QString("<sin fila>");
    }

    // Counts only the rows of one tag, so a test can tell its own dialog's rows from those another
    // tag left behind.
    int filasDe(const QString& etiqueta) {
        return base->scalar("SELECT count(*) FROM {Instalar_SELVANE} WHERE {Instalar_SELVANE.Usuario} = ?", {etiqueta})
            .toInt();
    }

    // The build's name is in lower case, while the copy on the disk is named "VANE.MDB".
    QString construido() const { return app.file("BMP/vane.mdb"); }

    // The companies in a database file.
    static QStringList companyias(const QString& ruta) {
        // Opens the file on its own connection, so the result reflects what was written to that
        // file.
        auto d = db::Database::open(ruta, layout());
        return distribucion::columna(*d, "Companyias_Electricas", "Codigo");
    }

    TempFolder app;
    TempFolder disco;
    std::unique_ptr<db::Database> base;
    std::unique_ptr<db::Recordset> rsConfiguracion;
    // It is never passed to the dialog, yet the tests read the dialog's questions and messages
    // from it.
    Respuestas respuestas;
    int marcasQuitadas = 0;
};

TEST_F(InstalarTest, LoadingListsEveryCompanyMarked) {
    // Rows that an opening which never closed left behind.
    distribucion::seleccion(*base, "Us_viejo", "AAA", No);
    // The leftover row belongs to another tag; loading must keep it and leave it marked "Sí".
    auto d = abrir();

    EXPECT_EQ(d->windowTitle(), "Instalar");
    // Each opening has its own tag, and its rows in Instalar_SELVANE are kept apart by that tag.
    EXPECT_TRUE(d->etiqueta().startsWith("Us_"));
    QTableWidget* g = d->Grid1();
    ASSERT_EQ(g->columnCount(), 3);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "Código");
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "Compañías Eléctricas");
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), "Act.");
    // Three companies and one empty line.
    ASSERT_EQ(g->rowCount(), 4);
    const char* esperadas[][2] = {{"AAA", "Compañía A"}, {"BBB", "Compañía B"}, {"CCC", "Compañía C"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g->item(i, 0)->text(), esperadas[i][0]);
        EXPECT_EQ(g->item(i, 1)->text(), esperadas[i][1]);
        EXPECT_EQ(g->item(i, 2)->text(), "Sí");
    }
    // The extra line is blank in every column.
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(g->item(3, c)->text().isEmpty());

    // Loading adds one selection row for each company under the new tag.
    EXPECT_EQ(filasDe(d->etiqueta()), 3);
    // The earlier opening's row is kept, and marked again.
    EXPECT_EQ(activa("Us_viejo", "AAA"), "Sí");
    EXPECT_EQ(prompts::textoEstado(), kInstalarSeleccionadas);
    // A normal load asks no question and shows no message.
    EXPECT_TRUE(respuestas.calls().isEmpty());
}

TEST_F(InstalarTest, ALongCompanyNameIsStillOffered) {
    // A 35-character name: the grid shows only its first 30 characters, and the row is still
    // offered.
    base->exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Descripcion} = ?"
               " WHERE {Companyias_Electricas.Codigo} = 'BBB'",
               {QString(35, 'x')});
    auto d = abrir();
    ASSERT_EQ(d->Grid1()->rowCount(), 4);
    EXPECT_EQ(d->Grid1()->item(1, 0)->text(), "BBB");
    EXPECT_EQ(d->Grid1()->item(1, 1)->text(), QString(30, 'x'));
}

// With no companies, loading fails: it shows one message, unloads the dialog, adds no rows for its
// tag and puts the status back to "Listo". Another tag's row survives.
TEST_F(InstalarTest, WithoutCompaniesTheDialogClosesAtOnce) {
    base->exec("DELETE FROM {Companyias_Electricas}");
    distribucion::seleccion(*base, "Us_viejo", "AAA", No);
    EntornoInstalar e;
    e.base_datos = base.get();
    e.ruta_app = app.path();
    Instalar d(e);
    EXPECT_FALSE(d.Form_Load());
    EXPECT_EQ(respuestas.messages(), QStringList({kNingunaEmpresa}));
    EXPECT_TRUE(d.descargado());
    EXPECT_EQ(filasDe(d.etiqueta()), 0);
    EXPECT_EQ(filasDe("Us_viejo"), 1);
    EXPECT_EQ(prompts::textoEstado(), "Listo");
}

// The steps run in order on one dialog, so each expected value follows from the one before. AAA
// starts as "Sí"; a click on Act. gives "No". Clicks on its code, its name or the blank line
// change nothing. Two more clicks on Act. give "Sí" and then "No", so only the third column
// toggles.
TEST_F(InstalarTest, ClickingTheActColumnTogglesTheMark) {
    auto d = abrir();
    const QString tag = d->etiqueta();
    const struct {
        const char* caso;
        int fila;
        int columna;
        const char* celdaAAA;   // shown in the "Act." cell of AAA's line afterwards
    } pasos[] = {
        {"Act. de AAA", 0, 2, "No"},
        {"código de AAA", 0, 0, "No"},
        {"nombre de AAA", 0, 1, "No"},
        {"línea vacía", 3, 2, "No"},
        {"Act. de AAA otra vez", 0, 2, "Sí"},
        {"Act. de AAA una tercera", 0, 2, "No"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.caso);
        d->Grid1_Click(p.fila, p.columna);
        // The grid and the database must agree after every step, and BBB and the blank line must
        // stay untouched.
        EXPECT_EQ(d->Grid1()->item(0, 2)->text(), p.celdaAAA);
        EXPECT_EQ(activa(tag, "AAA"), p.celdaAAA);
        EXPECT_EQ(activa(tag, "BBB"), "Sí");
        EXPECT_TRUE(d->Grid1()->item(3, 2)->text().isEmpty());
    }
    // A blank mark turns into "Sí"; the grid's own click signal leads to the same handler.
    base->exec("UPDATE {Instalar_SELVANE} SET {Instalar_SELVANE:Activa} = '  '"
               " WHERE {Instalar_SELVANE.Usuario} = ? AND {Instalar_SELVANE.Codigo} = 'CCC'",
               {tag});
    // Emitting the signal directly checks that the grid's click is connected to Grid1_Click.
    emit d->Grid1()->cellClicked(2, 2);
    EXPECT_EQ(activa(tag, "CCC"), "Sí");
    EXPECT_EQ(d->Grid1()->item(2, 2)->text(), "Sí");
    EXPECT_TRUE(respuestas.calls().isEmpty());
}

// The engine refuses every change of a selection row from now on.
void bloquearCambios(db::Database& base) {
    // A TEMP trigger lives only on this connection. RAISE(ABORT) makes every UPDATE of the
    // selection table fail until the trigger is dropped.
    base.exec("CREATE TEMP TRIGGER bloqueo BEFORE UPDATE ON \"Instalar_SELVANE\" BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
}

// When the update is refused, one message is shown and the grid and the table both keep "Sí".
TEST_F(InstalarTest, AFailingToggleSaysSoAndKeepsTheMark) {
    auto d = abrir();
    bloquearCambios(*base);
    d->Grid1_Click(0, 2);
    EXPECT_EQ(respuestas.messages(), QStringList({kNoPuedeActualizar}));
    EXPECT_EQ(d->Grid1()->item(0, 2)->text(), "Sí");
    EXPECT_EQ(activa(d->etiqueta(), "AAA"), "Sí");
    // The next click works again once the engine lets it.
    base->exec("DROP TRIGGER bloqueo");
    d->Grid1_Click(0, 2);
    EXPECT_EQ(activa(d->etiqueta(), "AAA"), "No");
}

// Loading fails when updates are blocked, so loading must issue an UPDATE on the selection table.
// The dialog then shows kHaHabidoError and unloads.
TEST_F(InstalarTest, AFailingLoadClosesTheDialog) {
    bloquearCambios(*base);
    EntornoInstalar e;
    e.base_datos = base.get();
    e.ruta_app = app.path();
    Instalar d(e);
    EXPECT_FALSE(d.Form_Load());
    EXPECT_EQ(respuestas.messages(), QStringList({kHaHabidoError}));
    EXPECT_TRUE(d.descargado());
    // The rows it had added went with its closing.
    EXPECT_EQ(filasDe(d.etiqueta()), 0);
}

// The configuration row for "Instalar" exists before the dialog opens, so closing can store its
// placement there. The status, size and tag rows are checked after Salir_Click, and the other
// tag's row must survive.
TEST_F(InstalarTest, ClosingDeletesTheRowsOfItsTagAndStoresThePlacement) {
    distribucion::seleccion(*base, "Us_viejo", "AAA", No);
    base->insert("Configuracion_Forms", db::Record({"Formulario"}, {"Instalar"}));
    rsConfiguracion = base->openTable("Configuracion_Forms ", "PrimaryKey");
    auto d = abrir();
    const QString tag = d->etiqueta();
    d->Salir_Click();

    EXPECT_TRUE(d->descargado());
    EXPECT_EQ(filasDe(tag), 0);
    EXPECT_EQ(filasDe("Us_viejo"), 1);
    EXPECT_EQ(marcasQuitadas, 1);
    EXPECT_EQ(prompts::textoEstado(), "Listo");
    const auto fila = base->selectOne("SELECT * FROM {Configuracion_Forms}");
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->integer("Estado"), 0);
    EXPECT_GT(fila->integer("Anchura"), 0);
    EXPECT_GT(fila->integer("Altura"), 0);

    // Closing runs once, also when the window goes afterwards.
    d.reset();
    EXPECT_EQ(marcasQuitadas, 1);
}

// With no "Instalar" row, closing inserts nothing, so the placement is only written into a row
// that already exists.
TEST_F(InstalarTest, WithoutARowThePlacementIsNotStored) {
    rsConfiguracion = base->openTable("Configuracion_Forms", "PrimaryKey");
    auto d = abrir();
    d->Salir_Click();
    EXPECT_EQ(base->rowCount("Configuracion_Forms"), 0);
}

TEST_F(InstalarTest, NothingIsBuiltWithoutASelectedCompany) {
    auto d = abrir();
    // A click on the Act. column of each of the three companies unmarks all of them.
    for (int fila = 0; fila < 3; ++fila) d->Grid1_Click(fila, 2);
    d->Aceptar_Click();
    EXPECT_EQ(respuestas.messages(), QStringList({kNingunaSeleccionada}));
    EXPECT_FALSE(QFile::exists(construido()));
    EXPECT_TRUE(ficheros(disco.path()).isEmpty());
    // Nothing is built or copied, and the dialog stays open so a company can be marked.
    EXPECT_FALSE(d->descargado());
}

TEST_F(InstalarTest, BuildsAndCopiesTheSelectedCompanies) {
    // An earlier build named in upper case sits in BMP; afterwards only the lower-case "vane.mdb"
    // may be there.
    escribir(app.file("BMP/VANE.MDB"), "una construcción anterior");
    auto d = abrir();
    const QString tag = d->etiqueta();
    // Row 1 is BBB, so the build and the copy hold only AAA and CCC.
    d->Grid1_Click(1, 2);   // BBB stays out
    d->Aceptar_Click();

    EXPECT_EQ(respuestas.messages(), QStringList({kProcesoTerminado}));
    EXPECT_TRUE(respuestas.questions().isEmpty());
    EXPECT_EQ(ficheros(disco.path()), QStringList({"VANE.MDB"}));
    EXPECT_EQ(companyias(disco.file("VANE.MDB")), QStringList({"AAA", "CCC"}));
    // The build stays in the application's picture folder, the earlier one gone.
    EXPECT_EQ(ficheros(app.file("BMP")), QStringList({"vane.mdb"}));
    EXPECT_EQ(companyias(construido()), QStringList({"AAA", "CCC"}));
    EXPECT_TRUE(d->descargado());
    // A successful copy closes the dialog, and closing removes its tag's rows.
    EXPECT_EQ(filasDe(tag), 0);
    EXPECT_EQ(prompts::textoEstado(), "Listo");
}

// The disk holds "VANE.md_". "No" makes the question come again, and "Yes" removes the old file
// and copies the new one. "Cancel" keeps the old file, copies nothing, leaves no build in BMP and
// keeps the dialog open.
TEST_F(InstalarTest, ADatabaseAlreadyOnTheDiskIsReplacedOnlyWhenTheUserSays) {
    const struct {
        const char* caso;
        QVector<Button> respuestas;
        int preguntas;
        bool anteriorQueda;   // "VANE.md_" still on the disk
        bool copiada;         // "VANE.MDB" written
        bool construidoQueda;
        bool cerrado;
    } casos[] = {
        {"No pregunta otra vez; Sí reemplaza", {Button::No, Button::Yes}, 2, false, true, true, true},
        {"Sí a la primera", {Button::Yes}, 1, false, true, true, true},
        {"Cancelar", {Button::Cancel}, 1, true, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TempFolder otroDisco;
        escribir(otroDisco.file("VANE.md_"), "base anterior");
        respuestas.clear();
        for (Button b : c.respuestas) respuestas.answer(b);
        auto d = abrir();
        d->anyadirDestino(otroDisco.path());
        d->Aceptar_Click();

        // Counts questions only, so a repeated question after "No" shows up as two.
        ASSERT_EQ(respuestas.questions().size(), c.preguntas);
        // Plain messages are skipped; only questions must have this exact text, title, buttons and
        // default.
        for (const auto& q : respuestas.calls()) {
            if (q.kind != prompts::PromptCall::Kind::Ask) continue;
            EXPECT_EQ(q.text, "Este disco ya tiene una base de datos. ¿Desea Reemplazarla? ");
            EXPECT_EQ(q.title, "Instalar SELVANE");
            EXPECT_EQ(q.buttons, prompts::Buttons::YesNoCancel);
            EXPECT_EQ(q.defaultButton, Button::No);
            EXPECT_EQ(q.icon, prompts::Icon::Question);
        }
        EXPECT_EQ(QFile::exists(otroDisco.file("VANE.md_")), c.anteriorQueda);
        EXPECT_EQ(QFile::exists(otroDisco.file("VANE.MDB")), c.copiada);
        EXPECT_EQ(QFile::exists(construido()), c.construidoQueda);
        EXPECT_EQ(d->descargado(), c.cerrado);
        EXPECT_EQ(respuestas.messages().contains(kProcesoTerminado), c.cerrado);
        // Every scripted answer must have been used, which shows that no case asked fewer
        // questions than scripted.
        EXPECT_EQ(respuestas.unanswered(), 0);
    }
}

TEST_F(InstalarTest, AnEarlierCopyIsReplacedWithoutAQuestion) {
    // An earlier copy in either case is replaced without a question. Only "VANE.MDB" remains, so
    // the lower-case copy is not kept beside it.
    for (const char* nombre : {"VANE.MDB", "vane.mdb"}) {
        SCOPED_TRACE(nombre);
        TempFolder otroDisco;
        escribir(otroDisco.file(nombre), "copia anterior");
        respuestas.clear();
        auto d = abrir();
        d->anyadirDestino(otroDisco.path());
        d->Aceptar_Click();
        EXPECT_TRUE(respuestas.questions().isEmpty());
        EXPECT_EQ(ficheros(otroDisco.path()), QStringList({"VANE.MDB"}));
        // Nothing was unmarked, so the copy holds all three companies.
        EXPECT_EQ(companyias(otroDisco.file("VANE.MDB")), QStringList({"AAA", "BBB", "CCC"}));
    }
}

// Each case reaches the live database's folder by a different path, and each must be refused with
// kDestinoEsLaBase. The dialog stays open, the live file still exists and its contents are
// unchanged.
TEST_F(InstalarTest, ADestinationThatWouldReplaceTheLiveDatabaseIsRefused) {
    TempFolder otra;
    const struct {
        const char* caso;
        std::function<QString()> destino;   // prepares the destination and names it
    } casos[] = {
        {"the program's own folder", [&] { return app.path(); }},
        {"the same folder by another way", [&] { return app.file("BMP/.."); }},
        {"a link to the program's folder",
         [&] {
             EXPECT_TRUE(QFile::link(app.path(), otra.file("enlace")));
             return otra.file("enlace");
         }},
        {"the folder the live file's link leads to",
         [&] {
             // The live database is a link "Vane.mdb" to "real/vane.MDB".
             base.reset();
             EXPECT_TRUE(QDir(otra.path()).mkdir("real"));
             EXPECT_TRUE(QFile::rename(app.file("Vane.mdb"), otra.file("real/vane.MDB")));
             EXPECT_TRUE(QFile::link(otra.file("real/vane.MDB"), app.file("Vane.mdb")));
             base = db::Database::open(app.file("Vane.mdb"), layout());
             // The link's target is named "vane.MDB", so the refusal must not depend on matching
             // the name's case.
             return otra.file("real");
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        respuestas.clear();
        // Called inside the loop, so the last case changes the fixture only after the earlier
        // cases have run.
        const QString destino = c.destino();
        auto d = abrir();
        d->anyadirDestino(destino);
        const QStringList antes = distribucion::volcado(*base);
        d->Aceptar_Click();

        EXPECT_EQ(respuestas.messages(), QStringList({kDestinoEsLaBase}));
        EXPECT_FALSE(d->descargado());
        // QFileInfo::exists follows a link, so it checks that the file behind "Vane.mdb" is still
        // there.
        EXPECT_TRUE(QFileInfo(app.file("Vane.mdb")).exists());
        EXPECT_EQ(distribucion::volcado(*base), antes);
        EXPECT_EQ(companyias(app.file("Vane.mdb")), QStringList({"AAA", "BBB", "CCC"}));
        // Closes this case's dialog before the next case opens its own.
        d.reset();
    }
}

// The question about BMP.EXE comes only when the program's folder has it and the disk lacks it. A
// lower-case "bmp.exe" on the disk counts as present. The database is copied and the dialog closes
// whatever the answer.
TEST_F(InstalarTest, BmpExeIsOfferedOnlyWhenTheDiskLacksItAndTheProgramHasIt) {
    const struct {
        const char* caso;
        bool enDisco;
        bool enAplicacion;
        Button respuesta;
        bool pregunta;
        bool copiado;
    } casos[] = {
        {"en el disco", true, true, Button::Ok, false, false},
        {"sólo en la aplicación, Aceptar", false, true, Button::Ok, true, true},
        {"sólo en la aplicación, Cancelar", false, true, Button::Cancel, true, false},
        {"en ninguna parte", false, false, Button::Ok, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TempFolder otroDisco;
        // Removes the file left by the previous case, so each case starts with only what it
        // writes.
        QFile::remove(app.file("BMP.EXE"));
        if (c.enAplicacion) escribir(app.file("BMP.EXE"), "programa");
        if (c.enDisco) escribir(otroDisco.file("bmp.exe"), "el del disco");
        respuestas.clear();
        respuestas.answer(c.respuesta);
        auto d = abrir();
        d->anyadirDestino(otroDisco.path());
        d->Aceptar_Click();

        // The question names the disk's path in upper case.
        const QString pregunta = "En el Disco " + otroDisco.path().toUpper() +
                                 " no está el fichero BMP.EXE\n                    ¿Desea Copiarlo?";
        EXPECT_EQ(respuestas.questions(), c.pregunta ? QStringList({pregunta}) : QStringList());
        if (c.pregunta) {
            EXPECT_EQ(respuestas.calls()[0].title, "Instalar SELVANE");
            EXPECT_EQ(respuestas.calls()[0].buttons, prompts::Buttons::OkCancel);
            EXPECT_EQ(respuestas.calls()[0].icon, prompts::Icon::None);
        }
        // In the "en el disco" case, "BMP.EXE" must not hold the program's contents.
        EXPECT_EQ(leer(otroDisco.file("BMP.EXE")) == "programa", c.copiado);
        if (c.enDisco) {
            // The disk's own file is never overwritten.
            EXPECT_EQ(leer(otroDisco.file("bmp.exe")), "el del disco");
        }
        EXPECT_TRUE(QFile::exists(otroDisco.file("VANE.MDB")));
        EXPECT_TRUE(d->descargado());
    }
}

// In update mode nothing is built or copied, and the dialog stays open. The only warning is
// kUltimoDisco, given when the disk has no database under either case of the name. Existing files
// keep their contents.
TEST_F(InstalarTest, UpdateModeOnlyChecksTheDisk) {
    const struct {
        const char* caso;
        const char* enDisco;   // file on the disk beforehand, or nullptr
        bool aviso;
    } casos[] = {
        {"con la base en el disco", "VANE.mdb", false},
        {"con la base en mayúsculas", "VANE.MDB", false},
        {"sin base en el disco", nullptr, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TempFolder otroDisco;
        if (c.enDisco) escribir(otroDisco.file(c.enDisco), "la del disco");
        respuestas.clear();
        auto d = abrir(-1);
        d->anyadirDestino(otroDisco.path());
        d->Aceptar_Click();

        EXPECT_EQ(respuestas.messages(), c.aviso ? QStringList({kUltimoDisco}) : QStringList());
        EXPECT_TRUE(respuestas.questions().isEmpty());
        EXPECT_EQ(ficheros(otroDisco.path()), c.enDisco ? QStringList({c.enDisco}) : QStringList());
        if (c.enDisco) {
            EXPECT_EQ(leer(otroDisco.file(c.enDisco)), "la del disco");
        }
        EXPECT_FALSE(QFile::exists(construido()));
        EXPECT_FALSE(d->descargado());
    }
}

TEST_F(InstalarTest, ADiskThatIsNotReadyAsksToRetry) {
    // The destination folder does not exist until the hook creates it during the question. Retry
    // then copies the database and closes the dialog; Cancel copies nothing and keeps it open.
    for (bool reintentar : {true, false}) {
        SCOPED_TRACE(reintentar ? "Reintentar tras poner el disco" : "Cancelar");
        TempFolder raiz;
        const QString unidad = raiz.file("unidad");
        respuestas.clear();
        respuestas.answer(reintentar ? Button::Retry : Button::Cancel);
        // The disk goes in while the question is on the screen.
        respuestas.alPreguntar = [&](const QString&) { QDir().mkpath(unidad); };
        auto d = abrir();
        d->anyadirDestino(unidad);
        d->Aceptar_Click();
        // The hook captures unidad by reference, and unidad ends with this iteration, so the hook
        // is cleared first.
        respuestas.alPreguntar = nullptr;

        ASSERT_EQ(respuestas.questions().size(), 1);
        const auto& q = respuestas.calls()[0];
        EXPECT_TRUE(q.text.startsWith("Error : ")) << q.text.toStdString();
        EXPECT_TRUE(q.text.endsWith("  ¿Reintentar?")) << q.text.toStdString();
        EXPECT_EQ(q.title, "Instalar SELVANE");
        EXPECT_EQ(q.buttons, prompts::Buttons::RetryCancel);
        EXPECT_EQ(q.icon, prompts::Icon::Question);
        EXPECT_EQ(QFile::exists(unidad + "/VANE.MDB"), reintentar);
        EXPECT_EQ(d->descargado(), reintentar);
    }
}

// Without the picture folder the build fails, and the message names the missing folder. Nothing
// reaches the disk, and the selection rows stay for another try.
TEST_F(InstalarTest, AFailedBuildIsNotReportedAsSuccess) {
    // No picture folder: the build cannot make its file, and says why.
    ASSERT_TRUE(QDir(app.file("BMP")).removeRecursively());
    auto d = abrir();
    d->Aceptar_Click();

    EXPECT_EQ(respuestas.messages(),
              QStringList{kNoPuedoCrear + QStringLiteral("No se encuentra la carpeta '%1'.").arg(app.file("BMP"))});
    EXPECT_TRUE(ficheros(disco.path()).isEmpty());
    // The selection stays for another try.
    EXPECT_FALSE(d->descargado());
    EXPECT_EQ(filasDe(d->etiqueta()), 3);
}

// A folder that cannot be written, where the build is made or where it is copied, is named as
// the reason; nothing is left in it.
TEST_F(InstalarTest, AFolderThatCannotBeWrittenIsGivenAsTheReason) {
    // The build folder's failure is reported as a message, and the destination's failure as a
    // retry question, answered with Cancel. Either way the folder's file list must match the one
    // taken before it was made unwritable.
    const struct {
        const char* caso;
        QString carpeta;
        QString mensaje;   // the message, or the retry question, that says it
    } casos[] = {
        {"the picture folder, where the build is made", app.file("BMP"),
         kNoPuedoCrear + QStringLiteral("No tiene permiso para escribir en la carpeta '%1'.").arg(app.file("BMP"))},
        {"the destination", disco.path(),
         preguntaReintentar(QStringLiteral("No se puede copiar el fichero %1 en %2: No tiene permiso para escribir en "
                                           "la carpeta '%3'.")
                                .arg(construido(), disco.file("VANE.MDB"), disco.path()))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        respuestas.clear();
        respuestas.answer(Button::Cancel);
        const QStringList antes = ficheros(c.carpeta);
        testing_support::SinEscritura cerrada(c.carpeta);
        // GTEST_SKIP also skips any case that has not run yet.
        if (!cerrada.valido()) GTEST_SKIP() << "no read-only folder can be made here";
        auto d = abrir();
        d->Aceptar_Click();

        ASSERT_EQ(respuestas.calls().size(), 1);
        EXPECT_EQ(respuestas.calls()[0].text, c.mensaje);
        EXPECT_EQ(ficheros(c.carpeta), antes);
        EXPECT_FALSE(d->descargado());
    }
}

// A folder given again, even with a trailing slash, is stored once in its plain form and becomes
// the current destination.
TEST_F(InstalarTest, TheDestinationListHoldsEachFolderOnce) {
    auto d = abrir();
    TempFolder otra;
    d->anyadirDestino(otra.path());
    d->anyadirDestino(disco.path() + "/");
    EXPECT_EQ(d->destino(), disco.path());
    EXPECT_EQ(d->destinos().count(disco.path()), 1);
    EXPECT_EQ(d->destinos().count(otra.path()), 1);

    // The button beside the list asks for a folder; a cancelled choice changes nothing.
    QString elegida;
    // An empty string stands for a cancelled choice and leaves the destination as it was; a chosen
    // folder becomes the destination.
    d->ponerElegirCarpeta([&](QWidget*) { return elegida; });
    d->Examinar()->click();
    EXPECT_EQ(d->destino(), disco.path());
    elegida = otra.path();
    d->Examinar()->click();
    EXPECT_EQ(d->destino(), otra.path());
}

}  // namespace
