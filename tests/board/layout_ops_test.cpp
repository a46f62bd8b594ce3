// Scale, origin, arrangement and zoom.

#include <gtest/gtest.h>

#include "board/column_ops.h"
#include "board/conmutadores_modelo.h"
#include "board/layout_ops.h"
#include "board_fixture.h"
#include "platform/prompts/scripted_prompts.h"

using namespace board;
using namespace board_test;

namespace {

// Records what the zoom asks of the switches, doing nothing else.
class ConmutadoresAnotados : public Conmutadores {
public:
    void poner_automatico(bool on) override { llamadas.push_back(on ? "auto+" : "auto-"); }
    void poner_btn_centrar(bool on) override { llamadas.push_back(on ? "centro+" : "centro-"); }
    std::vector<std::string> llamadas;
};

struct Lugar {
    double left, top, width, height;
};

void esperar_lugar(const Caja& c, Lugar l, const std::string& quien) {
    EXPECT_NEAR(c.left, l.left, 1e-9) << quien;
    EXPECT_NEAR(c.top, l.top, 1e-9) << quien;
    EXPECT_NEAR(c.width, l.width, 1e-9) << quien;
    EXPECT_NEAR(c.height, l.height, 1e-9) << quien;
}

EstadoPrograma estado_automatico(bool centrar) {
    EstadoPrograma e;
    e.automatico = {true, centrar};
    e.x1 = "0";
    e.y1 = "0";
    e.escalar = e.escalar_old = "100";
    return e;
}

}  // namespace

// ---- scale ----

TEST(Scale, CatalogueLengthsBecomeBoardMillimetresAtTheZoom) {
    struct Caso {
        QString zoom;
        double longitud, a_escala, anterior;
    };
    const Caso casos[] = {
        {"100", 540, 19.44, 19.44}, {"150", 540, 30.24, 30.24}, {"50", 540, 8.64, 8.64},
        {"10", 540, 0, 0},          {"5", 100, -0.2, -0.2},     {"100", 272.5, 9.792, 9.81},
        {"100", 273.5, 9.864, 9.846}, {"abc", 540, 0, 0},
    };
    for (const auto& caso : casos) {
        EstadoPrograma e;
        e.escalar = e.escalar_old = caso.zoom;
        EXPECT_NEAR(a_escala(e, caso.longitud), caso.a_escala, 1e-9) << caso.zoom.toStdString() << " " << caso.longitud;
        EXPECT_NEAR(a_escala_anterior(e, caso.longitud), caso.anterior, 1e-9) << caso.zoom.toStdString();
    }
}

TEST(Scale, AnEmptyZoomCountsAs100AndIsFilled) {
    EstadoPrograma e;
    e.escalar_old = "50";
    EXPECT_NEAR(a_escala(e, 540), 19.44, 1e-9);
    EXPECT_EQ(e.escalar, "100");
    EXPECT_EQ(e.escalar_old, "50");
    e.escalar_old.clear();
    EXPECT_NEAR(a_escala_anterior(e, 540), 19.44, 1e-9);
    EXPECT_EQ(e.escalar_old, "100");
}

TEST(Scale, ALengthOutsideTheWholeNumberRangeGivesZero) {
    EstadoPrograma e;
    e.escalar = e.escalar_old = "100";
    EXPECT_EQ(a_escala(e, 40000), 0);
    EXPECT_NEAR(a_escala_anterior(e, 40000), 1440, 1e-9);   // the previous-zoom scale does not round
}

TEST(Scale, HalfAMillimetreApartCountsAsDifferent) {
    struct Caso {
        double a, b;
        bool distinto;
    };
    const Caso casos[] = {{10, 10.5, true}, {10.5, 10, true}, {10, 10.49, false}, {10.49, 10, false},
                          {-3, -3.5, true}, {7, 7, false},    {0, 100, true}};
    for (const auto& c : casos) EXPECT_EQ(distintos(c.a, c.b), c.distinto) << c.a << " " << c.b;
}

// ---- origin ----

TEST(Origin, AutomaticOriginFromTheBottomBoxes) {
    // Bottom boxes 60 and 40 high, 30 wide, on a board 400 x 200.
    struct Caso {
        bool centrar;
        QString x1_antes, y1_antes;
        double alto;
        QString x1, y1;
    };
    const Caso casos[] = {
        {false, "0", "0", 200, "5", "135"},
        {true, "0", "0", 200, "170", "135"},
        {true, "170.9", "135.7", 200, "170.9", "135.7"},   // same whole parts: texts kept
        {false, "0", "134.6", 199.9, "5", "134.6"},        // 134.9 keeps 134.6
        {false, "0", "134.6", 200.2, "5", "135.2"},        // 135.2 replaces it
    };
    for (const auto& caso : casos) {
        BoardModel p = pizarra_con({{{0, 0, 30, 60}}, {{0, 0, 30, 40}}});
        p.alto_interior = caso.alto;
        EstadoPrograma e = estado_automatico(caso.centrar);
        e.x1 = caso.x1_antes;
        e.y1 = caso.y1_antes;
        EXPECT_TRUE(calcular_origen(p, e));
        EXPECT_EQ(e.x1, caso.x1) << caso.alto;
        EXPECT_EQ(e.y1, caso.y1) << caso.alto;
    }
}

TEST(Origin, ABoardWithNoBox) {
    struct Caso {
        bool automatico, centrar;
        QString x1, y1;
    };
    const Caso casos[] = {
        {true, false, "5", "195"},
        {true, true, "200", "195"},
        {false, false, "-29995", "195"},
        {false, true, "-14800", "195"},   // whole part of (400 - 0 + 30000) / 2 - 30000
    };
    for (const auto& caso : casos) {
        BoardModel p;
        p.ancho_interior = 400;
        p.alto_interior = 200;
        EstadoPrograma e = estado_automatico(caso.centrar);
        e.automatico[0] = caso.automatico;
        EXPECT_TRUE(ordenar_cajas(p, e));
        EXPECT_EQ(e.x1, caso.x1);
        EXPECT_EQ(e.y1, caso.y1);
    }
}

TEST(Origin, ThePalettesFirstTextsMakeTheFirstArrangementFallBack) {
    BoardModel p = pizarra_con({{{0, 0, 30, 60}}, {{0, 0, 30, 40}}});
    const BoardModel antes = p;
    EstadoPrograma e;   // x1 "X1", y1 "Y1"
    e.automatico = {true, true};
    EXPECT_FALSE(ordenar_cajas(p, e));
    EXPECT_EQ(e.x1, "5");
    EXPECT_EQ(e.y1, "195");
    EXPECT_EQ(p.imagen(1), antes.imagen(1));
    EXPECT_EQ(p.imagen(2), antes.imagen(2));
    // The next arrangement works.
    EXPECT_TRUE(ordenar_cajas(p, e));
    EXPECT_EQ(p.imagen(1).top, 135);
}

TEST(Origin, FromTheCatalogueAtTheCurrentZoom) {
    Catalogo cat;
    struct Caso {
        bool automatico, centrar;
        QString zoom;
        QString x1, y1;
    };
    // Bottom boxes CM4 (250 x 500) and CF (540 x 540), drawn at zoom 100, and a box whose
    // component is not in the catalogue drawn 10.8 x 36: at the scale the board draws CM4 at,
    // it stands for 300 x 1000 mm, and counts with that size at the current zoom. Board
    // 400 x 200.
    const Caso casos[] = {
        {true, false, "100", "5", "159"},       // 200 - round(36) - 5
        {false, true, "100", "180.5", "159"},   // (400 - round(round(9 + 19.44) + 10.8)) / 2, whatever the mode
        {true, true, "150", "169.5", "139"},    // widths 14, 30.24 and 16.8: 61; heights up to 56
    };
    for (const auto& caso : casos) {
        BoardModel p = pizarra_con({{{0, 0, 9, 18, "CM4"}}, {{0, 0, 19.44, 19.44, "CF"}}, {{0, 0, 10.8, 36, "NOEXISTE"}}});
        EstadoPrograma e = estado_automatico(caso.centrar);
        e.automatico[0] = caso.automatico;
        e.escalar = caso.zoom;
        EXPECT_TRUE(calcular_origen_catalogo(p, e, cat.db()));
        EXPECT_EQ(e.x1, caso.x1) << caso.zoom.toStdString();
        EXPECT_EQ(e.y1, caso.y1) << caso.zoom.toStdString();
    }
    // With no box of the board to give the scale, such a box counts as it is drawn.
    {
        BoardModel p = pizarra_con({{{0, 0, 10, 20, "NOEXISTE"}}});
        EstadoPrograma e = estado_automatico(false);
        EXPECT_TRUE(calcular_origen_catalogo(p, e, cat.db()));
        EXPECT_EQ(e.y1, "175");
    }
    // A cell naming no box falls back, and still answers true.
    BoardModel p = pizarra_con({{{0, 0, 1, 1, "CM4"}}});
    p.rejilla.matriz(1, 1) = 9;
    EstadoPrograma e = estado_automatico(true);
    EXPECT_TRUE(calcular_origen_catalogo(p, e, cat.db()));
    EXPECT_EQ(e.x1, "5");
    EXPECT_EQ(e.y1, "195");
}

// ---- arrangement ----

TEST(Arrange, AutomaticLayoutStacksTheColumnsOnOneBottomLine) {
    // Column 1: a bottom box 60 high and 30 wide with a wider box (50) on it; column 2: a bottom
    // box 40 high with two boxes on it; column 3: one box. Board 400 x 200.
    BoardModel p = pizarra_con({{{0, 0, 30, 60}, {0, 0, 50, 20}},
                                {{0, 0, 30, 40}, {0, 0, 30, 10}, {0, 0, 25, 15}},
                                {{99, 99, 20, 60}}});
    struct Caso {
        bool centrar;
        double x;   // left edge of column 1
    };
    for (const Caso caso : {Caso{false, 5}, Caso{true, 160}}) {   // centred: (400 - 80) / 2
        BoardModel q = p;
        EstadoPrograma e = estado_automatico(caso.centrar);
        ASSERT_TRUE(ordenar_cajas(q, e));
        const double x = caso.x;
        // The next column starts after the widest box of the one before (50, not 30).
        esperar_lugar(q.imagen(1), {x, 135, 30, 60}, "box 1");
        esperar_lugar(q.imagen(2), {x, 115, 50, 20}, "box 2");
        esperar_lugar(q.imagen(3), {x + 50, 155, 30, 40}, "box 3");
        esperar_lugar(q.imagen(4), {x + 50, 145, 30, 10}, "box 4");
        esperar_lugar(q.imagen(5), {x + 50, 130, 25, 15}, "box 5");
        esperar_lugar(q.imagen(6), {x + 80, 135, 20, 60}, "box 6");
        for (int i = 1; i <= 6; ++i) EXPECT_TRUE(q.imagen(i).visible);
        // Arranging again changes nothing.
        const BoardModel una_vez = q;
        ASSERT_TRUE(ordenar_cajas(q, e));
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(q.imagen(i), una_vez.imagen(i)) << i;
    }
}

// A box within half a millimetre of its place is left where it stands, unless it would then
// lie over a box placed before it; the next column starts after the boxes where they stand.
TEST(Arrange, ABoxWithinHalfAMillimetreOfItsPlaceIsLeftAloneWhereItCoversNone) {
    // Column 1: box 1 in its place at (5, 135), 30 x 60, box 2 on it; column 2: box 3, whose
    // place is (35, 135). Board 400 x 200.
    struct Caso {
        const char* caso;
        Lugar dos, tres;            // where boxes 2 and 3 stand before
        Lugar dos_luego, tres_luego;  // and after the arrangement
    };
    const Caso casos[] = {
        {"box 2 a little above and right of its place: left alone", {5.3, 74.6, 30, 60}, {35.3, 135, 30, 60},
         {5.3, 74.6, 30, 60}, {35.3, 135, 30, 60}},
        {"box 2 a little low, over box 1: placed", {5.3, 75.4, 30, 60}, {35.3, 135, 30, 60},
         {5, 75, 30, 60}, {35.3, 135, 30, 60}},
        {"box 2 a little right, box 3 in the place it reaches: box 3 placed after it", {5.3, 74.6, 30, 60},
         {35, 135, 30, 60}, {5.3, 74.6, 30, 60}, {35.3, 135, 30, 60}},
        {"box 3 a little left, over column 1: placed", {5, 75, 30, 60}, {34.7, 135, 30, 60}, {5, 75, 30, 60},
         {35, 135, 30, 60}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        BoardModel p = pizarra_con({{{5, 135, 30, 60}, {caso.dos.left, caso.dos.top, 30, 60}},
                                    {{caso.tres.left, caso.tres.top, 30, 60}}});
        EstadoPrograma e = estado_automatico(false);
        e.y1 = "135";
        ASSERT_TRUE(ordenar_cajas(p, e));
        esperar_lugar(p.imagen(2), caso.dos_luego, "box 2");
        esperar_lugar(p.imagen(3), caso.tres_luego, "box 3");
    }
    // A box left alone is not touched: a hidden one stays hidden.
    BoardModel p = pizarra_con({{{5, 135, 30, 60}, {5.3, 74.6, 30, 60}}});
    p.imagen(2).visible = false;
    EstadoPrograma e = estado_automatico(false);
    ASSERT_TRUE(ordenar_cajas(p, e));
    esperar_lugar(p.imagen(2), {5.3, 74.6, 30, 60}, "box 2");
    EXPECT_FALSE(p.imagen(2).visible);
}

TEST(Arrange, ByHandTheDrawingIsShiftedToTheLowerLeftOrCentred) {
    // A at (20, 50) 30 x 40 in column 1, B at (60, 30) 20 x 10 in column 2; board 400 x 200.
    struct Caso {
        bool centrar;
        QString x1, y1;
        Lugar a, b;
    };
    const Caso casos[] = {
        {false, "-15", "105", {5, 155, 30, 40}, {45, 135, 20, 10}},
        {true, "150", "105", {170, 155, 30, 40}, {210, 135, 20, 10}},
    };
    for (const auto& caso : casos) {
        BoardModel p = pizarra_con({{{20, 50, 30, 40}}, {{60, 30, 20, 10}}});
        p.imagen(1).visible = false;
        EstadoPrograma e;
        e.automatico = {false, caso.centrar};
        ASSERT_TRUE(ordenar_cajas(p, e));
        EXPECT_EQ(e.x1, caso.x1);
        EXPECT_EQ(e.y1, caso.y1);
        esperar_lugar(p.imagen(1), caso.a, "A");
        esperar_lugar(p.imagen(2), caso.b, "B");
        EXPECT_TRUE(p.imagen(1).visible);
        // The next arrangement finds nothing left to move.
        ASSERT_TRUE(ordenar_cajas(p, e));
        EXPECT_EQ(e.y1, "0");
        esperar_lugar(p.imagen(1), caso.a, "A again");
    }
}

// A drawing that does not fit the board keeps its upper-left corner on it: no box stands above
// or left of the board's corner, where no scroll bar reaches; what does not fit lies right
// and below. A drawing that fits is placed as ever.
TEST(Arrange, ADrawingLargerThanTheBoardKeepsItsCornerOnIt) {
    // Column 1: boxes 30 wide, 60 and 80 high; column 2: one box 40 x 40 (automatically) or
    // one 90 mm higher up (by hand, as a box dragged up).
    struct Caso {
        const char* caso;
        bool automatico, centrar;
        double ancho, alto;   // the board's
        double arriba, izquierda;   // the drawing's upper-left corner
    };
    const Caso casos[] = {
        {"automatic, fits", true, false, 400, 200, 55, 5},
        {"automatic, a column taller than the board", true, false, 400, 120, 0, 5},
        {"automatic, centred, wider than the board", true, true, 50, 200, 55, 0},
        {"automatic, centred, fits", true, true, 400, 200, 55, 165},
        {"by hand, fits", false, false, 400, 300, 85, 5},
        {"by hand, taller than the board", false, false, 400, 150, 0, 5},
        {"by hand, centred, wider than the board", false, true, 40, 300, 85, 0},
        {"by hand, centred, fits", false, true, 400, 300, 85, 162},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        BoardModel p = caso.automatico ? pizarra_con({{{0, 0, 30, 60}, {0, 0, 30, 80}}, {{0, 0, 40, 40}}})
                                       : pizarra_con({{{20, 100, 30, 60}, {20, 40, 30, 60}}, {{55, -50, 40, 40}}});
        p.ancho_interior = caso.ancho;
        p.alto_interior = caso.alto;
        EstadoPrograma e = estado_automatico(caso.centrar);
        e.automatico[0] = caso.automatico;
        ASSERT_TRUE(ordenar_cajas(p, e));
        double arriba = 1e9, izquierda = 1e9;
        for (int i = 1; i <= 3; ++i) {
            arriba = std::min(arriba, p.imagen(i).top);
            izquierda = std::min(izquierda, p.imagen(i).left);
        }
        EXPECT_GE(arriba, 0);
        EXPECT_GE(izquierda, 0);
        EXPECT_NEAR(arriba, caso.arriba, 1);
        EXPECT_NEAR(izquierda, caso.izquierda, 1);
    }
}

TEST(Arrange, AFailureWhilePlacingLeavesEveryBoxAsItWas) {
    BoardModel p = pizarra_con({{{0, 0, 30, 60}, {0, 0, 30, 60}}, {{0, 0, 30, 40}}});
    p.rejilla.matriz(2, 1) = 30;   // names no box; the bottom boxes are fine
    const BoardModel antes = p;
    EstadoPrograma e = estado_automatico(false);
    EXPECT_FALSE(ordenar_cajas(p, e));
    for (int i : {1, 2, 3}) EXPECT_EQ(p.imagen(i), antes.imagen(i)) << i;
}

// ---- zoom ----

namespace {

// Box (1, 1) at (5, 135) 30 x 60, box (2, 1) on it at (5, 75), box (1, 2) at (35, 155) 30 x 40.
BoardModel pizarra_zoom() {
    BoardModel p = pizarra_con({{{5, 135, 30, 60, "CM4"}, {5, 75, 30, 60, "CM4"}}, {{35, 155, 30, 40, "CT2"}}});
    p.v_zoom_old = "100";
    p.v_zoom = "150";
    return p;
}

}  // namespace

TEST(Zoom, ScalesSizesAndPositionsAboutTheFirstBottomBox) {
    Catalogo cat;
    BoardModel p = pizarra_zoom();
    p.imagen(3).visible = false;
    EstadoPrograma e = estado_automatico(false);
    ConmutadoresAnotados sw;
    ASSERT_TRUE(aplicar_zoom(p, e, cat.db(), sw));
    esperar_lugar(p.imagen(1), {5, 135, 45, 90}, "box (1,1) keeps its place");
    esperar_lugar(p.imagen(2), {5, 45, 45, 90}, "box (2,1)");
    esperar_lugar(p.imagen(3), {50, 165, 45, 60}, "box (1,2)");
    EXPECT_TRUE(p.imagen(3).visible);
    EXPECT_EQ(sw.llamadas, (std::vector<std::string>{"auto-", "auto+", "centro+", "centro-", "centro+"}));
}

// The boxes waiting without a cell are zoomed with the board's, so that each comes to the
// board at the size of the boxes around it; a column copy's zoom leaves every size as it is.
TEST(Zoom, TheBoxesWithoutACellTakeTheZoomOfTheBoard) {
    Catalogo cat;
    for (const bool copiando : {false, true}) {
        SCOPED_TRACE(copiando);
        BoardModel p = pizarra_zoom();
        CajaSinCelda s;
        s.caja.width = 30;
        s.caja.height = 60;
        p.rejilla.sin_celda(1) = {s};
        p.columnas_sin_sitio = {{s, s}};
        EstadoPrograma e = estado_automatico(false);
        e.copiando = copiando;
        ConmutadoresAnotados sw;
        ASSERT_TRUE(aplicar_zoom(p, e, cat.db(), sw));
        const double f = copiando ? 1 : 1.5;
        EXPECT_EQ(p.imagen(1).width, 30 * f);
        for (const CajaSinCelda* k : {&p.rejilla.sin_celda(1)[0], &p.columnas_sin_sitio[0][0], &p.columnas_sin_sitio[0][1]}) {
            EXPECT_EQ(k->caja.width, 30 * f);
            EXPECT_EQ(k->caja.height, 60 * f);
        }
    }
}

TEST(Zoom, TheSwitchSequenceFollowsTheAutoSwitchAndTheCentreFlag) {
    Catalogo cat;
    struct Caso {
        bool automatico;
        QString centrar;
        std::vector<std::string> llamadas;
    };
    const Caso casos[] = {
        {true, "1", {"auto-", "auto+", "centro+", "centro-", "centro+"}},
        {false, "1", {"centro+", "centro-", "centro+"}},
        {true, "Falso", {"auto-", "auto+", "centro-", "centro+", "centro-"}},
    };
    for (const auto& caso : casos) {
        BoardModel p = pizarra_zoom();
        p.centrar = caso.centrar;
        EstadoPrograma e = estado_automatico(true);
        e.automatico[0] = caso.automatico;
        ConmutadoresAnotados sw;
        ASSERT_TRUE(aplicar_zoom(p, e, cat.db(), sw));
        EXPECT_EQ(sw.llamadas, caso.llamadas);
    }
}

TEST(Zoom, APreviousZoomOfZeroOrAZoomThatIsNoNumberFailsWithoutChangingAnything) {
    Catalogo cat;
    struct Caso {
        QString viejo, nuevo;
    };
    for (const Caso& caso : {Caso{"0", "150"}, Caso{"0", ""}, Caso{" ", "150"}, Caso{"100", "1x"}}) {
        BoardModel p = pizarra_zoom();
        p.v_zoom_old = caso.viejo;
        p.v_zoom = caso.nuevo;
        const BoardModel antes = p;
        EstadoPrograma e = estado_automatico(false);
        ConmutadoresAnotados sw;
        EXPECT_FALSE(aplicar_zoom(p, e, cat.db(), sw));
        for (int i : {1, 2, 3}) EXPECT_EQ(p.imagen(i), antes.imagen(i));
        EXPECT_EQ(p.v_zoom, caso.nuevo);
        EXPECT_EQ(p.v_zoom_old, caso.viejo);
        EXPECT_EQ(e.x1, "0");
        EXPECT_EQ(e.y1, "0");
        EXPECT_TRUE(sw.llamadas.empty());
    }
}

TEST(Zoom, ACellNamingNoBoxFailsWithTheBoxesAsTheyWere) {
    Catalogo cat;
    BoardModel p = pizarra_zoom();
    p.rejilla.matriz(1, 2) = 12;
    const BoardModel antes = p;
    EstadoPrograma e = estado_automatico(false);
    ConmutadoresAnotados sw;
    EXPECT_FALSE(aplicar_zoom(p, e, cat.db(), sw));
    for (int i : {1, 2, 3}) EXPECT_EQ(p.imagen(i), antes.imagen(i));
    EXPECT_TRUE(sw.llamadas.empty());
}

TEST(Zoom, EmptyZoomLabelsCountAs100) {
    Catalogo cat;
    BoardModel p = pizarra_zoom();
    p.v_zoom.clear();
    p.v_zoom_old.clear();
    EstadoPrograma e = estado_automatico(false);
    ConmutadoresAnotados sw;
    ASSERT_TRUE(aplicar_zoom(p, e, cat.db(), sw));
    EXPECT_EQ(p.v_zoom, "100");
    EXPECT_EQ(p.v_zoom_old, "100");
    esperar_lugar(p.imagen(2), {5, 75, 30, 60}, "unchanged");
}

TEST(Zoom, WhileAColumnCopyIsUnderWayNoSizeChanges) {
    Catalogo cat;
    BoardModel p = pizarra_zoom();
    p.v_zoom_old = "0";   // not even read while copying
    p.imagen(2).visible = false;
    EstadoPrograma e = estado_automatico(false);
    e.copiando = true;
    ConmutadoresAnotados sw;
    ASSERT_TRUE(aplicar_zoom(p, e, cat.db(), sw));
    esperar_lugar(p.imagen(1), {5, 135, 30, 60}, "box 1");
    esperar_lugar(p.imagen(2), {5, 75, 30, 60}, "box 2");
    EXPECT_TRUE(p.imagen(2).visible);
    EXPECT_EQ(sw.llamadas.size(), 5u);
}

namespace {

// What the board and the palette do around a zoom change: the new zoom into the palette and
// the board's labels, the zoom applied, and only then the previous zoom updated.
bool cambiar_zoom(BoardModel& p, EstadoPrograma& e, db::Database& base, const QString& zoom) {
    p.v_zoom_old = p.v_zoom;
    p.v_zoom = zoom;
    e.escalar = zoom;
    ConmutadoresModelo sw(p, e);
    const bool ok = aplicar_zoom(p, e, base, sw);
    e.escalar_old = e.escalar;
    return ok;
}

// Two columns of catalogue boxes made at zoom 100 and arranged automatically and centred.
BoardModel pizarra_catalogo(Catalogo& cat, EstadoPrograma& e) {
    prompts::ScriptedPrompts avisos;
    BoardModel p;
    p.ancho_interior = 400;
    p.alto_interior = 200;
    p.v_zoom = p.v_zoom_old = "100";
    for (const char* codigo : {"CM4", "CT2", "CM4"}) {
        p.imagen(0).tag = codigo;
        int nuevo = 0, columna = codigo == QStringLiteral("CT2") ? 1 : 9;
        EXPECT_TRUE(insertar_caja(p, e, cat.db(), nuevo, columna));
    }
    EXPECT_TRUE(ordenar_cajas(p, e));
    return p;
}

}  // namespace

TEST(Zoom, ThereAndBackGivesTheSameBoard) {
    Catalogo cat;
    EstadoPrograma e = cat.estado();
    e.automatico = {true, true};
    e.x1 = e.y1 = "0";
    const BoardModel inicial = pizarra_catalogo(cat, e);
    BoardModel p = inicial;

    ASSERT_TRUE(cambiar_zoom(p, e, cat.db(), "150"));
    // Arranged from the boxes as they now are: X1 = (400 - 28) / 2, Y1 = 200 - 27 - 5.
    esperar_lugar(p.imagen(1), {186, 168, 13.5, 27}, "at 150: box (1,1)");
    esperar_lugar(p.imagen(2), {186, 141, 13.5, 27}, "at 150: box (2,1)");
    esperar_lugar(p.imagen(3), {199.5, 168, 13.5, 27}, "at 150: box (1,2)");
    EXPECT_EQ(e.x1, "186");
    EXPECT_EQ(e.y1, "168");
    EXPECT_EQ(e.escalar_old, "150");

    ASSERT_TRUE(cambiar_zoom(p, e, cat.db(), "100"));
    for (int i : {1, 2, 3}) {
        esperar_lugar(p.imagen(i), {inicial.imagen(i).left, inicial.imagen(i).top, inicial.imagen(i).width,
                                    inicial.imagen(i).height},
                      "back at 100: box " + std::to_string(i));
        EXPECT_TRUE(p.imagen(i).visible);
    }
    EXPECT_EQ(p.label4, "Verdadero");
    EXPECT_TRUE(e.automatico[0]);
    EXPECT_TRUE(e.automatico[1]);
}

TEST(Zoom, BoxesOnTheBoardHalveWhileNewBoxesTakeTheNewScale) {
    Catalogo cat;
    EstadoPrograma e = cat.estado();
    e.automatico = {true, false};
    e.x1 = e.y1 = "0";
    BoardModel p = pizarra_catalogo(cat, e);
    ASSERT_TRUE(cambiar_zoom(p, e, cat.db(), "50"));
    EXPECT_NEAR(p.imagen(1).height, 500 * 0.018, 1e-9);
    EXPECT_NEAR(p.imagen(1).width, 250 * 0.018, 1e-9);

    prompts::ScriptedPrompts avisos;
    p.imagen(0).tag = "CM4";
    int nuevo = 0, columna = 2;
    ASSERT_TRUE(insertar_caja(p, e, cat.db(), nuevo, columna));
    EXPECT_NEAR(p.imagen(nuevo).height, 500 * 0.016, 1e-9);
    EXPECT_NEAR(p.imagen(nuevo).width, 250 * 0.016, 1e-9);
}

TEST(Zoom, TheSwitchesOfTheModelReArrangeTheBoard) {
    BoardModel p = pizarra_con({{{0, 0, 30, 60}}, {{0, 0, 30, 40}}});
    EstadoPrograma e = estado_automatico(false);
    e.automatico[0] = false;
    ConmutadoresModelo sw(p, e);
    sw.poner_automatico(false);   // no change: nothing runs
    EXPECT_EQ(sw.reordenaciones(), 0);
    sw.poner_automatico(true);
    EXPECT_EQ(sw.reordenaciones(), 1);
    EXPECT_EQ(p.label4, "Verdadero");
    esperar_lugar(p.imagen(2), {35, 155, 30, 40}, "arranged");
    EXPECT_EQ(e.num_columnas_manual, 3);   // the edges were rebuilt with the arrangement
    sw.poner_btn_centrar(true);
    EXPECT_TRUE(e.automatico[1]);
    EXPECT_EQ(sw.reordenaciones(), 2);
    esperar_lugar(p.imagen(1), {170, 135, 30, 60}, "centred");
    sw.poner_automatico(false);
    EXPECT_EQ(p.label4, "Falso");
}

TEST(Zoom, OnlyTheZoomInsideAColumnCopyKeepsTheSizes) {
    Catalogo cat;
    EstadoPrograma e = estado_automatico(false);
    BoardModel p = pizarra_zoom();
    ConmutadoresAnotados sw;
    try {
        CopiaDeColumna copia(e);
        EXPECT_TRUE(e.copiando);
        ASSERT_TRUE(aplicar_zoom(p, e, cat.db(), sw));
        throw Fallo("la copia falla después del zoom");
    } catch (const Fallo&) {
    }
    EXPECT_FALSE(e.copiando);
    esperar_lugar(p.imagen(1), {5, 135, 30, 60}, "inside the copy");
    // The next zoom rescales.
    ASSERT_TRUE(aplicar_zoom(p, e, cat.db(), sw));
    esperar_lugar(p.imagen(1), {5, 135, 45, 90}, "after the copy");
}
