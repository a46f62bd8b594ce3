// Where a box may stand: on the board and over no other box.

#include <gtest/gtest.h>

#include "board/sitio.h"
#include "board_fixture.h"

using namespace board;
using namespace board_test;

// A command is judged by what it made or moved: a box moved over another, or off the board,
// is refused; one that touches another edge to edge, or that lay over another before the
// command and still does, is not; what lies over what among the boxes not moved is not the
// command's doing.
TEST(Sitio, SoloCuentaLoQueLaOrdenPoneSobreOtraOFuera) {
    // Box 1 at (10, 10) 20 x 20; box 2 at (50, 10) 20 x 20; box 3 over box 2 from the start.
    const BoardModel antes = pizarra_con({{{10, 10, 20, 20}}, {{50, 10, 20, 20}}, {{55, 15, 10, 10}}});
    struct Caso {
        const char* caso;
        int caja;
        double left, top;
        bool en_sitio;
    };
    const Caso casos[] = {
        {"moved to a free place", 1, 100, 10, true},
        {"moved over box 2", 1, 40, 15, false},
        {"moved against box 2, edge to edge", 1, 30, 10, true},
        {"moved a thousandth of a millimetre into box 2: rounding", 1, 30.0005, 10, true},
        {"moved off the board's left edge", 1, -1, 10, false},
        {"moved off the board's top edge", 1, 10, -0.5, false},
        {"box 3, over box 2 before, moved within it", 3, 52, 12, true},
        {"box 2 moved onto box 1, box 3 left over nothing", 2, 15, 15, false},
        {"nothing moved: box 3 stays over box 2", 1, 10, 10, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        BoardModel despues = antes;
        despues.imagen(c.caja).left = c.left;
        despues.imagen(c.caja).top = c.top;
        EXPECT_EQ(en_sitio(antes, despues, {c.caja}), c.en_sitio);
    }
    // A box new to the board lay nowhere before: any box it lies over counts.
    BoardModel despues = antes;
    Caja& nueva = despues.crear_imagen(4);
    nueva = despues.imagen(3);
    EXPECT_FALSE(en_sitio(antes, despues, {4}));
    nueva.left = 200;
    EXPECT_TRUE(en_sitio(antes, despues, {4}));
    // A hidden box lies over nothing.
    nueva.left = 55;
    nueva.visible = false;
    EXPECT_TRUE(en_sitio(antes, despues, {4}));
}

// A box put where another stands goes just right of the boxes in its way, at its height.
TEST(Sitio, UnaCajaSeApartaALaDerechaDeLasQueEstorban) {
    // Box 1 at (10, 10) 20 x 20; box 2 at (30, 15) 10 x 10; box 3 at (60, 10) 20 x 20.
    const BoardModel pizarra = pizarra_con({{{10, 10, 20, 20}}, {{30, 15, 10, 10}}, {{60, 10, 20, 20}}});
    struct Caso {
        const char* caso;
        double left, top, ancho, alto;
        double left_luego, top_luego;
    };
    const Caso casos[] = {
        {"a free place: stays", 100, 10, 10, 10, 100, 10},
        {"over box 1: past boxes 1 and 2", 15, 12, 10, 10, 40, 12},
        {"over box 1, too wide for the gap before box 3: past it", 15, 12, 25, 10, 80, 12},
        {"below them all: stays", 10, 40, 50, 10, 10, 40},
        {"above the board's top: onto the board, touching box 1", 12, -5, 10, 10, 12, 0},
        {"left of the board and over box 1: onto the board, past boxes 1 and 2", -5, 12, 20, 10, 40, 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        BoardModel p = pizarra;
        Caja& nueva = p.crear_imagen(4);
        nueva.left = c.left;
        nueva.top = c.top;
        nueva.width = c.ancho;
        nueva.height = c.alto;
        apartar(p, 4);
        EXPECT_DOUBLE_EQ(p.imagen(4).left, c.left_luego);
        EXPECT_DOUBLE_EQ(p.imagen(4).top, c.top_luego);
    }
}

// The boxes made as one column (a column copied by hand) stand one above another and move as
// one: a box that would cover the box under it goes up onto it, from the bottom box up, in
// whatever order they are given; a column that then reaches above the board comes down onto
// it; and the whole column goes right, as little as it takes, past any box one of its boxes
// would lie over.
TEST(Sitio, UnaColumnaNuevaSeApilaYSeApartaEntera) {
    // Box 1 at (10, 100) 20 x 20; box 2 at (40, 20) 10 x 10, high on the board.
    const BoardModel pizarra = pizarra_con({{{10, 100, 20, 20}}, {{40, 20, 10, 10}}});
    struct Caja_ {
        double left, top, ancho, alto;
        double left_luego, top_luego;
    };
    struct Caso {
        const char* caso;
        std::vector<Caja_> cajas;   // made in this order
    };
    const Caso casos[] = {
        {"free where put, with a gap between them: stays", {{60, 150, 10, 10, 60, 150}, {60, 130, 10, 10, 60, 130}}},
        {"each a little taller than its place: each goes up onto the one under it",
         {{60, 150, 10, 12, 60, 150}, {60, 140, 10, 12, 60, 138}, {60, 128, 10, 12, 60, 126}}},
        {"given from the top down: stacked from the bottom one up all the same",
         {{60, 128, 10, 12, 60, 126}, {60, 140, 10, 12, 60, 138}, {60, 150, 10, 12, 60, 150}}},
        {"stacked past the board's top: the column comes down onto it",
         {{60, 10, 10, 12, 60, 12}, {60, 0, 10, 12, 60, 0}}},
        {"box 2 in the way of the top box only: the whole column goes past it",
         {{35, 150, 10, 10, 50, 150}, {35, 20, 20, 10, 50, 20}}},
        {"over box 1, left of the board: onto the board, then past box 1",
         {{-5, 105, 20, 10, 30, 105}, {-5, 95, 5, 10, 30, 95}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        BoardModel p = pizarra;
        std::vector<int> nuevas;
        for (const Caja_& k : c.cajas) {
            const int n = p.primera_imagen_libre();
            Caja& nueva = p.crear_imagen(n);
            nueva = {QStringLiteral("CM4"), k.left, k.top, k.ancho, k.alto};
            nuevas.push_back(n);
        }
        apartar_columna(p, nuevas);
        for (size_t i = 0; i < nuevas.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(p.imagen(nuevas[i]).left, c.cajas[i].left_luego);
            EXPECT_DOUBLE_EQ(p.imagen(nuevas[i]).top, c.cajas[i].top_luego);
        }
        // Shown, none lies over another box or off the board.
        for (int n : nuevas) p.imagen(n).visible = true;
        EXPECT_TRUE(en_sitio(pizarra, p, nuevas));
    }
}
