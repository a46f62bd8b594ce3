// What the user builds on a board comes back as it was: saved as a project, closed, opened
// again from the project manager; exported to a file and imported back over it. Every box at
// its place and size, every annotation with its text and format, the board's zoom and what the
// board works out from its boxes; and the sheet printed from it the same. A board laid out by
// hand comes back laid out by hand: the palette and the toolbar say so, and whatever the user
// does next acts on it as it acted before the save.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

#include "board/board_model.h"
#include "board/column_edges.h"
#include "board/grid_ops.h"
#include "board/program_state.h"
#include "board_window/cuadro_texto.h"
#include "board_window/entrada.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "board_window/ventanas.h"
#include "common/eventos.h"
#include "common/fixture.h"
#include "common/pdf.h"
#include "common/solapes.h"
#include "common/teclear.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/report/preview.h"
#include "platform/sheet/printers.h"
#include "platform/sheet/system_printers.h"
#include "projects/filas_proyecto.h"
#include "projects/gestor_proyectos.h"
#include "projects/grabar_sn.h"
#include "printing/datos_tecnicos.h"
#include "reports/imprimir.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/principal.h"
#include "programa_de_muestra.h"
#include "shell_fixture.h"

using namespace shell;
using testing_support::clic;
using testing_support::arrastrar;
using testing_support::solapes;
using testing_support::TempFolder;

namespace {

// What a board shows, as the user sees it: each column's boxes from the bottom with their
// places and sizes, the annotations in index order, the board's zoom and layout, and what the
// board works out from its boxes (the column edges).
struct Foto {
    struct Caja {
        QString tag;
        double left, top, width, height;
        bool operator==(const Caja&) const = default;
    };
    std::vector<std::vector<Caja>> columnas;
    std::vector<board::Anotacion> anotaciones;
    QString zoom;
    QString label4;
    QString cap_element;
    std::array<double, board::kLimites> limites{};
    bool operator==(const Foto&) const = default;
};

void PrintTo(const Foto& f, std::ostream* os) {
    *os << "zoom " << f.zoom.toStdString() << ", " << f.label4.toStdString() << "\n";
    for (size_t c = 0; c < f.columnas.size(); ++c)
        for (const Foto::Caja& k : f.columnas[c])
            *os << "  " << c + 1 << ": " << k.tag.toStdString() << " at (" << qPrintable(QString::number(k.left, 'g', 17))
                << ", " << qPrintable(QString::number(k.top, 'g', 17)) << ") "
                << qPrintable(QString::number(k.width, 'g', 17)) << " x "
                << qPrintable(QString::number(k.height, 'g', 17)) << "\n";
    for (const board::Anotacion& a : f.anotaciones)
        *os << "  \"" << a.texto.left(20).toStdString() << "\" " << a.fuente.toStdString() << " " << a.tamanyo
            << (a.negrita ? " negrita" : "") << (a.cursiva ? " cursiva" : "") << " " << a.color_texto << "/"
            << a.color_fondo << " at (" << a.left << ", " << a.top << ") " << a.width << " x " << a.height << "\n";
    *os << "  limites";
    for (int k = 0; k < 6; ++k) *os << " " << f.limites[k];
    *os << "\n";
}

Foto foto(const board::BoardModel& m) {
    Foto f;
    for (int c = 1; c <= m.rejilla.num_columnas; ++c) {
        std::vector<Foto::Caja> columna;
        for (int r = 1; r <= m.rejilla.filas_columna(c); ++r) {
            const board::Caja& k = m.caja_en(r, c);
            columna.push_back({k.tag, k.left, k.top, k.width, k.height});
        }
        f.columnas.push_back(columna);
    }
    for (int i : m.indices_texto()) {
        board::Anotacion a = m.texto(i);
        a.marco_tamanyo = false;
        f.anotaciones.push_back(a);
    }
    f.zoom = m.v_zoom;
    f.label4 = m.label4;
    f.cap_element = m.cap_element;
    f.limites = m.limites_columna;
    return f;
}

// What the user sees of a board's layout after a step: its boxes, whether it is marked
// changed, the palette's "Auto" and how many of the toolbar's align and join buttons show.
struct Disposicion {
    Foto foto;
    bool guardado = false;
    bool automatico = false;
    int botones_alinear = 0;
    bool operator==(const Disposicion&) const = default;
};

void PrintTo(const Disposicion& d, std::ostream* os) {
    *os << (d.guardado ? "saved" : "changed") << ", Auto " << (d.automatico ? "on" : "off") << ", "
        << d.botones_alinear << " align and join buttons shown; ";
    PrintTo(d.foto, os);
}

// The annotations as the board shows them: each text box's text, font, colours and place on
// the screen, in the order of their texts.
QStringList enPantalla(board_window::Pizarra* p) {
    QApplication::processEvents();
    QStringList l;
    for (const board_window::CuadroTexto* c : p->findChildren<board_window::CuadroTexto*>()) {
        if (!c->isVisible()) continue;
        const QFont f = c->font();
        const QRect g = c->geometry();
        l << QStringLiteral("%1 | %2 %3%4%5 | %6 on %7 | %8,%9 %10x%11")
                 .arg(c->toPlainText(), f.family())
                 .arg(f.pointSizeF())
                 .arg(f.bold() ? QStringLiteral(" negrita") : QString(), f.italic() ? QStringLiteral(" cursiva") : QString(),
                      c->palette().color(QPalette::Text).name(), c->palette().color(QPalette::Base).name())
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height());
    }
    l.sort();
    return l;
}

// A sheet as the printer drew it: its pictures, and its words but the date and the time (a
// copy dates the rows it makes).
struct Hoja {
    QVector<QRectF> imagenes;
    QStringList palabras;
    bool operator==(const Hoja&) const = default;
};

void PrintTo(const Hoja& h, std::ostream* os) {
    *os << h.imagenes.size() << " pictures:";
    for (const QRectF& r : h.imagenes) *os << " (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    *os << " words: " << h.palabras.join(QLatin1Char(' ')).toStdString();
}

class IdaYVuelta : public shell_test::ProgramaDeMuestra {
protected:
    void SetUp() override {
        // No printer on the machine: the sheet goes to a PDF file.
        sheet::sustituirListaSistema(sheet::ListaImpresoras{{}, {}});
        ProgramaDeMuestra::SetUp();
    }
    void TearDown() override { sheet::sustituirListaSistema(std::nullopt); }

    // The toolbar's "Guardar proyecto": the name typed into the save dialog (modal), "&Archivar".
    void guardar(const QString& nombre) {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<projects::Grabar_SN*>(w);
                if (!d || !d->isVisible()) continue;
                visto = true;
                d->Text1()->setText(nombre);
                clic(d->Opcion(1));
                return;
            }
        });
        principal().Toolbar1_ButtonClick(5);
        alPrincipal();
        ASSERT_TRUE(visto) << prompts.messages().join(QLatin1Char('|')).toStdString();
    }

    // "Recuperar &Proyecto", the name typed, "&Abrir".
    board_window::Pizarra* abrir(const QString& nombre) {
        principal().accion(QStringLiteral("Mn_Project"))->trigger();
        projects::Project* gestor = projects::Project::instancia();
        if (!gestor) return nullptr;
        gestor->Text1()->setFocus(Qt::TabFocusReason);
        for (QChar c : nombre) testing_support::teclear(c.toUpper().unicode(), QString(c), Qt::NoModifier, gestor->Text1());
        clic(gestor->Command3D1(0));
        alPrincipal();
        return activa();
    }

    // "&Exportar": the project marked and sent to the file (over its copy there, "Sí" to the
    // question); then the import entry `importar` from that file, over the project.
    void exportarEImportar(const QString& nombre, const QString& importar) {
        prompts.fichero = otros.file(QStringLiteral("copia.mdb"));
        principal().accion(QStringLiteral("mnu_Exportar"))->trigger();
        marcarYPulsar(nombre, 6);
        principal().accion(importar)->trigger();
        marcarYPulsar(nombre, 8);
        alPrincipal();
    }

    void marcarYPulsar(const QString& nombre, int boton) {
        projects::Project* g = projects::Project::instancia();
        ASSERT_NE(g, nullptr);
        bool marcado = false;
        for (int r = 0; r < g->Grid1()->rowCount(); ++r)
            if (g->Grid1()->item(r, 0) && g->Grid1()->item(r, 0)->text() == nombre) {
                g->Grid1()->setCurrentCell(r, 1);
                g->Grid1_Click();
                marcado = true;
            }
        ASSERT_TRUE(marcado);
        g->Command3D1(boton)->click();
    }

    // Board command "4" answered "Sí", to a PDF file; the sheet read back.
    Hoja imprimir(board_window::Pizarra* p, const QString& nombre) {
        const QString pdf = otros.file(nombre + QStringLiteral(".pdf"));
        prompts.fichero = pdf;
        p->escribirActuar(QStringLiteral("0"));
        p->escribirActuar(QStringLiteral("4"));
        Hoja h;
        // The pictures in the order of their places: a box's number, and so its turn in the
        // drawing, is not the user's.
        h.imagenes = testing_support::imagenesPdf(pdf).imagenes;
        std::sort(h.imagenes.begin(), h.imagenes.end(), [](const QRectF& a, const QRectF& b) {
            return std::make_tuple(a.left(), a.top(), a.width(), a.height()) <
                   std::make_tuple(b.left(), b.top(), b.width(), b.height());
        });
        static const QRegularExpression fechaOHora(QStringLiteral("^(\\d\\d/\\d\\d/\\d{4}|\\d\\d:\\d\\d)$"));
        for (const auto& w : testing_support::palabrasPdf(pdf))
            if (!fechaOHora.match(w.texto).hasMatch())
                h.palabras << QStringLiteral("%1@%2,%3").arg(w.texto).arg(w.x, 0, 'f', 1).arg(w.y, 0, 'f', 1);
        return h;
    }

    Disposicion disposicion(board_window::Pizarra* p) {
        Disposicion d{foto(p->modelo()), p->modelo().guardado, app.estado().automatico[0], 0};
        for (int b : board_window::kBotonesAlinear) d.botones_alinear += principal().botonVisible(b) ? 1 : 0;
        return d;
    }
};

// Annotations of every kind the font dialog and the colour tools make.
void anotar(board::BoardModel& m, board::EstadoPrograma&) {
    using board::Anotacion;
    const Anotacion anotaciones[] = {
        Anotacion{.left = 20, .top = 30, .width = 48, .height = 10, .texto = QStringLiteral("Acometida"),
                  .fuente = QStringLiteral("Arial"), .tamanyo = 10, .negrita = true, .cursiva = false},
        Anotacion{.left = 21.166666666666668, .top = 40.3, .width = 52.91666603088379, .height = 11.5,
                  .texto = QStringLiteral("Recta y fina"), .fuente = QStringLiteral("Liberation Sans"), .tamanyo = 10.5,
                  .negrita = false, .cursiva = false, .color_texto = 0x0000FF, .color_fondo = 0x00FFFF},
        Anotacion{.left = 5.5, .top = 120.25, .width = 60.75, .height = 8.25,
                  .texto = QStringLiteral("Cursiva: señalización del sótano"), .fuente = QStringLiteral("DejaVu Serif"),
                  .tamanyo = 7.5, .negrita = false, .cursiva = true, .color_texto = 0x008000, .color_fondo = 0xC0C0C0},
        Anotacion{.left = 100, .top = 10, .width = 70.125, .height = 20.5,
                  .texto = QStringLiteral("Negrita cursiva; a=b").repeated(4),
                  .fuente = QStringLiteral("DejaVu Sans Mono; de prueba"), .tamanyo = 13.25, .negrita = true,
                  .cursiva = true, .color_texto = 0xFF0000},
    };
    int i = 0;
    for (const Anotacion& a : anotaciones) {
        m.crear_texto(++i) = a;
        m.texto(i).visible = true;
        m.cuadros_usados(i) = 1;
    }
    m.guardado = false;
    m.marcar_cambio();
}

// The boxes moved by hand: automatic layout off (the board's flag and the palette's switch, as
// the switch's click leaves them), every box a fraction of a millimetre off its neighbours, as
// the mouse leaves them; the column edges found again, as a move does.
void aMano(board::BoardModel& m, board::EstadoPrograma& e) {
    m.label4 = QStringLiteral("Falso");
    e.automatico[0] = false;
    int k = 0;
    for (int i : m.indices_imagen()) {
        m.imagen(i).left += 0.37 * (++k % 3) + 0.1;
        m.imagen(i).top -= 0.26 * (k % 4);
    }
    board::calcular_limites_columna(m, e);
    m.guardado = false;
    m.marcar_cambio();
}

TEST_F(IdaYVuelta, LoGuardadoVuelveComoEraYSeImprimeIgual) {
    struct Caso {
        const char* nombre;
        std::optional<int> zoom;                  // picked after the design
        std::optional<QString> zoom_sin_aplicar;  // typed into the toolbar's list, never applied
        std::function<void(board::BoardModel&, board::EstadoPrograma&)> retoque;
    } casos[] = {
        {"ENX 11-4-1", std::nullopt, std::nullopt, {}},
        {"ENX 11-4-1 a 150", 150, std::nullopt, {}},
        {"ENX 11-4-1 a 120", 120, std::nullopt, {}},
        {"ENX 11-4-1 a 75", 75, std::nullopt, {}},
        {"ENX 11-4-1 a 50", 50, std::nullopt, {}},
        {"Zoom escrito sin aplicar", std::nullopt, QStringLiteral("150"), {}},
        {"A mano", std::nullopt, std::nullopt, aMano},
        {"A mano a 120", 120, std::nullopt, aMano},
        {"Anotaciones", std::nullopt, std::nullopt, anotar},
        {"Anotaciones a 75", 75, std::nullopt, anotar},
        {"Anotaciones a 150", 150, std::nullopt, anotar},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString nombre = QString::fromUtf8(c.nombre);
        zoom(100);
        board_window::Pizarra* p = disenyar(11, 4, 1);
        ASSERT_NE(p, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
        // The board window comes up and settles at its size.
        alPrincipal();
        if (c.zoom) zoom(*c.zoom);
        if (c.retoque) c.retoque(p->modelo(), app.estado());
        if (c.zoom_sin_aplicar) principal().lstZoom()->setEditText(*c.zoom_sin_aplicar);
        const QStringList solapesAntes = solapes(p->modelo());
        guardar(nombre);
        ASSERT_TRUE(p->modelo().guardado) << prompts.messages().join(QLatin1Char('|')).toStdString();
        const Foto antes = foto(p->modelo());
        const QStringList pantallaAntes = enPantalla(p);
        const Hoja hojaAntes = imprimir(p, nombre + QStringLiteral(" antes"));
        ASSERT_FALSE(hojaAntes.imagenes.isEmpty());
        cerrar(p);

        // Opened again from the project manager.
        board_window::Pizarra* abierta = abrir(nombre);
        ASSERT_NE(abierta, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(foto(abierta->modelo()), antes);
        EXPECT_EQ(enPantalla(abierta), pantallaAntes);
        EXPECT_EQ(solapes(abierta->modelo()), solapesAntes);
        EXPECT_EQ(app.estado().escalar, antes.zoom);
        EXPECT_EQ(principal().lstZoom()->currentText(), antes.zoom);
        cerrar(abierta);

        // Exported to a file and imported back over it, by either import entry: "&Importar
        // desde Vortelin 2000" and "&Importar desde Vortelin ", the natural one for a file just
        // exported.
        for (const QString& importar : {QStringLiteral("mnu_importar"), QStringLiteral("mnu_importar2")}) {
            SCOPED_TRACE(importar.toStdString());
            exportarEImportar(nombre, importar);
            board_window::Pizarra* importada = abrir(nombre);
            ASSERT_NE(importada, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(foto(importada->modelo()), antes);
            EXPECT_EQ(enPantalla(importada), pantallaAntes);
            EXPECT_EQ(solapes(importada->modelo()), solapesAntes);
            EXPECT_EQ(imprimir(importada, nombre + QStringLiteral(" ") + importar), hojaAntes);
            cerrar(importada);
        }
        EXPECT_EQ(prompts.messages().filter(QStringLiteral("rror")), QStringList());
        prompts.clear();
    }
}

// A board laid out by hand comes back laid out by hand. "Auto" switched off in the palette and
// boxes dragged with the mouse, the board is saved, closed and opened again from the project
// manager: its boxes stand where they were saved, it is not marked changed, the palette's "Auto"
// is off and the align and join buttons show, as before the save. Whatever the user does next,
// the board opened again ends as the board did before it was closed.
TEST_F(IdaYVuelta, UnaPizarraAManoVuelveAManoYSigueComoEra) {
    principal().showMaximized();
    alPrincipal();
    const QSize tamanyo = principal().size();
    const QString nombre = QStringLiteral("A mano");
    const struct {
        const char* caso;
        bool mueve;   // the step moves or adds boxes of the board laid out by hand
        std::function<void(board_window::Pizarra*)> paso;
    } casos[] = {
        {"nothing more", false, [](board_window::Pizarra*) {}},
        {"a box dragged", true, [this](board_window::Pizarra* p) { arrastrarCaja(p, 1, 1, -30, 0); }},
        {"a box inserted from the toolbar", true,
         [this](board_window::Pizarra*) {
             principal().ponerTextoComponente(QStringLiteral("SL315/2K"));
             principal().lstComponentes_Click();
             alPrincipal();
         }},
        {"the main window made smaller", true,
         [this, tamanyo](board_window::Pizarra*) {
             principal().showNormal();
             principal().resize(tamanyo - QSize(160, 120));
             alPrincipal();
         }},
        {"\"Ventana\" > \"Cascada\"", true,
         [this](board_window::Pizarra*) {
             principal().accion(QStringLiteral("Mn_Cascada"))->trigger();
             alPrincipal();
         }},
        {"another design", true,
         [this](board_window::Pizarra*) {
             ASSERT_NE(disenyar(8, 2, 1), nullptr);
             alPrincipal();
         }},
        {"another design, then back to this board", true,
         [this](board_window::Pizarra* p) {
             ASSERT_NE(disenyar(8, 2, 1), nullptr);
             alPrincipal();
             principal().activarPizarra(p);
             alPrincipal();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        zoom(100);
        board_window::Pizarra* p = disenyar(8, 2, 1);
        ASSERT_NE(p, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
        alPrincipal();
        cambiarAuto();
        ASSERT_EQ(p->modelo().label4, QStringLiteral("Falso"));
        // ENX 8/2/1 is one column of six boxes; its upper three are set down by hand beside it,
        // each a little further right, as a second column on the floor.
        ASSERT_EQ(p->modelo().rejilla.num_columnas, 1);
        ASSERT_EQ(p->modelo().rejilla.filas_columna(1), 6);
        double abajo = 0;
        for (int r = 1; r <= 3; ++r) abajo += p->modelo().caja_en(r, 1).height;
        for (int r = 4; r <= 6; ++r) arrastrarCaja(p, r, 1, 26 + r, abajo);
        ASSERT_FALSE(p->modelo().guardado);
        guardar(nombre);
        const Disposicion guardada = disposicion(p);
        ASSERT_TRUE(guardada.guardado);
        ASSERT_FALSE(guardada.automatico);
        ASSERT_EQ(guardada.botones_alinear, 8);
        ASSERT_FALSE(autoMarcado());
        c.paso(p);
        const Disposicion antes = disposicion(p);
        ASSERT_EQ(antes.foto != guardada.foto, c.mueve) << "the step moves or adds boxes";
        cerrarTodas();
        principal().showMaximized();
        alPrincipal();

        board_window::Pizarra* abierta = abrir(nombre);
        ASSERT_NE(abierta, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(disposicion(abierta), guardada);
        EXPECT_FALSE(autoMarcado()) << "the palette shows the board's own setting";
        c.paso(abierta);
        EXPECT_EQ(disposicion(abierta), antes);
        cerrarTodas();
        principal().showMaximized();
        alPrincipal();
        EXPECT_EQ(prompts.messages().filter(QStringLiteral("rror")), QStringList());
        prompts.clear();
    }
}

// The palette left on the screen shows the setting of the board that opens: a board laid out
// by hand, opened from the project manager while the palette shows another board's "Auto" on,
// has its "Auto" box unticked there at once, and a click on it switches automatic layout on.
TEST_F(IdaYVuelta, LaPaletaALaVistaMuestraElModoDeLaPizarraQueSeAbre) {
    principal().showMaximized();
    alPrincipal();
    const QString nombre = QStringLiteral("A mano");
    board_window::Pizarra* p = disenyar(8, 2, 1);
    ASSERT_NE(p, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
    alPrincipal();
    cambiarAuto();
    ASSERT_EQ(p->modelo().label4, QStringLiteral("Falso"));
    guardar(nombre);
    cerrarTodas();

    // Another design, automatic, with the palette opened from it and left on the screen.
    ASSERT_NE(disenyar(8, 2, 1), nullptr);
    alPrincipal();
    principal().config_Click();
    board_window::Opciones& paleta = conexiones.pizarras().opciones();
    QApplication::processEvents();
    ASSERT_TRUE(paleta.isVisible());
    QCheckBox* automatico = paleta.findChild<QCheckBox*>(QStringLiteral("Automatico0"));
    ASSERT_TRUE(automatico->isChecked());

    board_window::Pizarra* abierta = abrir(nombre);
    ASSERT_NE(abierta, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(app.estado().automatico[0]);
    EXPECT_FALSE(automatico->isChecked()) << "the palette on the screen shows the board's own setting";
    clic(automatico);
    EXPECT_TRUE(app.estado().automatico[0]);
    EXPECT_EQ(abierta->modelo().label4, QStringLiteral("Verdadero"));
}

}  // namespace

// A box whose component leaves the catalogue stays on the board. ENX 11/4/1 saved as a
// project, SLAR315 deleted from the catalogue: the project opened from the project manager says
// in a notice which box has lost its component, the box opens in its cell as a frame with its
// code, and the board (its window resized, or not) is saved ("Archivar") and closed. Once the
// component is back, the project opens as it was saved before it left, laid out automatically
// or by hand.
TEST_F(IdaYVuelta, UnaCajaCuyoComponenteSaleDelCatalogoVuelveConEl) {
    const QString codigo = QStringLiteral("SLAR315");
    db::Database& base = app.base_datos();
    const auto componente =
        base.selectOne(QStringLiteral("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {codigo});
    ASSERT_TRUE(componente);
    struct Caso {
        const char* nombre;
        std::function<void(board::BoardModel&, board::EstadoPrograma&)> retoque;
        bool redimensionar;   // the board's window resized while the box has no component
    } casos[] = {{"Automatica", {}, false}, {"Automatica redimensionada", {}, true}, {"A mano", aMano, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString nombre = QString::fromUtf8(c.nombre);
        board_window::Pizarra* p = disenyar(11, 4, 1);
        ASSERT_NE(p, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
        alPrincipal();
        if (c.retoque) c.retoque(p->modelo(), app.estado());
        guardar(nombre);
        const Foto antes = foto(p->modelo());
        const QStringList solapesAntes = solapes(p->modelo());
        size_t cajas = 0, conElla = 0;
        for (const auto& columna : antes.columnas)
            for (const Foto::Caja& k : columna) ++cajas, conElla += k.tag == codigo ? 1 : 0;
        ASSERT_EQ(conElla, 1u);
        cerrar(p);

        base.exec(QStringLiteral("DELETE FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {codigo});
        prompts.clear();
        board_window::Pizarra* sin = abrir(nombre);
        ASSERT_NE(sin, nullptr);
        EXPECT_TRUE(prompts.questions().isEmpty()) << prompts.questions().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].contains(
            QStringLiteral("\n- SLAR315: 1 caja; su componente no está en el catálogo.\n")))
            << prompts.messages()[0].toStdString();
        EXPECT_EQ(sin->modelo().indices_imagen().size(), cajas);
        EXPECT_EQ(foto(sin->modelo()), antes);
        // The board resized: the whole board, the box without its component with the others,
        // is placed again in the smaller window.
        if (c.redimensionar) {
            principal().accion(QStringLiteral("Mn_Cascada"))->trigger();
            alPrincipal();
        }
        const Foto guardada = foto(sin->modelo());
        EXPECT_EQ(solapes(sin->modelo()), solapesAntes);
        guardar(nombre);
        cerrar(sin);

        base.insert(QStringLiteral("Componentes"), *componente);
        prompts.clear();
        board_window::Pizarra* vuelta = abrir(nombre);
        ASSERT_NE(vuelta, nullptr);
        EXPECT_TRUE(prompts.calls().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(foto(vuelta->modelo()), guardada);
        if (!c.redimensionar) {
            EXPECT_EQ(guardada, antes);
        }
        EXPECT_EQ(solapes(vuelta->modelo()), solapesAntes);
        cerrar(vuelta);
    }
}

namespace {

// A box whose component has left the catalogue is worked as any other. ENX 11/4/1 saved,
// SLAR315 deleted from the catalogue, the project opened from the project manager: the box
// stands in its cell as a frame with its code; a box dragged against it, zoom 50 and "Cascada"
// leave no box over another and the box on the grid; the technical data and the cost listing
// say they could not count it; the printed sheet shows its code where its picture would go.
TEST_F(IdaYVuelta, UnaCajaSinComponenteSeTrabajaComoCualquierOtra) {
    const QString codigo = QStringLiteral("SLAR315");
    const QString nota = QStringLiteral("Cajas sin contar (su componente no está en el catálogo): SLAR315 (1)");
    board_window::Pizarra* p = disenyar(11, 4, 1);
    ASSERT_NE(p, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
    alPrincipal();
    guardar(QStringLiteral("Sin AR"));
    const QStringList solapesAntes = solapes(p->modelo());
    cerrar(p);
    app.base_datos().exec(QStringLiteral("DELETE FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {codigo});

    board_window::Pizarra* sin = abrir(QStringLiteral("Sin AR"));
    ASSERT_NE(sin, nullptr);
    const board::BoardModel& m = sin->modelo();
    int k = 0;
    for (int i : m.indices_imagen())
        if (m.imagen(i).tag == codigo) k = i;
    ASSERT_GT(k, 0);
    board::Celda celda;
    ASSERT_TRUE(board::buscar_caja(m, k, celda));
    {
        const board::Caja& c = m.imagen(k);
        const QImage img = sin->dibujo();
        const QRect r = sin->enPixeles(c.left, c.top, c.width, c.height).toRect();
        EXPECT_EQ(img.pixelColor(r.left(), r.center().y()), QColor(96, 96, 96));
    }

    // The bottom box of another column dragged onto it.
    const int otra = celda.columna == 1 ? 2 : 1;
    const board::Caja& c = m.imagen(k);
    const board::Caja& o = m.caja_en(1, otra);
    arrastrarCaja(sin, 1, otra, c.left + c.width / 2 - (o.left + o.width / 2), c.top + c.height / 2 - (o.top + o.height / 2));
    EXPECT_EQ(solapes(m), solapesAntes);
    EXPECT_TRUE(board::buscar_caja(m, k, celda));
    zoom(50);
    principal().accion(QStringLiteral("Mn_Cascada"))->trigger();
    alPrincipal();
    EXPECT_EQ(solapes(m), solapesAntes);
    EXPECT_TRUE(board::buscar_caja(m, k, celda));
    EXPECT_GE(m.imagen(k).left, 0);
    EXPECT_LE(m.imagen(k).top + m.imagen(k).height, m.alto_interior);

    prompts.clear();
    printing::form_dblclick(*sin, app);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains(QStringLiteral("\n ") + nota + QStringLiteral("\n "))) << prompts.messages()[0].toStdString();

    const Hoja hoja = imprimir(sin, QStringLiteral("sin_ar"));
    EXPECT_EQ(hoja.palabras.filter(QRegularExpression(QStringLiteral("^SLAR315@"))).size(), 1) << ::testing::PrintToString(hoja);

    auto* listados = dynamic_cast<reports::Imprimir*>(&app.imprimir());
    ASSERT_NE(listados, nullptr);
    listados->escribirLblprint(QStringLiteral("4"));
    listados->escribirLblprint(QStringLiteral("-1"));
    const report::PreviewWindow* vista = listados->Report1().lastPreview();
    ASSERT_NE(vista, nullptr);
    QStringList notas;
    for (const report::Line& l : vista->document().pages.first().linesOf(report::LineKind::Note)) notas << l.texts();
    EXPECT_EQ(notas, QStringList{nota});
    delete vista;
}

}  // namespace

namespace {

// The rows another program made of three columns of SL270/1K holding 3, 17 and 3 boxes, laid
// out automatically or by hand: the 17th box of column 2, which no cell of the board can take,
// stored 78 mm left of its column.
void tresColumnas(db::Database& base, const QString& nombre, bool automatica) {
    const int alturas[3] = {3, 17, 3};
    int linea = 0;
    for (int c = 0; c < 3; ++c)
        for (int r = 1; r <= alturas[c]; ++r) {
            projects::FilaProyecto f;
            f.nombre = nombre;
            f.linea = ++linea;
            f.empresa = QStringLiteral("ENX");
            f.codigo = QStringLiteral("SL270/1K");
            f.pos_x = r == 17 ? 50 - 78 : 10 + 40 * c;
            f.pos_y = 190 - 11 * r;
            f.fila = r;
            f.columna = c + 1;
            f.escalar = 100;
            base.insert(QStringLiteral("Project"), projects::a_registro(f));
        }
    projects::FilaProyecto ajustes;
    ajustes.nombre = nombre;
    ajustes.linea = ++linea;
    ajustes.empresa = QStringLiteral("ENX");
    ajustes.codigo = QStringLiteral("ALINEAR");
    ajustes.fila = automatica ? 1 : 2;
    ajustes.pos_x = 23;
    ajustes.pos_y = 100;
    base.insert(QStringLiteral("Project"), projects::a_registro(ajustes));
}

// The lines of the boxes the cost listing of the active board left out, as its preview shows
// them; the listing's notice when it shows none.
QStringList notasDelListado(board::Aplicacion& app) {
    auto* listados = dynamic_cast<reports::Imprimir*>(&app.imprimir());
    if (!listados) return {QStringLiteral("sin listados")};
    listados->escribirLblprint(QStringLiteral("4"));
    listados->escribirLblprint(QStringLiteral("-1"));
    const report::PreviewWindow* vista = listados->Report1().lastPreview();
    if (!vista) return {QStringLiteral("sin vista previa")};
    QStringList notas;
    for (const report::Line& l : vista->document().pages.first().linesOf(report::LineKind::Note)) notas << l.texts();
    delete vista;
    return notas;
}

// How many boxes each column of the board holds, and how many wait without a cell in each.
std::vector<std::pair<int, size_t>> cuentas(const board::BoardModel& m) {
    std::vector<std::pair<int, size_t>> l;
    for (int c = 1; c <= m.rejilla.num_columnas; ++c) l.emplace_back(m.rejilla.filas_columna(c), m.rejilla.sin_celda(c).size());
    return l;
}

}  // namespace

// A box no cell can take stays with its own column. The three-column project opened (the
// notice and the technical data name the 17th box of column 2), column 1 emptied box by box
// (the 17-box column becomes column 1), saved and opened again: the box is still named, still
// off the board, as the 17th box of the column it belongs to. Once a box of that column is
// deleted it comes to it, laid out with the others on an automatic board, on top of its
// column on a board laid out by hand, never at the place another program stored; saved and
// opened again, the board opens whole, with nothing to say.
TEST_F(IdaYVuelta, UnaCajaQueNoCabeSigueASuColumnaYVuelveAEllaCuandoHaySitio) {
    const QString nota = QStringLiteral("- SL270/1K: 1 caja; su columna ya tiene 16 cajas.");
    const QString sinContar = QStringLiteral("Cajas sin contar (no caben en su columna, que ya tiene 16 cajas): SL270/1K (1)");
    for (const bool automatica : {true, false}) {
        SCOPED_TRACE(automatica ? "automatica" : "a mano");
        const QString nombre = automatica ? QStringLiteral("Tres auto") : QStringLiteral("Tres a mano");
        tresColumnas(app.base_datos(), nombre, automatica);
        prompts.clear();
        board_window::Pizarra* p = abrir(nombre);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].contains(nota)) << prompts.messages()[0].toStdString();
        EXPECT_EQ(cuentas(p->modelo()), (std::vector<std::pair<int, size_t>>{{3, 0}, {16, 1}, {3, 0}}));
        prompts.clear();
        printing::form_dblclick(*p, app);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].contains(sinContar)) << prompts.messages()[0].toStdString();
        EXPECT_EQ(notasDelListado(app), QStringList{sinContar});

        // Column 1 emptied: each of its boxes selected and deleted with Del, "Sí".
        for (int k = 0; k < 3; ++k) {
            const int caja = p->modelo().rejilla.matriz(1, 1);
            p->herramientas().Imagen_Click(*p, caja);
            p->herramientas().Form_KeyDown(*p, 46, 0);
        }
        EXPECT_EQ(cuentas(p->modelo()), (std::vector<std::pair<int, size_t>>{{16, 1}, {3, 0}}));
        guardar(nombre);
        cerrar(p);

        prompts.clear();
        p = abrir(nombre);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].contains(nota)) << prompts.messages()[0].toStdString();
        const board::BoardModel& m = p->modelo();
        EXPECT_EQ(cuentas(m), (std::vector<std::pair<int, size_t>>{{16, 1}, {3, 0}}));
        EXPECT_EQ(m.indices_imagen().size(), 19u);
        EXPECT_TRUE(solapes(m).isEmpty()) << solapes(m).join(QLatin1Char(' ')).toStdString();

        // A box of its column deleted: it comes to the column, in sight.
        const int quinta = m.rejilla.matriz(5, 1);
        p->herramientas().Imagen_Click(*p, quinta);
        prompts.clear();
        p->herramientas().Form_KeyDown(*p, 46, 0);
        EXPECT_EQ(cuentas(m), (std::vector<std::pair<int, size_t>>{{16, 0}, {3, 0}}));
        EXPECT_EQ(m.indices_imagen().size(), 19u);
        EXPECT_TRUE(solapes(m).isEmpty()) << solapes(m).join(QLatin1Char(' ')).toStdString();
        const board::Caja& vuelta = m.caja_en(16, 1);
        const board::Caja& debajo = m.caja_en(15, 1);
        EXPECT_TRUE(vuelta.visible);
        EXPECT_EQ(vuelta.left, debajo.left);
        EXPECT_NEAR(vuelta.top + vuelta.height, debajo.top, 1e-9);
        EXPECT_GE(vuelta.top, 0);
        prompts.clear();
        printing::form_dblclick(*p, app);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_FALSE(prompts.messages()[0].contains(QStringLiteral("Cajas sin contar"))) << prompts.messages()[0].toStdString();

        guardar(nombre);
        const Foto guardada = foto(m);
        cerrar(p);
        prompts.clear();
        p = abrir(nombre);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(foto(p->modelo()), guardada);
        cerrar(p);
    }
}

// A project none of whose boxes the catalogue holds: its cost listing names them under its
// heading and lists the project's variable components, instead of saying that the board has
// nothing to list.
TEST_F(IdaYVuelta, UnListadoDeCajasQueNoSePuedenContarDiceCualesYListaLoDemas) {
    db::Database& base = app.base_datos();
    const QString nombre = QStringLiteral("Ajena");
    for (int r = 1; r <= 2; ++r) {
        projects::FilaProyecto f;
        f.nombre = nombre;
        f.linea = r;
        f.empresa = QStringLiteral("ENX");
        f.codigo = QStringLiteral("AJENA-%1").arg(r);
        f.pos_x = 20;
        f.pos_y = 180 - 20 * r;
        f.fila = r;
        f.columna = 1;
        f.escalar = 100;
        base.insert(QStringLiteral("Project"), projects::a_registro(f));
    }
    base.insert(QStringLiteral("Project"),
                db::Record({"Nombre", "Linea", "Codigo", "Descripcion", "Tipo", "Cantidad", "Coste"},
                           {QStringLiteral("*") + nombre, 1, "MO-01", "Mano de obra", "Varios", 8, 25.0}));
    board_window::Pizarra* p = abrir(nombre);
    ASSERT_NE(p, nullptr);
    prompts.clear();
    EXPECT_EQ(notasDelListado(app),
              QStringList{"Cajas sin contar (su componente no está en el catálogo): AJENA-1 (1), AJENA-2 (1)"});
    EXPECT_FALSE(prompts.messages().contains(QStringLiteral("No hay ningún elemento en la pizarra para imprimir.")))
        << prompts.messages().join(QLatin1Char('|')).toStdString();
    cerrar(p);
}
