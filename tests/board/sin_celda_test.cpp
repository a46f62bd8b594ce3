// The boxes of a board that no cell can take (a 17th box of a column, a 17th column): each
// stays with its own column through every edit that moves columns, goes with it when it is
// deleted, comes to it as soon as it has room, and is named by the counts.

#include <gtest/gtest.h>

#include <map>

#include "board/column_ops.h"
#include "board/grid_ops.h"
#include "board/sin_celda.h"
#include "board_fixture.h"
#include "common/solapes.h"
#include "platform/prompts/scripted_prompts.h"

using namespace board;
using namespace board_test;

namespace {

// A box that waits without a cell, of code `tag`, 20 x 10 as the boxes of pizarra_regular.
CajaSinCelda sinCelda(const QString& tag) {
    CajaSinCelda s;
    s.caja.tag = tag;
    s.caja.width = 20;
    s.caja.height = 10;
    s.caja.left = -78;   // the place another program stored, which says nothing now
    s.caja.top = 7;
    s.caja.imagen = QStringLiteral("cm4.bmp");
    database::FilaProyecto f;
    f.codigo = tag;
    s.filas = {f};
    return s;
}

// The codes of the boxes without a cell of each column that holds some, by column.
std::map<int, QStringList> esperando(const BoardModel& p) {
    std::map<int, QStringList> m;
    for (int c = 1; c <= kColumnas; ++c)
        for (const CajaSinCelda& s : p.rejilla.sin_celda(c)) m[c] << s.caja.tag;
    return m;
}

// The code of each column's bottom box, by which a column is told wherever it goes.
QStringList abajo(const BoardModel& p) {
    QStringList l;
    for (int c = 1; c <= p.rejilla.num_columnas; ++c) l << p.caja_en(1, c).tag;
    return l;
}

// Three columns A | B | C, one box each; B keeps B17 and B18 without a cell.
BoardModel tres() {
    BoardModel p = pizarra_con({{{10, 185, 20, 10, "A"}}, {{40, 185, 20, 10, "B"}}, {{70, 185, 20, 10, "C"}}});
    p.rejilla.sin_celda(2) = {sinCelda("B17"), sinCelda("B18")};
    return p;
}

}  // namespace

// Every edit that moves a column moves its boxes without a cell with it: deleting a column
// before it or emptying one, inserting one before it, a box dropped left of the first column.
// Deleting the column itself takes them; a column after it moves without touching them; no
// column left behind or brought into use finds any.
TEST(BoxesWithoutACell, FollowTheirColumnThroughEveryEditThatMovesColumns) {
    prompts::ScriptedPrompts prompts;
    struct Caso {
        const char* nombre;
        std::function<void(BoardModel&)> edicion;
        QStringList columnas;
        std::map<int, QStringList> esperan;
    } casos[] = {
        {"the column before deleted", [](BoardModel& p) { suprimir_columna(p.rejilla, 1); }, {"B", "C"},
         {{1, {"B17", "B18"}}}},
        {"the column before emptied", [](BoardModel& p) { quitar_de_columna(p.rejilla, 1, 1, 1); }, {"B", "C"},
         {{1, {"B17", "B18"}}}},
        {"the column after deleted", [](BoardModel& p) { suprimir_columna(p.rejilla, 3); }, {"A", "B"},
         {{2, {"B17", "B18"}}}},
        {"its column deleted", [](BoardModel& p) { suprimir_columna(p.rejilla, 2); }, {"A", "C"}, {}},
        {"a column inserted first",
         [](BoardModel& p) {
             int c = 0;
             insertar_columna(p.rejilla, c);
             p.rejilla.filas_columna(1) = 1;
             p.rejilla.matriz(1, 1) = 3;
         },
         {"C", "A", "B", "C"}, {{3, {"B17", "B18"}}}},
        {"a column inserted before it",
         [](BoardModel& p) {
             int c = 2;
             insertar_columna(p.rejilla, c);
             p.rejilla.filas_columna(2) = 1;
             p.rejilla.matriz(1, 2) = 1;
         },
         {"A", "A", "B", "C"}, {{3, {"B17", "B18"}}}},
        {"a column appended",
         [](BoardModel& p) {
             int c = 9;
             insertar_columna(p.rejilla, c);
             p.rejilla.filas_columna(4) = 1;
             p.rejilla.matriz(1, 4) = 1;
         },
         {"A", "B", "C", "A"}, {{2, {"B17", "B18"}}}},
        {"a box dropped left of the first column",
         [](BoardModel& p) {
             const Traslado t = elegir_traslado(p, 3, 2, 190);
             ASSERT_EQ(t.resultado, Traslado::Resultado::Elegida);
             p.rejilla = t.rejilla;
         },
         {"C", "A", "B"}, {{3, {"B17", "B18"}}}},
        {"its column deleted, then one appended where the last stood",
         [](BoardModel& p) {
             suprimir_columna(p.rejilla, 2);
             int c = 3;
             insertar_columna(p.rejilla, c);
             p.rejilla.filas_columna(3) = 1;
             p.rejilla.matriz(1, 3) = 2;
         },
         {"A", "C", "B"}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        BoardModel p = tres();
        caso.edicion(p);
        EXPECT_EQ(abajo(p), caso.columnas);
        EXPECT_EQ(esperando(p), caso.esperan);
    }
}

// Deleting a column with its command takes its boxes without a cell and brings the first of
// the columns waiting for room, a copy leaves them with the column copied.
TEST(BoxesWithoutACell, GoWithTheirColumnDeletedAndStayWithTheColumnCopied) {
    prompts::ScriptedPrompts prompts;
    Catalogo cat;
    EstadoPrograma e = cat.estado();
    {
        BoardModel p = tres();
        ASSERT_TRUE(borrar_columna(p, 2));
        EXPECT_EQ(abajo(p), (QStringList{"A", "C"}));
        EXPECT_TRUE(esperando(p).empty());
        EXPECT_EQ(p.indices_imagen(), (std::vector<int>{1, 3}));
    }
    {
        BoardModel p = pizarra_con({{{10, 185, 20, 10, "CM4"}}, {{40, 185, 20, 10, "CT2"}}});
        p.rejilla.sin_celda(2) = {sinCelda("CT2")};
        int destino = 1;
        ASSERT_TRUE(copiar_columna(p, e, cat.db(), 2, destino));
        EXPECT_EQ(abajo(p), (QStringList{"CT2", "CM4", "CT2"}));
        EXPECT_EQ(esperando(p), (std::map<int, QStringList>{{3, {"CT2"}}}));
    }
}

// A box without a cell comes to its column as soon as the column has room: the first that
// waits, into the cell above the column's last box, at the lowest free index, shown, on top of
// the box under it; the others wait on. A column waiting for room on the board comes as the
// board's last column once a column goes: its first 16 boxes in cells, beside the column
// before, the others waiting in it.
TEST(BoxesWithoutACell, ComeToTheBoardAsSoonAsThereIsRoom) {
    prompts::ScriptedPrompts prompts;
    {
        BoardModel p = pizarra_regular(2, 16);   // column 1: boxes 1..16, column 2: 17..32
        p.rejilla.sin_celda(1) = {sinCelda("X1"), sinCelda("X2")};
        EXPECT_TRUE(traer_cajas_sin_celda(p).empty());   // no room: nothing comes
        EXPECT_EQ(esperando(p), (std::map<int, QStringList>{{1, {"X1", "X2"}}}));

        p.descargar_imagen(4);
        quitar_de_columna(p.rejilla, 1, 1, 4);
        EXPECT_EQ(traer_cajas_sin_celda(p), std::vector<int>{4});
        EXPECT_EQ(p.rejilla.filas_columna(1), 16);
        EXPECT_EQ(p.rejilla.matriz(16, 1), 4);
        const Caja& vino = p.imagen(4);
        const Caja& debajo = p.caja_en(15, 1);
        EXPECT_EQ(vino.tag, "X1");
        EXPECT_TRUE(vino.visible);
        EXPECT_EQ(vino.left, debajo.left);
        EXPECT_EQ(vino.top, debajo.top - vino.height);
        EXPECT_EQ(esperando(p), (std::map<int, QStringList>{{1, {"X2"}}}));
    }
    {
        // Sixteen columns of one box; two columns wait, the first of 18 boxes.
        BoardModel p = pizarra_regular(16, 1);
        std::vector<CajaSinCelda> primera, segunda{sinCelda("S1")};
        for (int k = 1; k <= 18; ++k) primera.push_back(sinCelda(QStringLiteral("P%1").arg(k)));
        p.columnas_sin_sitio = {primera, segunda};
        ASSERT_TRUE(borrar_columna(p, 1));
        ASSERT_EQ(p.rejilla.num_columnas, 16);
        EXPECT_EQ(p.rejilla.filas_columna(16), 16);
        for (int r = 1; r <= 16; ++r) EXPECT_EQ(p.caja_en(r, 16).tag, QStringLiteral("P%1").arg(r));
        EXPECT_EQ(esperando(p), (std::map<int, QStringList>{{16, {"P17", "P18"}}}));
        ASSERT_EQ(p.columnas_sin_sitio.size(), 1u);
        EXPECT_EQ(p.columnas_sin_sitio[0][0].caja.tag, "S1");
        // Beside the column before, its lower edge on that column's.
        const Caja& antes = p.caja_en(1, 15);
        const Caja& nueva = p.caja_en(1, 16);
        EXPECT_EQ(nueva.left, antes.left + antes.width);
        EXPECT_EQ(nueva.top + nueva.height, antes.top + antes.height);
        EXPECT_EQ(p.caja_en(2, 16).top, nueva.top - p.caja_en(2, 16).height);
    }
}

// A box without a cell that comes to its column on a board laid out by hand stands on the
// board and over no box: where the top of its column would put it above the board, or where a
// box the user moved stands, it goes onto the board and just right of what is in the way.
TEST(BoxesWithoutACell, ComeOnToTheBoardOverNoBox) {
    prompts::ScriptedPrompts prompts;
    struct Caso {
        const char* nombre;
        BoardModel pizarra;
    } casos[] = {
        // Column 1 reaches 5 mm below the board's top: a box 10 high on it would stand above.
        {"its column reaches the top", pizarra_con({{{10, 15, 20, 10, "A"}, {10, 5, 20, 10, "B"}}})},
        // The second box of column 2 was moved onto the top of column 1.
        {"a box moved onto its column",
         pizarra_con({{{10, 185, 20, 10, "A"}}, {{40, 185, 20, 10, "C"}, {10, 172, 20, 10, "D"}}})},
    };
    for (Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        BoardModel& p = caso.pizarra;
        p.rejilla.sin_celda(1) = {sinCelda("X")};
        const std::vector<int> vinieron = traer_cajas_sin_celda(p);
        ASSERT_EQ(vinieron.size(), 1u);
        const Caja& x = p.imagen(vinieron.front());
        EXPECT_EQ(p.caja_en(p.rejilla.filas_columna(1), 1).tag, "X");
        EXPECT_GE(x.top, 0);
        EXPECT_GE(x.left, 0);
        EXPECT_TRUE(testing_support::solapes(p).isEmpty()) << testing_support::solapes(p).join(' ').toStdString();
    }
}

// The counts name every box they leave out, in one walk: each column's boxes without their
// component from the bottom up and then its boxes without a cell, then the columns waiting for
// room; one line for each reason.
TEST(BoxesWithoutACell, AreNamedByTheCounts) {
    Catalogo cat;
    BoardModel p = pizarra_con({{{0, 0, 1, 1, "CM4"}, {0, 0, 1, 1, "AJENO"}}, {{0, 0, 1, 1, "CT2"}}});
    p.rejilla.sin_celda(1) = {sinCelda("CM4"), sinCelda("CM4")};
    p.rejilla.sin_celda(2) = {sinCelda("AJENO")};
    p.columnas_sin_sitio = {{sinCelda("CT2")}, {sinCelda("CM4")}};
    const CuentaPizarra cuenta = contar_pizarra(cat.db(), p);
    using M = MotivoSinContar;
    EXPECT_EQ(cuenta.totales, (TotalesContadores{4, 2, 0}));
    EXPECT_EQ(cuenta.sin_contar, (std::vector<CajasSinContar>{{"AJENO", M::NoEnCatalogo, 1},
                                                              {"CM4", M::ColumnaLlena, 2},
                                                              {"AJENO", M::ColumnaLlena, 1},
                                                              {"CT2", M::PizarraLlena, 1},
                                                              {"CM4", M::PizarraLlena, 1}}));
    EXPECT_EQ(lineas_sin_contar(cuenta.sin_contar),
              (QStringList{"Cajas sin contar (su componente no está en el catálogo): AJENO (1)",
                           "Cajas sin contar (no caben en su columna, que ya tiene 16 cajas): CM4 (2), AJENO (1)",
                           "Cajas sin contar (no caben en la pizarra, que ya tiene 16 columnas): CT2 (1), CM4 (1)"}));
    EXPECT_EQ(cajas_sin_celda_de(p, {1, 2}), (std::vector<CajasSinContar>{{"CM4", M::ColumnaLlena, 2}, {"AJENO", M::ColumnaLlena, 1}}));
    EXPECT_TRUE(cajas_sin_celda_de(p, {}).empty());
}
