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
        {"box 3, over box 2 before, moved to lie over it less", 3, 62, 22, true},
        {"box 3, over box 2 before, moved onto box 1 too", 3, 25, 15, false},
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

// A box that lay over another before the command (a component grown in the catalogue) may go
// on lying over it as it did, or less, never deeper; one that stood off the board may go on
// standing so, never further off. What is wrong is told: the box, the box it would lie over
// (none: off the board), and whether it lay so before.
TEST(Sitio, LoQueYaEstabaMalNoEmpeora) {
    // Box 1 at (10, 10) 20 x 21, 1 mm over box 2 at (10, 30) 20 x 20; box 3 at (-2, 80) 10 x 10,
    // off the board's left edge.
    const BoardModel antes = pizarra_con({{{10, 10, 20, 21}}, {{10, 30, 20, 20}}, {{-2, 80, 10, 10}}});
    struct Caso {
        const char* caso;
        int caja;
        double left, top;
        std::optional<Estorbo> estorbo;
    };
    const Caso casos[] = {
        {"box 1 as it was", 1, 10, 10, std::nullopt},
        {"box 1 across, as deep", 1, 15, 10, std::nullopt},
        {"box 1 lower, deeper over box 2", 1, 10, 12, Estorbo{1, 2, true}},
        {"box 2 higher, deeper under box 1", 2, 10, 29, Estorbo{2, 1, true}},
        {"box 1 onto box 3, which it never lay over", 1, 0, 70, Estorbo{1, 3, false}},
        {"box 3 as far off, lower", 3, -2, 90, std::nullopt},
        {"box 3 further off", 3, -3, 80, Estorbo{3, 0, true}},
        {"box 3 also off the top", 3, -2, -1, Estorbo{3, 0, true}},
        {"box 2 off the top", 2, 40, -1, Estorbo{2, 0, false}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        BoardModel despues = antes;
        despues.imagen(c.caja).left = c.left;
        despues.imagen(c.caja).top = c.top;
        const auto e = estorbo(antes, despues, {c.caja});
        ASSERT_EQ(e.has_value(), c.estorbo.has_value());
        if (e) {
            EXPECT_EQ(e->caja, c.estorbo->caja);
            EXPECT_EQ(e->sobre, c.estorbo->sobre);
            EXPECT_EQ(e->ya, c.estorbo->ya);
        }
    }
}

// A box put by hand at a place that misses an edge by up to half a millimetre, over it or
// short of it, goes flush against it: a neighbour's edge it faces, or the board's left or top
// edge. A place further over another box, or further off the board, is refused; so is a gap
// too narrow for the box.
TEST(Sitio, UnaCajaPuestaAMenosDeMedioMilimetroDeUnBordeQuedaContraEl) {
    // Box 1 at (10, 10) 20 x 20 (put by the cases); box 2 at (50, 10) 20 x 20; box 3 at
    // (10, 60) 20 x 20; box 4 at (50, 60) 20 x 20; box 5 at (80, 40) 20 x 40.
    const BoardModel pizarra =
        pizarra_con({{{10, 10, 20, 20}}, {{50, 10, 20, 20}}, {{10, 60, 20, 20}}, {{50, 60, 20, 20}}, {{80, 40, 20, 40}}});
    struct Caso {
        const char* caso;
        double left, top;
        std::optional<QPointF> sitio;
    };
    const Caso casos[] = {
        {"a free place: there", 120, 10, QPointF(120, 10)},
        {"0.3 mm over box 2 from its left: flush", 30.3, 10, QPointF(30, 10)},
        {"0.4 mm short of box 2's left: flush", 29.6, 10, QPointF(30, 10)},
        {"0.3 mm over box 2 from its right: flush", 69.7, 15, QPointF(70, 15)},
        {"0.2 mm over box 3 from above: flush on it", 10, 40.2, QPointF(10, 40)},
        {"0.5 mm over box 3 from above: flush on it", 10, 40.5, QPointF(10, 40)},
        {"0.3 mm short of box 3, 3 mm to the right: flush on it", 13, 39.7, QPointF(13, 40)},
        {"0.6 mm over box 3: refused", 10, 40.6, std::nullopt},
        {"0.3 mm left of the board: on its edge", -0.3, 100, QPointF(0, 100)},
        {"0.4 mm from the board's top: on its edge", 120, 0.4, QPointF(120, 0)},
        {"0.7 mm above the board: refused", 120, -0.7, std::nullopt},
        {"0.3 mm over box 5 from its left and 0.2 mm over box 4 from above: flush with both", 60.3, 40.2,
         QPointF(60, 40)},
        {"between boxes 4 and 5, 10 mm for a box 20 wide: refused", 69.8, 60, std::nullopt},
        {"well over box 2: refused", 40, 15, std::nullopt},
        {"0.3 mm short of box 2, but 0.8 mm below its bottom: not facing it, there", 29.7, 30.8, QPointF(29.7, 30.8)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto sitio = sitio_a_mano(pizarra, pizarra, 1, c.left, c.top);
        ASSERT_EQ(sitio.has_value(), c.sitio.has_value());
        if (sitio) {
            EXPECT_NEAR(sitio->x(), c.sitio->x(), 1e-5);
            EXPECT_NEAR(sitio->y(), c.sitio->y(), 1e-5);
            BoardModel puesta = pizarra;
            puesta.imagen(1).left = sitio->x();
            puesta.imagen(1).top = sitio->y();
            EXPECT_TRUE(en_sitio(pizarra, puesta, {1}));
        }
    }
    // A box new to the board (a copy) is judged the same, and lies over the box it copies
    // nowhere before.
    BoardModel con_copia = pizarra;
    Caja& copia = con_copia.crear_imagen(6);
    copia = pizarra.imagen(1);
    EXPECT_EQ(sitio_a_mano(pizarra, con_copia, 6, 29.6, 10), QPointF(30, 10));
    EXPECT_EQ(sitio_a_mano(pizarra, con_copia, 6, 20, 10), std::nullopt);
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
