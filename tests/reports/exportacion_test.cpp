// The cost-listing export: the set-up's questions, proposed name and ini keys (the ini file
// in a temporary configuration folder), the names of the files, the customer code, the
// running number, and the export steps writing the text file and the JPEG picture.

#include "reports/exportacion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

#include "board/program_state.h"
#include "common/fixture.h"
#include "common/portapapeles.h"
#include "database/layout.h"
#include "platform/ini/ini.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/report/engine.h"
#include "reports/layouts/listados.h"

using prompts::Button;
using prompts::PromptCall;
using prompts::ScriptedPrompts;
using testing_support::SampleDatabase;
using testing_support::TempFolder;

namespace {

// Reads one key from the clients section of the program's ini file; the tests expect an empty
// string for a key that was never written, as before any confirmed export.
QString leer(const QString& clave) { return ini::leer_ini(ini::kFicheroIni, reports::kSeccionClientes, clave); }

// Each test runs with XDG_CONFIG_HOME pointed at its own temporary folder, so the ini keys it
// writes and reads cannot meet another test's; TearDown puts the variable back as SetUp found it.
class ExportacionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is needed because qgetenv gives an empty array both for an unset variable and
        // for one set to empty; without it TearDown could not tell whether to unset or restore.
        habiaXdg_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        xdg_ = qgetenv("XDG_CONFIG_HOME");
        // The members are built before SetUp runs, so the configuration folder already exists when
        // its path is used here.
        qputenv("XDG_CONFIG_HOME", configuracion.path().toUtf8());
        // With no folder kept in the ini, the save dialog proposes this application folder, as the
        // confirmed-export test checks.
        estado.ruta_app = aplicacion.path();
        // A known window size lets the test compare the clipboard picture's size with the
        // window's.
        ventana.resize(120, 80);
        // Emptied so that a picture left by an earlier test cannot pass the clipboard check.
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        if (habiaXdg_)
            qputenv("XDG_CONFIG_HOME", xdg_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // The file names proposed to the save dialogs, in the order the dialogs were shown.
    QStringList propuestas() { return prompts.texts(PromptCall::Kind::SaveFile); }

    // The export puts a picture of the window on the clipboard.
    testing_support::PortapapelesComoEstaba portapapeles;
    TempFolder configuracion;
    TempFolder aplicacion;
    // The folder that the scripted save dialog answers point into.
    TempFolder destino;
    // Answers are queued before the code under test runs and are used in order; calls() records
    // every box shown.
    ScriptedPrompts prompts;
    board::EstadoPrograma estado;
    QWidget ventana;

private:
    bool habiaXdg_ = false;
    QByteArray xdg_;
};

}  // namespace

// The suffix is matched without regard to letter case and only at the end of the last name, and
// only ".txt" is replaced. Any other name keeps its whole text, so "CLI010.bmp" gives
// "CLI010.bmp.bmp" and no picture overwrites the text file.
TEST(NombresExportacion, PicturesTakeTheTextFilesNameWhateverTheCaseOfItsSuffix) {
    struct Caso {
        const char* txt;
        const char* bmp;
        const char* jpg;
    } casos[] = {
        {"/datos/CLI010.txt", "/datos/CLI010.bmp", "/datos/CLI010.jpg"},
        {"/datos/CLI010.TXT", "/datos/CLI010.bmp", "/datos/CLI010.jpg"},
        {"/datos/CLI010.Txt", "/datos/CLI010.bmp", "/datos/CLI010.jpg"},
        // ".txt" inside a folder's name is no suffix.
        {"/datos.txt/v1.txt/CLI010.txt", "/datos.txt/v1.txt/CLI010.bmp", "/datos.txt/v1.txt/CLI010.jpg"},
        // Without the suffix the whole name stays, so no picture takes the text file's name.
        {"/datos/CLI010", "/datos/CLI010.bmp", "/datos/CLI010.jpg"},
        {"/datos/CLI010.bmp", "/datos/CLI010.bmp.bmp", "/datos/CLI010.bmp.jpg"},
        {"/datos/CLI010.jpg", "/datos/CLI010.jpg.bmp", "/datos/CLI010.jpg.jpg"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.txt);
        const reports::NombresExportacion n = reports::nombres_exportacion(c.txt);
        EXPECT_EQ(n.txt, c.txt);
        EXPECT_EQ(n.bmp, c.bmp);
        EXPECT_EQ(n.jpg, c.jpg);
    }
}

// A valid code has exactly five characters. Dots, blanks, hyphens and accented letters pass, while
// slash, backslash, colon, asterisk and a line break make it invalid, so "../ab" fails on its
// slash.
TEST(NombresExportacion, CustomerCodeHasFiveCharactersAndNoPath) {
    struct Caso {
        const char* codigo;
        bool valido;
    } casos[] = {
        {"CL001", true},   {"a b-c", true},  {"ÁÉÍÓÚ", true},   {"..123", true},  {"CL01", false},
        {"CL0001", false}, {"", false},      {"../ab", false},  {"ab/cd", false}, {"ab\\cd", false},
        {"C:abc", false},  {"ab*cd", false}, {"ab\ncd", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Read as UTF-8, so each accented letter counts as one character and "ÁÉÍÓÚ" has five.
        EXPECT_EQ(reports::codigo_cliente_valido(QString::fromUtf8(c.codigo)), c.valido);
    }
}

// Only 32767 goes round, to 0; every other value, negative ones included, just grows by one. The
// proposal is the folder, the code, the number and ".txt": "/exp/" with "CL001" and 12 gives
// "/exp/CL00112.txt".
TEST(NombresExportacion, RunningNumberGoesRoundInsteadOfOverflowing) {
    EXPECT_EQ(reports::siguiente_contador(0), 1);
    EXPECT_EQ(reports::siguiente_contador(32766), 32767);
    EXPECT_EQ(reports::siguiente_contador(32767), 0);
    EXPECT_EQ(reports::siguiente_contador(-5), -4);
    EXPECT_EQ(reports::propuesta_exportacion("/exp/", "/app", "CL001", 12), "/exp/CL00112.txt");
    // An empty kept folder falls back to the application folder, and a slash is added only when it
    // has none, so "/app" and "/app/" give the same name.
    EXPECT_EQ(reports::propuesta_exportacion("", "/app", "CL001", 0), "/app/CL0010.txt");
    EXPECT_EQ(reports::propuesta_exportacion("", "/app/", "CL001", 0), "/app/CL0010.txt");
}

// A No clears exportar_fichero even when it was set before, and nothing is asked or written after
// it.
TEST_F(ExportacionTest, NoExportWhenTheAnswerIsNo) {
    prompts.answer(Button::No);
    estado.exportar_fichero = 1;
    reports::preparar_exportacion(estado, &ventana);
    EXPECT_EQ(estado.exportar_fichero, 0);
    // Exactly one box: after a No there is no code input and no save dialog.
    ASSERT_EQ(prompts.calls().size(), 1);
    const PromptCall& q = prompts.calls().first();
    EXPECT_EQ(q.kind, PromptCall::Kind::Ask);
    EXPECT_EQ(q.text, "Desea realizar una exportación a fichero?");
    EXPECT_EQ(q.title, "Listado de componentes");
    EXPECT_EQ(q.buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(q.icon, prompts::Icon::None);
    EXPECT_EQ(leer("path"), "");
    EXPECT_EQ(leer("contador"), "");
}

// The first three codes are refused (four characters, six characters, a slash) and the fourth is
// accepted.
TEST_F(ExportacionTest, ConfirmedExportKeepsFolderAndNumberAndNamesTheFiles) {
    estado.contador_exportacion = 7;
    prompts.answer(Button::Yes);
    for (const char* codigo : {"CL01", "CL0001", "ab/cd", "CL001"}) prompts.answerText(codigo);
    const QString elegido = destino.file("CL0017.txt");
    prompts.answerFile(elegido);

    reports::preparar_exportacion(estado, &ventana);

    // The code is asked again until it has five characters and no folder in it.
    const QStringList entradas = prompts.texts(PromptCall::Kind::Input);
    // One input box for each queued code, since each refused code brings the box back.
    EXPECT_EQ(entradas.size(), 4);
    EXPECT_EQ(entradas.first(), "Cual es el código del cliente. Debe introducir 5 carácteres.");
    // Index 1 is the first input box; index 0 is the Yes/No question.
    EXPECT_EQ(prompts.calls()[1].title, "Listado de componentes");
    // No folder kept yet: the application folder.
    EXPECT_EQ(propuestas(), QStringList({QDir(aplicacion.path()).filePath("CL0017.txt")}));
    EXPECT_EQ(prompts.calls().last().title, "Elija una ubicación para el fichero");

    // The proposal used the counter as it stood (7); only after the confirmed save is it raised to
    // 8 and written, and the chosen file's folder is kept with a trailing slash.
    EXPECT_NE(estado.exportar_fichero, 0);
    EXPECT_EQ(estado.fichero_txt, elegido);
    EXPECT_EQ(estado.fichero_bmp, destino.file("CL0017.bmp"));
    EXPECT_EQ(estado.fichero_jpg, destino.file("CL0017.jpg"));
    EXPECT_EQ(estado.contador_exportacion, 8);
    EXPECT_EQ(leer("path"), destino.path() + "/");
    EXPECT_EQ(leer("contador"), "8");
    // The picture of the window waits on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->image().size(), ventana.size());

    // The next proposal starts with the folder chosen and the raised number.
    prompts.clear();
    // Second round: the proposal now joins the kept folder with "CL002" and 8, and the chosen
    // "otro.TXT" with its upper-case suffix still gives "otro.bmp".
    prompts.answer(Button::Yes);
    prompts.answerText("CL002");
    prompts.answerFile(destino.file("otro.TXT"));
    reports::preparar_exportacion(estado, &ventana);
    EXPECT_EQ(propuestas(), QStringList({destino.path() + "/CL0028.txt"}));
    EXPECT_EQ(estado.fichero_bmp, destino.file("otro.bmp"));
    EXPECT_EQ(leer("contador"), "9");
}

// The ini is seeded so the test can show that no way of stopping changes the kept folder or the
// counter.
TEST_F(ExportacionTest, EmptyCodeOrCancelledSaveLeavesTheListingWithoutExport) {
    ini::escribir_ini(ini::kFicheroIni, "clientes", "path", "/antes/");
    ini::escribir_ini(ini::kFicheroIni, "clientes", "contador", "3");
    estado.contador_exportacion = 3;
    struct Caso {
        const char* nombre;
        QStringList codigos;
        bool guardar;  // the save dialog is shown (and cancelled)
    } casos[] = {
        {"empty code", {""}, false},
        {"wrong code then cancel", {"abc"}, false},  // the queue runs dry: the box's Cancel
        {"cancelled save dialog", {"CL001"}, true},
    };
    // The queue is emptied on each pass so that answers left by one case cannot feed the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prompts.clear();
        prompts.answer(Button::Yes);
        for (const QString& t : c.codigos) prompts.answerText(t);
        reports::preparar_exportacion(estado, &ventana);
        EXPECT_EQ(estado.exportar_fichero, 0);
        // Only the case with an accepted code reaches the save dialog; there no file answer is
        // queued, so the dialog is cancelled.
        EXPECT_EQ(propuestas().size(), c.guardar ? 1 : 0);
        if (c.guardar) {
            // The seeded folder "/antes/" with "CL001" and the counter 3.
            EXPECT_EQ(propuestas().first(), "/antes/CL0013.txt");
        }
        EXPECT_EQ(leer("path"), "/antes/");
        EXPECT_EQ(leer("contador"), "3");
        EXPECT_EQ(estado.contador_exportacion, 3);
    }
}

// Two rows carry the label and one belongs to another user; the selection must leave that row out
// of the text file.
TEST_F(ExportacionTest, ExportWritesTheTextFileAndTheJpegAndDeletesTheBitmap) {
    SampleDatabase muestra;
    const QString etiqueta = "Us_4711";
    const QStringList campos{
        "Codigo", "Componentes_Descripcion", "Grupo_componente", "N_Conta_Monofasicos", "Unidad", "Usuario", "Coste"};
    muestra.db().insert("Imprimir_Empresas",
                        db::Record(campos, {"SL540/4K", "Caja para 4", "1-SELVANE", 2.0, {}, etiqueta, 84.2}));
    muestra.db().insert("Imprimir_Empresas",
                        db::Record(campos, {"CAB-16", "Cable", "2-ADICIONALES", 46.4, "m", etiqueta, 1.85}));
    muestra.db().insert("Imprimir_Empresas", db::Record(campos, {"AJENO", "Otro", "1-SELVANE", 1.0, {}, "Us_1", 1.0}));

    reports::registrarListados();
    report::ReportEngine motor(database::layout());
    motor.setDatabase(&muestra.db());
    motor.setDataFile(muestra.path());
    // Limits the listing to the rows whose user is the label, which is why "AJENO" must not
    // appear.
    motor.setSelection(reports::seleccionEtiqueta(etiqueta));

    struct Caso {
        const char* nombre;
        bool imagen;  // a picture is waiting on the clipboard
        int errores;  // error boxes shown
    } casos[] = {
        {"picture on the clipboard", true, 0},
        // No picture: the text file is written all the same; then the save, the conversion
        // and the deletion each report their failure.
        {"no picture", false, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prompts.clear();
        // Emptied on every pass so the first case's picture cannot serve the second.
        QApplication::clipboard()->clear();
        if (c.imagen) {
            QImage pantalla(40, 30, QImage::Format_RGB32);
            pantalla.fill(Qt::yellow);
            QApplication::clipboard()->setImage(pantalla);
        }
        const reports::NombresExportacion n =
            reports::nombres_exportacion(destino.file(QString("exp_%1.txt").arg(c.imagen)));
        // The state is filled as a confirmed preparar_exportacion would leave it; ruta_app is the
        // sample's folder because the report file is expected there.
        estado.exportar_fichero = 1;
        estado.fichero_txt = n.txt;
        estado.fichero_bmp = n.bmp;
        estado.fichero_jpg = n.jpg;
        estado.ruta_app = muestra.folder();
        QStringList errores;
        // Errors are collected by the callback rather than shown, so the test can count them.
        reports::exportar_listado(motor, estado, [&](const QString& t) { errores << t; });

        QFile txt(n.txt);
        ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
        // Empty parts are skipped, so a trailing line break adds no line.
        const QStringList lineas = QString::fromUtf8(txt.readAll()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lineas.size(), 3);
        EXPECT_TRUE(lineas.filter("AJENO").isEmpty());
        // The group and the code are separated by a tab, in that order.
        EXPECT_EQ(lineas.filter("2-ADICIONALES\tCAB-16").size(), 1);
        EXPECT_EQ(errores.size(), c.errores) << errores.join("\n").toStdString();
        // The conversion reports a missing bitmap in its own box.
        EXPECT_EQ(prompts.messages(), c.imagen ? QStringList() : QStringList({"Cannot find file"}));
        EXPECT_EQ(QFile::exists(n.jpg), c.imagen);
        if (c.imagen) {
            EXPECT_EQ(QImage(n.jpg).size(), QSize(40, 30));
        }
        // In both cases the bitmap is gone after the export.
        EXPECT_FALSE(QFile::exists(n.bmp));
        EXPECT_EQ(estado.exportar_fichero, 0);
        EXPECT_EQ(motor.reportFileName(), QDir(muestra.folder()).filePath("PizaLisexp.RPT"));
        EXPECT_EQ(motor.destination(), report::ReportEngine::ToWindow);
        EXPECT_EQ(motor.printFileType(), 4);
        EXPECT_EQ(motor.printFileName(), n.txt);
    }
}

// At the highest counter the proposal still carries 32767; only afterwards does the counter go
// round to 0, and "0" is written.
TEST_F(ExportacionTest, TheLastRunningNumberStillExportsAndTheCountGoesRound) {
    estado.contador_exportacion = reports::kContadorMaximo;
    prompts.answer(Button::Yes);
    prompts.answerText("CL001");
    prompts.answerFile(destino.file("CL00132767.txt"));
    reports::preparar_exportacion(estado, &ventana);
    EXPECT_EQ(propuestas(), QStringList({QDir(aplicacion.path()).filePath("CL00132767.txt")}));
    EXPECT_NE(estado.exportar_fichero, 0);
    EXPECT_EQ(estado.contador_exportacion, 0);
    EXPECT_EQ(leer("contador"), "0");
    EXPECT_EQ(leer("path"), destino.path() + "/");
}
