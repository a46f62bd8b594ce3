// The board's command channel `Actuar`: which text runs which command, when a write runs
// anything at all, the status line after each command, the two paths that close the board,
// and what a load hands on to the palette and the toolbar.

#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board_window/textos.h"
#include "prueba_ventanas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;
using board_window::kEstadoPizarra;

class Canal : public ::testing::Test {
protected:
    void SetUp() override {
        app.arrancar();
        app.paleta().ponerCia(QStringLiteral("ENX"));
        pizarra = app.nuevaPizarra();
    }

    // Designs the board for ENX with 8 single-phase, 2 three-phase and 1 active/reactive
    // meter: one column F, AR, T, M, M, B.
    void disenyar() {
        pizarra->modelo().elementos = {QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("1")};
        pizarra->escribirActuar(QStringLiteral("1"));
        ASSERT_FALSE(pizarra->estaCerrada());
        ASSERT_EQ(pizarra->modelo().rejilla.num_columnas, 1);
    }

    double leftDe(int i) { return pizarra->modelo().imagen(i).left; }

    prompts::ScriptedPrompts prompts;
    LineaEstado linea;
    AppPrueba app;
    Pizarra* pizarra = nullptr;
};

// Each command text runs its own command and nothing else; any other text runs none. After
// every one of them the status line shows the board's mode.
TEST_F(Canal, CadaTextoEjecutaSuOrdenYSoloLaSuya) {
    struct Caso {
        QString texto;
        QString servicio;     // service called, empty for none
        QString herramienta;  // start of the tool called, empty for none
    };
    const Caso casos[] = {
        {"2", "cargar", ""},
        {"3", "grabar", ""},
        {"4", "imprimir", ""},
        {"6", "listado", ""},
        {"7", "", "borrar"},
        {"8", "", "copiar"},
        {"9", "", "insertar"},
        {"11", "", "marco"},
        {"99", "datos silencioso", "marco"},
        {"0", "", ""},
        {"Actuar", "", ""},
        {" 5", "", ""},
        {"05", "", ""},
        {"5.0", "", ""},
        {"1 ", "", ""},
        {"01", "", ""},
        {"100 ", "", ""},
        {"99.", "", ""},
        {"", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        pizarra->escribirActuar(QStringLiteral("Actuar-previo"));
        app.servicios_llamados.clear();
        app.herramientas().llamadas.clear();
        linea.textos.clear();
        prompts.answer(prompts::Button::No);   // the delete question of command 7

        pizarra->escribirActuar(c.texto);

        EXPECT_FALSE(pizarra->estaCerrada());
        if (c.servicio.isEmpty())
            EXPECT_TRUE(app.servicios_llamados.isEmpty()) << app.servicios_llamados.join(",").toStdString();
        else
            EXPECT_EQ(app.servicios_llamados, QStringList{c.servicio});
        if (c.herramienta.isEmpty()) {
            EXPECT_TRUE(app.herramientas().llamadas.isEmpty())
                << app.herramientas().llamadas.join(",").toStdString();
        } else {
            ASSERT_FALSE(app.herramientas().llamadas.isEmpty());
            EXPECT_TRUE(app.herramientas().llamadas.first().startsWith(c.herramienta));
        }
        ASSERT_FALSE(linea.textos.isEmpty());
        EXPECT_EQ(linea.textos.last(), kEstadoPizarra);
    }
}

// "5" twice runs the rearrangement once; "0", "5", "0", "5" runs it twice.
TEST_F(Canal, SoloUnTextoDistintoEjecuta) {
    disenyar();
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("5"));
    const double colocada = leftDe(1);

    pizarra->modelo().imagen(1).left = colocada + 40;
    pizarra->escribirActuar(QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(leftDe(1), colocada + 40) << "the same text ran the command again";

    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(leftDe(1), colocada);

    pizarra->modelo().imagen(1).left = colocada + 40;
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(leftDe(1), colocada);
}

// Command 10 rescales the boxes by the board's new zoom over its previous one.
TEST_F(Canal, LaOrdenDiezAplicaElZoomDeLaPizarra) {
    disenyar();
    const double ancho = pizarra->modelo().imagen(1).width;
    pizarra->modelo().v_zoom_old = QStringLiteral("100");
    pizarra->modelo().v_zoom = QStringLiteral("150");
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("10"));
    EXPECT_NEAR(pizarra->modelo().imagen(1).width, ancho * 1.5, 1e-9);
}

// Command 99 writes "0" into the channel itself, which runs once more before the command
// ends; the status text of both runs is written.
TEST_F(Canal, LaOrdenNoventaYNueveDejaElCanalEnCero) {
    pizarra->escribirActuar(QStringLiteral("0"));
    linea.textos.clear();
    pizarra->escribirActuar(QStringLiteral("99"));
    EXPECT_EQ(app.servicios_llamados, QStringList{QStringLiteral("datos silencioso")});
    EXPECT_EQ(pizarra->modelo().actuar, QStringLiteral("0"));
    EXPECT_EQ(linea.textos, (QStringList{kEstadoPizarra, kEstadoPizarra}));
}

// While the palette was opened from the board, the double click only clears that mark;
// command 100 clears it too. Command 99 computes the cost listing's figures for this board
// whatever the mark, and leaves the mark for the double click it stands for.
TEST_F(Canal, LaPaletaAbiertaSoloSeBorra) {
    pizarra->pulsarCommand(1);
    ASSERT_TRUE(pizarra->modelo().paleta_abierta);
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("99"));
    EXPECT_EQ(app.servicios_llamados, QStringList{QStringLiteral("datos silencioso")});
    EXPECT_TRUE(pizarra->modelo().paleta_abierta);
    app.servicios_llamados.clear();
    pizarra->form_dblclick();
    EXPECT_TRUE(app.servicios_llamados.isEmpty());
    EXPECT_FALSE(pizarra->modelo().paleta_abierta);

    pizarra->pulsarCommand(1);
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("100"));
    EXPECT_FALSE(pizarra->modelo().paleta_abierta);

    pizarra->form_dblclick();
    EXPECT_EQ(app.servicios_llamados, QStringList{QStringLiteral("datos")});
}

// A design that fails closes the board without a question and without the status text.
TEST_F(Canal, UnDisenyoFallidoCierraLaPizarraSinPreguntar) {
    app.disenyo = [](Pizarra&) { return false; };
    linea.textos.clear();
    pizarra->escribirActuar(QStringLiteral("1"));
    EXPECT_TRUE(pizarra->estaCerrada());
    EXPECT_TRUE(prompts.questions().isEmpty());
    EXPECT_FALSE(linea.textos.contains(kEstadoPizarra));
    EXPECT_TRUE(app.principal_.lista.isEmpty());
}

// A successful design with the Auto switch off runs the switch's click once on and once off;
// with the switch on it changes no switch. The design leaves the board changed.
TEST_F(Canal, UnDisenyoConAutoApagadoLoEnciendeYLoApaga) {
    app.disenyo = [](Pizarra&) { return true; };
    app.paleta().ponerAutomatico(0, false);
    linea.textos.clear();
    pizarra->escribirActuar(QStringLiteral("1"));
    EXPECT_EQ(linea.textos.indexOf(board_window::kRedibujar), 0);
    EXPECT_GT(linea.textos.indexOf(board_window::kNoRedibujar), 0);
    EXPECT_FALSE(app.estado_.automatico[0]);
    EXPECT_EQ(pizarra->modelo().label4, board_window::kFalso);
    EXPECT_FALSE(pizarra->modelo().guardado);
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("100"));
    EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("100"));

    Pizarra* otra = app.nuevaPizarra();   // its activation turns Auto on again
    ASSERT_TRUE(app.estado_.automatico[0]);
    linea.textos.clear();
    otra->escribirActuar(QStringLiteral("1"));
    EXPECT_FALSE(linea.textos.contains(board_window::kRedibujar));
    EXPECT_FALSE(linea.textos.contains(board_window::kNoRedibujar));
    EXPECT_EQ(linea.textos.last(), kEstadoPizarra);
}

// Command 2 for a company missing from the table: the message, then the board's own close,
// which goes through the close question (and may be cancelled).
TEST_F(Canal, CargarSinCompaniaEmpiezaACerrar) {
    app.paleta().ponerCia(QStringLiteral("XYZ"));
    prompts.answer(prompts::Button::Cancel);
    linea.textos.clear();
    pizarra->escribirActuar(QStringLiteral("2"));
    EXPECT_EQ(prompts.messages(), QStringList{board_window::kNoEncuentroCompania});
    EXPECT_EQ(prompts.questions(), QStringList{board_window::kGuardarCambios});
    EXPECT_FALSE(pizarra->estaCerrada());
    EXPECT_EQ(pizarra->modelo().salir, board_window::kFalso);
    EXPECT_FALSE(linea.textos.contains(kEstadoPizarra));
    EXPECT_TRUE(app.servicios_llamados.isEmpty());

    prompts.answer(prompts::Button::No);
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("2"));
    EXPECT_TRUE(pizarra->estaCerrada());
}

// Loading and saving set the board's saved flag to the store's answer.
TEST_F(Canal, CargarYGrabarDejanElGuardadoDelAlmacen) {
    const struct {
        QString orden;
        bool respuesta;
    } casos[] = {{"2", true}, {"2", false}, {"3", true}, {"3", false}};
    for (const auto& c : casos) {
        app.respuesta_almacen = c.respuesta;
        pizarra->modelo().guardado = !c.respuesta;
        pizarra->escribirActuar(QStringLiteral("0"));
        pizarra->escribirActuar(c.orden);
        EXPECT_EQ(pizarra->modelo().guardado, c.respuesta) << c.orden.toStdString();
    }
}

// Command 2 hands the layout flag that the project gave the board to the palette's Auto switch
// and to the align and join buttons, without the switch's click: the boxes stay where the load
// put them and the board is not marked changed, whichever way the palette stood.
TEST_F(Canal, CargarLlevaElModoDelProyectoALaPaletaSinOrdenar) {
    disenyar();
    const struct {
        QString label4;
        bool automatico;
    } casos[] = {{board_window::kFalso, false}, {board_window::kVerdadero, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.label4.toStdString());
        app.paleta().ponerAutomatico(0, !c.automatico);
        // The load sets the boxes down off their column, as a hand layout stands.
        std::vector<board::Caja> cargadas;
        app.carga = [&](Pizarra& p) {
            board::BoardModel& m = p.modelo();
            m.label4 = c.label4;
            m.imagen(2).left += 7;
            m.imagen(4).top -= 3;
            for (int i : m.indices_imagen()) cargadas.push_back(m.imagen(i));
        };
        linea.textos.clear();
        pizarra->escribirActuar(QStringLiteral("0"));
        pizarra->escribirActuar(QStringLiteral("2"));
        std::vector<board::Caja> despues;
        for (int i : pizarra->modelo().indices_imagen()) despues.push_back(pizarra->modelo().imagen(i));
        EXPECT_EQ(despues, cargadas);
        EXPECT_EQ(app.estado_.automatico[0], c.automatico);
        for (int boton : board_window::kBotonesAlinear) EXPECT_EQ(app.principal_.botonVisible(boton), !c.automatico);
        EXPECT_EQ(pizarra->modelo().label4, c.label4);
        EXPECT_TRUE(pizarra->modelo().guardado);
        EXPECT_FALSE(linea.textos.contains(board_window::kRedibujar));
        EXPECT_FALSE(linea.textos.contains(board_window::kNoRedibujar));
        EXPECT_EQ(linea.textos.last(), kEstadoPizarra);
    }
}

// Command 11 draws the outline of the selected box at the last mouse point while the
// outline switch is on, and removes it once no box is selected.
TEST_F(Canal, LaOrdenOnceDibujaYBorraElMarco) {
    disenyar();
    auto& m = pizarra->modelo();
    ASSERT_TRUE(app.estado_.mos_ocu);
    m.elemento_sel = 2;
    m.raton_x = 40;
    m.raton_y = 25;
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("11"));
    EXPECT_TRUE(m.marco_dibujado);
    EXPECT_EQ(m.marco_x, 40);
    EXPECT_EQ(m.marco_y, 25);
    m.elemento_sel = 0;
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("11"));
    EXPECT_FALSE(m.marco_dibujado);
}

// Command 7 on a board laid out automatically: a column that does not exist, the question,
// then the column goes and the board is laid out again.
TEST_F(Canal, LaOrdenSieteBorraUnaColumnaTrasPreguntar) {
    disenyar();
    auto& m = pizarra->modelo();
    m.guardado = true;
    m.origen_text[1] = QStringLiteral("2");
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("7"));
    EXPECT_EQ(prompts.messages(), QStringList{board_window::kColumnaInexistente});
    EXPECT_TRUE(prompts.questions().isEmpty());

    m.origen_text[1] = QStringLiteral("1");
    prompts.answer(prompts::Button::No);
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("7"));
    EXPECT_EQ(m.rejilla.num_columnas, 1);
    EXPECT_TRUE(m.guardado);
    ASSERT_EQ(prompts.calls().last().kind, prompts::PromptCall::Kind::Ask);
    EXPECT_EQ(prompts.calls().last().title, board_window::kTituloSelvane);
    EXPECT_EQ(prompts.calls().last().defaultButton, prompts::Button::No);

    prompts.answer(prompts::Button::Yes);
    pizarra->escribirActuar(QStringLiteral("0"));
    pizarra->escribirActuar(QStringLiteral("7"));
    EXPECT_EQ(m.rejilla.num_columnas, 0);
    EXPECT_TRUE(m.indices_imagen().empty());
    EXPECT_FALSE(m.guardado);
}

// The hidden buttons: Command1 opens the palette for the board, the others go to the tools.
TEST_F(Canal, LosBotonesOcultos) {
    app.herramientas().llamadas.clear();
    pizarra->pulsarCommand(1);
    EXPECT_TRUE(pizarra->modelo().paleta_abierta);
    EXPECT_TRUE(app.paleta().isVisible());
    for (int n = 2; n <= 13; ++n) pizarra->pulsarCommand(n);
    QStringList esperadas;
    for (int n = 2; n <= 13; ++n) esperadas << QStringLiteral("Command%1").arg(n);
    EXPECT_EQ(app.herramientas().llamadas, esperadas);
    app.paleta().hide();
}

}  // namespace
}  // namespace bw_test
