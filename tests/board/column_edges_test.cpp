// Column edges of a hand-placed board.

#include <gtest/gtest.h>

#include "board/column_edges.h"
#include "board_fixture.h"

using namespace board;
using namespace board_test;

namespace {

// A box to place: its left edge and width, in the millimetres the case names speak of; con_imagen
// false leaves the box without a picture name.
struct Caja_ {
    double left, width;
    bool con_imagen = true;
};

// A board whose boxes (indexes 1 upward) stand at the given left edges; every edge is 7 and
// the program-wide values are 123 and 456 before the computation.
BoardModel pizarra_de(const std::vector<Caja_>& cajas) {
    BoardModel p;
    int i = 0;
    for (const Caja_& c : cajas) {
        // Indexes follow the order of the list, so a case decides which box comes first, and
        // several cases depend on that order.
        Caja& caja = p.crear_imagen(++i);
        caja.left = c.left;
        caja.width = c.width;
        // Every box gets the same top and height, so only left edges and widths can move the
        // results.
        caja.top = 10;
        caja.height = 10;
        if (c.con_imagen) caja.imagen = QStringLiteral("cm4.bmp");
    }
    // Entry n of each case must still hold 7 afterwards, which shows how many entries the
    // computation wrote.
    p.limites_columna.fill(7);
    return p;
}

EstadoPrograma estado_previo() {
    EstadoPrograma e;
    e.borde_ultima_columna = 123;
    e.num_columnas_manual = 456;
    return e;
}

}  // namespace

// limites are the first entries expected in limites_columna, and their count is the expected
// num_columnas_manual; borde is the expected borde_ultima_columna.
struct CasoLimites {
    const char* nombre;
    std::vector<Caja_> cajas;
    std::vector<double> limites;
    double borde;
};

TEST(ColumnEdges, FoundFromLeftEdgesAndWidths) {
    // Worked case: boxes at 5 and 35, each 30 wide, give edges 5, 5 + 30 = 35 and 35 + 30 = 65,
    // and the border is 65. With B at 34 the third edge stays 35 while the border follows B, 34 +
    // 30 = 64. In the widest-box case the edge comes from box 2 (40 + 30 = 70) and the border from
    // box 3 (40 + 50 = 90).
    const CasoLimites casos[] = {
        {"one box", {{10, 30}}, {10, 40}, 40},
        {"two boxes side by side", {{5, 30}, {35, 30}}, {5, 35, 65}, 65},
        {"B 0.5 mm inside A still starts column 2", {{5, 30}, {34.5, 30}}, {5, 35, 64.5}, 64.5},
        {"B 1 mm inside A does not", {{5, 30}, {34, 30}}, {5, 35, 35}, 64},
        {"B within 1.9 mm of A is the same column", {{5, 30}, {6.5, 30}}, {5, 35}, 36.5},
        {"stacked boxes: the wider one gives the edge", {{5, 30}, {5, 40}}, {5, 45}, 45},
        {"the leftmost box may come later", {{35, 30}, {5, 30}}, {5, 35, 65}, 65},
        {"a later column takes its earliest box, not its widest", {{5, 30}, {40, 30}, {40, 50}}, {5, 35, 70}, 90},
        {"a column 1000 mm away is not found", {{5, 30}, {1005, 30}}, {5, 35, 35}, 1035},
        {"C within 1.9 mm of B", {{5, 30}, {40, 30}, {41, 30}}, {5, 35, 70}, 71},
        {"C 2 mm right of B: the last edge repeats", {{5, 30}, {40, 30}, {42, 30}}, {5, 35, 70, 70}, 72},
        // A box drawn as a frame (its component not in the catalogue) is a box like any other.
        {"a box without a picture counts", {{5, 30}, {35, 30, false}}, {5, 35, 65}, 65},
        {"three columns in any order",
         {{70, 20}, {5, 30}, {36, 30}, {5, 30}, {70, 25}},
         {5, 35, 66, 90},
         95},
    };
    for (const auto& caso : casos) {
        BoardModel p = pizarra_de(caso.cajas);
        EstadoPrograma e = estado_previo();
        calcular_limites_columna(p, e);
        const int n = static_cast<int>(caso.limites.size());
        for (int k = 0; k < n; ++k) EXPECT_DOUBLE_EQ(p.limites_columna[k], caso.limites[k]) << caso.nombre << " edge " << k;
        // An untouched entry n shows that the computation writes exactly n entries.
        EXPECT_EQ(p.limites_columna[n], 7) << caso.nombre << ": entries above keep their values";
        EXPECT_DOUBLE_EQ(e.borde_ultima_columna, caso.borde) << caso.nombre;
        EXPECT_EQ(e.num_columnas_manual, n) << caso.nombre;
    }
}

TEST(ColumnEdges, BoxIndexesWithGapsAreSkipped) {
    // Box 2 is created and then unloaded, leaving a gap at index 2. The boxes left still give four
    // entries, the last being 65 + 30 = 95.
    BoardModel p = pizarra_de({{5, 30}, {99, 9}, {35, 30}, {65, 30}});
    p.descargar_imagen(2);
    EstadoPrograma e = estado_previo();
    calcular_limites_columna(p, e);
    EXPECT_EQ(e.num_columnas_manual, 4);
    EXPECT_DOUBLE_EQ(p.limites_columna[3], 95);
}

TEST(ColumnEdges, WithoutABoxNothingChanges) {
    {
        BoardModel p = pizarra_de({});
        EstadoPrograma e = estado_previo();
        calcular_limites_columna(p, e);
        for (double v : p.limites_columna) EXPECT_EQ(v, 7);
        EXPECT_EQ(e.borde_ultima_columna, 123);
        EXPECT_EQ(e.num_columnas_manual, 456);
    }
}

TEST(ColumnEdges, AHundredColumnsFillTheEdgesAndMoreStopAtTheLastEdge) {
    auto fila = [](int n) {
        std::vector<Caja_> cajas;
        // Each box starts where the previous one ends (5, 15, 25, ...), so n boxes give n columns
        // and n + 1 edges.
        for (int i = 0; i < n; ++i) cajas.push_back({5.0 + 10 * i, 10});
        return cajas;
    };
    {
        BoardModel p = pizarra_de(fila(100));
        EstadoPrograma e = estado_previo();
        calcular_limites_columna(p, e);
        // A hundred boxes give 101 edges in entries 0 to 100, the last at 5 + 10 × 100 = 1005.
        EXPECT_EQ(e.num_columnas_manual, 101);
        EXPECT_DOUBLE_EQ(e.borde_ultima_columna, 1005);
        EXPECT_DOUBLE_EQ(p.limites_columna[100], 1005);
    }
    {
        BoardModel p = pizarra_de(fila(150));
        EstadoPrograma e = estado_previo();
        calcular_limites_columna(p, e);
        // With 150 boxes only entries 0 to 100 are written.
        for (int k = 0; k <= 100; ++k) EXPECT_DOUBLE_EQ(p.limites_columna[k], 5 + 10 * k) << k;
        EXPECT_EQ(e.borde_ultima_columna, 123);   // the computation ended at the last edge
        EXPECT_EQ(e.num_columnas_manual, 456);
    }
}
