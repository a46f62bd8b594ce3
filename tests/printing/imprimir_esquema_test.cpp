// Board command "4" from the question to the restored window: the frames filled and shown,
// the question, the sheet on the program's printer (a PDF file here, read back with
// pdftotext), failures of the printer reported, and the window put back as it was, also
// when the board closes or is asked to print again while the run waits.

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <functional>
#include <tuple>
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

// The frames of the board sheet, twips: title, data (only with meter data), measures (1700
// twips higher without meter data).
QVector<QRectF> marcos_de_hoja(bool vertical, bool contadores) {
    const double d = contadores ? 0 : -1700;
    QVector<QRectF> r;
    if (vertical) {
        r << QRectF(QPointF(400, 2102), QPointF(11140, 2950));
        if (contadores) r << QRectF(QPointF(7250, 3290), QPointF(11140, 6000));
        r << QRectF(QPointF(7780, d + 5100), QPointF(10850, d + 5850));
    } else {
        r << QRectF(QPointF(1600, 102), QPointF(14900, 950));
        if (contadores) r << QRectF(QPointF(9680, 1290), QPointF(13900, 4000));
        r << QRectF(QPointF(9880, d + 3100), QPointF(13600, d + 3850));
    }
    return r;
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
        {1, {8000, 4800}, {8100, 2510}, {7400, 4280}, {2550, 2120}},
        {0, {10000, 2800}, {10500, 510}, {10000, 2280}, {4500, 120}},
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

// Read back from the PDF: no word of the sheet touches a line of the title, data or measures
// frame, for a board out of norm with a long project name and for one drawn by hand, in both
// orientations; and the verdict names the rule the board breaks.
TEST_F(ImprimirEsquema, NoWordOfThePrintedSheetTouchesAFrameLine) {
    if (!testing_support::hayPdftotext()) GTEST_SKIP() << "pdftotext no está instalado";
    // Columns no taller than 100 mm: the design breaks the norm's height.
    e.db().exec(QStringLiteral("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Alt_Max_Columna} = 100"));
    e.estado.poner_nom_archivo("proyecto 14/12/2026 10:45:33 Edificio Las Acacias");
    const struct {
        int orientacion;
        bool a_mano;
    } casos[] = {{1, false}, {0, false}, {1, true}, {0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.orientacion) + (c.a_mano ? " a mano" : " automática"));
        if (c.a_mano) {
            v.modelo_ = printing_test::pizarra_a_mano(e);
            v.modelo_.actuar = "4";
        }
        e.estado.automatico[0] = !c.a_mano;
        e.estado.orientacion_vertical = c.orientacion;
        prompts.clear();
        const QString fichero = salida.file(QStringLiteral("marcos%1%2.pdf").arg(c.orientacion).arg(c.a_mano));
        prompts.answer(prompts::Button::Yes);
        prompts.answerFile(fichero);
        imprimir();

        const auto ps = palabrasPdf(fichero);
        ASSERT_FALSE(ps.isEmpty());
        if (!c.a_mano) {
            EXPECT_TRUE(palabraPdf(ps, "Sobrepasa"));
            EXPECT_FALSE(palabraPdf(ps, "recomendado"));
        }
        const QRectF area = area_pdf(c.orientacion == 1);
        // Each side of each frame, in points, widened by half the pen and the least blank.
        constexpr double kMargen = 0.15 + 0.5;
        QVector<QRectF> lineas;
        for (const QRectF& t : marcos_de_hoja(c.orientacion == 1, !c.a_mano)) {
            const QRectF r(area.left() + t.left() / 20, area.top() + t.top() / 20, t.width() / 20, t.height() / 20);
            lineas << QRectF(r.left() - kMargen, r.top() - kMargen, r.width() + 2 * kMargen, 2 * kMargen)
                   << QRectF(r.left() - kMargen, r.bottom() - kMargen, r.width() + 2 * kMargen, 2 * kMargen)
                   << QRectF(r.left() - kMargen, r.top() - kMargen, 2 * kMargen, r.height() + 2 * kMargen)
                   << QRectF(r.right() - kMargen, r.top() - kMargen, 2 * kMargen, r.height() + 2 * kMargen);
        }
        for (const auto& p : ps)
            for (const QRectF& l : lineas)
                EXPECT_FALSE(p.caja().intersects(l)) << "«" << p.texto.toStdString() << "» en " << p.x << ", " << p.y
                                                     << " - " << p.x2 << ", " << p.y2;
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

// Read back from the PDF: every box picture and every word of every annotation lies wholly on
// the sheet and off the title and data frames, in both orientations, whatever the board
// window's size (boards shown tiled, small, large and maximised on a 1280 x 1024 screen; the
// columns stand on the window's foot, so a small window puts the top boxes above its top
// edge) and wherever the annotations stand on the board.
TEST_F(ImprimirEsquema, EveryBoxAndAnnotationLiesOnTheSheetOffItsFramesWhateverTheWindow) {
    if (!testing_support::hayPdftotext()) GTEST_SKIP() << "poppler-utils no está instalado";
    const struct {
        const char* ventana;
        double ancho, alto;   // inner size, board millimetres
    } ventanas[] = {
        {"mosaico de tres", 168, 115},
        {"pequeña", 80, 60},
        {"grande", 250, 200},
        {"maximizada", 336, 233},
    };
    for (const auto& w : ventanas) {
        for (const int orientacion : {1, 0}) {
            SCOPED_TRACE(QStringLiteral("%1, orientación %2").arg(w.ventana).arg(orientacion).toStdString());
            v.modelo_ = e.disenyar(24, 6, 2, w.alto, w.ancho);
            v.modelo_.actuar = "4";
            // An annotation near the top of the board and one by the window's right edge.
            for (const auto& [left, top, texto] : {std::tuple{5.0, 3.0, "Nota arriba"},
                                                   std::tuple{w.ancho - 45, w.alto / 2, "Nota derecha"}}) {
                board::Anotacion& a = v.modelo_.crear_texto(v.modelo_.texto_maximo() + 1);
                a.left = left;
                a.top = top;
                a.width = 40;
                a.height = 10;
                a.texto = QString::fromUtf8(texto);
            }
            const int cajas = static_cast<int>(v.modelo_.indices_imagen().size());
            ASSERT_GT(cajas, 0);
            prompts.clear();
            e.estado.orientacion_vertical = orientacion;
            const QString fichero = salida.file(QStringLiteral("%1_%2.pdf").arg(w.ancho).arg(orientacion));
            prompts.answer(prompts::Button::Yes);
            prompts.answerFile(fichero);
            imprimir();

            // In points from the page's corner: the page, and the frames widened by their pen.
            const QRectF area = area_pdf(orientacion == 1);
            const auto leido = testing_support::imagenesPdf(fichero);
            ASSERT_FALSE(leido.pagina.isEmpty());
            const QRectF pagina(QPointF(0, 0), leido.pagina / 1.5);
            QVector<QRectF> marcos;
            for (const QRectF& t : marcos_de_hoja(orientacion == 1, true))
                marcos << QRectF(area.left() + t.left() / 20, area.top() + t.top() / 20, t.width() / 20,
                                 t.height() / 20)
                              .adjusted(-0.2, -0.2, 0.2, 0.2);
            auto fuera_de_sitio = [&](const QRectF& r) {
                if (!pagina.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) return QStringLiteral("fuera de la hoja");
                for (const QRectF& m : marcos)
                    if (r.intersects(m)) return QStringLiteral("sobre un marco");
                return QString();
            };

            // The first picture is the watermark, larger than the page by design.
            ASSERT_EQ(leido.imagenes.size(), cajas + 1);
            for (int i = 1; i < leido.imagenes.size(); ++i) {
                const QRectF r(leido.imagenes[i].topLeft() / 1.5, leido.imagenes[i].size() / 1.5);
                EXPECT_EQ(fuera_de_sitio(r).toStdString(), "")
                    << "caja en " << r.left() << ", " << r.top() << " - " << r.right() << ", " << r.bottom();
            }
            int palabras = 0;
            for (const auto& p : palabrasPdf(fichero)) {
                if (p.texto != "Nota" && p.texto != "arriba" && p.texto != "derecha") continue;
                ++palabras;
                EXPECT_EQ(fuera_de_sitio(p.caja()).toStdString(), "")
                    << p.texto.toStdString() << " en " << p.x << ", " << p.y << " - " << p.x2 << ", " << p.y2;
            }
            EXPECT_EQ(palabras, 4);
        }
    }
}
