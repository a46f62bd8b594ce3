// Copying and deleting columns, inserting the waiting component and removing trial columns:
// each checked on the whole grid and on the boxes of the board.

#include <gtest/gtest.h>

#include "board/column_ops.h"
#include "board/grid_ops.h"
#include "board_fixture.h"
#include "platform/prompts/scripted_prompts.h"

using namespace board;
using namespace board_test;

namespace {

// Four columns: CM4 x2 | CT2 | CAR, CM4, CT2 | CF  (indexes 1..7)
BoardModel cuatro_columnas() {
    // Box indexes run by column, bottom row first: column 1 holds 1 and 2, column 2 holds 3,
    // column 3 holds 4 to 6 and column 4 holds 7, as the expected Columnas show.
    BoardModel p = pizarra_con({{{10, 185, 9, 18, "CM4"}, {10, 167, 9, 18, "CM4"}},
                                {{19, 185, 9, 18, "CT2"}},
                                {{28, 185, 9, 10.8, "CAR"}, {28, 174.2, 9, 18, "CM4"}, {28, 156.2, 9, 18, "CT2"}},
                                {{37, 185, 19.44, 19.44, "CF"}}});
    p.imagen(0).left = 3;   // the template's place
    p.imagen(0).top = 4;
    return p;
}

// Tags are read from row 1 upward, so a comparison also checks the order of the components.
std::vector<QString> tags(const BoardModel& p, int columna) {
    std::vector<QString> t;
    for (int f = 1; f <= p.rejilla.filas_columna(columna); ++f) t.push_back(p.caja_en(f, columna).tag);
    return t;
}

}  // namespace

// ---- copy ----

TEST(CopyColumn, RefusalsShowTheirMessageAndChangeNothing) {
    Catalogo cat;
    struct Caso {
        const char* nombre;
        BoardModel pizarra;
        int origen, destino;
        QString mensaje;
    };
    // A refusal returns true with exactly one message; false is kept for failures, which show
    // none.
    const Caso casos[] = {
        {"no column", BoardModel{}, 1, 2, kNadaQueCopiar},
        {"origin 5 of 4", cuatro_columnas(), 5, 1, kColumnaNoExiste},
        {"origin equals destination", cuatro_columnas(), 2, 2, kOrigenIgualDestino},
        {"15 columns", pizarra_regular(15, 1), 1, 3, kNoTantasColumnas},
        // No copy can be made of a box whose component the catalogue lacks.
        {"a box without its component", [] {
             BoardModel p = cuatro_columnas();
             p.caja_en(2, 3).tag = "NOEXISTE";
             // The box's picture name is cleared as well, so the box has neither a catalogue
             // component nor a picture of its own.
             p.imagen(p.rejilla.matriz(2, 3)).imagen.clear();
             return p;
         }(), 3, 1, "No se puede copiar la columna 3, que tiene la caja NOEXISTE: su componente no está en el catálogo."},
    };
    for (const auto& caso : casos) {
        // A recorder is made for each case, so each case's messages are compared on their own.
        prompts::ScriptedPrompts avisos;
        BoardModel p = caso.pizarra;
        EstadoPrograma e = cat.estado();
        // destino goes by reference: a copy that succeeds rewrites it with the column used, and a
        // refusal leaves it as asked.
        int destino = caso.destino;
        EXPECT_TRUE(copiar_columna(p, e, cat.db(), caso.origen, destino)) << caso.nombre;
        EXPECT_EQ(avisos.messages(), QStringList{caso.mensaje}) << caso.nombre;
        EXPECT_EQ(p.rejilla, caso.pizarra.rejilla) << caso.nombre;
        EXPECT_EQ(p.indices_imagen(), caso.pizarra.indices_imagen()) << caso.nombre;
        EXPECT_EQ(destino, caso.destino) << caso.nombre;
    }
}

// The negative count is clamped to 0 in the board itself, and the empty board is then refused as
// having nothing to copy.
TEST(CopyColumn, ANegativeColumnCountBecomesZero) {
    prompts::ScriptedPrompts avisos;
    Catalogo cat;
    EstadoPrograma e = cat.estado();
    BoardModel p;
    p.rejilla.num_columnas = -2;
    int destino = 1;
    EXPECT_TRUE(copiar_columna(p, e, cat.db(), 1, destino));
    EXPECT_EQ(p.rejilla.num_columnas, 0);
    EXPECT_EQ(avisos.messages(), QStringList{kNadaQueCopiar});
}

// destino_usado is the column the copy lands in; despues is the whole grid afterwards, each column
// listed as its box indexes from the bottom.
struct CasoCopia {
    const char* nombre;
    int origen, destino;
    int destino_usado;
    Columnas despues;
};

TEST(CopyColumn, CopiesTheComponentsInOrderIntoANewColumn) {
    Catalogo cat;
    // New boxes take the next indexes from 8 upward, so copying column 3 adds 8, 9 and 10. A
    // destination past the last column appends (9 with four columns gives 5), 0 gives 1, and any
    // other destination pushes the columns from there one place right.
    const CasoCopia casos[] = {
        {"column 3 to 1", 3, 1, 1, {{8, 9, 10}, {1, 2}, {3}, {4, 5, 6}, {7}}},
        {"column 1 to 3", 1, 3, 3, {{1, 2}, {3}, {8, 9}, {4, 5, 6}, {7}}},
        {"column 2 to 4 (in front of the last)", 2, 4, 4, {{1, 2}, {3}, {4, 5, 6}, {8}, {7}}},
        {"destination 9 appends", 2, 9, 5, {{1, 2}, {3}, {4, 5, 6}, {7}, {8}}},
        {"destination 0 goes first", 4, 0, 1, {{8}, {1, 2}, {3}, {4, 5, 6}, {7}}},
        {"last column to the end", 4, 5, 5, {{1, 2}, {3}, {4, 5, 6}, {7}, {8}}},
    };
    for (const auto& caso : casos) {
        prompts::ScriptedPrompts avisos;
        const BoardModel original = cuatro_columnas();
        BoardModel p = original;
        EstadoPrograma e = cat.estado();
        int destino = caso.destino;
        ASSERT_TRUE(copiar_columna(p, e, cat.db(), caso.origen, destino)) << caso.nombre;
        EXPECT_EQ(destino, caso.destino_usado) << caso.nombre;
        EXPECT_EQ(columnas(p), caso.despues) << caso.nombre;
        EXPECT_TRUE(avisos.calls().isEmpty()) << caso.nombre;
        // The copy holds the origin's components; its boxes are new, hidden at the template's
        // place and sized from the catalogue at the previous zoom.
        EXPECT_EQ(tags(p, destino), tags(original, caso.origen)) << caso.nombre;
        for (int f = 1; f <= p.rejilla.filas_columna(destino); ++f) {
            const Caja& c = p.caja_en(f, destino);
            EXPECT_FALSE(c.visible);
            EXPECT_EQ(c.left, 3);
            EXPECT_EQ(c.top, 4);
            EXPECT_TRUE(c.tiene_imagen());
        }
    }
}

// escalar and escalar_old differ so the expected sides can show which one is used: they are worked
// from escalar_old.
TEST(CopyColumn, NewBoxesAreSizedAtThePreviousZoom) {
    Catalogo cat;
    EstadoPrograma e = cat.estado();
    e.escalar = "150";
    e.escalar_old = "50";   // a zoom typed into the palette but not applied yet
    BoardModel p = cuatro_columnas();
    int destino = 5;
    ASSERT_TRUE(copiar_columna(p, e, cat.db(), 4, destino));
    const Caja& nueva = p.caja_en(1, 5);
    EXPECT_DOUBLE_EQ(nueva.height, 540 * 0.016);
    EXPECT_DOUBLE_EQ(nueva.width, 540 * 0.016);
    EXPECT_EQ(nueva.tag, "CF");
}

// Fourteen columns of two boxes hold indexes 1 to 28. The copy takes 29 and 30 as a fifteenth
// column, while a board that already has fifteen columns is refused in the first test.
TEST(CopyColumn, FourteenColumnsBecomeFifteen) {
    Catalogo cat;
    EstadoPrograma e = cat.estado();
    BoardModel p = pizarra_regular(14, 2);
    int destino = 15;
    ASSERT_TRUE(copiar_columna(p, e, cat.db(), 14, destino));
    EXPECT_EQ(p.rejilla.num_columnas, 15);
    EXPECT_EQ(columnas(p).back(), (std::vector<int>{29, 30}));
}

TEST(CopyColumn, AFailurePartWayLeavesTheBoardAsItWas) {
    Catalogo cat;
    struct Caso {
        const char* nombre;
        QString tag_roto;
    };
    // The second box of the origin column names a component whose picture file is missing, one
    // whose file holds no picture.
    const Caso casos[] = {{"no picture file", "SINBMP"}, {"no picture", "ROTO"}};
    for (const auto& caso : casos) {
        prompts::ScriptedPrompts avisos;
        BoardModel p = cuatro_columnas();
        // Row 2 of column 3 is box 5, the second of the three boxes to copy.
        p.caja_en(2, 3).tag = caso.tag_roto;
        // The snapshot is taken after the tag change, so the test checks only what the failed copy
        // itself leaves behind.
        const BoardModel antes = p;
        EstadoPrograma e = cat.estado();
        int destino = 1;
        // A failure returns false without a message, unlike a refusal, and keeps destino as asked.
        EXPECT_FALSE(copiar_columna(p, e, cat.db(), 3, destino)) << caso.nombre;
        EXPECT_EQ(p.rejilla, antes.rejilla) << caso.nombre;
        EXPECT_EQ(p.indices_imagen(), antes.indices_imagen()) << caso.nombre;
        EXPECT_EQ(destino, 1) << caso.nombre;
        EXPECT_TRUE(avisos.calls().isEmpty()) << caso.nombre;
    }
}

// ---- delete ----

TEST(DeleteColumn, UnloadsTheBoxesAndMovesTheRestLeft) {
    // cajas are the indexes still loaded. Survivors keep their numbers, so deleting column 3
    // unloads 4, 5 and 6 and leaves 1, 2, 3 and 7.
    struct Caso {
        int columna;
        Columnas despues;
        std::vector<int> cajas;
    };
    const Caso casos[] = {
        {1, {{3}, {4, 5, 6}, {7}}, {3, 4, 5, 6, 7}},
        {3, {{1, 2}, {3}, {7}}, {1, 2, 3, 7}},
        {4, {{1, 2}, {3}, {4, 5, 6}}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& caso : casos) {
        BoardModel p = cuatro_columnas();
        ASSERT_TRUE(borrar_columna(p, caso.columna));
        EXPECT_EQ(columnas(p), caso.despues) << "column " << caso.columna;
        EXPECT_EQ(p.indices_imagen(), caso.cajas) << "column " << caso.columna;
    }
}

TEST(DeleteColumn, AColumnNotInUseOrNamingNoBoxChangesNothing) {
    // 0 and -1 name no column, and 5 and 17 lie past the four columns in use. Each returns false
    // with the grid and the boxes as they were.
    for (int columna : {0, 5, 17, -1}) {
        BoardModel p = cuatro_columnas();
        const BoardModel antes = p;
        EXPECT_FALSE(borrar_columna(p, columna));
        EXPECT_EQ(p.rejilla, antes.rejilla);
        EXPECT_EQ(p.indices_imagen(), antes.indices_imagen());
    }
    BoardModel p = cuatro_columnas();
    // Row 3 of column 3 is box 6's cell. When it points at a missing index, the whole deletion
    // fails before any box of the column is unloaded.
    p.rejilla.matriz(3, 3) = 40;   // the top cell names no box
    const BoardModel antes = p;
    EXPECT_FALSE(borrar_columna(p, 3));
    EXPECT_EQ(p.rejilla, antes.rejilla);
    EXPECT_EQ(p.indices_imagen(), antes.indices_imagen());
}

// ---- insertion ----

struct CasoInsercion {
    // columna is the column asked for and columna_usada the one written back; nuevo is the index
    // the inserted box receives.
    const char* nombre;
    int columna, columna_usada, nuevo;
    Columnas despues;
};

TEST(InsertBox, PutsTheWaitingComponentWhereTheColumnSays) {
    Catalogo cat;
    // Past the last column the box starts a new column at the end (9 becomes 5). A column of 0 or
    // below starts a new first column, and a column in use gets the box on top of its boxes.
    const CasoInsercion casos[] = {
        {"beyond the last column", 9, 5, 8, {{1, 2}, {3}, {4, 5, 6}, {7}, {8}}},
        {"column 0", 0, 1, 8, {{8}, {1, 2}, {3}, {4, 5, 6}, {7}}},
        {"negative column", -3, 1, 8, {{8}, {1, 2}, {3}, {4, 5, 6}, {7}}},
        {"on top of column 2", 2, 2, 8, {{1, 2}, {3, 8}, {4, 5, 6}, {7}}},
        {"on top of column 3", 3, 3, 8, {{1, 2}, {3}, {4, 5, 6, 8}, {7}}},
    };
    for (const auto& caso : casos) {
        prompts::ScriptedPrompts avisos;
        BoardModel p = cuatro_columnas();
        // The waiting component is named by box 0's tag, written here in lower case. The inserted
        // box carries the catalogue's spelling, so the lookup ignores case.
        p.imagen(0).tag = "ct2";
        EstadoPrograma e = cat.estado();
        // -1 is an index no insertion gives, so the test can see that the value was written.
        int nuevo = -1;
        int columna = caso.columna;
        ASSERT_TRUE(insertar_caja(p, e, cat.db(), nuevo, columna)) << caso.nombre;
        EXPECT_EQ(nuevo, caso.nuevo) << caso.nombre;
        EXPECT_EQ(columna, caso.columna_usada) << caso.nombre;
        EXPECT_EQ(columnas(p), caso.despues) << caso.nombre;
        EXPECT_EQ(p.imagen(nuevo).tag, "CT2") << caso.nombre;   // the catalogue's spelling
        EXPECT_FALSE(p.imagen(nuevo).visible) << caso.nombre;
        EXPECT_DOUBLE_EQ(p.imagen(nuevo).height, 18) << caso.nombre;
        EXPECT_DOUBLE_EQ(p.imagen(nuevo).width, 9) << caso.nombre;
        EXPECT_TRUE(avisos.calls().isEmpty()) << caso.nombre;
    }
}

TEST(InsertBox, TakesTheLowestFreeIndex) {
    Catalogo cat;
    BoardModel p = cuatro_columnas();
    EstadoPrograma e = cat.estado();
    // Column 2 holds only box 3, so deleting it makes 3 the lowest free index among 1, 2 and 4 to
    // 7.
    ASSERT_TRUE(borrar_columna(p, 2));   // frees index 3
    p.imagen(0).tag = "CM4";
    int nuevo = 0, columna = 1;
    ASSERT_TRUE(insertar_caja(p, e, cat.db(), nuevo, columna));
    EXPECT_EQ(nuevo, 3);
    EXPECT_EQ(columnas(p), (Columnas{{1, 2, 3}, {4, 5, 6}, {7}}));
}

// As with copying, a refusal returns true, shows its message and leaves nuevo, the grid and the
// boxes alone.
TEST(InsertBox, RefusalsShowTheirMessageAndAddNoBox) {
    Catalogo cat;
    struct Caso {
        const char* nombre;
        BoardModel pizarra;
        int columna;
        QString mensaje;
    };
    const Caso casos[] = {
        {"15 columns, beyond the last", pizarra_regular(15, 1), 16, kNoUnaColumnaMas},
        {"15 columns, column 0", pizarra_regular(15, 1), 0, kNoUnaColumnaMas},
        {"column of 15 boxes", pizarra_regular(2, 15), 1, kNoApilar},
    };
    for (const auto& caso : casos) {
        prompts::ScriptedPrompts avisos;
        BoardModel p = caso.pizarra;
        p.imagen(0).tag = "CM4";
        EstadoPrograma e = cat.estado();
        int nuevo = -1, columna = caso.columna;
        EXPECT_TRUE(insertar_caja(p, e, cat.db(), nuevo, columna)) << caso.nombre;
        EXPECT_EQ(avisos.messages(), QStringList{caso.mensaje}) << caso.nombre;
        EXPECT_EQ(nuevo, -1) << caso.nombre;
        EXPECT_EQ(p.rejilla, caso.pizarra.rejilla) << caso.nombre;
        EXPECT_EQ(p.indices_imagen(), caso.pizarra.indices_imagen()) << caso.nombre;
    }
    // Fourteen boxes still take a fifteenth.
    BoardModel p = pizarra_regular(1, 14);
    p.imagen(0).tag = "CM4";
    EstadoPrograma e = cat.estado();
    int nuevo = 0, columna = 1;
    EXPECT_TRUE(insertar_caja(p, e, cat.db(), nuevo, columna));
    EXPECT_EQ(p.rejilla.filas_columna(1), 15);
}

TEST(InsertBox, AComponentThatCannotBeFoundOrShownFailsWithTheGridUnchanged) {
    Catalogo cat;
    // Each code fails to give a picture, because it is absent from the catalogue or its picture
    // file is missing or holds no picture. Each returns false without a message and changes
    // nothing, columna included.
    for (const char* codigo : {"NOEXISTE", "SINBMP", "ROTO", ""}) {
        prompts::ScriptedPrompts avisos;
        BoardModel p = cuatro_columnas();
        p.imagen(0).tag = codigo;
        const BoardModel antes = p;
        EstadoPrograma e = cat.estado();
        int nuevo = -1, columna = 0;
        EXPECT_FALSE(insertar_caja(p, e, cat.db(), nuevo, columna)) << codigo;
        EXPECT_EQ(p.rejilla, antes.rejilla) << codigo;
        EXPECT_EQ(p.indices_imagen(), antes.indices_imagen()) << codigo;
        EXPECT_EQ(nuevo, -1) << codigo;
        EXPECT_EQ(columna, 0) << codigo;
        EXPECT_TRUE(avisos.calls().isEmpty()) << codigo;
    }
}

TEST(InsertBox, APictureNameThatIsNotABareFileNameIsRefused) {
    Catalogo cat;
    // The catalogue row names its picture through a path with a directory part, not a bare file
    // name.
    cat.db().insert("Componentes", db::Record({"Codigo", "Altura", "Anchura", "Directorio"},
                                              {"FUERA", 100, 100, "../Vane.mdb"}));
    BoardModel p = cuatro_columnas();
    p.imagen(0).tag = "FUERA";
    EstadoPrograma e = cat.estado();
    int nuevo = -1, columna = 0;
    // The insertion fails and the grid stays as built, as it does for a component that cannot be
    // found.
    EXPECT_FALSE(insertar_caja(p, e, cat.db(), nuevo, columna));
    EXPECT_EQ(p.rejilla, cuatro_columnas().rejilla);
}

// ---- trial columns ----

TEST(RemoveTrialColumns, UnloadsTheirBoxesAndKeepsTheColumnCount) {
    BoardModel p = pizarra_regular(7, 2);   // boxes 1..14
    p.rejilla.num_columnas = 4;             // columns 5 to 7 are the trial
    // Columns 5 to 7 lie past the count of 4. Their cells and row counts are cleared and boxes 9
    // to 14 unloaded, while the count stays 4. false comes back here too; a failure arrives as a
    // thrown Fallo.
    EXPECT_FALSE(quitar_columnas(p, 7, 4));
    EXPECT_EQ(p.rejilla.num_columnas, 4);
    for (int c = 5; c <= 7; ++c) {
        EXPECT_EQ(p.rejilla.filas_columna(c), 0);
        EXPECT_EQ(p.rejilla.matriz(1, c), 0);
        EXPECT_EQ(p.rejilla.matriz(2, c), 0);
    }
    EXPECT_EQ(p.indices_imagen(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(columnas(p), (Columnas{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));

    BoardModel q = pizarra_regular(3, 1);
    const BoardModel antes = q;
    // When the last column equals the count there is no trial column, and nothing changes.
    EXPECT_FALSE(quitar_columnas(q, 3, 3));
    EXPECT_EQ(q.rejilla, antes.rejilla);
    EXPECT_EQ(q.indices_imagen(), antes.indices_imagen());
}

TEST(RemoveTrialColumns, AFailureReachesTheCallerWithTheBoardAsItWas) {
    BoardModel p = pizarra_regular(6, 2);
    p.rejilla.num_columnas = 4;
    p.rejilla.matriz(2, 6) = 50;   // names no box
    const BoardModel antes = p;
    // Column 5's boxes 9 and 10 are still loaded after the throw, so the bad cell in column 6
    // stops the removal before any box is unloaded.
    EXPECT_THROW(quitar_columnas(p, 6, 4), Fallo);
    EXPECT_EQ(p.rejilla, antes.rejilla);
    EXPECT_EQ(p.indices_imagen(), antes.indices_imagen());
    // Column 17 with a count of 15 also ends in Fallo.
    EXPECT_THROW(quitar_columnas(p, 17, 15), Fallo);
}
