// The options palette: its switches and their click rules, the column and zoom boxes with
// what they send to the active board, the component list of the current company with the
// chosen component's information, its closing, and its settings row.

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board/numero_texto.h"
#include "board_window/entrada.h"
#include "board_window/textos.h"
#include "common/colocacion.h"
#include "common/eventos.h"
#include "common/foco.h"
#include "common/prompts_con_accion.h"
#include "common/rotulos.h"
#include "common/teclear.h"
#include "platform/sheet/sheet.h"
#include "prueba_ventanas.h"

namespace bw_test {
namespace {

using board_window::Opciones;
using board_window::Pizarra;

class Paleta : public ::testing::Test {
protected:
    void SetUp() override { app.paleta().ponerCia(QStringLiteral("ENX")); }

    // A board designed for ENX, 8 / 2 / 1 (one column) and laid out.
    Pizarra* disenyada() { return app.disenyada(); }

    Opciones& paleta() { return app.paleta(); }

    prompts::ScriptedPrompts prompts;
    LineaEstado linea;
    AppPrueba app;
};

// ---- switches ----

// From the palette's load until the first click of Centrar, the switches' clicks do nothing;
// that click only ends the ignoring. (The splash's start-up switching goes through here.)
TEST_F(Paleta, LosClicsSeIgnoranHastaElPrimeroDeCentrar) {
    EXPECT_TRUE(paleta().ignorarClics());
    app.principal_.botones.clear();
    linea.textos.clear();
    paleta().ponerAutomatico(0, true);
    EXPECT_TRUE(app.estado_.automatico[0]);
    EXPECT_TRUE(linea.textos.isEmpty());
    EXPECT_TRUE(app.principal_.botones.empty());
    EXPECT_TRUE(paleta().ignorarClics());

    paleta().ponerAutomatico(1, true);
    EXPECT_FALSE(paleta().ignorarClics());
    EXPECT_TRUE(linea.textos.isEmpty());
    EXPECT_FALSE(app.principal_.centrar);

    paleta().ponerAutomatico(0, false);
    EXPECT_EQ(linea.textos, QStringList{board_window::kNoRedibujar});
    EXPECT_TRUE(app.principal_.botonVisible(11));
}

// A click of Auto writes the board's layout flag, shows the align and join buttons exactly
// while it is off, tells the status line and rearranges the board; a click of Centrar sets the
// main window's centre button.
TEST_F(Paleta, ClicDeLosConmutadores) {
    app.arrancar();
    Pizarra* p = disenyada();
    const double colocada = p->modelo().imagen(1).left;

    const struct {
        int i;
        bool valor;
        QString label4;
        QString estado;
    } casos[] = {
        {0, false, board_window::kFalso, board_window::kNoRedibujar},
        {0, true, board_window::kVerdadero, board_window::kRedibujar},
        {1, false, board_window::kVerdadero, board_window::kNoCentrar},
        {1, true, board_window::kVerdadero, board_window::kCentrar},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.i << " " << c.valor);
        p->modelo().imagen(1).left = colocada + 25;   // undone by the rearrangement
        linea.textos.clear();
        paleta().ponerAutomatico(c.i, c.valor);
        EXPECT_EQ(p->modelo().label4, c.label4);
        ASSERT_FALSE(linea.textos.isEmpty());
        EXPECT_EQ(linea.textos.first(), c.estado);
        EXPECT_EQ(linea.textos.last(), board_window::kEstadoPizarra);
        EXPECT_NE(p->modelo().imagen(1).left, colocada + 25);
        if (c.i == 0)
            for (int b : board_window::kBotonesAlinear) EXPECT_EQ(app.principal_.botonVisible(b), !c.valor);
        else
            EXPECT_EQ(app.principal_.centrar, c.valor);
    }
    // Setting a switch to the value it holds runs nothing.
    linea.textos.clear();
    paleta().ponerAutomatico(1, true);
    EXPECT_TRUE(linea.textos.isEmpty());
}

// The user's click on the switch runs the same handler.
TEST_F(Paleta, ElClicDelUsuarioEnAuto) {
    app.arrancar();
    Pizarra* p = disenyada();
    auto* casilla = paleta().findChild<QAbstractButton*>(QStringLiteral("Automatico0"));
    ASSERT_NE(casilla, nullptr);
    ASSERT_TRUE(casilla->isChecked());
    casilla->click();
    EXPECT_FALSE(app.estado_.automatico[0]);
    EXPECT_EQ(p->modelo().label4, board_window::kFalso);
}

// ---- column boxes ----

TEST_F(Paleta, LasCajasDeColumnaSeQuedanConSuNumero) {
    const struct {
        QString escrito, queda;
    } casos[] = {{"7x", "7"}, {"", "0"}, {"abc", "0"}, {"12", "12"}, {"03", "3"}};
    for (const auto& c : casos) {
        for (int i : {1, 2}) {
            app.estado_.origen_text[i] = c.escrito;
            paleta().Origen_Text_LostFocus(i);
            EXPECT_EQ(app.estado_.origen_text[i], c.queda) << c.escrito.toStdString();
            EXPECT_EQ(paleta().origenText(i)->text(), c.queda);
        }
    }
}

// The column and zoom boxes hold whole numbers: each is entered with what it shows selected,
// by Tab, by a click or with Ctrl+A; a decimal mark, an exponent, a sign, a letter or a figure
// beyond the box's last place is refused as it is typed, or pasted, with a message that names
// the box and says why (that it takes figures only, or how many it holds); what the box shows
// once left is what the palette holds. A zoom box left with a zoom no box can be drawn with
// keeps the palette's zoom.
TEST_F(Paleta, LasCajasDeColumnaYDeZoomGuardanLoQueMuestranORechazan) {
    using testing_support::Entrada;
    using testing_support::Via;
    const QString origen = QStringLiteral("Introduzca la Columna de Origen correctamente: sólo cifras, sin decimales.");
    const QString origenCifras = QStringLiteral("Introduzca la Columna de Origen correctamente: dos cifras como mucho.");
    const QString destino = QStringLiteral("Introduzca la Columna de Destino correctamente: sólo cifras, sin decimales.");
    const QString destinoCifras =
        QStringLiteral("Introduzca la Columna de Destino correctamente: dos cifras como mucho.");
    // The zoom of 10 or less has a message of its own.
    const QString zoom = QStringLiteral("Introduzca el Zoom correctamente: sólo cifras, sin decimales.");
    const QString zoomCifras = QStringLiteral("Introduzca el Zoom correctamente: tres cifras como mucho.");
    const testing_support::CasoEntero casos[] = {
        {"origen por Tab", 1, Entrada::Tab, "7", {}, "7"},
        {"origen por un clic", 1, Entrada::Clic, "12", {}, "12"},
        {"origen con Ctrl+A", 1, Entrada::CtrlA, "3", {}, "3"},
        {"origen con punto", 1, Entrada::Tab, "1.", origen, "1"},
        {"origen con decimales", 1, Entrada::Clic, "1.5", origen, "1"},
        {"origen con coma", 1, Entrada::Tab, "2,5", origen, "2"},
        {"origen con exponente", 1, Entrada::Tab, "1e2", origen, "1"},
        {"origen de tres cifras", 1, Entrada::Tab, "123", origenCifras, "12"},
        {"origen de tres cifras pegadas", 1, Entrada::Tab, "123", origenCifras, "4", Via::Pegar},
        {"origen pegado con salto de línea", 1, Entrada::Clic, "12\n", {}, "12", Via::Pegar},
        {"origen pegado con el menú", 1, Entrada::Tab, "9", {}, "9", Via::Menu},
        {"destino por Tab", 2, Entrada::Tab, "6", {}, "6"},
        {"destino con punto", 2, Entrada::CtrlA, "2.", destino, "2"},
        {"destino con signo", 2, Entrada::Clic, "-3", destino, "4"},
        {"destino de tres cifras", 2, Entrada::Tab, "100", destinoCifras, "10"},
        {"zoom por Tab", 3, Entrada::Tab, "80", {}, "80"},
        {"zoom con Ctrl+A", 3, Entrada::CtrlA, "150", {}, "150"},
        {"zoom con decimales", 3, Entrada::Tab, "12.5", zoom, "12"},
        {"zoom con exponente", 3, Entrada::Clic, "1e3", zoom, "1"},
        {"zoom con letra", 3, Entrada::Tab, "x", zoom, "100"},
        {"zoom de cuatro cifras", 3, Entrada::Tab, "1000", zoomCifras, "100"},
        {"zoom de cuatro cifras pegadas", 3, Entrada::Tab, "1000", zoomCifras, "100", Via::Pegar},
    };
    app.arrancar();
    Pizarra* p = disenyada();
    QLineEdit* cajas[] = {nullptr, paleta().origenText(1), paleta().origenText(2), paleta().escalar()};
    QWidget* anteriores[] = {nullptr, paleta().findChild<QWidget*>(QStringLiteral("Automatico1")),
                             paleta().origenText(1), paleta().findChild<QWidget*>(QStringLiteral("Boton_Zoom"))};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        app.estado_.origen_text[1] = app.estado_.origen_text[2] = QStringLiteral("4");
        app.estado_.escalar = app.estado_.escalar_old = QStringLiteral("100");
        p->pulsarCommand(1);   // "Configuración pizarra ..."
        QApplication::setActiveWindow(&paleta());
        QApplication::processEvents();
        prompts.clear();
        testing_support::teclearEnCaja(cajas[c.caja], anteriores[c.caja], c.entrada, c.tecleado, c.aviso, c.mostrado,
                                       prompts, c.via);
        if (c.caja == 3)
            EXPECT_EQ(app.estado_.escalar, board::zoom_valido(c.mostrado) ? c.mostrado : QStringLiteral("100"));
        else
            EXPECT_EQ(app.estado_.origen_text[c.caja], c.mostrado);
        paleta().hide();
    }

    // The spin buttons still step a zoom typed there.
    p->pulsarCommand(1);
    QApplication::setActiveWindow(&paleta());
    testing_support::teclearEnCaja(paleta().escalar(), anteriores[3], Entrada::Tab, "12.5", zoom, "12", prompts);
    testing_support::clic(paleta().findChild<QWidget*>(QStringLiteral("Spin1Arriba")));
    EXPECT_EQ(paleta().escalar()->text(), QStringLiteral("13"));
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("13"));
    paleta().hide();
}

// The palette's own messages (a refused key, an insertion with no component chosen, a zoom too
// small) come over the palette as windows of its own: the palette stays, the board hears of no
// closing, and the box being typed in keeps what it held.
TEST_F(Paleta, UnAvisoDeLaPaletaLaDejaAbierta) {
    testing_support::PromptsConAccion avisos;
    QStringList activasAlAvisar;
    avisos.al_avisar = [&] {
        // A message box as the prompts show one: over the active window, active while it is up.
        QWidget* activa = QApplication::activeWindow();
        activasAlAvisar << (activa ? activa->objectName() : QStringLiteral("(ninguna)"));
        QWidget caja(activa, Qt::Dialog);
        caja.show();
        QApplication::setActiveWindow(&caja);
        QApplication::processEvents();
        caja.hide();
        QApplication::setActiveWindow(activa);
        QApplication::processEvents();
    };
    app.arrancar();
    Pizarra* p = disenyada();
    app.estado_.origen_text[1] = QStringLiteral("4");
    p->pulsarCommand(1);   // "Configuración pizarra ..."
    QApplication::setActiveWindow(&paleta());
    QApplication::processEvents();
    ASSERT_TRUE(p->modelo().paleta_abierta);

    QLineEdit* origen = paleta().origenText(1);
    testing_support::entrarEnCaja(origen, paleta().findChild<QWidget*>(QStringLiteral("Automatico1")),
                                  testing_support::Entrada::Tab);
    testing_support::teclear(Qt::Key_Period, QStringLiteral("."));
    testing_support::clic(paleta().findChild<QWidget*>(QStringLiteral("Insertar")));
    paleta().escalar()->setText(QStringLiteral("5"));
    testing_support::clic(paleta().findChild<QWidget*>(QStringLiteral("Boton_Zoom")));
    QApplication::processEvents();

    EXPECT_EQ(avisos.messages(), QStringList({board_window::kOrigenSoloCifras, board_window::kEspecifiqueCaja,
                                              board_window::kZoomDemasiadoPequenyo}));
    EXPECT_EQ(activasAlAvisar, QStringList({"Opciones", "Opciones", "Opciones"}));
    EXPECT_TRUE(paleta().isVisible());
    EXPECT_TRUE(p->modelo().paleta_abierta) << "the board was told of a closing";
    EXPECT_EQ(origen->text(), QStringLiteral("4"));
    // The window manager is asked for a dialog: a tool window's activation is handed to the
    // main window by some managers when a message shown over it closes.
    EXPECT_TRUE(paleta().testAttribute(Qt::WA_X11NetWmWindowTypeDialog));
    paleta().hide();
}

// What the delete, copy and insert buttons send to the board: the column numbers put in
// range, then the command.
TEST_F(Paleta, LosBotonesDeColumnaNormalizanLoQueEnvian) {
    app.arrancar();
    disenyada();
    auto& h = app.herramientas();
    const struct {
        int boton;   // 0 delete, 1 copy, 2 insert
        QString origen, destino;
        QString enviado;
    } casos[] = {
        {0, "", "5", "borrar 1 0"},
        {0, "0", "", "borrar 1 0"},
        {0, "1", "3", "borrar 1 0"},
        {0, "3", "3", "borrar 3 0"},
        {1, "", "", "copiar 1 1"},
        {1, "2", "0", "copiar 2 1"},
        {1, "4", "6", "copiar 4 6"},
        {2, "", "7", "insertar SL315/2K 0 0"},
        {2, "0", "7", "insertar SL315/2K 0 0"},
        {2, "2", "7", "insertar SL315/2K 2 0"},
    };
    // A component chosen in the list (SL315/2K is the second single-phase box of ENX).
    const auto* rejilla = paleta().rejilla();
    int fila = -1;
    for (int r = 0; r < rejilla->rowCount(); ++r)
        if (rejilla->item(r, 1) && rejilla->item(r, 1)->text() == QStringLiteral("SL315/2K")) fila = r;
    ASSERT_GE(fila, 0);
    paleta().Grid1_DblClick(fila);
    ASSERT_EQ(paleta().codElemento(), QStringLiteral("SL315/2K"));

    for (const auto& c : casos) {
        SCOPED_TRACE(c.enviado.toStdString());
        app.estado_.origen_text[1] = c.origen;
        app.estado_.origen_text[2] = c.destino;
        h.llamadas.clear();
        prompts.answer(prompts::Button::No);   // the delete question
        if (c.boton == 0) paleta().Borrar_Click();
        if (c.boton == 1) paleta().Copiar_Click();
        if (c.boton == 2) paleta().Insertar_Click();
        ASSERT_FALSE(h.llamadas.isEmpty());
        EXPECT_EQ(h.llamadas.first(), c.enviado);
        EXPECT_TRUE(paleta().destinoVisible());
    }
}

TEST_F(Paleta, InsertarSinCajaElegidaNoEnviaNada) {
    app.arrancar();
    disenyada();
    app.herramientas().llamadas.clear();
    paleta().Insertar_Click();
    EXPECT_EQ(prompts.messages(), QStringList{board_window::kEspecifiqueCaja});
    EXPECT_TRUE(app.herramientas().llamadas.isEmpty());
}

// The column copy keeps the boxes' sizes only inside the copy: afterwards a zoom rescales.
TEST_F(Paleta, LaCopiaDeColumnaSoloValeDentroDeLaCopia) {
    app.arrancar();
    Pizarra* p = disenyada();
    app.estado_.origen_text[1] = QStringLiteral("1");
    app.estado_.origen_text[2] = QStringLiteral("2");
    paleta().Copiar_Click();
    ASSERT_EQ(p->modelo().rejilla.num_columnas, 2);
    EXPECT_FALSE(app.estado_.copiando);
    EXPECT_FALSE(p->modelo().guardado);
    const double ancho = p->modelo().imagen(1).width;
    EXPECT_NEAR(p->modelo().caja_en(1, 2).width, ancho, 1e-9);

    app.estado_.escalar = QStringLiteral("150");
    paleta().Boton_Zoom_Click();
    EXPECT_NEAR(p->modelo().imagen(1).width, ancho * 1.5, 1e-9);
}

// ---- zoom ----

// The spin buttons step the box; the palette holds the box's zoom only once boxes can be drawn
// with it, and keeps its own zoom for a step down to 10 or less.
TEST_F(Paleta, ElSpinDelZoom) {
    const struct {
        QString antes;
        QString arriba;
        QString abajo;
    } casos[] = {
        {"199", "200", "198"}, {"200", "200", "199"}, {"250", "200", "199"}, {"999", "200", "199"},
        {"", "1", "0"},        {"0", "1", "0"},       {"1", "2", "0"},       {"100", "101", "99"},
        {"11", "12", "10"},
    };
    const QString previo = QStringLiteral("120");
    auto tomado = [&](const QString& caja) { return caja.toInt() > 10 ? caja : previo; };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antes.toStdString());
        app.estado_.escalar = previo;
        paleta().escalar()->setText(c.antes);
        paleta().Spin1_SpinUp();
        EXPECT_EQ(paleta().escalar()->text(), c.arriba);
        EXPECT_EQ(app.estado_.escalar, tomado(c.arriba));
        app.estado_.escalar = previo;
        paleta().escalar()->setText(c.antes);
        paleta().Spin1_SpinDown();
        EXPECT_EQ(paleta().escalar()->text(), c.abajo);
        EXPECT_EQ(app.estado_.escalar, tomado(c.abajo));
    }
}

// A zoom of 10 or less typed into the box and not applied is never the palette's: a column copy
// copies the zoom held, the settings row stores it at unload and the box shows it again.
TEST_F(Paleta, UnZoomEscritoDeDiezOMenosNoLoTomaLaPaleta) {
    app.abrirConfiguracion();
    app.arrancar();
    Pizarra* p = disenyada();
    app.estado_.escalar = app.estado_.escalar_old = QStringLiteral("100");
    paleta().refrescarControles();
    paleta().show();
    QLineEdit* zoom = paleta().escalar();
    zoom->setFocus();
    for (int i = 0; i < 3; ++i) {
        QKeyEvent borra(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(zoom, &borra);
    }
    QKeyEvent cinco(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(zoom, &cinco);
    ASSERT_EQ(zoom->text(), QStringLiteral("5"));
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("100"));

    app.estado_.origen_text[1] = QStringLiteral("1");
    app.estado_.origen_text[2] = QStringLiteral("2");
    paleta().Copiar_Click();
    ASSERT_EQ(p->modelo().rejilla.num_columnas, 2);
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("100"));
    EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("100"));
    EXPECT_EQ(zoom->text(), QStringLiteral("100"));
    for (int i : p->modelo().indices_imagen()) EXPECT_GT(p->modelo().imagen(i).width, 0) << i;

    paleta().Form_Unload();
    const auto fila = app.filaConfiguracion(board_window::kCaptionOpciones);
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->integer(QStringLiteral("Anchura")), 100);
    paleta().hide();
}

TEST_F(Paleta, ElBotonDeZoom) {
    app.arrancar();
    Pizarra* p = disenyada();
    const double ancho = p->modelo().imagen(1).width;
    app.estado_.escalar = QStringLiteral("100");
    app.estado_.escalar_old = QStringLiteral("100");

    // Equal: only the toolbar's list shows the zoom.
    app.principal_.zoom = QStringLiteral("x");
    paleta().Boton_Zoom_Click();
    EXPECT_EQ(app.principal_.zoom, QStringLiteral("100"));
    EXPECT_NEAR(p->modelo().imagen(1).width, ancho, 1e-9);

    // Different: the board's zoom pair, then command 10.
    app.estado_.escalar = QStringLiteral("80");
    paleta().Boton_Zoom_Click();
    EXPECT_EQ(p->modelo().v_zoom_old, QStringLiteral("100"));
    EXPECT_EQ(p->modelo().v_zoom, QStringLiteral("80"));
    EXPECT_NEAR(p->modelo().imagen(1).width, ancho * 0.8, 1e-9);
    EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("80"));
    EXPECT_EQ(app.principal_.zoom, QStringLiteral("80"));
}

// A zoom of 10 or less would give boxes of no size: it is refused with a message and sends
// nothing.
TEST_F(Paleta, UnZoomDeDiezOMenosSeRechaza) {
    app.arrancar();
    Pizarra* p = disenyada();
    for (const QString& z : {QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("0")}) {
        const double ancho = p->modelo().imagen(1).width;
        app.estado_.escalar = z;
        app.estado_.escalar_old = QStringLiteral("100");
        app.principal_.zoom = QStringLiteral("100");
        prompts.clear();
        paleta().Boton_Zoom_Click();
        EXPECT_EQ(prompts.messages(), QStringList{board_window::kZoomDemasiadoPequenyo}) << z.toStdString();
        EXPECT_EQ(p->modelo().v_zoom, QStringLiteral("100"));
        EXPECT_NEAR(p->modelo().imagen(1).width, ancho, 1e-9);
        EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("100"));
        EXPECT_EQ(app.principal_.zoom, QStringLiteral("100"));
    }
    // 11 is applied.
    app.estado_.escalar = QStringLiteral("11");
    prompts.clear();
    paleta().Boton_Zoom_Click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(p->modelo().v_zoom, QStringLiteral("11"));
}

// Opening a column box's context menu is not leaving the box: an emptied box stays empty for
// its "Pegar", which pastes as Ctrl+V does; and Ctrl+V with nothing on the clipboard leaves what
// the box shows, selected or not.
TEST_F(Paleta, ElMenuDeUnaCajaDeColumnaNoLaDeja) {
    app.arrancar();
    Pizarra* p = disenyada();
    app.estado_.origen_text[1] = app.estado_.origen_text[2] = QStringLiteral("4");
    p->pulsarCommand(1);   // "Configuración pizarra ..."
    QApplication::setActiveWindow(&paleta());
    QApplication::processEvents();
    QWidget* anteriores[] = {nullptr, paleta().findChild<QWidget*>(QStringLiteral("Automatico1")),
                             paleta().origenText(1)};
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        QLineEdit* caja = paleta().origenText(i);
        prompts.clear();
        testing_support::entrarEnCaja(caja, anteriores[i], testing_support::Entrada::Tab);
        EXPECT_FALSE(testing_support::pegarHastaAviso(QString(), prompts));
        EXPECT_EQ(caja->text(), QStringLiteral("4"));
        testing_support::teclear(Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ(caja->text(), QString());
        EXPECT_FALSE(testing_support::pegarConElMenuHastaAviso(QStringLiteral("12"), prompts));
        EXPECT_EQ(prompts.messages(), QStringList());
        EXPECT_EQ(caja->text(), QStringLiteral("12"));
        EXPECT_FALSE(testing_support::pegarHastaAviso(QString(), prompts));
        EXPECT_EQ(caja->text(), QStringLiteral("12"));
        testing_support::teclear(Qt::Key_Tab, QStringLiteral("\t"));
        EXPECT_EQ(app.estado_.origen_text[i], QStringLiteral("12"));
    }
    paleta().hide();
}

// At start-up both zoom boxes are empty: the first press sends nothing.
TEST_F(Paleta, AlArrancarElZoomVacioNoEnviaNada) {
    Pizarra* p = app.nuevaPizarra();
    app.estado_.escalar.clear();
    app.estado_.escalar_old.clear();
    p->modelo().v_zoom = QStringLiteral("sin tocar");
    paleta().Boton_Zoom_Click();
    EXPECT_EQ(p->modelo().v_zoom, QStringLiteral("sin tocar"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Paleta, LaCajaDeZoomSoloAdmiteDigitos) {
    QLineEdit* zoom = paleta().escalar();
    zoom->clear();
    for (const QString& t : {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("2")}) {
        QKeyEvent e(QEvent::KeyPress, t == "1" ? Qt::Key_1 : t == "2" ? Qt::Key_2 : Qt::Key_A, Qt::NoModifier, t);
        QApplication::sendEvent(zoom, &e);
    }
    EXPECT_EQ(zoom->text(), QStringLiteral("12"));
}

// ---- component list ----

TEST_F(Paleta, LaListaDeComponentesDeLaCompania) {
    const QTableWidget* g = paleta().rejilla();
    ASSERT_EQ(g->columnCount(), 3);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("TC"));
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("Código"));
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), QStringLiteral("Descripción"));
    // 19 components, then one empty row; ordered by type, then code.
    ASSERT_EQ(g->rowCount(), 20);
    QStringList claves;
    for (int r = 0; r < 19; ++r) claves << g->item(r, 0)->text() + QChar(1) + g->item(r, 1)->text();
    QStringList ordenadas = claves;
    std::sort(ordenadas.begin(), ordenadas.end());
    EXPECT_EQ(claves, ordenadas);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("AR"));
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("SLAR315"));
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("Unidad de contador de activa / reactiva"));
    EXPECT_TRUE(g->item(19, 1)->text().isEmpty());
    EXPECT_EQ(paleta().ciaCargada(), QStringLiteral("ENX"));

    // The company already shown is not loaded again.
    const_cast<QTableWidget*>(g)->item(0, 1)->setText(QStringLiteral("marcada"));
    paleta().ponerCia(QStringLiteral("ENX"));
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("marcada"));
    paleta().ponerCia(QStringLiteral("OLV"));
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("SLAR315"));
    EXPECT_EQ(paleta().ciaCargada(), QStringLiteral("OLV"));
}

// Every heading and every text of the component list shows whole in its column.
TEST_F(Paleta, LasColumnasDeLaListaMuestranSusTextosEnteros) {
    const QTableWidget* g = paleta().rejilla();
    for (const char* cia : {"ENX", "OLV", "IBX"}) {
        SCOPED_TRACE(cia);
        paleta().ponerCia(QString::fromLatin1(cia));
        ASSERT_GT(g->rowCount(), 1);
        for (int c = 0; c < g->columnCount(); ++c) {
            const int ancho = g->columnWidth(c);
            EXPECT_LE(g->horizontalHeader()->sectionSizeHint(c), ancho) << "heading " << c;
            for (int r = 0; r < g->rowCount(); ++r) {
                const QTableWidgetItem* item = g->item(r, c);
                if (!item || item->text().isEmpty()) continue;
                // The text and the cell's margins.
                EXPECT_LE(g->fontMetrics().horizontalAdvance(item->text()) + 6, ancho)
                    << item->text().toStdString();
            }
        }
    }
}

// The component list shows each of its columns whole in the palette, the description
// included, with no need to scroll sideways.
TEST_F(Paleta, LaListaDeComponentesCabeEnteraEnLaPaleta) {
    const QTableWidget* g = paleta().rejilla();
    for (const char* cia : {"ENX", "OLV", "IBX"}) {
        SCOPED_TRACE(cia);
        paleta().ponerCia(QString::fromLatin1(cia));
        paleta().show();
        QApplication::processEvents();
        int columnas = 0;
        for (int c = 0; c < g->columnCount(); ++c) columnas += g->columnWidth(c);
        EXPECT_LE(columnas, g->viewport()->width());
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
        const QRect rejilla(g->mapTo(&paleta(), QPoint(0, 0)), g->size());
        EXPECT_TRUE(paleta().rect().contains(rejilla));
        paleta().hide();
    }
}

// Without a settings row the palette opens over the main window, whole on the screen.
TEST_F(Paleta, SeAbreSobreLaVentanaPrincipal) {
    testing_support::PrincipalPequenya principal;
    paleta().mostrar();
    EXPECT_EQ(testing_support::noCentradaSobre(paleta(), principal).toStdString(), "");
    paleta().ocultar();
}

// The palette and the design dialog, in the program's letters and in larger ones: every
// caption shows whole and ends before its box.
TEST_F(Paleta, LosRotulosDeLaPaletaYDelDialogoDeDisenyoCaben) {
    QWidget* ventanas[] = {&paleta(), static_cast<QWidget*>(&app.ventanas->cargarEntrada())};
    for (QWidget* w : ventanas) {
        for (double escala : {1.0, 1.5}) {
            SCOPED_TRACE(w->windowTitle().toStdString() + " x" + std::to_string(escala));
            EXPECT_EQ(testing_support::rotulosQueNoCabenConLetra(*w, escala).join(QStringLiteral("\n")).toStdString(), "");
        }
    }
}

TEST_F(Paleta, UnaCompaniaSinComponentesSoloTieneLaFilaVacia) {
    paleta().ponerCia(QStringLiteral("ZZZ"));
    EXPECT_EQ(paleta().rejilla()->rowCount(), 1);
}

int filaDe(const QTableWidget* g, const QString& codigo) {
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 1) && g->item(r, 1)->text() == codigo) return r;
    return -1;
}

// Choosing a component shows its code, the company's acceptance as a colour, its picture
// and its height, width and price.
TEST_F(Paleta, ElegirUnComponente) {
    const struct {
        QString cia, codigo;
        QColor color;
        QString alto, ancho, precio;
    } casos[] = {
        {"ENX", "SL540/4K", QColor(0, 255, 0), "300", "540", "84"},
        {"ENX", "SL315/2K", QColor(255, 255, 0), "300", "315", "52"},
        {"ENX", "SLR315/1K", QColor(255, 0, 0), "420", "315", "74"},
        {"OLV", "SLT720/3K", QColor(255, 0, 0), "360", "720", "129"},
    };
    EXPECT_FALSE(paleta().aceptacionVisible());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        paleta().ponerCia(c.cia);
        const int fila = filaDe(paleta().rejilla(), c.codigo);
        ASSERT_GE(fila, 0);
        paleta().Grid1_DblClick(fila);
        EXPECT_EQ(paleta().codElemento(), c.codigo);
        EXPECT_TRUE(paleta().aceptacionVisible());
        EXPECT_EQ(paleta().colorAceptacion(), c.color);
        EXPECT_TRUE(paleta().tieneImagen());
        EXPECT_EQ(paleta().panel(0), c.alto);
        EXPECT_EQ(paleta().panel(1), c.ancho);
        EXPECT_EQ(paleta().panel(2), c.precio);
    }
}

// The empty last row, and a click on the component's code, clear the choice (the logo shows
// again); a double click on the code fills the list again.
TEST_F(Paleta, LaFilaVaciaYElCodigoBorranLaEleccion) {
    const QTableWidget* g = paleta().rejilla();
    paleta().Grid1_DblClick(filaDe(g, QStringLiteral("SL540/4K")));
    ASSERT_FALSE(paleta().codElemento().isEmpty());
    paleta().Grid1_DblClick(g->rowCount() - 1);
    EXPECT_TRUE(paleta().codElemento().isEmpty());
    EXPECT_FALSE(paleta().aceptacionVisible());
    EXPECT_TRUE(paleta().tieneImagen());   // the manufacturer's logo
    for (int i = 0; i < 3; ++i) EXPECT_EQ(paleta().panel(i), QStringLiteral("0"));

    paleta().Grid1_DblClick(filaDe(g, QStringLiteral("SL540/4K")));
    paleta().Cod_Elemento_Click();
    EXPECT_TRUE(paleta().codElemento().isEmpty());
}

// A component whose picture is missing is shown without it, with a beep, and cannot be
// inserted from the palette.
TEST_F(Paleta, UnComponenteSinImagenNoSeQueda) {
    ASSERT_TRUE(QFile::remove(app.muestra.folder() + QStringLiteral("/BMP/SL540_4K.BMP")));
    paleta().Grid1_DblClick(filaDe(paleta().rejilla(), QStringLiteral("SL540/4K")));
    EXPECT_TRUE(paleta().codElemento().isEmpty());
    EXPECT_FALSE(paleta().tieneImagen());
    EXPECT_EQ(paleta().panel(1), QStringLiteral("540"));
    ASSERT_EQ(prompts.calls().size(), 1);
    EXPECT_EQ(prompts.calls()[0].kind, prompts::PromptCall::Kind::Beep);
}

// A picture file that holds no picture is a failure of the choice, reported.
TEST_F(Paleta, UnaImagenRotaSeInforma) {
    QFile f(app.muestra.folder() + QStringLiteral("/BMP/SL540_4K.BMP"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("no es una imagen");
    f.close();
    paleta().Grid1_DblClick(filaDe(paleta().rejilla(), QStringLiteral("SL540/4K")));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(board_window::kHaHabidoError));
}

// ---- showing and hiding ----

TEST_F(Paleta, CerrarYPerderLaActivacionAvisanALaPizarra) {
    app.arrancar();
    Pizarra* p = disenyada();
    p->pulsarCommand(1);
    ASSERT_TRUE(paleta().isVisible());
    ASSERT_TRUE(p->modelo().paleta_abierta);
    app.estado_.copiando = true;
    paleta().perderActivacion();
    EXPECT_FALSE(paleta().isVisible());
    EXPECT_FALSE(p->modelo().paleta_abierta);
    EXPECT_TRUE(app.estado_.copiando);

    p->pulsarCommand(1);
    paleta().Command1_Click();
    EXPECT_FALSE(paleta().isVisible());
    EXPECT_FALSE(p->modelo().paleta_abierta);
    EXPECT_FALSE(app.estado_.copiando);

    // The close box and Esc hide it too.
    p->pulsarCommand(1);
    paleta().close();
    EXPECT_FALSE(paleta().isVisible());
    EXPECT_FALSE(p->modelo().paleta_abierta);
    p->pulsarCommand(1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(paleta().escalar(), &esc);
    EXPECT_FALSE(paleta().isVisible());
    EXPECT_FALSE(p->modelo().paleta_abierta);
}

// While the palette is dragged by its title bar the window manager holds the keyboard, and no
// window of the program is active: the palette stays on the screen, and the board hears of no
// closing. It leaves once another window of the program takes the activation, whether straight
// from it or after none held it (the user back from another program).
TEST_F(Paleta, SoloOtraVentanaDelProgramaLaHaceDejarse) {
    app.arrancar();
    Pizarra* p = disenyada();
    for (bool devuelta : {true, false}) {
        SCOPED_TRACE(devuelta ? "the palette dragged and let go" : "another program in front, then the board");
        p->pulsarCommand(1);   // "Configuración pizarra ..."
        QApplication::setActiveWindow(&paleta());
        QApplication::processEvents();
        ASSERT_TRUE(paleta().isVisible());
        linea.textos.clear();

        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(paleta().isVisible());
        EXPECT_TRUE(p->modelo().paleta_abierta) << "the board was told of a closing";
        EXPECT_TRUE(linea.textos.isEmpty()) << linea.textos.join(QLatin1Char('|')).toStdString();
        if (devuelta) {
            // The window manager gives the palette the keyboard back as the drag ends.
            QApplication::setActiveWindow(&paleta());
            QApplication::processEvents();
            EXPECT_TRUE(paleta().isVisible());
            EXPECT_TRUE(p->modelo().paleta_abierta);
        }

        QApplication::setActiveWindow(p);
        QApplication::processEvents();
        EXPECT_FALSE(paleta().isVisible());
        EXPECT_FALSE(p->modelo().paleta_abierta);
    }
}

TEST_F(Paleta, SalirOcultaLaPaletaComoPerderLaActivacion) {
    app.arrancar();
    Pizarra* p = disenyada();
    p->pulsarCommand(1);
    ASSERT_TRUE(paleta().isVisible());
    paleta().Boton_Cancel_Click();
    EXPECT_FALSE(paleta().isVisible());
    EXPECT_FALSE(p->modelo().paleta_abierta);
}

// A change of the outline switch sends command 11 to the active board when a board is open;
// once on, the switch stays on.
TEST_F(Paleta, ElConmutadorDelMarco) {
    app.estado_.mos_ocu = false;
    paleta().ponerMosOcu(true);   // no board: only the switch
    EXPECT_TRUE(app.estado_.mos_ocu);

    app.arrancar();
    disenyada();
    auto& h = app.herramientas();
    h.llamadas.clear();
    paleta().ponerMosOcu(true);
    EXPECT_TRUE(h.llamadas.isEmpty());
    app.estado_.mos_ocu = false;
    paleta().ponerMosOcu(true);
    EXPECT_EQ(h.llamadas, QStringList{QStringLiteral("marco")});
    h.llamadas.clear();
    paleta().ponerMosOcu(false);
    EXPECT_TRUE(app.estado_.mos_ocu);
    EXPECT_EQ(h.llamadas, QStringList{QStringLiteral("marco")});
}

// Opening the palette from a board presets the origin column with the selected box's column.
TEST_F(Paleta, AbrirLaPaletaLlevaLaColumnaDeLaCajaElegida) {
    app.arrancar();
    Pizarra* p = disenyada();
    app.estado_.origen_text[1] = QStringLiteral("0");
    p->modelo().elemento_sel = 3;
    p->modelo().control_sel = 3;
    p->modelo().imagen(3).borde = true;
    p->pulsarCommand(1);
    EXPECT_EQ(app.estado_.origen_text[1], QStringLiteral("1"));
    EXPECT_EQ(paleta().origenText(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(p->modelo().elemento_sel, 0);
    EXPECT_FALSE(p->modelo().imagen(3).borde);
    paleta().hide();
}

TEST_F(Paleta, AlActivarseProponeUnaCajaEnLaLista) {
    app.principal_.componente.clear();
    paleta().Form_Activate();
    EXPECT_EQ(app.principal_.componente, board_window::kComponentePorDefecto);
    app.principal_.componente = QStringLiteral("SL540/4K");
    paleta().Form_Activate();
    EXPECT_EQ(app.principal_.componente, QStringLiteral("SL540/4K"));
}

TEST_F(Paleta, ArchivarEImprimir) {
    paleta().Boton_Archivar_Click();
    EXPECT_EQ(app.servicios_llamados, QStringList{QStringLiteral("archivar")});
    paleta().Imp_Pizarra_Click();
    EXPECT_EQ(app.listados.mostrado, 1);
}

TEST_F(Paleta, ElNombreDelProyectoSeCopiaEnSeguida) {
    paleta().ponerNomArchivo(QStringLiteral("Obra Oeste"));
    EXPECT_EQ(app.estado_.nombre_archivo, QStringLiteral("Obra Oeste"));
}

// ---- settings row ----

// Loaded once the placement table is open, the palette takes its switches, zoom and outline
// switch from its row; the switches' clicks stay ignored but the first of Centrar.
TEST_F(Paleta, LaFilaDeAjustesSeLeeAlCargar) {
    app.abrirConfiguracion();
    app.estado_.automatico = {false, false};
    app.muestra.db().exec(QStringLiteral("UPDATE {Configuracion_Forms} SET {Configuracion_Forms:Estado} = 1, "
                                         "{Configuracion_Forms:Anchura} = 120 WHERE {Configuracion_Forms.Formulario} = ?"),
                          {board_window::kCaptionOpciones});
    paleta().Form_Load();
    EXPECT_TRUE(app.estado_.automatico[0]);
    EXPECT_TRUE(app.estado_.automatico[1]);
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("120"));
    EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("120"));
    EXPECT_TRUE(app.estado_.mos_ocu);
    EXPECT_FALSE(paleta().ignorarClics());
    EXPECT_EQ(paleta().pos(), QPoint(qRound(9000.0 * paleta().logicalDpiX() / 1440), qRound(1200.0 * paleta().logicalDpiY() / 1440)));
}

// A stored zoom that no box could be drawn with is not taken: the palette keeps its zoom.
TEST_F(Paleta, UnZoomGuardadoDeDiezOMenosNoSeToma) {
    app.abrirConfiguracion();
    auto& base = app.muestra.db();
    for (const QVariant& guardado : {QVariant(5), QVariant(10), QVariant(0), QVariant(-40), QVariant(1000), QVariant()}) {
        SCOPED_TRACE(guardado.toString().toStdString());
        base.exec(QStringLiteral("UPDATE {Configuracion_Forms} SET {Configuracion_Forms:Anchura} = ? "
                                 "WHERE {Configuracion_Forms.Formulario} = ?"),
                  {guardado, board_window::kCaptionOpciones});
        app.estado_.escalar = app.estado_.escalar_old = QStringLiteral("90");
        paleta().Form_Load();
        EXPECT_EQ(app.estado_.escalar, QStringLiteral("90"));
        EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("90"));
        EXPECT_EQ(paleta().escalar()->text(), QStringLiteral("90"));
    }
}

TEST_F(Paleta, SinFilaDeAjustesLaAnyadeYPoneCien) {
    app.abrirConfiguracion();
    auto& base = app.muestra.db();
    base.exec(QStringLiteral("DELETE FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"),
              {board_window::kCaptionOpciones});
    app.estado_.escalar.clear();
    paleta().Form_Load();
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("100"));
    EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("100"));
    const auto fila = base.selectOne(QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"),
                                     {board_window::kCaptionOpciones});
    ASSERT_TRUE(fila.has_value());
    EXPECT_TRUE(fila->isNull(QStringLiteral("Anchura")));
}

// The unload stores the switches, the zoom and the outline switch, and the place where the
// palette stood, kept on the screen.
TEST_F(Paleta, AlDescargarseGuardaSusAjustes) {
    app.abrirConfiguracion();
    paleta().show();
    const QRect libre = paleta().screen()->availableGeometry();
    paleta().move(libre.topLeft() + QPoint(144, 48));
    paleta().hide();
    app.estado_.automatico = {false, true};
    app.estado_.escalar = QStringLiteral("90");
    app.estado_.mos_ocu = true;
    paleta().Form_Unload();
    const auto fila = app.muestra.db().selectOne(
        QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"),
        {board_window::kCaptionOpciones});
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->integer(QStringLiteral("Altura")), 0);
    EXPECT_EQ(fila->integer(QStringLiteral("Centrar")), -1);
    EXPECT_EQ(fila->integer(QStringLiteral("Anchura")), 90);
    EXPECT_NE(fila->integer(QStringLiteral("Estado")), 0);
    EXPECT_EQ(fila->integer(QStringLiteral("Izquierda")), (libre.left() + 144) * 1440 / paleta().logicalDpiX());
    EXPECT_EQ(fila->integer(QStringLiteral("Arriba")), (libre.top() + 48) * 1440 / paleta().logicalDpiY());
}

// A palette left partly off the screen is stored where it opens whole on the screen.
TEST_F(Paleta, AlDescargarseFueraDeLaPantallaGuardaUnSitioEnElla) {
    app.abrirConfiguracion();
    paleta().show();
    const QRect libre = paleta().screen()->availableGeometry();
    paleta().move(libre.bottomRight() - QPoint(20, 20));
    paleta().hide();
    paleta().Form_Unload();
    const auto fila = app.filaConfiguracion(board_window::kCaptionOpciones);
    ASSERT_TRUE(fila.has_value());
    const QPoint guardado(sheet::aPixeles(fila->integer(QStringLiteral("Izquierda")), &paleta()),
                          sheet::aPixeles(fila->integer(QStringLiteral("Arriba")), &paleta(), true));
    EXPECT_TRUE(libre.contains(QRect(guardado, paleta().frameGeometry().size()))) << guardado.x() << "," << guardado.y();
}

// A palette never shown in the run stands nowhere: its unload writes its settings and leaves
// the place stored as it was.
TEST_F(Paleta, SinMostrarseNoCambiaElSitioGuardado) {
    app.abrirConfiguracion();
    app.estado_.automatico = {false, false};
    app.estado_.escalar = QStringLiteral("130");
    paleta().Form_Unload();
    const auto fila = app.filaConfiguracion(board_window::kCaptionOpciones);
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->integer(QStringLiteral("Izquierda")), 9000);   // the sample's row
    EXPECT_EQ(fila->integer(QStringLiteral("Arriba")), 1200);
    EXPECT_EQ(fila->integer(QStringLiteral("Altura")), 0);
    EXPECT_EQ(fila->integer(QStringLiteral("Centrar")), 0);
    EXPECT_EQ(fila->integer(QStringLiteral("Anchura")), 130);
}

// An empty zoom box leaves the stored zoom; a missing row stores nothing.
TEST_F(Paleta, AlDescargarseSinZoomOSinFila) {
    app.abrirConfiguracion();
    auto& base = app.muestra.db();
    app.estado_.escalar.clear();
    paleta().Form_Unload();
    auto fila = base.selectOne(QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"),
                               {board_window::kCaptionOpciones});
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->integer(QStringLiteral("Anchura")), 100);

    base.exec(QStringLiteral("DELETE FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"),
              {board_window::kCaptionOpciones});
    const int filas = base.rowCount(QStringLiteral("Configuracion_Forms"));
    paleta().Form_Unload();
    EXPECT_EQ(base.rowCount(QStringLiteral("Configuracion_Forms")), filas);
}

// Enter moves on to the next control, as Tab does.
TEST_F(Paleta, IntroPasaAlControlSiguiente) {
    paleta().show();
    QLineEdit* origen = paleta().origenText(1);
    origen->setFocus();
    ASSERT_EQ(paleta().focusWidget(), origen);
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(origen, &intro);
    EXPECT_NE(paleta().focusWidget(), origen);
    EXPECT_TRUE(paleta().isVisible());
    paleta().hide();
}

// The palette as a board shows it: the focus shows at once (on "&Archivar" the first time, on
// the control that had it when the palette hid afterwards); every button and switch has an
// underlined letter of its own, and Alt with it presses that button from any control.
TEST_F(Paleta, MuestraSuFocoYCadaBotonTieneSuLetra) {
    app.arrancar();
    Pizarra* p = disenyada();
    auto mostrar = [&] {
        p->pulsarCommand(1);   // "Configuración pizarra ..."
        QApplication::setActiveWindow(&paleta());
        QApplication::processEvents();
    };
    mostrar();
    EXPECT_EQ(testing_support::focoVisible(paleta()), paleta().findChild<QWidget*>(QStringLiteral("Boton_Archivar")));

    QStringList letras;
    for (QAbstractButton* b : paleta().findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&paleta()) || b->text().isEmpty()) continue;
        const QString letra = QKeySequence::mnemonic(b->text()).toString();
        EXPECT_FALSE(letra.isEmpty()) << b->objectName().toStdString();
        EXPECT_FALSE(letras.contains(letra)) << b->objectName().toStdString() << " " << letra.toStdString();
        letras << letra;
    }
    EXPECT_EQ(letras.size(), 10);

    // Alt+U from the zoom box: "A&uto" is switched off, the focus on it, the board laid out by
    // hand from then on.
    ASSERT_TRUE(app.estado_.automatico[0]);
    paleta().escalar()->setFocus(Qt::TabFocusReason);
    testing_support::atajo(paleta().escalar(), Qt::Key_U);
    EXPECT_FALSE(app.estado_.automatico[0]);
    EXPECT_EQ(p->modelo().label4, board_window::kFalso);
    EXPECT_EQ(QApplication::focusWidget(), paleta().findChild<QWidget*>(QStringLiteral("Automatico0")));
    // Alt+N from the component list: "I&nsertar", with no component chosen.
    prompts.clear();
    paleta().rejilla()->setFocus(Qt::TabFocusReason);
    testing_support::atajo(paleta().rejilla(), Qt::Key_N);
    EXPECT_EQ(prompts.messages(), QStringList{board_window::kEspecifiqueCaja});

    // Shown again, the palette shows its focus where it was left.
    paleta().findChild<QWidget*>(QStringLiteral("Copiar"))->setFocus(Qt::TabFocusReason);
    paleta().hide();
    mostrar();
    EXPECT_EQ(testing_support::focoVisible(paleta()), paleta().findChild<QWidget*>(QStringLiteral("Copiar")));
    paleta().hide();
}

// The palette from the keyboard alone: Tab goes through every control in the order they stand
// on the screen and on out of the zoom box and the component list, Shift+Tab comes back; in the
// list the arrow keys choose the row and Enter inserts its component on the active board.
TEST_F(Paleta, SeUsaConElTecladoSolo) {
    app.arrancar();
    Pizarra* p = disenyada();
    paleta().mostrar();
    QApplication::setActiveWindow(&paleta());
    auto nombre = [&] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("(ninguno)");
    };
    auto tecla = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texto = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(tipo, k, m, texto);
            QApplication::sendEvent(w, &e);
        }
    };
    paleta().findChild<QWidget*>(QStringLiteral("Boton_Archivar"))->setFocus(Qt::TabFocusReason);
    const QStringList orden = {"Boton_Archivar", "Imp_Pizarra", "Boton_Cancel", "Automatico0", "Copiar",
                               "Borrar",         "Insertar",    "Automatico1",  "Origen_Text1", "Origen_Text2",
                               "Boton_Zoom",     "Escalar",     "Spin1Arriba",  "Spin1Abajo",   "Grid1",
                               "Command1"};
    QStringList visto{nombre()};
    for (int i = 1; i < orden.size(); ++i) {
        tecla(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        visto << nombre();
    }
    EXPECT_EQ(visto, orden);
    QStringList vuelta{nombre()};
    for (int i = 1; i < orden.size(); ++i) {
        tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        vuelta << nombre();
    }
    QStringList al_reves = orden;
    std::reverse(al_reves.begin(), al_reves.end());
    EXPECT_EQ(vuelta, al_reves);

    // In the list: Down chooses the next row, Enter inserts it.
    QTableWidget* g = paleta().rejilla();
    g->setFocus(Qt::TabFocusReason);
    g->setCurrentCell(0, 1);
    const int fila = filaDe(g, QStringLiteral("SL540/4K"));
    ASSERT_GT(fila, 0);
    g->setCurrentCell(fila - 1, 1);
    tecla(Qt::Key_Down);
    EXPECT_EQ(g->currentRow(), fila);
    EXPECT_EQ(paleta().codElemento(), QStringLiteral("SL540/4K"));
    EXPECT_TRUE(paleta().aceptacionVisible());
    const auto antes = p->modelo().indices_imagen().size();
    tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(p->modelo().indices_imagen().size(), antes + 1);
    EXPECT_EQ(p->modelo().imagen(p->modelo().indices_imagen().back()).tag, QStringLiteral("SL540/4K"));
    EXPECT_EQ(g, QApplication::focusWidget()) << "the list keeps the focus";
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Digits only go into the zoom box, and Tab leaves it.
    paleta().escalar()->setFocus(Qt::TabFocusReason);
    paleta().escalar()->clear();
    tecla(Qt::Key_8, Qt::NoModifier, "8");
    tecla(Qt::Key_A, Qt::NoModifier, "a");
    tecla(Qt::Key_5, Qt::NoModifier, "5");
    EXPECT_EQ(paleta().escalar()->text(), QStringLiteral("85"));
    tecla(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_EQ(nombre(), QStringLiteral("Spin1Arriba"));

    // Alt+C is the palette's "&Cerrar".
    paleta().escalar()->setFocus(Qt::TabFocusReason);
    testing_support::atajo(paleta().escalar(), Qt::Key_C);
    EXPECT_FALSE(paleta().isVisible());
    EXPECT_FALSE(p->modelo().paleta_abierta) << "the board was told";

    // Escape in the list hides the palette as well.
    p->pulsarCommand(1);   // "Configuración pizarra ..."
    ASSERT_TRUE(paleta().isVisible());
    QApplication::setActiveWindow(&paleta());
    g->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(paleta().isVisible());
    EXPECT_FALSE(p->modelo().paleta_abierta);
}

}  // namespace
}  // namespace bw_test
