// The main window's handlers that drive the boards and the palette: the zoom list, the centre
// switch, the component list, the board pop-up and the toolbar's board buttons.

#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board_window/entrada.h"
#include "board_window/textos.h"
#include "prueba_ventanas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;

class Principal : public ::testing::Test {
protected:
    void SetUp() override { app.arrancar(); }

    Pizarra* disenyar(const QString& cia, const QString& mono, const QString& tri, const QString& ar) {
        return app.disenyar(cia, mono, tri, ar);
    }

    prompts::ScriptedPrompts prompts;
    LineaEstado linea;
    AppPrueba app;
};

TEST_F(Principal, ElZoomDeLaListaSinPizarraNoHaceNada) {
    app.estado_.escalar = QStringLiteral("90");
    app.estado_.escalar_old = QStringLiteral("70");
    app.principal_.zoom = QStringLiteral(" 80");
    board_window::lstZoom_Click(app);
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("90"));
    EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("70"));
}

// The list's zoom goes to the active board and the palette; the board is rescaled.
TEST_F(Principal, ElZoomDeLaLista) {
    Pizarra* p = disenyar(QStringLiteral("ENX"), "8", "2", "1");
    const double ancho = p->modelo().imagen(1).width;
    app.principal_.zoom = QStringLiteral(" 80");
    board_window::lstZoom_Click(app);
    EXPECT_EQ(p->modelo().v_zoom_old, QStringLiteral("100"));
    EXPECT_EQ(p->modelo().v_zoom, QStringLiteral("80"));
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("80"));
    EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("80"));
    EXPECT_NEAR(p->modelo().imagen(1).width, ancho * 0.8, 1e-9);

    // A zoom of 10 or less typed into the list is refused.
    app.principal_.zoom = QStringLiteral("5");
    board_window::lstZoom_Click(app);
    EXPECT_EQ(prompts.messages(), QStringList{board_window::kZoomDemasiadoPequenyo});
    EXPECT_EQ(p->modelo().v_zoom, QStringLiteral("80"));
    EXPECT_NEAR(p->modelo().imagen(1).width, ancho * 0.8, 1e-9);
}

TEST_F(Principal, ElBotonDeCentrar) {
    app.principal_.ponerBtnCentrar(false);
    EXPECT_TRUE(app.estado_.automatico[1]) << "no board: only the button changes";
    disenyar(QStringLiteral("ENX"), "1", "0", "0");
    app.principal_.ponerBtnCentrar(false);
    EXPECT_FALSE(app.estado_.automatico[1]);
    app.principal_.ponerBtnCentrar(true);
    EXPECT_TRUE(app.estado_.automatico[1]);
}

// Picking a component with no board open makes a board first (first company, no meters),
// then inserts the component on it.
TEST_F(Principal, ElegirUnComponenteSinPizarraHaceUnaPrimero) {
    app.principal_.componente = QStringLiteral("SL540/4K");
    board_window::lstComponentes_Click(app);
    ASSERT_EQ(app.principal_.lista.size(), 1);
    Pizarra* p = app.principal_.activa;
    ASSERT_NE(p, nullptr);
    const auto& m = p->modelo();
    ASSERT_EQ(m.indices_imagen().size(), 1u);
    EXPECT_EQ(m.imagen(m.indices_imagen()[0]).tag, QStringLiteral("SL540/4K"));
    EXPECT_TRUE(m.imagen(m.indices_imagen()[0]).visible);
    EXPECT_FALSE(m.guardado);

    // With a board open the component goes on it.
    app.principal_.componente = QStringLiteral("SL315/2K");
    board_window::lstComponentes_Click(app);
    EXPECT_EQ(app.principal_.lista.size(), 1);
    EXPECT_EQ(m.indices_imagen().size(), 2u);
}

TEST_F(Principal, LosBotonesDeLaBarraPulsanLosDeLaPizarra) {
    const std::pair<int, int> casos[] = {{8, 3},  {9, 4},  {10, 5}, {11, 6}, {12, 7}, {13, 8}, {14, 9},
                                         {16, 10}, {17, 11}, {18, 12}, {19, 13}, {15, 0}, {7, 0}, {3, 0}};
    for (const auto& [boton, command] : casos) EXPECT_EQ(board_window::commandDeBoton(boton), command) << boton;

    board_window::pulsarEnPizarraActiva(app, 2);   // no board: nothing
    Pizarra* p = disenyar(QStringLiteral("ENX"), "0", "0", "0");
    app.herramientas().llamadas.clear();
    board_window::pulsarEnPizarraActiva(app, board_window::commandDeBoton(16));
    EXPECT_EQ(app.herramientas().llamadas, QStringList{QStringLiteral("Command10")});
    board_window::pulsarEnPizarraActiva(app, 1);
    EXPECT_TRUE(p->modelo().paleta_abierta);
    app.paleta().hide();
}

}  // namespace
}  // namespace bw_test
