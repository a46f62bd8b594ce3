// The board model's checked families and its value semantics, and the numbers held as texts.

#include <gtest/gtest.h>

#include "board/numero_texto.h"
#include "board_fixture.h"

using namespace board;
using namespace board_test;

// Rows and columns 0 and 17 fall outside the grid, limits outside 0 to 100, annotations outside 1
// to 500; creating an index already there fails, and caja_en fails on a cell naming no existing
// box.
TEST(BoardModel, EveryIndexOutsideItsFamilyFails) {
    BoardModel p;
    const BoardModel& cp = p;
    EXPECT_THROW(p.rejilla.matriz(0, 1), Fallo);
    EXPECT_THROW(p.rejilla.matriz(17, 1), Fallo);
    EXPECT_THROW(p.rejilla.matriz(1, 0), Fallo);
    EXPECT_THROW(cp.rejilla.matriz(1, 17), Fallo);
    EXPECT_THROW(p.rejilla.filas_columna(0), Fallo);
    EXPECT_THROW(cp.rejilla.filas_columna(17), Fallo);
    EXPECT_THROW(p.limite(-1), Fallo);
    EXPECT_THROW(p.limite(101), Fallo);
    EXPECT_NO_THROW(p.limite(100));
    // No box exists yet, so reading box 1 fails, and unloading box 3 fails for the same reason.
    EXPECT_THROW(p.imagen(1), Fallo);
    EXPECT_THROW(p.crear_imagen(0), Fallo);
    EXPECT_THROW(p.descargar_imagen(0), Fallo);
    EXPECT_THROW(p.descargar_imagen(3), Fallo);
    EXPECT_THROW(p.crear_texto(0), Fallo);
    EXPECT_THROW(p.crear_texto(501), Fallo);
    EXPECT_NO_THROW(p.crear_texto(500));
    EXPECT_THROW(p.crear_texto(500), Fallo);   // already there
    EXPECT_THROW(p.cuadros_usados(501), Fallo);
    p.crear_imagen(2);
    EXPECT_THROW(p.crear_imagen(2), Fallo);
    EXPECT_THROW(p.caja_en(1, 1), Fallo);   // a cell holding 0 names no box
    p.rejilla.matriz(1, 1) = 2;
    EXPECT_NO_THROW(p.caja_en(1, 1));
    p.rejilla.matriz(1, 1) = 3;
    EXPECT_THROW(p.caja_en(1, 1), Fallo);
}

// Index 0 holds the templates: box 0 exists from the start but counts in neither imagen_maxima nor
// indices_imagen, and a new annotation takes annotation 0's font and background but starts with an
// empty text.
TEST(BoardModel, TheTemplatesAlwaysExistAndNewAnnotationsCopyTheirTemplate) {
    BoardModel p;
    EXPECT_TRUE(p.existe_imagen(0));
    EXPECT_EQ(p.imagen_maxima(), 0);
    EXPECT_TRUE(p.indices_imagen().empty());
    p.texto(0).fuente = "Courier";
    p.texto(0).color_fondo = 0xFF;
    const Anotacion& a = p.crear_texto(3);
    EXPECT_EQ(a.fuente, "Courier");
    EXPECT_EQ(a.color_fondo, 0xFF);
    EXPECT_TRUE(a.negrita);
    EXPECT_TRUE(a.texto.isEmpty());
    EXPECT_EQ(p.texto_maximo(), 3);
    p.crear_imagen(4);
    p.crear_imagen(1);
    EXPECT_EQ(p.imagen_maxima(), 4);
    // Boxes made as 4 then 1 are listed in ascending order.
    EXPECT_EQ(p.indices_imagen(), (std::vector<int>{1, 4}));
}

// Assigning the copy back undoes the box unloading, the grid clearing, the annotation removal and
// both counter changes.
TEST(BoardModel, AnAssignedCopyRestoresTheBoard) {
    BoardModel p = pizarra_regular(2, 2);
    p.crear_texto(1).texto = "nota";
    p.cuadros_usados(1) = 1;
    const BoardModel copia = p;
    p.descargar_imagen(3);
    p.rejilla.vaciar();
    p.descargar_texto(1);
    p.cuadros_usados(1) = 0;
    p.limite(4) = 99;
    p = copia;
    EXPECT_EQ(columnas(p), (Columnas{{1, 2}, {3, 4}}));
    EXPECT_TRUE(p.existe_imagen(3));
    EXPECT_EQ(p.texto(1).texto, "nota");
    EXPECT_EQ(p.cuadros_usados(1), 1);
    // A fresh board's limits read 0, so the 99 set after the copy is gone.
    EXPECT_EQ(p.limite(4), 0);
}

// preparar_apertura resets the grid, counters, zoom texts, exit text, selection and palette flag
// of this board alone, leaving the earlier copy untouched, and moves its revision past the copy's.
TEST(BoardModel, OpeningClearsTheBoardsOwnStateOnly) {
    BoardModel p = pizarra_regular(2, 2);
    p.cuadros_usados(7) = 1;
    p.elemento_sel = 3;
    p.paleta_abierta = true;
    const BoardModel otra = p;
    p.preparar_apertura();
    EXPECT_EQ(p.rejilla.num_columnas, 0);
    EXPECT_EQ(p.rejilla.filas_columna(1), 0);
    EXPECT_EQ(p.cuadros_usados(7), 0);
    EXPECT_EQ(p.v_zoom, "100");
    EXPECT_EQ(p.v_zoom_old, "100");
    EXPECT_EQ(p.salir, "Falso");
    EXPECT_TRUE(p.primera_activacion);
    EXPECT_FALSE(p.paleta_abierta);
    EXPECT_EQ(p.elemento_sel, 0);
    EXPECT_EQ(otra.cuadros_usados(7), 1);
    EXPECT_GT(p.revision(), otra.revision());
}

// poner_nom_archivo sets both nom_archivo() and nombre_archivo to the same text.
TEST(ProgramState, TheProjectNameIsCopiedForTheCostListing) {
    EstadoPrograma e;
    EXPECT_EQ(e.cia, "Cia");
    EXPECT_EQ(e.nom_archiold, "Nom");
    EXPECT_EQ(e.x1, "X1");
    e.poner_nom_archivo("Obra 1");
    EXPECT_EQ(e.nom_archivo(), "Obra 1");
    EXPECT_EQ(e.nombre_archivo, "Obra 1");
}

// ---- numbers held as texts ----

TEST(NumberTexts, OnlyAWholeNumberReads) {
    struct Caso {
        QString texto;
        bool numero;
        double valor;
    };
    // Blanks around the number, a comma as decimal point, a sign, a leading point and an exponent
    // are accepted; empty, blank, trailing letters and a second point are not.
    const Caso casos[] = {
        {"5", true, 5},        {" -12.5 ", true, -12.5}, {"134,6", true, 134.6}, {"+7", true, 7},
        {".5", true, 0.5},     {"1e3", true, 1000},      {"X1", false, 0},       {"", false, 0},
        {" ", false, 0},       {"12a", false, 0},        {"1.2.3", false, 0},    {"Y1", false, 0},
    };
    for (const auto& c : casos) {
        double v = -1;
        EXPECT_EQ(es_numero(c.texto, &v), c.numero) << c.texto.toStdString();
        if (c.numero) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto.toStdString();
        }
    }
    EXPECT_THROW(numero_de("X1"), Fallo);
}

TEST(NumberTexts, WritingAndRounding) {
    EXPECT_EQ(texto_de(5), "5");
    EXPECT_EQ(texto_de(-29995), "-29995");
    EXPECT_EQ(texto_de(134.6), "134.6");
    // Negative zero writes as 0, and 200.2 - 65 writes as 135.2 despite its binary error.
    EXPECT_EQ(texto_de(-0.0), "0");
    EXPECT_EQ(texto_de(200.2 - 65), "135.2");
    struct Caso {
        double valor;
        int redondeado;
    };
    // Halves round to the even neighbour: 12.5 gives 12, 13.5 gives 14, -2.5 gives -2, and
    // -32768.5 gives -32768, still in the 16-bit range.
    for (const Caso c : {Caso{12.5, 12}, Caso{13.5, 14}, Caso{-2.5, -2}, Caso{32767.4, 32767}, Caso{-32768.5, -32768}})
        EXPECT_EQ(redondear16(c.valor), c.redondeado) << c.valor;
    // 32767.5 rounds to 32768, outside the 16-bit range, so it fails.
    EXPECT_THROW(redondear16(32767.5), Fallo);
    EXPECT_THROW(redondear16(-32769), Fallo);
    // parte_entera floors, so -2.3 gives -3, not -2.
    EXPECT_EQ(parte_entera(2.7), 2);
    EXPECT_EQ(parte_entera(-2.3), -3);
}
