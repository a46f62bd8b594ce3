// Board command "4" from the question to the restored window: the frames filled and shown,
// the question, the sheet on the program's printer (a PDF file here, read back with
// pdftotext), failures of the printer reported, and the window put back as it was, also
// when the board closes or is asked to print again while the run waits.

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <functional>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "common/pdf.h"
#include "common/prompts_con_accion.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/sheet/printers.h"
#include "platform/sheet/system_printers.h"
#include "printing/imprimir_esquema.h"
#include "printing/marcos_datos.h"
#include "printing_fixture.h"

using printing::MarcosDatos;
using printing_test::Entorno;
using printing_test::LineaEstado;
using printing_test::PizarraPrueba;
using prompts::PromptCall;
using prompts::ScriptedPrompts;

namespace {

const QString kEspera = QStringLiteral("Imprimiendo la me, Espere Por Favor ...");
const QString kOpcion = QStringLiteral("Opción Insertar / Mover Objetos SELVANE");

// Records what the run asks of the board window.
class VistaPrueba : public printing::VistaMarcos {
public:
    void mostrar_marcos(const MarcosDatos& m) override {
        mostrados.push_back(m);
        if (al_mostrar) al_mostrar();
    }
    void borrar_dibujo() override { ++borrados; }
    void dibujo_persistente(bool a) override { persistente << a; }
    void poner_xy_visible(bool v) override {
        xy << v;
        if (!v && al_ocultar_xy) al_ocultar_xy();
    }
    QVector<MarcosDatos> mostrados;
    int borrados = 0;
    QList<bool> persistente, xy;
    std::function<void()> al_mostrar, al_ocultar_xy;
};

using testing_support::PromptsConAccion;

using testing_support::palabrasPdf;
using testing_support::palabraPdf;

// The printable area of an A4 PDF page in the given orientation, in points.
QRectF area_pdf(bool vertical) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(false);
    printer.setPageOrientation(vertical ? QPageLayout::Portrait : QPageLayout::Landscape);
    return printer.pageLayout().paintRect(QPageLayout::Point);
}

class ImprimirEsquema : public ::testing::Test {
protected:
    void SetUp() override {
        // No system printer: the program's printer is the PDF printer.
        sheet::sustituirListaSistema(sheet::ListaImpresoras{{}, {}});
        e.estado.poner_nom_archivo("Obra Centro");
        v.modelo_ = e.disenyar(8, 2, 1);
        v.modelo_.titulo = "KORVENTAL Ana (Proyecto SELVANE)";
        v.modelo_.caption = "Obra Centro";
        v.modelo_.actuar = "4";
    }
    void TearDown() override { sheet::sustituirListaSistema(std::nullopt); }

    bool imprimir() { return printing::imprimir_esquema(v, e.estado, e.db(), marcos, &vista); }

    Entorno e;
    PizarraPrueba v;
    MarcosDatos marcos;
    VistaPrueba vista;
    PromptsConAccion prompts;
    LineaEstado linea;
    testing_support::TempFolder salida;
};

}  // namespace

TEST_F(ImprimirEsquema, AnsweringNoShowsTheFramesDuringTheQuestionAndPrintsNothing) {
    for (int i : v.modelo_.indices_imagen()) v.modelo_.imagen(i).visible = false;
    bool durante_la_pregunta = false;
    prompts.al_preguntar = [&] {
        durante_la_pregunta = printing::imprimiendo(v.modelo_) && marcos.imprimiendo() && marcos.frame3.visible;
    };
    prompts.answer(prompts::Button::No);

    EXPECT_FALSE(imprimir());

    ASSERT_EQ(prompts.calls().size(), 1);   // the question alone: no file, no message
    const PromptCall& q = prompts.calls()[0];
    EXPECT_EQ(q.kind, PromptCall::Kind::Ask);
    EXPECT_EQ(q.text, "¿Desea Imprimir la pizarra?");
    EXPECT_EQ(q.title, "SELVANE");
    EXPECT_EQ(q.buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, prompts::Button::Yes);
    EXPECT_EQ(q.icon, prompts::Icon::Question);
    EXPECT_TRUE(durante_la_pregunta);

    // Filled before the question and shown: the first picture the window was given.
    ASSERT_FALSE(vista.mostrados.isEmpty());
    const MarcosDatos& antes = vista.mostrados.first();
    EXPECT_TRUE(antes.frame2.visible);
    EXPECT_TRUE(antes.frame3.visible);
    EXPECT_FALSE(antes.frame5.visible);
    EXPECT_EQ(antes.datos_tecnicos(1).texto, "Obra Centro");
    EXPECT_EQ(antes.datos_tecnicos(2).texto, "8");
    EXPECT_EQ(antes.datos_tecnicos(10).texto, "SEGÚN NORMA");
    EXPECT_EQ(antes.label2.texto, "KORVENTAL Ana (Proyecto SELVANE)");
    EXPECT_EQ(vista.borrados, 1);
    EXPECT_EQ(vista.persistente, QList<bool>({true}));

    // The restore: status, display of column and row, frames hidden, boxes shown.
    EXPECT_EQ(linea.textos, QStringList({kEspera, kOpcion}));
    EXPECT_EQ(vista.xy, QList<bool>({false, true}));
    EXPECT_FALSE(marcos.imprimiendo());
    EXPECT_FALSE(marcos.frame3.visible);
    EXPECT_FALSE(vista.mostrados.last().imprimiendo());
    EXPECT_FALSE(printing::imprimiendo(v.modelo_));
    for (int i : v.modelo_.indices_imagen()) EXPECT_TRUE(v.modelo_.imagen(i).visible) << i;
    // The data stay in the frames for the next run.
    EXPECT_EQ(marcos.datos_tecnicos(2).texto, "8");
}

TEST_F(ImprimirEsquema, AHandDrawnBoardShowsItsMeasuresFrameInstead) {
    v.modelo_ = printing_test::pizarra_a_mano(e);
    e.estado.automatico[0] = false;
    prompts.answer(prompts::Button::No);
    imprimir();
    ASSERT_FALSE(vista.mostrados.isEmpty());
    const MarcosDatos& antes = vista.mostrados.first();
    EXPECT_FALSE(antes.frame3.visible);
    EXPECT_TRUE(antes.frame5.visible);
    EXPECT_FALSE(antes.label3(7).visible);
    EXPECT_FALSE(antes.datos_tecnicos(0).visible);
    EXPECT_EQ(antes.alt.texto, "360");
    EXPECT_EQ(antes.anc.texto, "1.080");
    EXPECT_EQ(antes.datos_tecnicos(2).texto, "4");   // counted all the same
    EXPECT_FALSE(marcos.frame5.visible);
}

TEST_F(ImprimirEsquema, PrintsTheSheetToAPdfFileAndSaysWhereItWent) {
    if (!testing_support::hayPdftotext()) GTEST_SKIP() << "pdftotext no está instalado";
    const struct {
        int orientacion;
        QPointF medidas, proyecto, veredicto, titulo;   // twips, from the layout tables
    } casos[] = {
        {1, {8000, 4925}, {8100, 2510}, {7300, 4300}, {2550, 2120}},
        {0, {10000, 2925}, {10500, 510}, {10000, 2300}, {4500, 120}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orientacion);
        prompts.clear();
        linea.textos.clear();
        e.estado.orientacion_vertical = c.orientacion;
        const QString fichero = salida.file(QStringLiteral("pizarra%1.pdf").arg(c.orientacion));
        prompts.answer(prompts::Button::Yes);
        prompts.answerFile(fichero);

        EXPECT_FALSE(imprimir());

        ASSERT_TRUE(QFile::exists(fichero));
        EXPECT_EQ(prompts.messages(), QStringList({printing::texto_pdf_guardado(fichero)}));
        EXPECT_EQ(linea.textos, QStringList({kEspera, kEspera, kOpcion}));
        EXPECT_EQ(sheet::orientacion(), c.orientacion == 1 ? 1 : 2);

        const auto ps = palabrasPdf(fichero);
        const QRectF area = area_pdf(c.orientacion == 1);
        const struct {
            const char* texto;
            QPointF donde;
        } esperados[] = {
            {"Medidas", c.medidas},
            {"Obra", c.proyecto},
            {"SEGÚN", c.veredicto},
            {"KORVENTAL", c.titulo},
        };
        for (const auto& w : esperados) {
            const auto p = palabraPdf(ps, QString::fromUtf8(w.texto));
            ASSERT_TRUE(p) << w.texto;
            EXPECT_NEAR(p->x, area.left() + w.donde.x() / 20, 1.5) << w.texto;
            EXPECT_NEAR(p->y, area.top() + w.donde.y() / 20, 2.0) << w.texto;
        }
        ASSERT_TRUE(palabraPdf(ps, "(mm)"));
        ASSERT_TRUE(palabraPdf(ps, "Centro"));
        EXPECT_FALSE(palabraPdf(ps, "FUERA"));
    }
}

TEST_F(ImprimirEsquema, TheSheetIsTheBoardAsItStoodWhenPrintingStarted) {
    if (!testing_support::hayPdftotext()) GTEST_SKIP() << "pdftotext no está instalado";
    const QString fichero = salida.file("copia.pdf");
    prompts.answer(prompts::Button::Yes);
    prompts.answerFile(fichero);
    // While the file dialog is up the board's events change its data.
    prompts.al_pedir_fichero = [&] {
        marcos.datos_tecnicos(1).texto = "Cambiado";
        v.modelo_.titulo = "Otro";
        v.modelo_.cap_element = "0";
    };
    imprimir();
    const auto ps = palabrasPdf(fichero);
    EXPECT_TRUE(palabraPdf(ps, "Obra"));
    EXPECT_TRUE(palabraPdf(ps, "KORVENTAL"));
    EXPECT_TRUE(palabraPdf(ps, "SEGÚN"));
    EXPECT_FALSE(palabraPdf(ps, "Cambiado"));
}

TEST_F(ImprimirEsquema, APrinterThatCannotStartIsReported) {
    const struct {
        std::optional<sheet::ListaImpresoras> impresoras;
        const char* fichero;   // null: no file dialog
        const char* mensaje;
    } casos[] = {
        {sheet::ListaImpresoras{{}, {}}, "no/existe/pizarra.pdf", "Error : No se puede escribir el fichero"},
        {sheet::ListaImpresoras{{}, {}}, "", "Error : No se ha elegido ningún fichero PDF: no se imprime nada."},
        {sheet::ListaImpresoras{{"Laser X"}, "Laser X"}, nullptr,
         "Error : La impresora \"Laser X\" no está disponible."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        sheet::sustituirListaSistema(c.impresoras);
        prompts.clear();
        linea.textos.clear();
        prompts.answer(prompts::Button::Yes);
        if (c.fichero) prompts.answerFile(QString(c.fichero).isEmpty() ? QString() : salida.file(c.fichero));
        imprimir();
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].startsWith(QString::fromUtf8(c.mensaje))) << prompts.messages()[0].toStdString();
        EXPECT_EQ(linea.textos.last(), kOpcion);   // the window is put back all the same
        EXPECT_FALSE(marcos.imprimiendo());
    }
}

TEST_F(ImprimirEsquema, TheWindowEndsInTheStateSizeAndPlaceItHadBefore) {
    const struct {
        Qt::WindowState estado;
        prompts::Button respuesta;
    } casos[] = {
        {Qt::WindowNoState, prompts::Button::No},
        {Qt::WindowNoState, prompts::Button::Yes},
        {Qt::WindowMaximized, prompts::Button::No},
        {Qt::WindowMaximized, prompts::Button::Yes},
        {Qt::WindowMinimized, prompts::Button::Yes},
    };
    const QRect lugar(30, 40, 500, 300);
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(n) + (c.respuesta == prompts::Button::Yes ? " sí" : " no"));
        v.widget = std::make_unique<QWidget>();
        v.widget->setGeometry(lugar);
        v.widget->show();
        v.widget->setWindowState(c.estado);
        const QRect normal_antes = v.widget->normalGeometry();
        prompts.answer(c.respuesta);
        prompts.answerFile(salida.file(QStringLiteral("v%1.pdf").arg(++n)));
        imprimir();
        EXPECT_EQ(v.widget->windowState(), c.estado);
        if (c.estado == Qt::WindowNoState) {
            EXPECT_EQ(v.widget->geometry(), lugar);
        }
        EXPECT_EQ(v.widget->normalGeometry(), normal_antes);
        prompts.clear();
    }
}

// What the run tells of the sheet (the PDF file written, a printer that failed) comes once the
// board window stands as it was again: a maximised board is not seen in the normal state
// behind the message, and the frames are gone.
TEST_F(ImprimirEsquema, TheMessageAfterTheSheetComesWithTheWindowPutBack) {
    const struct {
        std::optional<sheet::ListaImpresoras> impresoras;
        bool pdf;
    } casos[] = {
        {sheet::ListaImpresoras{{}, {}}, true},
        {sheet::ListaImpresoras{{"Laser X"}, "Laser X"}, false},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(n);
        sheet::sustituirListaSistema(c.impresoras);
        v.widget = std::make_unique<QWidget>();
        v.widget->setGeometry(30, 40, 500, 300);
        v.widget->show();
        v.widget->setWindowState(Qt::WindowMaximized);
        prompts.clear();
        linea.textos.clear();
        prompts.answer(prompts::Button::Yes);
        if (c.pdf) prompts.answerFile(salida.file(QStringLiteral("aviso%1.pdf").arg(++n)));
        Qt::WindowStates estado_al_avisar;
        bool marcos_al_avisar = true, imprimiendo_al_avisar = true;
        QStringList estado_linea;
        prompts.al_avisar = [&] {
            estado_al_avisar = v.widget->windowState();
            marcos_al_avisar = marcos.imprimiendo();
            imprimiendo_al_avisar = printing::imprimiendo(v.modelo_);
            estado_linea = linea.textos;
        };
        imprimir();
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(estado_al_avisar, Qt::WindowMaximized);
        EXPECT_FALSE(marcos_al_avisar);
        EXPECT_FALSE(imprimiendo_al_avisar);
        ASSERT_FALSE(estado_linea.isEmpty());
        EXPECT_EQ(estado_linea.last(), kOpcion);
        prompts.al_avisar = nullptr;
    }
}

TEST_F(ImprimirEsquema, ABoardClosedWhileTheRunWaitsIsLeftAlone) {
    v.widget = std::make_unique<QWidget>();
    // Closed during the second pause's lead-in: nothing after the pause touches it.
    vista.al_ocultar_xy = [&] { v.widget.reset(); };
    prompts.answer(prompts::Button::No);
    imprimir();
    EXPECT_EQ(linea.textos, QStringList());           // the status lines after the pause never came
    EXPECT_TRUE(marcos.imprimiendo());                // the frames were not hidden
    EXPECT_FALSE(printing::imprimiendo(v.modelo_));   // and the board is not left marked

    // Closed while the question is up: nothing is printed and nothing is restored.
    v.widget = std::make_unique<QWidget>();
    vista = VistaPrueba();
    prompts.clear();
    prompts.al_preguntar = [&] { v.widget.reset(); };
    prompts.answer(prompts::Button::Yes);
    imprimir();
    EXPECT_EQ(prompts.calls().size(), 1);
    EXPECT_TRUE(vista.xy.isEmpty());
}

TEST_F(ImprimirEsquema, ASecondPrintCommandWhileTheBoardPrintsDoesNothing) {
    int anidadas = 0;
    bool respuesta_anidada = true;
    vista.al_mostrar = [&] {
        if (anidadas++ == 0) respuesta_anidada = imprimir();
    };
    prompts.answer(prompts::Button::No);
    imprimir();
    EXPECT_FALSE(respuesta_anidada);
    EXPECT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(linea.textos, QStringList({kEspera, kOpcion}));
}

// The box pictures of a board lie on the sheet in both orientations, for a board shown in a
// small window and for one shown in a tall window (a maximised board on a 1280 x 1024
// screen), whose boxes stand far lower on the board.
TEST_F(ImprimirEsquema, EveryBoxPictureLiesOnTheSheetWhateverTheWindowsHeight) {
    if (!testing_support::hayPdftotext()) GTEST_SKIP() << "poppler-utils no está instalado";
    for (const double alto : {150.0, 290.0}) {
        for (const int orientacion : {1, 0}) {
            SCOPED_TRACE(QStringLiteral("alto %1, orientación %2").arg(alto).arg(orientacion).toStdString());
            v.modelo_ = e.disenyar(8, 2, 1, alto);
            v.modelo_.actuar = "4";
            const int cajas = static_cast<int>(v.modelo_.indices_imagen().size());
            ASSERT_GT(cajas, 0);
            prompts.clear();
            e.estado.orientacion_vertical = orientacion;
            const QString fichero = salida.file(QStringLiteral("alto%1_%2.pdf").arg(alto).arg(orientacion));
            prompts.answer(prompts::Button::Yes);
            prompts.answerFile(fichero);
            imprimir();

            const auto leido = testing_support::imagenesPdf(fichero);
            ASSERT_FALSE(leido.pagina.isEmpty());
            // The first picture is the watermark, larger than the page by design.
            ASSERT_EQ(leido.imagenes.size(), cajas + 1);
            const QRectF pagina(QPointF(0, 0), leido.pagina);
            for (int i = 1; i < leido.imagenes.size(); ++i) {
                const QRectF& r = leido.imagenes[i];
                EXPECT_TRUE(pagina.adjusted(-1, -1, 1, 1).contains(r))
                    << "caja en " << r.left() << ", " << r.top() << " - " << r.right() << ", " << r.bottom()
                    << " sobre una página de " << leido.pagina.width() << " x " << leido.pagina.height();
            }
        }
    }
}
