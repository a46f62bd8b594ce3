// The listings dialog driven offscreen over the sample catalogue: its load, the choice of a
// listing, the company box, the channel `lblprint` with its codes (a fake board records
// what is written into its command box), the listings' runs to the preview window and to
// the PDF printer, the company listing, the export at the end of a cost listing, hiding and
// the shut-down's unload.

#include "reports/imprimir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "common/colocacion.h"
#include "common/eventos.h"
#include "common/fixture.h"
#include "common/foco.h"
#include "common/pagina_rota.h"
#include "common/portapapeles.h"
#include "common/rotulos.h"
#include "common/pdf.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"
#include "platform/report/engine.h"
#include "platform/report/preview.h"
#include "platform/sheet/printers.h"
#include "platform/sheet/system_printers.h"
#include "programa_falso.h"
#include "reports/layouts/listados.h"
#include "reports/printer_setup.h"

using listados_test::AplicacionFalsa;
using listados_test::PizarraFalsa;
using prompts::ScriptedPrompts;
using reports::Imprimir;
using testing_support::SampleDatabase;
using testing_support::TempFolder;

namespace {

const QString kOtra = QStringLiteral("Us_99");

QList<report::PreviewWindow*> vistas() {
    QList<report::PreviewWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<report::PreviewWindow*>(w)) out << v;
    return out;
}

// The first cells of the detail lines of a preview, page after page.
QStringList codigosDe(const report::PreviewWindow* v) {
    QStringList out;
    for (const report::Page& p : v->document().pages)
        for (const report::Line& l : p.linesOf(report::LineKind::Detail)) out << l.cells.first().text;
    return out;
}

QStringList cabecerasDe(const report::PreviewWindow* v) {
    QStringList out;
    for (const report::Line& l : v->document().pages.first().linesOf(report::LineKind::Heading)) out << l.texts();
    return out;
}

class ImprimirTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The machine's printers do not count: only the PDF printer, which is then current.
        sheet::sustituirListaSistema(sheet::ListaImpresoras{{}, QString()});
        app = std::make_unique<AplicacionFalsa>(muestra.db());
        app->estado().ruta_app = muestra.folder();
        app->estado().poner_nom_archivo(QStringLiteral("Obra Norte"));
        app->estado().nombre_proyecto = QStringLiteral("Obra Norte");
        dlg = std::make_unique<Imprimir>(*app);
        app->listados = dlg.get();
        // A row that another run of the program left in the work table.
        muestra.db().insert(
            "Imprimir_Empresas",
            db::Record({"Companyias_Electricas_Descripcion", "Codigo", "Componentes_Descripcion", "Grupo_componente",
                        "Tipo_Componente", "N_Conta_Monofasicos", "Usuario", "Coste"},
                       {"Enexa Distribución Eléctrica", "AJENO", "Fila de otra ejecución", "1-SELVANE", "M", 5.0, kOtra,
                        1.0}));
    }

    void TearDown() override {
        for (report::PreviewWindow* v : vistas()) delete v;
        dlg.reset();
        sheet::sustituirListaSistema(std::nullopt);
    }

    // A board of ENX with two boxes of four, fuses and terminals, active.
    PizarraFalsa& pizarra() {
        PizarraFalsa& p = app->nuevaPizarra();
        p.modelo().compania = QStringLiteral("ENX");
        p.columna({"SLF540", "SL540/4K", "SL540/4K", "SLB540"});
        p.figuras = {8, 0, 0, 1200};
        return p;
    }

    int filasPropias() {
        int n = 0;
        for (const db::Record& r : muestra.db().rows("Imprimir_Empresas")) n += r.text("Usuario") == dlg->etiqueta();
        return n;
    }

    QString informe(const QString& nombre) { return QDir(muestra.folder()).filePath(nombre); }

    // An export set up for the next cost listing as the menu's set-up leaves it: its files
    // named `nombre` and ".txt", ".bmp", ".jpg" in `carpeta`, and a picture of the screen of
    // 64 by 48 pixels on the clipboard.
    board::EstadoPrograma& exportacionPreparada(const TempFolder& carpeta, const QString& nombre) {
        board::EstadoPrograma& e = app->estado();
        e.exportar_fichero = 1;
        e.fichero_txt = carpeta.file(nombre + ".txt");
        e.fichero_bmp = carpeta.file(nombre + ".bmp");
        e.fichero_jpg = carpeta.file(nombre + ".jpg");
        QImage pantalla(64, 48, QImage::Format_RGB32);
        pantalla.fill(Qt::darkCyan);
        QGuiApplication::clipboard()->setImage(pantalla);
        return e;
    }

    // exportacionPreparada puts a picture of the screen on the clipboard.
    testing_support::PortapapelesComoEstaba portapapeles;
    ScriptedPrompts prompts;
    SampleDatabase muestra;
    std::unique_ptr<AplicacionFalsa> app;
    std::unique_ptr<Imprimir> dlg;
};

}  // namespace

TEST_F(ImprimirTest, LoadsHiddenWithItsTagListingOneAndTheCompanies) {
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), "Listados");
    EXPECT_TRUE(QRegularExpression("^Us_[1-9]?[0-9]{0,6}$").match(dlg->etiqueta()).hasMatch())
        << dlg->etiqueta().toStdString();
    EXPECT_EQ(dlg->listado_actual(), 1);
    EXPECT_TRUE(dlg->Int_imprimir(1)->isChecked());
    EXPECT_EQ(dlg->Report1().reportFileName(), informe("Compo.RPT"));
    EXPECT_EQ(dlg->lblprint(), "Label1");
    EXPECT_EQ(dlg->txtcia(), "Label1");
    EXPECT_EQ(prompts::textoEstado(), "Introduzca Opción");

    // The options top to bottom, and the buttons.
    QStringList opciones;
    QGroupBox* marco = qobject_cast<QGroupBox*>(dlg->Int_imprimir(0)->parentWidget());
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->title(), "Imprimir");
    for (int i = 0; i < marco->layout()->count(); ++i)
        if (auto* b = qobject_cast<QRadioButton*>(marco->layout()->itemAt(i)->widget())) opciones << b->text();
    EXPECT_EQ(opciones,
              QStringList({"Compañias Eléctricas", "Componentes", "Tipos Componentes", "Comp. por Cía. Eléctrica",
                           "Componentes Adicionales", "Listado de Costes", "Esquema Pizarra"}));
    EXPECT_EQ(dlg->Opciones(0)->text(), "&Configurar");
    EXPECT_EQ(dlg->Opciones(1)->text(), "&Imprimir");
    EXPECT_EQ(dlg->Opciones(2)->text(), "&Salir");
    EXPECT_EQ(dlg->Opciones(3)->text(), "&Vista Previa");

    // The company box: every code in order, the first chosen with its description; both
    // hidden while listing 1 is chosen.
    QStringList codigos;
    for (int i = 0; i < dlg->Combo1()->count(); ++i) codigos << dlg->Combo1()->itemText(i);
    EXPECT_EQ(codigos, QStringList({"ENX", "IBX", "NRT", "OLV", "VLT"}));
    EXPECT_EQ(dlg->Combo1()->currentText(), "ENX");
    EXPECT_EQ(dlg->Text1()->text(), "Enexa Distribución Eléctrica");
    EXPECT_TRUE(dlg->Combo1()->isHidden());
    EXPECT_TRUE(dlg->Text1()->isHidden());
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(ImprimirTest, ChoosingAListingSetsItsReportFileAndStatusText) {
    struct Caso {
        int opcion;
        const char* informe;  // report file afterwards
        const char* estado;
    } casos[] = {
        {0, "cias.RPT", "Imprimir listado de Compañias Eléctricas."},
        {2, "CiaEle.RPT", "Imprimir el listado de la Compañía Eléctrica seleccionada."},
        {3, "TipCom.RPT", "Imprimir listado de Tipos de Componentes."},
        {6, "adiciona.RPT", "Imprimir listado de Componentes adicionales."},
        {5, "adiciona.RPT", "Imprimir Esquema de la pizarra."},  // keeps the file of the one before
        {4, "PizaLis.RPT", "Imprimir listado de Elementos de la pizarra."},
        {1, "Compo.RPT", "Imprimir listado de Componentes."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcion);
        dlg->Int_imprimir(c.opcion)->click();
        EXPECT_EQ(dlg->listado_actual(), c.opcion);
        EXPECT_EQ(dlg->Report1().reportFileName(), informe(c.informe));
        EXPECT_EQ(prompts::textoEstado(), QString::fromUtf8(c.estado));
        EXPECT_EQ(dlg->Combo1()->isHidden(), c.opcion != 2);
        EXPECT_EQ(dlg->Text1()->isHidden(), c.opcion != 2);
    }
    EXPECT_TRUE(vistas().isEmpty());
}

TEST_F(ImprimirTest, CompanyBoxShowsTheDescriptionOfItsCode) {
    dlg->Int_imprimir(2)->click();
    dlg->Combo1()->setCurrentText("OLV");
    EXPECT_EQ(dlg->Text1()->text(), "Olivarda Energía");
    dlg->Combo1()->setCurrentText("olv");  // codes are found without regard to letter case
    EXPECT_EQ(dlg->Text1()->text(), "Olivarda Energía");
    dlg->Combo1()->setCurrentText("QQQ");
    EXPECT_EQ(dlg->Text1()->text(), "");

    // A double click on the description refills the box with the companies as they are now.
    muestra.db().exec(
        "INSERT INTO {Companyias_Electricas} ({Companyias_Electricas:Codigo}, "
        "{Companyias_Electricas:Descripcion}) VALUES ('AAA', 'Alfa Eléctrica')");
    dlg->Text1_DblClick();
    ASSERT_EQ(dlg->Combo1()->count(), 6);
    EXPECT_EQ(dlg->Combo1()->itemText(0), "AAA");
}

// The listings dialog and a listing's preview open over the main window, whole on the screen,
// not at the screen's corner or centre; so does the printer set-up.
TEST_F(ImprimirTest, DialogAndPreviewOpenOverTheMainWindow) {
    testing_support::PrincipalPequenya principal;
    dlg->show();
    EXPECT_EQ(testing_support::noCentradaSobre(*dlg, principal).toStdString(), "");
    dlg->hide();

    dlg->escribirLblprint(QStringLiteral("1"));
    ASSERT_NE(dlg->Report1().lastPreview(), nullptr);
    EXPECT_EQ(testing_support::noCentradaSobre(*dlg->Report1().lastPreview(), principal).toStdString(), "");

    QString fallo = QStringLiteral("no se abrió");
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            fallo = testing_support::noCentradaSobre(*w, principal);
            w->close();
        }
    });
    board::EstadoPrograma estado;
    reports::Form1::mostrar(estado);
    EXPECT_EQ(fallo.toStdString(), "");
}

// The listings dialog and the printer set-up, in the program's letters and in larger ones:
// every caption shows whole and ends before its box.
TEST_F(ImprimirTest, CaptionsFitInEveryFontSize) {
    board::EstadoPrograma estado;
    reports::Form1 impresora(estado);
    QWidget* ventanas[] = {dlg.get(), &impresora};
    for (QWidget* w : ventanas) {
        for (double escala : {1.0, 1.5}) {
            SCOPED_TRACE(w->windowTitle().toStdString() + " x" + std::to_string(escala));
            EXPECT_EQ(testing_support::rotulosQueNoCabenConLetra(*w, escala).join(QStringLiteral("\n")).toStdString(), "");
        }
    }
}

TEST_F(ImprimirTest, TheChannelRunsAChangedCodeToThePreviewWindow) {
    struct Caso {
        const char* codigo;
        const char* titulo;  // title of the preview that opens; empty: none opens
        int actual;          // listado_actual afterwards
    } casos[] = {
        {"1", "Listado de Componentes", 1},
        {"1", "", 1},  // the same text again is no change: nothing runs
        {"-1", "", -1},
        {"1", "Listado de Componentes", 1},
        {"-1", "", -1},
        {"6", "Listado de Componentes Adicionales", 6},
        {"-1", "", -1},
        {"0", "Listado de Compañías Eléctricas", 0},
        {"-1", "", -1},
        {"3", "Listado de Tipos de Componentes", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const int antes = vistas().size();
        dlg->escribirLblprint(c.codigo);
        EXPECT_EQ(dlg->lblprint(), c.codigo);
        EXPECT_EQ(dlg->listado_actual(), c.actual);
        if (QString(c.titulo).isEmpty()) {
            EXPECT_EQ(vistas().size(), antes);
        } else {
            ASSERT_EQ(vistas().size(), antes + 1);
            ASSERT_NE(dlg->Report1().lastPreview(), nullptr);
            EXPECT_EQ(dlg->Report1().lastPreview()->document().title, QString::fromUtf8(c.titulo));
            EXPECT_EQ(dlg->Report1().destination(), report::ReportEngine::ToWindow);
            EXPECT_EQ(dlg->Report1().dataFile(), informe("Vane.mdb"));
            EXPECT_TRUE(dlg->Report1().selection().isEmpty());
            EXPECT_TRUE(dlg->Report1().formulas().isEmpty());
        }
    }
    EXPECT_TRUE(dlg->Combo1()->isHidden());
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(prompts.calls().isEmpty());
}

// A listing run from the menus runs with the dialog hidden: the hint of the listing it chose
// shows while the listing runs and goes with it.
TEST_F(ImprimirTest, AListingRunFromTheMenusLeavesNoHintOfTheHiddenDialog) {
    pizarra();
    for (const char* codigo : {"6", "1", "5"}) {
        SCOPED_TRACE(codigo);
        prompts::mensaje_estado(QStringLiteral("Opción Insertar / Mover Objetos SELVANE"));
        dlg->escribirLblprint(codigo);
        dlg->escribirLblprint("-1");
        EXPECT_EQ(prompts::textoEstado(), "Listo");
    }
    // Shown, the dialog keeps the hint of its choice.
    dlg->mostrar();
    dlg->Int_imprimir(6)->click();
    EXPECT_EQ(prompts::textoEstado(), "Imprimir listado de Componentes adicionales.");
}

TEST_F(ImprimirTest, BoardListingsNeedALoadedBoard) {
    // An export set up for a cost listing that cannot run is dropped with it.
    app->estado().exportar_fichero = 1;
    for (const char* codigo : {"4", "5"}) {
        SCOPED_TRACE(codigo);
        prompts.clear();
        dlg->escribirLblprint(codigo);
        dlg->escribirLblprint("-1");
        EXPECT_EQ(prompts.messages(), QStringList({Imprimir::kSinPizarra}));
        EXPECT_TRUE(vistas().isEmpty());
    }
    EXPECT_EQ(filasPropias(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(app->estado().exportar_fichero, 0);
}

TEST_F(ImprimirTest, CodeFivePrintsTheActiveBoardWithoutAReport) {
    PizarraFalsa& p = pizarra();
    dlg->mostrar();
    dlg->escribirLblprint("5");
    dlg->escribirLblprint("-1");
    EXPECT_EQ(p.escrituras, QStringList({"0", "4"}));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(vistas().isEmpty());
    // The report file of the listing chosen before stays.
    EXPECT_EQ(dlg->Report1().reportFileName(), informe("Compo.RPT"));
}

TEST_F(ImprimirTest, CodeFourListsTheCostsOfTheActiveBoard) {
    PizarraFalsa& p = pizarra();
    dlg->escribirLblprint("4");
    EXPECT_EQ(p.escrituras, QStringList({"0", "6", "99"}));
    EXPECT_EQ(app->estado().total_monofasicos, 8);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(prompts.calls().isEmpty()) << prompts.messages().join("\n").toStdString();

    report::PreviewWindow* v = dlg->Report1().lastPreview();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->document().title, "Listado de Costes");
    EXPECT_EQ(cabecerasDe(v),
              QStringList({"Proyecto: Obra Norte", "Compañía Eléctrica: Enexa Distribución Eléctrica"}));
    ASSERT_EQ(dlg->Report1().formulas().size(), 1);
    EXPECT_EQ(dlg->Report1().formulas().first().name, reports::kFormulaProyecto);
    EXPECT_EQ(dlg->Report1().selection().value.toString(), dlg->etiqueta());
    const QStringList codigos = codigosDe(v);
    EXPECT_TRUE(codigos.contains("SL540/4K"));
    EXPECT_TRUE(codigos.contains("CAB-16"));
    EXPECT_FALSE(codigos.contains("AJENO"));

    // After the menu's "-1", "Vista Previa" runs the file last set without preparing its
    // rows again, still over this dialog's rows only and with the project line.
    dlg->escribirLblprint("-1");
    dlg->Opciones(3)->click();
    EXPECT_EQ(p.escrituras, QStringList({"0", "6", "99"}));
    v = dlg->Report1().lastPreview();
    ASSERT_EQ(vistas().size(), 2);
    EXPECT_EQ(codigosDe(v), codigos);
    EXPECT_EQ(cabecerasDe(v).value(0), "Proyecto: Obra Norte");

    // An empty board: its notice, no report, the pointer back to normal.
    PizarraFalsa& vacia = app->nuevaPizarra();
    vacia.modelo().compania = QStringLiteral("ENX");
    dlg->escribirLblprint("-1");
    dlg->escribirLblprint("4");
    EXPECT_EQ(prompts.messages(), QStringList({reports::kSinElementos}));
    EXPECT_EQ(vistas().size(), 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImprimirTest, CodeSevenOpensThePrinterSetUpAndTheDialogStaysHidden) {
    sheet::sustituirListaSistema(sheet::ListaImpresoras{{"Laser A"}, "Laser A"});
    QString visto;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<reports::Form1*>(w); f && f->isVisible()) {
                visto = f->windowTitle();
                f->Command2()->click();
            }
    });
    dlg->escribirLblprint("7");
    EXPECT_EQ(visto, "Configuración Impresora");
    EXPECT_EQ(dlg->listado_actual(), 7);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(vistas().isEmpty());

    // "Configurar" on the dialog shown: the set-up comes up and the dialog hides.
    visto.clear();
    dlg->mostrar();
    dlg->Int_imprimir(3)->click();
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<reports::Form1*>(w); f && f->isVisible()) {
                visto = f->windowTitle();
                f->Command2()->click();
            }
    });
    dlg->Opciones(0)->click();
    EXPECT_EQ(visto, "Configuración Impresora");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->listado_actual(), 3);
    EXPECT_TRUE(vistas().isEmpty());
}

TEST_F(ImprimirTest, CompanyListingTakesTheChannelsCompanyOrTheDialogsBox) {
    // From the company submenu: txtcia, then "2" without "-1".
    dlg->ponerTxtcia("IBX");
    dlg->escribirLblprint("2");
    report::PreviewWindow* v = dlg->Report1().lastPreview();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(codigosDe(v).size(), 19);
    EXPECT_FALSE(codigosDe(v).contains("AJENO"));
    EXPECT_EQ(cabecerasDe(v), QStringList({"Compañía Eléctrica: Ibérica de Redes Xerea"}));
    EXPECT_EQ(filasPropias(), 19);

    // From the dialog: the company chosen in its box.
    dlg->Int_imprimir(2)->click();
    dlg->Combo1()->setCurrentText("OLV");
    dlg->Opciones(3)->click();
    v = dlg->Report1().lastPreview();
    EXPECT_EQ(cabecerasDe(v), QStringList({"Compañía Eléctrica: Olivarda Energía"}));
    EXPECT_EQ(dlg->txtcia(), "OLV");

    // A company without component lines: the notice, and no report.
    muestra.db().exec(
        "INSERT INTO {Companyias_Electricas} ({Companyias_Electricas:Codigo}, "
        "{Companyias_Electricas:Descripcion}) VALUES ('SIN', 'Sin Líneas')");
    const int antes = vistas().size();
    dlg->ponerTxtcia("SIN");
    dlg->escribirLblprint("-1");
    dlg->escribirLblprint("2");
    EXPECT_EQ(prompts.messages(), QStringList({Imprimir::kSinRegistros}));
    EXPECT_EQ(vistas().size(), antes);
    EXPECT_EQ(filasPropias(), 0);
}

TEST_F(ImprimirTest, PrinterButtonPrintsTheListingOnTheProgramsPrinter) {
    TempFolder salida;
    PizarraFalsa& p = pizarra();
    p.columna({"SLF540", "SLR540/3K", "SLB720"});
    muestra.db().insert("Project", db::Record({"Nombre", "Linea", "Codigo", "Descripcion", "Cantidad", "Coste"},
                                              {"*Obra Norte", 1, "MO-01", "Mano de obra de montaje", 8.0, 25.0}));

    struct Caso {
        int opcion;
        const char* fichero;
        QStringList textos;    // in the printed sheet
        QStringList ausentes;  // not in it
    } casos[] = {
        {1, "componentes.pdf", {"Listado de Componentes", "SL270/1K", "Caja para 1 contador monofásico"}, {}},
        {4,
         "costes.pdf",
         {"Listado de Costes", "Proyecto: Obra Norte", "Compañía Eléctrica: Enexa Distribución Eléctrica", "1-SELVANE",
          "SL540/4K", "2-ADICIONALES", "CAB-16", "3-VARIABLES", "MO-01", "Total General"},
         {"AJENO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        const QString pdf = salida.file(c.fichero);
        dlg->Int_imprimir(c.opcion)->click();
        prompts.clear();
        prompts.answerFile(pdf);
        dlg->Opciones(1)->click();
        // The one notice says where the listing went.
        EXPECT_EQ(prompts.messages(), QStringList{report::textoListadoGuardado(pdf)});
        ASSERT_TRUE(QFile::exists(pdf));
        const QString texto = testing_support::textoPdf(pdf);
        for (const QString& t : c.textos) EXPECT_TRUE(texto.contains(t)) << t.toStdString();
        for (const QString& t : c.ausentes) EXPECT_FALSE(texto.contains(t)) << t.toStdString();
        EXPECT_EQ(dlg->Report1().destination(), report::ReportEngine::ToPrinter);
    }
    EXPECT_TRUE(vistas().isEmpty());
}

TEST_F(ImprimirTest, CostListingWritesTheExportOnceWhenItWasSetUp) {
    TempFolder salida;
    pizarra();
    board::EstadoPrograma& e = exportacionPreparada(salida, "CLI010");

    dlg->escribirLblprint("4");
    dlg->escribirLblprint("-1");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("\n").toStdString();
    EXPECT_EQ(vistas().size(), 1);

    QFile txt(e.fichero_txt);
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(txt.readAll()).split('\n', Qt::SkipEmptyParts);
    txt.close();
    ASSERT_GE(lineas.size(), 2);
    EXPECT_TRUE(lineas.first().startsWith("Grupo\tCódigo"));
    EXPECT_TRUE(lineas.filter("SL540/4K").size() == 1);
    EXPECT_TRUE(lineas.filter("AJENO").isEmpty());
    QImage jpg(e.fichero_jpg);
    EXPECT_EQ(jpg.size(), QSize(64, 48));
    EXPECT_FALSE(QFile::exists(e.fichero_bmp));
    EXPECT_EQ(e.exportar_fichero, 0);
    EXPECT_EQ(dlg->Report1().reportFileName(), informe("PizaLisexp.RPT"));
    EXPECT_EQ(dlg->Report1().destination(), report::ReportEngine::ToWindow);

    // A later cost listing from the dialog's own buttons writes no export over those files.
    QFile::remove(e.fichero_txt);
    QFile::remove(e.fichero_jpg);
    dlg->Int_imprimir(4)->click();
    dlg->Opciones(3)->click();
    EXPECT_EQ(vistas().size(), 2);
    EXPECT_FALSE(QFile::exists(e.fichero_txt));
    EXPECT_FALSE(QFile::exists(e.fichero_jpg));
}

// The boxes of the board whose component the catalogue lacks cannot be counted or priced: the
// cost listing says which, with how many of each, under its heading in the preview and the
// printed copy and at the end of the export's text file, and lists and sums the rest as it
// would without them. A later listing of a board without such boxes says nothing of them.
TEST_F(ImprimirTest, CostListingSaysWhichBoxesItCouldNotCountInEveryCopy) {
    const QString nota = QStringLiteral("Cajas sin contar (su componente no está en el catálogo): SLX999 (2), SLY (1)");
    auto notas = [](const report::PreviewWindow* v) {
        QStringList out;
        for (const report::Line& l : v->document().pages.first().linesOf(report::LineKind::Note)) out << l.texts();
        return out;
    };
    auto total = [](const report::PreviewWindow* v) {
        for (const report::Page& pg : v->document().pages)
            for (const report::Line& l : pg.linesOf(report::LineKind::GrandTotal)) return l.texts();
        return QStringList();
    };
    // The same board without the boxes: what the listing must list and sum.
    PizarraFalsa& sin = pizarra();
    dlg->escribirLblprint("4");
    dlg->escribirLblprint("-1");
    ASSERT_EQ(vistas().size(), 1);
    const QStringList codigos = codigosDe(dlg->Report1().lastPreview());
    const QStringList suma = total(dlg->Report1().lastPreview());
    EXPECT_TRUE(notas(dlg->Report1().lastPreview()).isEmpty());

    TempFolder salida;
    PizarraFalsa& p = pizarra();
    p.columna({"SLX999", "SLY", "SLX999"});
    board::EstadoPrograma& e = exportacionPreparada(salida, "CLI012");
    dlg->escribirLblprint("4");
    dlg->escribirLblprint("-1");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("\n").toStdString();
    report::PreviewWindow* v = dlg->Report1().lastPreview();
    ASSERT_EQ(vistas().size(), 2);
    EXPECT_EQ(notas(v), QStringList{nota});
    EXPECT_EQ(codigosDe(v), codigos);
    EXPECT_EQ(total(v), suma);

    QFile txt(e.fichero_txt);
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(texto.endsWith("\n\n" + nota + "\n")) << texto.toStdString();

    const QString pdf = salida.file("costes.pdf");
    prompts.answerFile(pdf);
    dlg->Int_imprimir(4)->click();
    dlg->Opciones(1)->click();
    const QString impreso = testing_support::textoPdf(pdf).simplified();
    EXPECT_TRUE(impreso.contains(nota)) << impreso.toStdString();
    EXPECT_FALSE(impreso.contains("SLX999 SLX999"));

    // The board without such boxes again: its listing says nothing of them.
    app->principal_.activarPizarra(&sin);
    dlg->escribirLblprint("4");
    dlg->escribirLblprint("-1");
    EXPECT_TRUE(notas(dlg->Report1().lastPreview()).isEmpty());
}

namespace {

// A window that writes the status line when it loses the activation, as the palette does
// (its leaving sends the board commands that show the board's mode).
class VentanaQueEscribeAlSalir : public QWidget {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowDeactivate)
            prompts::mensaje_estado(QStringLiteral("Opción Insertar / Mover Objetos SELVANE"));
        return QWidget::event(e);
    }
};

}  // namespace

// The dialog from the keyboard, shown from a window that writes the status line as it loses
// the activation: the status reads the dialog's own text; the focus starts on the marked
// option, shown at once; Tab goes as the controls stand on the screen, the options being one
// stop (the marked one) and the company box a stop only while it shows; the arrow keys choose
// among the options; Enter presses the focused button and does nothing on an option.
TEST_F(ImprimirTest, KeyboardFollowsTheScreenAndEnterPressesTheFocusedButton) {
    using testing_support::tecla;
    VentanaQueEscribeAlSalir paleta;
    paleta.show();
    QApplication::setActiveWindow(&paleta);
    QApplication::processEvents();

    dlg->mostrar();
    QApplication::setActiveWindow(dlg.get());
    QApplication::processEvents();
    EXPECT_EQ(prompts::textoEstado(), "Introduzca Opción");
    // "Componentes", marked at the load, with its focus mark.
    EXPECT_EQ(testing_support::focoVisible(*dlg), dlg->Int_imprimir(1));

    const QList<QWidget*> vuelta{dlg->Opciones(1), dlg->Opciones(3), dlg->Opciones(0), dlg->Opciones(2),
                                 dlg->Int_imprimir(1)};
    for (QWidget* esperado : vuelta)
        EXPECT_EQ(tecla(dlg.get(), Qt::Key_Tab), esperado) << esperado->objectName().toStdString();
    // Backwards the same way.
    EXPECT_EQ(tecla(dlg.get(), Qt::Key_Backtab, Qt::ShiftModifier), dlg->Opciones(2));
    EXPECT_EQ(tecla(dlg.get(), Qt::Key_Tab), dlg->Int_imprimir(1));

    // Down chooses the next option on the screen, "Tipos Componentes"; Tab then comes back to it.
    EXPECT_EQ(tecla(dlg.get(), Qt::Key_Down), dlg->Int_imprimir(3));
    EXPECT_TRUE(dlg->Int_imprimir(3)->isChecked());
    EXPECT_EQ(dlg->listado_actual(), 3);
    EXPECT_EQ(prompts::textoEstado(), "Imprimir listado de Tipos de Componentes.");
    for (int i = 0; i < 4; ++i) tecla(dlg.get(), Qt::Key_Tab);
    EXPECT_EQ(tecla(dlg.get(), Qt::Key_Tab), dlg->Int_imprimir(3));

    // The company box is a stop, between "Configurar" and "Salir", while listing 2 is chosen.
    EXPECT_EQ(tecla(dlg.get(), Qt::Key_Down), dlg->Int_imprimir(2));
    QWidget* foco = nullptr;
    for (int i = 0; i < 4; ++i) foco = tecla(dlg.get(), Qt::Key_Tab);
    EXPECT_EQ(foco, dlg->Combo1());
    EXPECT_EQ(tecla(dlg.get(), Qt::Key_Tab), dlg->Opciones(2));
    EXPECT_EQ(tecla(dlg.get(), Qt::Key_Tab), dlg->Int_imprimir(2));
    EXPECT_EQ(tecla(dlg.get(), Qt::Key_Up), dlg->Int_imprimir(3));

    // Enter on an option does nothing.
    tecla(dlg.get(), Qt::Key_Return);
    EXPECT_TRUE(vistas().isEmpty());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(prompts.calls().isEmpty());

    // Enter on "Vista Previa" previews the chosen listing; on "Salir" it hides the dialog.
    tecla(dlg.get(), Qt::Key_Tab);
    EXPECT_EQ(tecla(dlg.get(), Qt::Key_Tab), dlg->Opciones(3));
    tecla(dlg.get(), Qt::Key_Return);
    ASSERT_EQ(vistas().size(), 1);
    EXPECT_EQ(vistas().first()->windowTitle(), "Vista Previa - Listado de Tipos de Componentes");
    delete vistas().first();
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    EXPECT_EQ(testing_support::focoVisible(*dlg), dlg->Int_imprimir(3));   // on the marked option again
    ASSERT_EQ(tecla(dlg.get(), Qt::Key_Backtab, Qt::ShiftModifier), dlg->Opciones(2));
    tecla(dlg.get(), Qt::Key_Return);
    EXPECT_FALSE(dlg->isVisible());
}

// The dialog's text lasts while the dialog is up: leaving it by "Salir" (clicked, by Enter, by
// its underlined letter, by Esc wherever the focus stands) or its title bar's close box takes
// the text away with it, as another window's activation does.
TEST_F(ImprimirTest, LeavingTheDialogTakesItsTextAway) {
    const std::pair<const char*, std::function<void()>> salidas[] = {
        {"Salir", [&] { testing_support::clic(dlg->Opciones(2)); }},
        {"Intro en Salir", [&] {
             dlg->Opciones(2)->setFocus(Qt::TabFocusReason);
             testing_support::tecla(dlg.get(), Qt::Key_Return);
         }},
        {"Alt+S", [&] { testing_support::atajo(dlg->focusWidget(), Qt::Key_S); }},
        {"Esc en la opción marcada", [&] { testing_support::tecla(dlg.get(), Qt::Key_Escape); }},
        {"Esc en la caja de compañías", [&] {
             dlg->Int_imprimir(2)->click();
             dlg->Combo1()->setFocus(Qt::TabFocusReason);
             testing_support::tecla(dlg.get(), Qt::Key_Escape);
         }},
        {"Esc en Vista Previa", [&] {
             dlg->Opciones(3)->setFocus(Qt::TabFocusReason);
             testing_support::tecla(dlg.get(), Qt::Key_Escape);
         }},
        {"cierre", [&] { dlg->close(); }},
        {"cierre desde la caja de compañías", [&] {
             dlg->Int_imprimir(2)->click();
             dlg->Combo1()->setFocus(Qt::TabFocusReason);
             dlg->close();
         }},
    };
    for (const auto& [nombre, salir] : salidas) {
        SCOPED_TRACE(nombre);
        prompts::mensaje_estado(QStringLiteral("Opción Insertar / Mover Objetos SELVANE"));
        dlg->mostrar();
        QApplication::setActiveWindow(dlg.get());
        QApplication::processEvents();
        ASSERT_EQ(prompts::textoEstado(), "Introduzca Opción");
        salir();
        QApplication::processEvents();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(prompts::textoEstado(), "Listo");
    }
}

// Each button answers to Alt and its underlined letter, a letter that no other control of the
// dialog marks.
TEST_F(ImprimirTest, EachButtonHasAnUnderlinedLetterOfItsOwn) {
    QMap<QChar, QStringList> letras;
    auto marca = [&](const QString& texto) {
        const int i = texto.indexOf(QLatin1Char('&'));
        if (i >= 0 && i + 1 < texto.size()) letras[texto.at(i + 1).toUpper()] << texto;
    };
    for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>()) marca(b->text());
    for (QGroupBox* g : dlg->findChildren<QGroupBox*>()) marca(g->title());
    for (QLabel* l : dlg->findChildren<QLabel*>()) marca(l->text());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(dlg->Opciones(i)->text().contains('&')) << dlg->Opciones(i)->text().toStdString();
    for (auto it = letras.cbegin(); it != letras.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.value().join(", ").toStdString();

    sheet::sustituirListaSistema(sheet::ListaImpresoras{{"Laser A"}, "Laser A"});
    dlg->mostrar();
    QApplication::setActiveWindow(dlg.get());
    QApplication::processEvents();
    testing_support::atajo(dlg->focusWidget(), Qt::Key_V);   // "Vista Previa"
    ASSERT_EQ(vistas().size(), 1);
    EXPECT_EQ(vistas().first()->windowTitle(), "Vista Previa - Listado de Componentes");
    delete vistas().first();

    dlg->mostrar();
    QApplication::setActiveWindow(dlg.get());
    // The set-up comes up once the button's press is over.
    QString visto;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* f = qobject_cast<reports::Form1*>(QApplication::activeModalWidget())) {
            vigia.stop();
            visto = f->windowTitle();
            f->Command2()->click();
        }
    });
    vigia.start();
    testing_support::atajo(dlg->focusWidget(), Qt::Key_C);   // "Configurar"
    vigia.stop();
    EXPECT_EQ(visto, "Configuración Impresora");
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(ImprimirTest, ClosingOnlyHidesAndTheUnloadDeletesTheTagsRows) {
    dlg->ponerTxtcia("ENX");
    dlg->escribirLblprint("2");
    ASSERT_GT(filasPropias(), 0);

    dlg->mostrar();
    EXPECT_TRUE(dlg->isVisible());
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_GT(filasPropias(), 0);

    dlg->mostrar();
    dlg->Opciones(2)->click();  // "Salir"
    EXPECT_FALSE(dlg->isVisible());

    dlg->mostrar();
    dlg->Form_Deactivate();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(prompts::textoEstado(), "Listo");

    dlg->Form_Unload();
    EXPECT_EQ(filasPropias(), 0);
    EXPECT_EQ(muestra.db().rowCount("Imprimir_Empresas"), 1);  // the other run's row
    EXPECT_EQ(prompts::textoEstado(), "Listo ");
}

// A listing whose rows cannot be read whole (a damaged page met after the first ones) prints
// none of them and says why; the company box of the per-company listing says why it is empty.
TEST_F(ImprimirTest, AFileDamagedPartWayGivesNoShorterListing) {
    {
        // Components and companies enough to take several pages.
        db::Transaction t(muestra.db());
        for (int i = 0; i < 1200; ++i) {
            const QString n = testing_support::codigoRelleno(i);
            muestra.db().insert("Componentes", db::Record({"Codigo", "Descripcion"}, {"R" + n, QString(35, 'c')}));
            muestra.db().insert("Companyias_Electricas", db::Record({"Codigo", "Descripcion"}, {n, "Compañía " + n}));
        }
        t.commit();
    }
    const QString danyado = QStringLiteral("Error : El archivo de base de datos está dañado o no es una base de datos.");
    {
        const testing_support::PaginaRota rota(muestra.path(), "Componentes");
        ASSERT_TRUE(rota.rota());
        dlg->escribirLblprint("1");
        dlg->escribirLblprint("-1");
        EXPECT_EQ(prompts.messages(), QStringList({danyado}));
        EXPECT_TRUE(vistas().isEmpty());
    }
    {
        const testing_support::PaginaRota rota(muestra.path(), "Companyias_Electricas.PrimaryKey");
        ASSERT_TRUE(rota.rota());
        prompts.clear();
        dlg->Text1_DblClick();
        EXPECT_EQ(prompts.messages(), QStringList({danyado}));
        EXPECT_EQ(dlg->Combo1()->count(), 0);
    }
}


namespace {

// Codes that begin with accented letters, "ñ", small letters and capitals, in the order of the
// database's Spanish collation; and the same for codes of three characters.
const QStringList kCodigosEnOrden{"ab3", "ÁBACO", "AZUL", "B1", "b2", "ÉL", "EZ", "NZ1", "ÑA1", "ña2", "OA1", "zeta"};
const QStringList kCortosEnOrden{"abc", "ÁLV", "AZU", "NOR", "ÑOR", "OES"};

// Stored in another order: the one a comparison of the characters' codes gives.
QStringList desordenados(const QStringList& codigos) {
    QStringList r = codigos;
    std::sort(r.begin(), r.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) > 0;
    });
    return r;
}

// The texts of `todos` that are among `buscados`, in their order.
QStringList soloLos(const QStringList& todos, const QStringList& buscados) {
    QStringList r;
    for (const QString& t : todos)
        if (buscados.contains(t)) r << t;
    return r;
}

QStringList columna(const QVector<db::Record>& filas) {
    QStringList r;
    for (const db::Record& f : filas) r << f.value(0).toString();
    return r;
}

}  // namespace

// A catalogue whose codes begin with "Á", "É", "Ñ", "ñ", small letters and capitals: every
// listing, in its preview, in its PDF and in the cost listing's export file, lists them in the
// order the database itself gives them (its ORDER BY, through the collation of its text
// fields): the components, the additional components, the companies, the component types, the
// components of one company and the cost listing of a board holding one box of each.
TEST_F(ImprimirTest, EveryListingSortsItsCodesAsTheDatabaseOrdersThem) {
    db::Database& base = muestra.db();
    {
        db::Transaction t(base);
        int id = 900;
        for (const QString& c : desordenados(kCodigosEnOrden)) {
            base.insert("Componentes", db::Record({"Codigo", "Descripcion", "Tipo_Componente", "Coste"},
                                                  {c, "Caja de prueba", "M", 10.0}));
            base.insert("Componentes_Lineas", db::Record({"Codigo", "Companyia", "Opcion"}, {c, "ÑOR", 1}));
            base.insert("Componentes Adicionales",
                        db::Record({"COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Coste"},
                                   {id, c, QString("X-%1").arg(id), "Adicional de prueba", 1.0}));
            ++id;
        }
        for (const QString& c : desordenados(kCortosEnOrden)) {
            base.insert("Companyias_Electricas", db::Record({"Codigo", "Descripcion"}, {c, "Compañía de prueba"}));
            base.insert("Tipos_De_Componentes", db::Record({"Codigo", "Descripcion"}, {c, "Tipo de prueba"}));
        }
        t.commit();
    }
    dlg->Text1_DblClick();  // the company box takes the new companies
    PizarraFalsa& p = pizarra();
    p.columna(desordenados(kCodigosEnOrden));

    struct Caso {
        int listado;
        QString ordenBase;      // the database's own order of what the listing prints first
        QStringList nuestros;   // our codes among them, in the collation's order
    } casos[] = {
        {0, "SELECT {Companyias_Electricas.Codigo} FROM {Companyias_Electricas} ORDER BY {Companyias_Electricas.Codigo}",
         kCortosEnOrden},
        {1, "SELECT {Componentes.Codigo} FROM {Componentes} ORDER BY {Componentes.Codigo}", kCodigosEnOrden},
        {2,
         "SELECT {Imprimir_Empresas.Codigo} FROM {Imprimir_Empresas} WHERE {Imprimir_Empresas.Usuario} = ? "
         "ORDER BY {Imprimir_Empresas.Codigo}",
         kCodigosEnOrden},
        {3, "SELECT {Tipos_De_Componentes.Codigo} FROM {Tipos_De_Componentes} ORDER BY {Tipos_De_Componentes.Codigo}",
         kCortosEnOrden},
        {4,
         "SELECT {Imprimir_Empresas.Codigo} FROM {Imprimir_Empresas} WHERE {Imprimir_Empresas.Usuario} = ? "
         "ORDER BY {Imprimir_Empresas.Grupo_componente}, {Imprimir_Empresas.Codigo}",
         kCodigosEnOrden},
        {6,
         "SELECT {Componentes Adicionales.Referencia interna} FROM {Componentes Adicionales} "
         "ORDER BY {Componentes Adicionales.Referencia interna}",
         kCodigosEnOrden},
    };
    TempFolder salida;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.listado);
        // The preview, from the channel.
        dlg->ponerTxtcia("ÑOR");
        dlg->escribirLblprint(QString::number(c.listado));
        dlg->escribirLblprint("-1");
        report::PreviewWindow* v = dlg->Report1().lastPreview();
        ASSERT_NE(v, nullptr);
        const QVariantList parametros = c.ordenBase.contains('?') ? QVariantList{dlg->etiqueta()} : QVariantList{};
        const QStringList enLaBase = columna(base.select(c.ordenBase, parametros));
        EXPECT_EQ(codigosDe(v), enLaBase);
        EXPECT_EQ(soloLos(codigosDe(v), c.nuestros), c.nuestros);

        // The PDF, from the dialog's "Imprimir" on the PDF printer.
        if (!testing_support::hayPdftotext()) continue;
        const QString pdf = salida.file(QString("listado%1.pdf").arg(c.listado));
        dlg->Int_imprimir(c.listado)->click();
        dlg->Combo1()->setCurrentText("ÑOR");
        prompts.clear();
        prompts.answerFile(pdf);
        dlg->Opciones(1)->click();
        QStringList palabras;
        for (const auto& w : testing_support::palabrasPdf(pdf)) palabras << w.texto;
        EXPECT_EQ(soloLos(palabras, c.nuestros), c.nuestros);
    }

    // The cost listing's export file.
    const board::EstadoPrograma& e = exportacionPreparada(salida, "CLI011");
    dlg->escribirLblprint("4");
    dlg->escribirLblprint("-1");
    QFile txt(e.fichero_txt);
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    QStringList exportados;
    for (const QString& linea : QString::fromUtf8(txt.readAll()).split('\n', Qt::SkipEmptyParts).mid(1))
        exportados << linea.section('\t', 1, 1);
    EXPECT_EQ(soloLos(exportados, kCodigosEnOrden), kCodigosEnOrden);
    EXPECT_TRUE(prompts.messages().filter("Error").isEmpty()) << prompts.messages().join("\n").toStdString();
}
