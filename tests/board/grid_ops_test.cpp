// Cell edits of the grid, where a dropped box lands, finding a box, counting meters and the
// first free indexes.

#include <gtest/gtest.h>

#include <functional>

#include "board/grid_ops.h"
#include "board_fixture.h"
#include "platform/prompts/scripted_prompts.h"

using namespace board;
using namespace board_test;

namespace {

// A grid of the given columns (row 1 first); box indexes are taken as they are.
Rejilla rejilla_de(const Columnas& cols) {
    Rejilla g;
    int c = 0;
    for (const auto& col : cols) {
        ++c;
        int f = 0;
        for (int v : col) g.matriz(++f, c) = v;
        g.filas_columna(c) = f;
    }
    g.num_columnas = c;
    return g;
}

Columnas columnas_de(const Rejilla& g) {
    Columnas r;
    for (int c = 1; c <= g.num_columnas; ++c) {
        std::vector<int> col;
        for (int f = 1; f <= g.filas_columna(c); ++f) col.push_back(g.matriz(f, c));
        r.push_back(col);
    }
    return r;
}

}  // namespace

// ---- cell edits ----

struct CasoQuitar {
    const char* nombre;
    Columnas antes;
    int columna, n, primera;
    Columnas despues;
};

TEST(CellEdits, RemovingBoxesClosesTheGapAndDeletesAnEmptiedColumn) {
    const CasoQuitar casos[] = {
        {"only box of the middle column", {{1}, {2}, {3}}, 2, 1, 1, {{1}, {3}}},
        {"row 2 of a column of 4", {{1, 2, 3, 4}}, 1, 1, 2, {{1, 3, 4}}},
        {"bottom box", {{1, 2, 3}, {4}}, 1, 1, 1, {{2, 3}, {4}}},
        {"top box", {{1, 2, 3}, {4}}, 1, 1, 3, {{1, 2}, {4}}},
        {"two boxes from row 1", {{1, 2, 3}}, 1, 2, 1, {{3}}},
        {"only box of the last column", {{1}, {2}}, 2, 1, 1, {{1}}},
        {"n = 0 changes nothing", {{1, 2}}, 1, 0, 1, {{1, 2}}},
    };
    for (const auto& caso : casos) {
        Rejilla g = rejilla_de(caso.antes);
        EXPECT_TRUE(quitar_de_columna(g, caso.columna, caso.n, caso.primera)) << caso.nombre;
        EXPECT_EQ(columnas_de(g), caso.despues) << caso.nombre;
    }
}

TEST(CellEdits, DeletingAColumnMovesTheColumnsToItsRightLeft) {
    struct Caso {
        int columna;
        Columnas despues;
    };
    const Columnas antes{{1, 2}, {3}, {4, 5, 6}};
    const Caso casos[] = {{1, {{3}, {4, 5, 6}}}, {2, {{1, 2}, {4, 5, 6}}}, {3, {{1, 2}, {3}}}};
    for (const auto& caso : casos) {
        Rejilla g = rejilla_de(antes);
        EXPECT_TRUE(suprimir_columna(g, caso.columna));
        EXPECT_EQ(columnas_de(g), caso.despues) << "column " << caso.columna;
    }
}

TEST(CellEdits, OpeningCellsMovesTheBoxesAboveUp) {
    struct Caso {
        int fila, n;
        std::vector<int> despues;
    };
    const Caso casos[] = {
        {1, 1, {0, 1, 2, 3}},
        {2, 2, {1, 0, 0, 2, 3}},
        {3, 1, {1, 2, 0, 3}},
        {4, 1, {1, 2, 3, 0}},   // above the count: only the count rises (the cell is filled by the caller)
        {9, 2, {1, 2, 3, 0, 0}},
    };
    for (const auto& caso : casos) {
        Rejilla g = rejilla_de({{1, 2, 3}});
        EXPECT_TRUE(insertar_en_columna(g, 1, caso.fila, caso.n));
        EXPECT_EQ(columnas_de(g), Columnas{caso.despues}) << "row " << caso.fila;
    }
}

TEST(CellEdits, InsertingAColumnWritesBackTheColumnUsed) {
    struct Caso {
        int pedida, usada;
        Columnas despues;   // the new column's cells shown as filled with 0 by the test
    };
    const Caso casos[] = {
        {0, 1, {{0}, {1}, {2, 3}}},
        {-4, 1, {{0}, {1}, {2, 3}}},
        {1, 1, {{0}, {1}, {2, 3}}},
        {2, 2, {{1}, {0}, {2, 3}}},
        {3, 3, {{1}, {2, 3}, {0}}},
        {9, 3, {{1}, {2, 3}, {0}}},
    };
    for (const auto& caso : casos) {
        Rejilla g = rejilla_de({{1}, {2, 3}});
        int columna = caso.pedida;
        EXPECT_TRUE(insertar_columna(g, columna));
        EXPECT_EQ(columna, caso.usada) << "asked " << caso.pedida;
        EXPECT_EQ(g.filas_columna(columna), 0);
        g.filas_columna(columna) = 1;
        g.matriz(1, columna) = 0;
        EXPECT_EQ(columnas_de(g), caso.despues) << "asked " << caso.pedida;
    }
}

TEST(CellEdits, AnEditThatWouldLeaveTheGridFailsWithoutChangingIt) {
    Rejilla llena;
    for (int c = 1; c <= 16; ++c) {
        llena.matriz(1, c) = c;
        llena.filas_columna(c) = 1;
    }
    llena.num_columnas = 16;
    {
        Rejilla g = llena;
        int columna = 3;
        EXPECT_THROW(insertar_columna(g, columna), Fallo);
        EXPECT_EQ(g, llena);
        EXPECT_EQ(columna, 3);
        columna = 17;
        EXPECT_THROW(insertar_columna(g, columna), Fallo);
        EXPECT_EQ(g, llena);
    }
    {
        Rejilla g = rejilla_de({std::vector<int>(16, 7)});
        const Rejilla antes = g;
        EXPECT_THROW(insertar_en_columna(g, 1, 3, 1), Fallo);
        EXPECT_THROW(insertar_en_columna(g, 1, 17, 1), Fallo);
        EXPECT_EQ(g, antes);
    }
    {
        Rejilla g = rejilla_de({{1, 2, 3}, {4}});
        const Rejilla antes = g;
        EXPECT_THROW(quitar_de_columna(g, 1, 1, 0), Fallo);
        EXPECT_THROW(quitar_de_columna(g, 17, 1, 1), Fallo);
        EXPECT_THROW(suprimir_columna(g, 3), Fallo);
        EXPECT_THROW(suprimir_columna(g, 0), Fallo);
        EXPECT_EQ(g, antes);
    }
}

// ---- where a dropped box lands ----

// Three columns of three boxes: lefts 10, 30, 50, width 20; tops 185, 175, 165 (rows 1 to 3).
// The first edge L is 10, the last edge R is round(50 + 20 - 2) = 68.
struct CasoCaida {
    const char* nombre;
    int x, y;
    Celda celda;
    Columnas despues;   // after the caller wrote 99 into the answered cell
};

TEST(Drop, ChoosesTheCellAndMakesRoom) {
    const CasoCaida casos[] = {
        {"x = L - 1 starts a new first column", 9, 100, {1, 1}, {{99}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"x = L belongs to column 1", 10, 100, {4, 1}, {{1, 2, 3, 99}, {4, 5, 6}, {7, 8, 9}}},
        {"x = R belongs to the last column", 68, 100, {4, 3}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9, 99}}},
        {"x = R + 1 starts a new last column", 69, 100, {1, 4}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {99}}},
        {"on the bottom box", 35, 190, {1, 2}, {{1, 2, 3}, {99, 4, 5, 6}, {7, 8, 9}}},
        {"on the middle box", 35, 180, {2, 2}, {{1, 2, 3}, {4, 99, 5, 6}, {7, 8, 9}}},
        {"on the top box, below its edge", 35, 166, {3, 2}, {{1, 2, 3}, {4, 5, 99, 6}, {7, 8, 9}}},
        {"exactly at the top edge goes on top", 35, 165, {4, 2}, {{1, 2, 3}, {4, 5, 6, 99}, {7, 8, 9}}},
        {"last millimetre of a column", 29, 100, {4, 1}, {{1, 2, 3, 99}, {4, 5, 6}, {7, 8, 9}}},
    };
    for (const auto& caso : casos) {
        prompts::ScriptedPrompts avisos;
        BoardModel p = pizarra_regular(3, 3);
        Celda celda;
        ASSERT_TRUE(soltar_caja(p, caso.x, caso.y, celda)) << caso.nombre;
        EXPECT_EQ(celda, caso.celda) << caso.nombre;
        p.rejilla.matriz(celda.fila, celda.columna) = 99;
        EXPECT_EQ(columnas(p), caso.despues) << caso.nombre;
        EXPECT_TRUE(avisos.calls().isEmpty()) << caso.nombre;
    }
}

TEST(Drop, AGapBetweenBottomBoxesLandsInTheLastColumn) {
    BoardModel p = pizarra_con({{{10, 185, 20, 10}}, {{40, 185, 20, 10}}, {{70, 185, 20, 10}}});
    Celda celda;
    ASSERT_TRUE(soltar_caja(p, 35, 100, celda));
    EXPECT_EQ(celda, (Celda{2, 3}));
    EXPECT_EQ(columnas(p), (Columnas{{1}, {2}, {3, 0}}));   // the caller has not filled the cell yet
}

TEST(Drop, ATopEdgeThatRoundsUpStillGivesARow) {
    // The top box's edge is 164.6; a drop at y = 165 lies between it and its rounded value.
    BoardModel p = pizarra_con({{{10, 185, 20, 10}, {10, 175, 20, 10}, {10, 164.6, 20, 10}}});
    Celda vista;
    ASSERT_TRUE(posicion_destino(p, 15, 165, vista));
    EXPECT_EQ(vista, (Celda{4, 1}));
    Celda celda;
    ASSERT_TRUE(soltar_caja(p, 15, 165, celda));
    EXPECT_EQ(celda, (Celda{4, 1}));
    EXPECT_EQ(p.rejilla.filas_columna(1), 4);
}

TEST(Drop, RefusesA17thColumnOrA17thBoxWithItsMessage) {
    struct Caso {
        const char* nombre;
        int columnas, filas, x, y;
        QString mensaje;
    };
    const Caso casos[] = {
        {"left of 16 columns", 16, 1, 9, 100, kNoMasColumnas},
        {"right of 16 columns", 16, 1, 10 + 16 * 20, 100, kNoMasColumnas},
        {"onto a column of 16", 2, 16, 15, 10, kNoMasFilas},
        {"into a column of 16", 2, 16, 15, 190, kNoMasFilas},
    };
    for (const auto& caso : casos) {
        prompts::ScriptedPrompts avisos;
        BoardModel p = pizarra_regular(caso.columnas, caso.filas);
        const Rejilla antes = p.rejilla;
        Celda celda{-1, -1};
        EXPECT_FALSE(soltar_caja(p, caso.x, caso.y, celda)) << caso.nombre;
        EXPECT_EQ(avisos.messages(), QStringList{caso.mensaje}) << caso.nombre;
        EXPECT_EQ(avisos.calls().front().title, prompts::kProgramTitle) << caso.nombre;
        EXPECT_EQ(avisos.calls().front().icon, prompts::Icon::None) << caso.nombre;
        EXPECT_EQ(p.rejilla, antes) << caso.nombre;
        EXPECT_EQ(celda, (Celda{-1, -1})) << caso.nombre;
    }
}

TEST(Drop, FifteenColumnsTakeASixteenthAtEitherEnd) {
    for (int x : {9, 10 + 15 * 20}) {
        BoardModel p = pizarra_regular(15, 1);
        Celda celda;
        ASSERT_TRUE(soltar_caja(p, x, 100, celda));
        EXPECT_EQ(p.rejilla.num_columnas, 16);
        EXPECT_EQ(celda, (Celda{1, x == 9 ? 1 : 16}));
        EXPECT_EQ(p.rejilla.filas_columna(celda.columna), 1);
    }
}

TEST(Drop, ABoardThatCannotBeMeasuredAnswersFalseSilently) {
    prompts::ScriptedPrompts avisos;
    Celda celda;
    BoardModel vacia;
    EXPECT_FALSE(soltar_caja(vacia, 10, 10, celda));
    EXPECT_FALSE(posicion_destino(vacia, 10, 10, celda));

    BoardModel rota = pizarra_regular(3, 2);
    rota.rejilla.matriz(1, 2) = 42;   // names no box
    const Rejilla antes = rota.rejilla;
    EXPECT_FALSE(soltar_caja(rota, 35, 190, celda));
    EXPECT_EQ(rota.rejilla, antes);

    BoardModel desbordada = pizarra_regular(3, 2);
    desbordada.rejilla.num_columnas = 40;   // more columns than the grid holds
    EXPECT_FALSE(soltar_caja(desbordada, 35, 190, celda));
    EXPECT_FALSE(posicion_destino(desbordada, 35, 190, celda));
    EXPECT_TRUE(avisos.calls().isEmpty());
}

TEST(DropPreview, ReportsWithoutLimitsAndChangesNothing) {
    struct Caso {
        int columnas, filas, x, y;
        Celda celda;
    };
    const Caso casos[] = {
        {3, 3, 9, 100, {1, 0}},   {3, 3, 69, 100, {1, 4}},       {3, 3, 35, 180, {2, 2}},
        {3, 3, 35, 100, {4, 2}},  {16, 1, 9, 100, {1, 0}},       {16, 1, 10 + 16 * 20, 100, {1, 17}},
        {1, 16, 15, 10, {17, 1}},
    };
    for (const auto& caso : casos) {
        prompts::ScriptedPrompts avisos;
        const BoardModel p = pizarra_regular(caso.columnas, caso.filas);
        Celda celda;
        ASSERT_TRUE(posicion_destino(p, caso.x, caso.y, celda));
        EXPECT_EQ(celda, caso.celda) << caso.x << "," << caso.y;
        EXPECT_TRUE(avisos.calls().isEmpty());
    }
}

// ---- the new cell of a box moved by hand ----

namespace {

// Boxes a..b of a column, from the bottom up.
std::vector<int> cajas(int a, int b) {
    std::vector<int> r;
    for (int i = a; i <= b; ++i) r.push_back(i);
    return r;
}

}  // namespace

// The box leaves its cell first and the cell is chosen on the grid it leaves behind, before
// anything on the board changes: a refusal says why in its own message alone, and the only
// box of the board, with no column left to measure, goes into a new first column.
TEST(MovedBox, LeavesItsCellThenTakesTheCellChosenWithoutChangingTheBoard) {
    using R = Traslado::Resultado;
    Columnas una_por_columna;
    for (int c = 1; c <= 16; ++c) una_por_columna.push_back({c});
    struct Caso {
        const char* nombre;
        int columnas, filas, caja, x, y;
        R resultado;
        Celda destino;
        Columnas despues;   // Elegida: the grid answered
        QStringList mensajes;
    };
    const Caso casos[] = {
        {"onto the bottom box of another column", 3, 3, 5, 15, 190, R::Elegida, {1, 1},
         {{5, 1, 2, 3}, {4, 6}, {7, 8, 9}}, {}},
        {"above its own column", 3, 3, 4, 35, 100, R::Elegida, {3, 2}, {{1, 2, 3}, {5, 6, 4}, {7, 8, 9}}, {}},
        {"its emptied column goes, then a new first column", 3, 1, 2, 9, 100, R::Elegida, {1, 1},
         {{2}, {1}, {3}}, {}},
        {"the only box of the board", 1, 1, 1, 500, 5, R::Elegida, {1, 1}, {{1}}, {}},
        {"16 columns: its emptied column makes room for a new last one", 16, 1, 16, 330, 100, R::Elegida,
         {1, 16}, una_por_columna, {}},
        {"a full column takes its own box again", 2, 16, 16, 15, 190, R::Elegida, {1, 1},
         {[] {
              std::vector<int> c{16};
              for (int i : cajas(1, 15)) c.push_back(i);
              return c;
          }(),
          cajas(17, 32)},
         {}},
        {"left of 16 columns", 16, 2, 8, 9, 100, R::Rehusada, {}, {}, {kNoMasColumnas}},
        {"right of 16 columns", 16, 2, 8, 330, 100, R::Rehusada, {}, {}, {kNoMasColumnas}},
        {"onto a full column", 2, 16, 32, 15, 190, R::Rehusada, {}, {}, {kNoMasFilas}},
        {"above a full column", 2, 16, 32, 15, 10, R::Rehusada, {}, {}, {kNoMasFilas}},
        {"a box in no cell", 3, 3, 99, 15, 190, R::NoEncontrada, {}, {}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        prompts::ScriptedPrompts avisos;
        const BoardModel p = pizarra_regular(caso.columnas, caso.filas);
        const Traslado t = elegir_traslado(p, caso.caja, caso.x, caso.y);
        EXPECT_EQ(t.resultado, caso.resultado);
        EXPECT_EQ(avisos.messages(), caso.mensajes);
        if (caso.resultado == R::Elegida) {
            EXPECT_EQ(t.destino, caso.destino);
            EXPECT_EQ(columnas_de(t.rejilla), caso.despues);
        }
        EXPECT_EQ(p.rejilla, pizarra_regular(caso.columnas, caso.filas).rejilla);
    }
}

TEST(MovedBox, ABoardThatCannotBeMeasuredFailsWithItsReason) {
    prompts::ScriptedPrompts avisos;
    BoardModel rota = pizarra_regular(3, 2);
    rota.rejilla.matriz(1, 3) = 42;   // names no box
    try {
        elegir_traslado(rota, 3, 35, 190);
        ADD_FAILURE() << "no failure";
    } catch (const Fallo& f) {
        EXPECT_FALSE(f.texto().isEmpty());
    }
    EXPECT_TRUE(avisos.calls().isEmpty());

    // The drop itself tells a refusal from such a board.
    Celda celda;
    EXPECT_THROW(hacer_sitio(rota, 35, 190, celda), Fallo);
    BoardModel llena = pizarra_regular(16, 1);
    EXPECT_EQ(hacer_sitio(llena, 9, 100, celda), Caida::Rehusada);
    EXPECT_EQ(avisos.messages(), QStringList{kNoMasColumnas});
}

// ---- finding a box ----

TEST(FindBox, SearchesTheCellsInUseOnly) {
    BoardModel p = pizarra_regular(3, 2);
    p.rejilla.matriz(3, 1) = 77;   // above the count: carries no meaning
    Celda celda;
    EXPECT_TRUE(buscar_caja(p, 4, celda));
    EXPECT_EQ(celda, (Celda{2, 2}));
    EXPECT_TRUE(buscar_caja(p, 5, celda));
    EXPECT_EQ(celda, (Celda{1, 3}));
    EXPECT_FALSE(buscar_caja(p, 77, celda));
    EXPECT_FALSE(buscar_caja(BoardModel{}, 1, celda));
    p.rejilla.num_columnas = 30;
    EXPECT_FALSE(buscar_caja(p, 99, celda));   // stops at the grid's end
}

// ---- meters of a board ----

TEST(CountMeters, AddsEachComponentsMetersToTheTotals) {
    Catalogo cat;
    BoardModel p = pizarra_con({{{0, 0, 1, 1, "CM4"}, {0, 0, 1, 1, "CT2"}, {0, 0, 1, 1, "CAR"}},
                                {{0, 0, 1, 1, "car"}, {0, 0, 1, 1, "CARMIN"}, {0, 0, 1, 1, "NOEXISTE"}},
                                {{0, 0, 1, 1, "NULOS"}, {0, 0, 1, 1, "cm4"}}});
    TotalesContadores t{1, 1, 1};
    EXPECT_TRUE(contar_contadores(cat.db(), p, t));
    // CM4 twice (codes compare without regard to case), CT2 once; the type "AR" in any letter
    // case: CAR twice and CARMIN ("ar") once.
    EXPECT_EQ(t, (TotalesContadores{1 + 8, 1 + 2, 1 + 3}));

    TotalesContadores vacio{3, 4, 5};
    EXPECT_TRUE(contar_contadores(cat.db(), BoardModel{}, vacio));
    EXPECT_EQ(vacio, (TotalesContadores{3, 4, 5}));
}

TEST(CountMeters, ABoxThatCannotBeReadIsSkipped) {
    Catalogo cat;
    BoardModel p = pizarra_con({{{0, 0, 1, 1, "CM4"}, {0, 0, 1, 1, "CM4"}}});
    p.rejilla.matriz(1, 1) = 55;   // names no box
    TotalesContadores t;
    EXPECT_TRUE(contar_contadores(cat.db(), p, t));
    EXPECT_EQ(t, (TotalesContadores{4, 0, 0}));
}

// ---- boxes a count leaves out ----

TEST(BoxesLeftOut, GroupedByCodeAndReasonInTheOrderTheCountsWalkTheGrid) {
    Catalogo cat;
    // Column 1 from the bottom: CM4, AJENO, NOEXISTE; column 2: NOEXISTE, an empty code, CT2,
    // noexiste (codes are kept as the boxes hold them); a cell naming no box is passed over.
    BoardModel p = pizarra_con({{{0, 0, 1, 1, "CM4"}, {0, 0, 1, 1, "AJENO"}, {0, 0, 1, 1, "NOEXISTE"}},
                                {{0, 0, 1, 1, "NOEXISTE"}, {0, 0, 1, 1, " "}, {0, 0, 1, 1, "CT2"}, {0, 0, 1, 1, "noexiste"}},
                                {{0, 0, 1, 1, "CM4"}}});
    p.rejilla.matriz(1, 3) = 55;
    using M = MotivoSinContar;
    const std::vector<CajasSinContar> grupos = contar_pizarra(cat.db(), p).sin_contar;
    EXPECT_EQ(grupos, (std::vector<CajasSinContar>{
                          {"AJENO", M::NoEnCatalogo, 1}, {"NOEXISTE", M::NoEnCatalogo, 2}, {"(sin código)", M::NoEnCatalogo, 1},
                          {"noexiste", M::NoEnCatalogo, 1}}));
    EXPECT_EQ(lineas_sin_contar(grupos),
              QStringList{"Cajas sin contar (su componente no está en el catálogo): AJENO (1), NOEXISTE (2), (sin código) "
                          "(1), noexiste (1)"});
    EXPECT_TRUE(contar_pizarra(cat.db(), pizarra_con({{{0, 0, 1, 1, "CM4"}, {0, 0, 1, 1, "cf"}}})).sin_contar.empty());
    EXPECT_TRUE(lineas_sin_contar({}).isEmpty());
}

TEST(BoxesLeftOut, ACatalogueThatCannotBeReadLeavesEveryBoxOutForThatReason) {
    Catalogo cat;
    BoardModel p = pizarra_con({{{0, 0, 1, 1, "CM4"}, {0, 0, 1, 1, "CM4"}}, {{0, 0, 1, 1, "CT2"}}});
    cat.db().exec(QStringLiteral("ALTER TABLE Componentes RENAME TO Otros"));
    using M = MotivoSinContar;
    const CuentaPizarra cuenta = contar_pizarra(cat.db(), p);
    EXPECT_EQ(cuenta.sin_contar, (std::vector<CajasSinContar>{{"CM4", M::CatalogoIlegible, 2}, {"CT2", M::CatalogoIlegible, 1}}));
    EXPECT_EQ(cuenta.totales, TotalesContadores{});
    // One line for each reason, in the order the reasons first come.
    EXPECT_EQ(lineas_sin_contar({{"CM4", M::CatalogoIlegible, 2}, {"AJENO", M::NoEnCatalogo, 1}, {"CT2", M::CatalogoIlegible, 1}}),
              (QStringList{"Cajas sin contar (no se ha podido leer su componente en el catálogo): CM4 (2), CT2 (1)",
                           "Cajas sin contar (su componente no está en el catálogo): AJENO (1)"}));
}

// ---- first free index ----

namespace {

// The lowest free index by its meaning: walked up from 1.
int libreAPie(const std::function<bool(int)>& existe) {
    int i = 1;
    while (existe(i)) ++i;
    return i;
}

}  // namespace

// The first free box and annotation index keep their meaning whatever comes and goes: elements
// created at the free index or anywhere above it, freed anywhere, across the 64-index steps the
// search takes, the whole family of 500 annotations full, and a copy of the board assigned back.
TEST(FreeIndex, TheFirstFreeIndexFollowsEveryChange) {
    BoardModel p;
    const auto comprobar = [&p](const char* paso) {
        SCOPED_TRACE(paso);
        EXPECT_EQ(primer_texto_libre(p), libreAPie([&p](int i) { return p.existe_texto(i); }));
        EXPECT_EQ(primer_imagen_libre(p), libreAPie([&p](int i) { return p.existe_imagen(i); }));
    };
    comprobar("empty");
    for (int i = 1; i <= 130; ++i) {
        p.crear_texto(i);
        p.crear_imagen(i);
    }
    comprobar("1 to 130");
    for (int i : {64, 63, 128, 1, 65}) {
        p.descargar_texto(i);
        p.descargar_imagen(i);
        comprobar("one freed");
    }
    for (int i : {1, 63, 64}) {
        p.crear_texto(i);
        p.crear_imagen(i);
        comprobar("one taken again");
    }
    p.crear_imagen(1000);
    p.crear_texto(500);
    comprobar("far above");
    const BoardModel antes = p;
    for (int i = primer_texto_libre(p); i <= kAnotaciones; i = primer_texto_libre(p)) p.crear_texto(i);
    EXPECT_EQ(primer_texto_libre(p), kAnotaciones + 1);
    comprobar("all 500");
    p.descargar_texto(321);
    comprobar("one of 500 freed");
    p = antes;
    comprobar("the copy assigned back");
    EXPECT_EQ(primer_texto_libre(p), 65);
}

TEST(FreeIndex, TheLowestFreeIndexIsReused) {
    BoardModel p;
    EXPECT_EQ(primer_imagen_libre(p), 1);
    EXPECT_EQ(primer_texto_libre(p), 1);
    p.crear_imagen(1);
    p.crear_imagen(2);
    p.crear_imagen(4);
    EXPECT_EQ(primer_imagen_libre(p), 3);
    for (int i = 1; i <= 5; ++i) p.crear_texto(i);
    p.descargar_texto(3);
    EXPECT_EQ(primer_texto_libre(p), 3);
}
