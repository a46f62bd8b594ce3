// The board window's own life: its opening, activation, resizing, leaving, close question and
// closing; the mouse and keys as the board receives them; and its drawing.

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board/column_edges.h"
#include "board_window/textos.h"
#include "database/layout.h"
#include "prueba_ventanas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;
using board_window::kEstadoPizarra;
using board_window::kFalso;
using board_window::kVerdadero;

class PizarraPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        app.arrancar();
        app.paleta().ponerCia(QStringLiteral("ENX"));
    }

    // A board designed for ENX, 8 / 2 / 1, and laid out.
    Pizarra* disenyada() { return app.disenyada(); }

    prompts::ScriptedPrompts prompts;
    LineaEstado linea;
    AppPrueba app;
};

// ---- opening ----

TEST_F(PizarraPrueba, SinNombreLaPizarraSeLlamaProyectoConFechaYHora) {
    app.paleta().ponerNomArchivo(QString());
    Pizarra* p = app.nuevaPizarra();
    const QRegularExpression forma(QStringLiteral("^proyecto \\d\\d/\\d\\d/\\d{4} \\d{1,2}:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(forma.match(p->caption()).hasMatch()) << p->caption().toStdString();
    EXPECT_EQ(app.estado_.nom_archivo(), p->caption());
    EXPECT_EQ(app.estado_.nombre_archivo, p->caption());
    EXPECT_EQ(p->windowTitle(), p->caption());
    EXPECT_EQ(p->datosPropios().nom_archivo, p->caption());
}

TEST_F(PizarraPrueba, ConNombreLaPizarraLoLleva) {
    app.paleta().ponerNomArchivo(QStringLiteral("Obra Norte"));
    Pizarra* p = app.nuevaPizarra();
    EXPECT_EQ(p->caption(), QStringLiteral("Obra Norte"));
    EXPECT_EQ(app.estado_.nom_archivo(), QStringLiteral("Obra Norte"));
}

TEST_F(PizarraPrueba, LaAperturaPreparaLaPizarraYLaPaleta) {
    app.estado_.origen_text = {QString(), QStringLiteral("4"), QStringLiteral("5")};
    app.principal_.zoom = QStringLiteral("130");
    app.principal_.comp_variables = false;
    linea.textos.clear();
    Pizarra* p = app.nuevaPizarra();
    const auto& m = p->modelo();
    EXPECT_EQ(m.v_zoom, QStringLiteral("100"));
    EXPECT_EQ(m.v_zoom_old, QStringLiteral("100"));
    EXPECT_EQ(m.salir, kFalso);
    EXPECT_FALSE(m.paleta_abierta);
    EXPECT_EQ(m.rejilla.num_columnas, 0);
    EXPECT_EQ(app.estado_.origen_text[1], QStringLiteral("0"));
    EXPECT_EQ(app.estado_.origen_text[2], QStringLiteral("0"));
    EXPECT_EQ(app.principal_.zoom, QStringLiteral("100"));
    EXPECT_TRUE(app.principal_.comp_variables);
    EXPECT_TRUE(linea.textos.contains(board_window::kCargandoPizarra + prompts::kWaitSuffix));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The title comes from the first row of `usuario`.
TEST_F(PizarraPrueba, ElTituloLlevaElUsuario) {
    const struct {
        QStringList filas;
        QString titulo;
    } casos[] = {
        {{"KORVENTAL"}, "KORVENTAL KORVENTAL (Proyecto SELVANE)"},
        {{"Ana Ruiz", "Otro"}, "KORVENTAL Ana Ruiz (Proyecto SELVANE)"},
        {{" "}, "KORVENTAL   (Proyecto SELVANE)"},
        {{}, "KORVENTAL   (Proyecto SELVANE)"},
    };
    for (const auto& c : casos) {
        auto& base = app.muestra.db();
        base.exec(QStringLiteral("DELETE FROM {usuario}"));
        for (const QString& u : c.filas)
            base.exec(QStringLiteral("INSERT INTO {usuario} ({usuario:usuario}) VALUES (?)"), {u});
        Pizarra* p = app.nuevaPizarra();
        EXPECT_EQ(p->modelo().titulo, c.titulo);
    }
}

// ---- activation ----

// The board's mode goes to the status line on every activation but the first. (The commands
// that an activation runs through the palette's switches write their own status texts.)
TEST_F(PizarraPrueba, LaPrimeraActivacionNoEscribeLaLineaDeEstado) {
    app.estado_.mos_ocu = true;
    app.principal_.centrar = true;
    linea.textos.clear();
    Pizarra* a = app.nuevaPizarra();
    ASSERT_GE(linea.textos.size(), 2);
    EXPECT_EQ(linea.textos[0], board_window::kCargandoPizarra + prompts::kWaitSuffix);
    EXPECT_NE(linea.textos[1], kEstadoPizarra);
    Pizarra* b = app.nuevaPizarra();
    linea.textos.clear();
    app.principal_.activarPizarra(a);
    ASSERT_FALSE(linea.textos.isEmpty());
    EXPECT_EQ(linea.textos.first(), kEstadoPizarra);
    EXPECT_EQ(app.estado_.nombre_proyecto, a->caption());
    (void)b;
}

// The board's layout flag goes to the palette's Auto switch, and the align and join buttons
// show exactly while the board is laid out by hand.
TEST_F(PizarraPrueba, LaActivacionLlevaElModoDeLaPizarraALaPaleta) {
    const struct {
        QString label4;
        bool automatico;
    } casos[] = {{kFalso, false}, {kVerdadero, true}};
    for (const auto& c : casos) {
        Pizarra* p = app.nuevaPizarra();
        Pizarra* otra = app.nuevaPizarra();
        app.paleta().ponerAutomatico(0, !c.automatico);
        p->modelo().label4 = c.label4;
        app.principal_.activarPizarra(p);
        EXPECT_EQ(app.estado_.automatico[0], c.automatico);
        for (int boton : board_window::kBotonesAlinear) EXPECT_EQ(app.principal_.botonVisible(boton), !c.automatico);
        (void)otra;
    }
}

TEST_F(PizarraPrueba, LaActivacionVaciaLaSeleccionMultipleYCentra) {
    Pizarra* a = disenyada();
    Pizarra* b = app.nuevaPizarra();
    app.principal_.activarPizarra(a);
    a->modelo().imagen(2).borde = true;
    a->modelo().imagen(3).borde = true;
    app.estado_.lista_seleccion[0] = 2;
    app.estado_.lista_seleccion[1] = 3;
    app.estado_.num_seleccion = 2;
    app.principal_.zoom.clear();
    app.principal_.activarPizarra(b);
    EXPECT_EQ(app.estado_.num_seleccion, 0);
    EXPECT_EQ(app.estado_.lista_seleccion[0], 0);
    EXPECT_EQ(app.estado_.lista_seleccion[1], 0);
    // The boxes of the board left keep no mark.
    EXPECT_FALSE(a->modelo().imagen(2).borde);
    EXPECT_FALSE(a->modelo().imagen(3).borde);
    EXPECT_EQ(app.principal_.zoom, QStringLiteral("100"));
    EXPECT_TRUE(app.principal_.centrar);
    EXPECT_TRUE(app.estado_.automatico[1]);
    EXPECT_TRUE(app.estado_.mos_ocu);
}

TEST_F(PizarraPrueba, AlDejarLaPizarraSeSueltaLaCajaElegida) {
    Pizarra* a = disenyada();
    a->modelo().elemento_sel = 3;
    a->modelo().control_sel = 3;
    a->modelo().imagen(3).borde = true;
    app.nuevaPizarra();
    EXPECT_EQ(a->modelo().elemento_sel, 0);
    EXPECT_FALSE(a->modelo().imagen(3).borde);
}

// ---- close question ----

// Named: the board was last loaded or saved under the name it bears.
TEST_F(PizarraPrueba, LaPreguntaAlCerrar) {
    const struct {
        bool nombrado;
        prompts::Button respuesta;
        bool cerrada;
        QString salir;
        QStringList servicios;
    } casos[] = {
        {true, prompts::Button::Yes, true, kVerdadero, {"grabar"}},
        {true, prompts::Button::No, true, kVerdadero, {}},
        {true, prompts::Button::Cancel, false, kFalso, {}},
        {false, prompts::Button::Yes, false, kVerdadero, {"grabar_sn"}},
        {false, prompts::Button::No, true, kVerdadero, {}},
        {false, prompts::Button::Cancel, false, kFalso, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nombrado << " " << int(c.respuesta));
        app.paleta().ponerNomArchivo(QStringLiteral("Obra Sur"));
        app.estado_.nom_archiold = c.nombrado ? QStringLiteral("Obra Sur") : QString();
        Pizarra* p = app.nuevaPizarra();
        p->modelo().guardado = false;
        app.servicios_llamados.clear();
        prompts.clear();
        prompts.answer(c.respuesta);
        EXPECT_EQ(p->cerrar(), c.cerrada);
        EXPECT_EQ(prompts.questions(), QStringList{board_window::kGuardarCambios});
        ASSERT_EQ(prompts.calls().size(), 1);
        EXPECT_EQ(prompts.calls()[0].title, QStringLiteral("Obra Sur"));
        EXPECT_EQ(prompts.calls()[0].buttons, prompts::Buttons::YesNoCancel);
        EXPECT_EQ(prompts.calls()[0].defaultButton, prompts::Button::Yes);
        EXPECT_EQ(prompts.calls()[0].icon, prompts::Icon::Question);
        EXPECT_EQ(app.servicios_llamados, c.servicios);
        if (!c.cerrada) {
            EXPECT_EQ(p->modelo().salir, c.salir);
        }
        if (!c.cerrada && c.salir == kVerdadero) {
            // The save dialog finishes the close: the board then closes without a question.
            prompts.clear();
            EXPECT_TRUE(p->cerrar());
            EXPECT_TRUE(prompts.calls().isEmpty());
        } else if (!c.cerrada) {
            prompts.answer(prompts::Button::No);
            EXPECT_TRUE(p->cerrar());
        }
    }
}

// A named board whose save fails stays open, asking again at the next close, so that its
// design is not lost.
TEST_F(PizarraPrueba, UnaGrabacionFallidaAlCerrarNoCierraLaPizarra) {
    app.paleta().ponerNomArchivo(QStringLiteral("Obra Sur"));
    app.estado_.nom_archiold = QStringLiteral("Obra Sur");
    Pizarra* p = app.nuevaPizarra();
    p->modelo().guardado = false;
    app.respuesta_almacen = false;
    prompts.answer(prompts::Button::Yes);
    EXPECT_FALSE(p->cerrar());
    EXPECT_EQ(p->modelo().salir, kFalso);
    EXPECT_FALSE(p->modelo().guardado);
    app.respuesta_almacen = true;
    prompts.clear();
    prompts.answer(prompts::Button::Yes);
    EXPECT_TRUE(p->cerrar());
    EXPECT_EQ(prompts.questions(), QStringList{board_window::kGuardarCambios});
}

// A name of one blank, or none, counts as no name.
TEST_F(PizarraPrueba, UnNombreEnBlancoNoCuenta) {
    for (const QString& nombre : {QString(), QStringLiteral(" ")}) {
        Pizarra* p = app.nuevaPizarra();
        app.paleta().ponerNomArchivo(nombre);
        app.estado_.nom_archiold = nombre;
        p->ponerCaption(nombre);
        p->tomarDatosDePaleta();
        p->modelo().guardado = false;
        app.servicios_llamados.clear();
        prompts.answer(prompts::Button::Yes);
        EXPECT_FALSE(p->cerrar());
        EXPECT_EQ(app.servicios_llamados, QStringList{QStringLiteral("grabar_sn")});
        EXPECT_TRUE(p->cerrar());
    }
}

TEST_F(PizarraPrueba, UnaPizarraSinCambiosSeCierraSinPreguntar) {
    Pizarra* p = app.nuevaPizarra();
    p->modelo().guardado = true;
    linea.textos.clear();
    app.principal_.comp_variables = true;
    EXPECT_TRUE(p->cerrar());
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_FALSE(app.principal_.comp_variables);
    EXPECT_EQ(linea.textos.last(), QStringLiteral("Listo"));
}

// Closing stores the board's placement in the row of its caption, when there is one.
TEST_F(PizarraPrueba, AlCerrarGuardaSuPosicionSiTieneFila) {
    app.abrirConfiguracion();
    auto& base = app.muestra.db();
    base.exec(QStringLiteral("INSERT INTO {Configuracion_Forms} ({Configuracion_Forms:Formulario}) VALUES (?)"),
              {QStringLiteral("Obra Este")});
    const int filas = base.rowCount(QStringLiteral("Configuracion_Forms"));

    app.paleta().ponerNomArchivo(QStringLiteral("Obra Este"));
    Pizarra* p = app.nuevaPizarra();
    p->setGeometry(30, 40, 600, 450);
    p->modelo().guardado = true;
    ASSERT_TRUE(p->cerrar());
    const auto fila = base.selectOne(QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"),
                                     {QStringLiteral("Obra Este")});
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->integer(QStringLiteral("Estado")), 0);
    EXPECT_GT(fila->integer(QStringLiteral("Anchura")), 0);
    EXPECT_GT(fila->integer(QStringLiteral("Altura")), 0);

    app.paleta().ponerNomArchivo(QStringLiteral("Sin Fila"));
    Pizarra* q = app.nuevaPizarra();
    q->modelo().guardado = true;
    ASSERT_TRUE(q->cerrar());
    EXPECT_EQ(base.rowCount(QStringLiteral("Configuracion_Forms")), filas);
}

// ---- resizing ----

// The boxes are laid out again on resizing only while the board is the active one, holds
// columns and is not printing.
TEST_F(PizarraPrueba, RedimensionarSoloOrdenaLaPizarraActivaConColumnas) {
    Pizarra* p = disenyada();
    p->escribirActuar(QStringLiteral("0"));
    p->escribirActuar(QStringLiteral("5"));
    const double colocada = p->modelo().imagen(1).left;

    p->modelo().imagen(1).left = colocada + 30;
    p->ponerImprimiendo(true);
    p->Form_Resize();
    EXPECT_DOUBLE_EQ(p->modelo().imagen(1).left, colocada + 30);

    p->ponerImprimiendo(false);
    Pizarra* otra = app.nuevaPizarra();
    p->Form_Resize();
    EXPECT_DOUBLE_EQ(p->modelo().imagen(1).left, colocada + 30);

    app.principal_.activarPizarra(p);   // the activation lays the board out
    p->modelo().imagen(1).left = colocada + 30;
    p->Form_Resize();
    EXPECT_DOUBLE_EQ(p->modelo().imagen(1).left, colocada);
    (void)otra;
}

// A board laid out by hand is shifted whole when its window changes size; its column edges,
// with which a drop finds its column, follow the boxes.
TEST_F(PizarraPrueba, AlRedimensionarLosBordesDeColumnaSiguenALasCajas) {
    Pizarra* p = disenyada();
    app.principal_.activarPizarra(p);
    p->modelo().label4 = kFalso;
    app.paleta().ponerAutomatico(0, false);
    p->resize(700, 500);
    p->Form_Resize();
    const double antes = p->modelo().limite(0);
    p->resize(1000, 800);
    p->Form_Resize();
    board::BoardModel copia = p->modelo();
    board::EstadoPrograma estado = app.estado_;
    board::calcular_limites_columna(copia, estado);
    EXPECT_NE(p->modelo().limite(0), antes);
    EXPECT_EQ(p->modelo().limites_columna, copia.limites_columna);
}

// ---- mouse and keys ----

void pulsar(QWidget* w, QEvent::Type tipo, Qt::MouseButton boton, const QPoint& punto) {
    QMouseEvent e(tipo, QPointF(punto), w->mapToGlobal(QPointF(punto)), boton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(boton), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void tecla(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = {}) {
    QKeyEvent e(QEvent::KeyPress, key, mods, texto);
    QApplication::sendEvent(w, &e);
}

TEST_F(PizarraPrueba, ElBotonDerechoAbreElMenuDeLaPizarra) {
    Pizarra* p = app.nuevaPizarra();
    p->resize(500, 400);
    pulsar(p->lienzo(), QEvent::MouseButtonPress, Qt::RightButton, QPoint(300, 20));
    ASSERT_EQ(app.principal_.menus.size(), 1);
    EXPECT_EQ(app.principal_.menus[0], p->lienzo()->mapToGlobal(QPoint(300, 20)));
    pulsar(p->lienzo(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(300, 20));
    EXPECT_EQ(app.principal_.menus.size(), 1);
}

// A right click where the mouse came without a move over the board (the moves went to a
// pop-up menu that closed meanwhile) still puts a new annotation where it clicked.
TEST_F(PizarraPrueba, UnaAnotacionNuevaVaDondeSePulsoElBotonDerecho) {
    Pizarra* p = app.nuevaPizarra();
    p->resize(600, 500);
    const double fx = p->pxPorMmX(), fy = p->pxPorMmY();
    auto punto = [&](double x, double y) { return p->enPixeles(x, y).toPoint(); };
    QMouseEvent mover(QEvent::MouseMove, QPointF(punto(30, 40)), p->lienzo()->mapToGlobal(QPointF(punto(30, 40))),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p->lienzo(), &mover);
    pulsar(p->lienzo(), QEvent::MouseButtonPress, Qt::RightButton, punto(80, 90));
    pulsar(p->lienzo(), QEvent::MouseButtonRelease, Qt::RightButton, punto(80, 90));
    ASSERT_EQ(app.principal_.menus.size(), 1);
    EXPECT_EQ(app.principal_.menus[0], p->lienzo()->mapToGlobal(punto(80, 90)));
    app.herramientas().reenviar = true;
    board_window::pulsarEnPizarraActiva(app, 2);   // "Añadir cuadro de texto"
    ASSERT_TRUE(p->modelo().existe_texto(1));
    EXPECT_NEAR(p->modelo().texto(1).left, 80, 1 / fx + 0.5);
    EXPECT_NEAR(p->modelo().texto(1).top, 90, 1 / fy + 0.5);
}

TEST_F(PizarraPrueba, ElDobleClicEnLaPizarraVaciaDaLosDatosTecnicos) {
    Pizarra* p = app.nuevaPizarra();
    p->resize(500, 400);
    pulsar(p->lienzo(), QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(300, 20));
    EXPECT_EQ(app.servicios_llamados, QStringList{QStringLiteral("datos")});
}

TEST_F(PizarraPrueba, ElRatonSobreLaPizarraGuardaElPunto) {
    Pizarra* p = app.nuevaPizarra();
    p->resize(500, 400);
    const QPoint punto(int(std::lround(40.4 * p->pxPorMmX())), int(std::lround(12.6 * p->pxPorMmY())));
    QMouseEvent e(QEvent::MouseMove, QPointF(punto), p->lienzo()->mapToGlobal(QPointF(punto)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p->lienzo(), &e);
    EXPECT_EQ(p->modelo().raton_x, int(std::lround(punto.x() / p->pxPorMmX())));
    EXPECT_EQ(p->modelo().raton_y, int(std::lround(punto.y() / p->pxPorMmY())));
}

// The keys of a document window, on three boards: Ctrl+F6 and Ctrl+Shift+F6 go round them,
// the menu key and Shift+F10 open the pop-up menu at the selected box or at the corner of the
// part in view (that point then takes a new annotation), and Ctrl+F4 closes the board
// through its close question.
TEST_F(PizarraPrueba, LasTeclasDeLaVentanaDeDocumento) {
    app.herramientas().reenviar = true;
    Pizarra* a = disenyada();
    Pizarra* b = disenyada();
    Pizarra* c = app.nuevaPizarra();
    for (Pizarra* p : {a, b, c}) p->resize(700, 500);
    auto teclear = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Pizarra* activa = app.principal_.activa;
        activa->show();
        QApplication::setActiveWindow(activa);
        activa->lienzo()->setFocus(Qt::OtherFocusReason);
        for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(tipo, k, m);
            QApplication::sendEvent(activa->lienzo(), &e);
        }
        QApplication::processEvents();
    };
    ASSERT_EQ(app.principal_.activa, c);
    teclear(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(app.principal_.activa, a) << "after the last comes the first";
    teclear(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(app.principal_.activa, b);
    teclear(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.principal_.activa, a);

    // The pop-up menu at the selected box, then at the corner of the view.
    const int caja = a->modelo().indices_imagen().front();
    app.herramientas().seleccionar_caja(*a, caja);
    teclear(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(app.principal_.menus.size(), 1);
    const board::Caja& ca = a->modelo().imagen(caja);
    const QRect en_pantalla(a->lienzo()->mapToGlobal(a->enPixeles(ca.left, ca.top).toPoint()),
                            a->enPixeles(ca.left, ca.top, ca.width, ca.height).size().toSize());
    EXPECT_TRUE(en_pantalla.contains(app.principal_.menus[0]));
    app.herramientas().soltar_seleccion(*a);
    a->desplazamiento()->verticalScrollBar()->setValue(0);
    teclear(Qt::Key_Menu);
    ASSERT_EQ(app.principal_.menus.size(), 2);
    const QPoint esquina = a->desplazamiento()->viewport()->mapToGlobal(QPoint(0, 0));
    const QPoint desde_esquina = app.principal_.menus[1] - esquina;
    EXPECT_TRUE(QRect(0, 0, 12, 40).contains(desde_esquina)) << desde_esquina.x() << "," << desde_esquina.y();
    board_window::pulsarEnPizarraActiva(app, 2);   // "Añadir cuadro de texto"
    const int nota = a->modelo().indices_texto().back();
    const QPoint donde = a->lienzo()->mapToGlobal(a->enPixeles(a->modelo().texto(nota).left, a->modelo().texto(nota).top).toPoint());
    EXPECT_LE((donde - app.principal_.menus[1]).manhattanLength(), 6) << "the annotation where the menu opened";

    // Ctrl+F4: the close question of a changed board; No closes it.
    prompts.answer(prompts::Button::No);
    teclear(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(prompts.questions(), QStringList{board_window::kGuardarCambios});
    EXPECT_EQ(app.principal_.lista.size(), 2);
    EXPECT_FALSE(app.principal_.lista.contains(a));
}

// Keys on the board reach the board's key tools; keys typed into an annotation are the
// annotation's and never reach them (C would copy the selected box, Del delete it).
TEST_F(PizarraPrueba, LasTeclasDeUnaAnotacionNoLleganALasCajas) {
    Pizarra* p = disenyada();
    p->modelo().elemento_sel = 2;
    board::Anotacion& a = p->modelo().crear_texto(1);
    a.left = 10;
    a.top = 10;
    a.width = 48;
    a.height = 10;
    a.visible = true;
    p->modelo().cuadros_usados(1) = 1;
    p->refrescar();
    QPlainTextEdit* cuadro = p->cuadroTexto(1);
    ASSERT_NE(cuadro, nullptr);

    auto& h = app.herramientas();
    tecla(cuadro, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    tecla(cuadro, Qt::Key_Delete);
    tecla(cuadro, Qt::Key_Insert);
    EXPECT_TRUE(h.teclas_pizarra.empty());
    ASSERT_EQ(h.teclas_cuadro.size(), 3u);
    EXPECT_EQ(h.teclas_cuadro[0].codigo, 67);
    EXPECT_EQ(h.teclas_cuadro[1].codigo, 46);
    EXPECT_EQ(cuadro->toPlainText(), QStringLiteral("c"));
    EXPECT_EQ(p->modelo().texto(1).texto, QStringLiteral("c"));

    tecla(p->lienzo(), Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    tecla(p->lienzo(), Qt::Key_3, Qt::KeypadModifier, QStringLiteral("3"));
    tecla(p->lienzo(), Qt::Key_Escape);
    ASSERT_EQ(h.teclas_pizarra.size(), 3u);
    EXPECT_EQ(h.teclas_pizarra[0].codigo, 67);
    EXPECT_EQ(h.teclas_pizarra[0].shift, 2);
    EXPECT_EQ(h.teclas_pizarra[1].codigo, 99);
    EXPECT_EQ(h.teclas_pizarra[2].codigo, 27);
}

// ---- drawing ----

// A designed board shows each box's bitmap at its place: the pixels inside every box are
// those of its picture, not the board's background.
TEST_F(PizarraPrueba, LaPizarraDibujaLasCajasConSusImagenes) {
    Pizarra* p = disenyada();
    p->resize(800, 600);
    p->Form_Resize();
    const QImage img = p->dibujo();
    img.save(QDir::temp().filePath(QStringLiteral("pizarra_disenyada.png")));
    const QColor fondo = p->lienzo()->palette().color(QPalette::Window);
    const double fx = p->pxPorMmX(), fy = p->pxPorMmY();
    ASSERT_EQ(p->modelo().indices_imagen().size(), 6u);
    for (int i : p->modelo().indices_imagen()) {
        const board::Caja& c = p->modelo().imagen(i);
        ASSERT_TRUE(c.visible);
        const QRect r = QRectF(c.left * fx, c.top * fy, c.width * fx, c.height * fy).toRect().adjusted(2, 2, -2, -2);
        ASSERT_TRUE(img.rect().contains(r)) << i;
        int distintos = 0;
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                if (img.pixelColor(x, y) != fondo) ++distintos;
        EXPECT_GT(distintos, 0) << "box " << i << " shows nothing";
    }
    // One column: every box shares its left edge.
    const double izquierda = p->modelo().imagen(1).left;
    for (int i : p->modelo().indices_imagen()) EXPECT_NEAR(p->modelo().imagen(i).left, izquierda, 0.5);
}

// A board larger than its window can be scrolled: the drawing surface holds every box.
TEST_F(PizarraPrueba, UnaPizarraMayorQueLaVentanaSeDesplaza) {
    Pizarra* p = disenyada();
    p->resize(300, 200);
    board::Caja& c = p->modelo().imagen(1);
    c.left = 400;
    c.top = 300;
    p->refrescar();
    EXPECT_GE(p->lienzo()->width(), int((c.left + c.width) * p->pxPorMmX()));
    EXPECT_GE(p->lienzo()->height(), int((c.top + c.height) * p->pxPorMmY()));
}

// Every box and annotation of a board can be scrolled into view, at every zoom and in a small
// window as in a large one: the tall columns of a large zoom start at the board's top edge and
// reach below the window's foot, and an annotation may stand above the board's top edge.
// Scrolling to each brings it into the window.
TEST_F(PizarraPrueba, CadaCajaYAnotacionSeAlcanzaDesplazando) {
    const QSize ventanas[] = {QSize(1000, 700), QSize(300, 200)};
    for (const QSize& tamanyo : ventanas) {
        for (const int zoom : {100, 400, 999}) {
            SCOPED_TRACE(QStringLiteral("%1x%2 zoom %3").arg(tamanyo.width()).arg(tamanyo.height()).arg(zoom).toStdString());
            Pizarra* p = disenyada();
            p->resize(tamanyo);
            p->show();
            p->Form_Resize();
            board::Anotacion& a = p->modelo().crear_texto(1);
            a.left = -15;
            a.top = -25;
            a.width = 48;
            a.height = 10;
            a.visible = true;
            p->modelo().cuadros_usados(1) = 1;
            p->refrescar();
            app.principal_.zoom = QString::number(zoom);
            app.principal_.lstZoom_Click();
            ASSERT_EQ(p->modelo().v_zoom, QString::number(zoom));
            QApplication::processEvents();

            QScrollArea* area = p->desplazamiento();
            const QRect superficie(QPoint(0, 0), p->lienzo()->size());
            std::vector<std::pair<QString, QRectF>> elementos;
            for (int i : p->modelo().indices_imagen()) {
                const board::Caja& c = p->modelo().imagen(i);
                elementos.push_back({QStringLiteral("caja %1").arg(i), p->enPixeles(c.left, c.top, c.width, c.height)});
            }
            elementos.push_back({QStringLiteral("anotación"), p->cuadroTexto(1)->geometry()});
            for (const auto& [nombre, r] : elementos) {
                EXPECT_TRUE(superficie.contains(r.toAlignedRect())) << nombre.toStdString();
                // Scrolled to, it shows in the window.
                const QPoint centro = r.center().toPoint();
                area->ensureVisible(centro.x(), centro.y(), 1, 1);
                const QPoint en_vista = p->lienzo()->mapTo(area->viewport(), centro);
                EXPECT_TRUE(area->viewport()->rect().contains(en_vista)) << nombre.toStdString();
            }
            p->modelo().guardado = true;
            p->cerrar();
        }
    }

    // The columns a large zoom makes taller than the window start at the board's top edge,
    // never above it, and reach below the window's foot, where the scroll bar reaches.
    Pizarra* p = disenyada();
    p->resize(1000, 700);
    p->show();
    p->Form_Resize();
    QApplication::processEvents();
    QScrollArea* area = p->desplazamiento();
    app.principal_.zoom = QStringLiteral("999");
    app.principal_.lstZoom_Click();
    QApplication::processEvents();
    double arriba = 1e9, abajo = 0;
    for (int i : p->modelo().indices_imagen()) {
        const board::Caja& c = p->modelo().imagen(i);
        arriba = std::min(arriba, c.top);
        abajo = std::max(abajo, c.top + c.height);
    }
    EXPECT_GE(arriba, 0);
    EXPECT_LT(arriba, 1);
    ASSERT_GT(abajo, p->modelo().alto_interior) << "the columns are taller than the window";
    EXPECT_EQ(p->origenLienzo().y(), 0);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    p->modelo().guardado = true;
    p->cerrar();
}

}  // namespace
}  // namespace bw_test

namespace bw_test {
namespace {

// Mean grey of a row or column of pixels.
double grisMedio(const QImage& img, const QRect& linea) {
    double suma = 0;
    int n = 0;
    for (int y = linea.top(); y <= linea.bottom(); ++y)
        for (int x = linea.left(); x <= linea.right(); ++x, ++n) suma += qGray(img.pixel(x, y));
    return n ? suma / n : 0;
}

// At every zoom of the list each box is drawn whole on the board: its picture's outer lines
// (dark in every symbol) show on the box's last row and last column, and the box lies on the
// drawing surface.
TEST_F(PizarraPrueba, CadaZoomDibujaLasCajasEnterasConSusBordes) {
    Pizarra* p = disenyada();
    p->resize(1024, 645);
    p->Form_Resize();
    const double fx = p->pxPorMmX(), fy = p->pxPorMmY();
    for (int zoom = 50; zoom <= 150; zoom += 10) {
        SCOPED_TRACE(zoom);
        app.principal_.zoom = QString::number(zoom);
        app.principal_.lstZoom_Click();
        ASSERT_EQ(p->modelo().v_zoom, QString::number(zoom));
        const QImage img = p->dibujo();
        for (int i : p->modelo().indices_imagen()) {
            const board::Caja& c = p->modelo().imagen(i);
            const QImage simbolo(c.imagen);
            ASSERT_FALSE(simbolo.isNull()) << c.imagen.toStdString();
            const double abajo = grisMedio(simbolo, QRect(0, simbolo.height() - 1, simbolo.width(), 1));
            const double derecha = grisMedio(simbolo, QRect(simbolo.width() - 1, 0, 1, simbolo.height()));
            const QRectF r(c.left * fx, c.top * fy, c.width * fx, c.height * fy);
            const QRect px(QPoint(qRound(r.left()), qRound(r.top())),
                           QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
            ASSERT_TRUE(img.rect().contains(px)) << "box " << i;
            // The middle of each edge, clear of the neighbouring boxes' corners.
            const QRect filaAbajo(px.left() + 3, px.bottom(), px.width() - 6, 1);
            const QRect columnaDerecha(px.right(), px.top() + 3, 1, px.height() - 6);
            EXPECT_NEAR(grisMedio(img, filaAbajo), abajo, 40) << "box " << i << " bottom edge";
            EXPECT_NEAR(grisMedio(img, columnaDerecha), derecha, 40) << "box " << i << " right edge";
        }
    }
}

}  // namespace
}  // namespace bw_test
