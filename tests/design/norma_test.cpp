// The norm check rule by rule, the clock redistribution, the double-tariff test and the panel
// measures, on small boards over a small catalogue.

#include <gtest/gtest.h>

#include "board/catalogo.h"
#include "design/norma.h"
#include "design_fixture.h"

using namespace design;
using namespace design_test;
using board::BoardModel;

namespace {

// Every box and cell of two boards.
void misma_pizarra(const BoardModel& a, const BoardModel& b, const char* caso) {
    EXPECT_EQ(a.rejilla, b.rejilla) << caso;
    ASSERT_EQ(a.indices_imagen(), b.indices_imagen()) << caso;
    for (int i : a.indices_imagen()) EXPECT_EQ(a.imagen(i), b.imagen(i)) << caso << " box " << i;
}

// Components of every type (usable column height of every company 1000):
//   FUS fuse 300, FUS301 fuse 301, BOR terminal 200, BORALTO terminal 3000; 150 high: AUX,
//   DTU, M1 (1 single-phase), MR1, T1, TR1, ARU (active/reactive), TM21 (2 single-phase and 1
//   three-phase), MREF (refused by every company), MSIN (no acceptance row); single-phase
//   M580, M180, M579 and M182 (as high as their names say), T300 (three-phase, 300 high),
//   W250 / W300 (250 / 300 wide, 400 / 500 high), HUGE (20000 high), NULA (no height).
// Companies: TST mixing allowed, no clock, nothing required; REL with clocks; SEP meters apart,
// three-phase with A/R allowed; SAR meters apart, three-phase without A/R; CAU requires an
// auxiliary unit, CDT a double-tariff unit, CAD both.
class Norma : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Comp& c : std::initializer_list<Comp>{
                 {"FUS", "F", 0, 0, 300},      {"FUS301", "F", 0, 0, 301},    {"BOR", "B", 0, 0, 200},
                 {"BORALTO", "B", 0, 0, 3000}, {"AUX", "AU", 0, 0, 150},      {"DTU", "DT", 0, 0, 150},
                 {"M1", "M", 1, 0, 150},       {"M580", "M", 1, 0, 580},      {"M180", "M", 1, 0, 180},
                 {"MR1", "MR", 1, 0, 150},     {"T1", "T", 0, 1, 150},        {"T300", "T", 0, 1, 300},
                 {"TR1", "TR", 0, 1, 150},     {"ARU", "AR", 0, 0, 150},      {"TM21", "TM", 2, 1, 150},
                 {"MREF", "M", 1, 0, 150},     {"MSIN", "M", 1, 0, 150},
                 {"M579", "M", 1, 0, 579},     {"M182", "M", 1, 0, 182},
                 {"W250", "M", 1, 0, 400, 250}, {"W300", "M", 1, 0, 500, 300},
                 {"HUGE", "M", 1, 0, 20000},   {"NULA", "M", 1, 0, QVariant()},
                 // Types stored in lower case by older versions.
                 {"fusmin", "f", 0, 0, 300},   {"bormin", "b", 0, 0, 200},    {"m1min", "m", 1, 0, 150},
                 {"mr1min", "mr", 1, 0, 150},  {"armin", "ar", 0, 0, 150},    {"auxmin", "au", 0, 0, 150}}) {
            cat.componente(c, -1);
        }
        auto cia = [&](const char* codigo, auto cambiar) {
            Cia c;
            c.codigo = codigo;
            cambiar(c);
            cat.compania(c);
            cat.linea("MREF", codigo, 0);
            cat.linea("M1", codigo, 2);
            cat.linea("FUS", codigo, 1);
        };
        cia("TST", [](Cia&) {});
        cia("REL", [](Cia& c) { c.reloj = true; });
        cia("SEP", [](Cia& c) { c.mezclar = false; c.tri_ar = true; });
        cia("SAR", [](Cia& c) { c.mezclar = false; c.tri_ar = false; });
        cia("CAU", [](Cia& c) { c.auxiliar = true; });
        cia("CDT", [](Cia& c) { c.doble = true; });
        cia("CAD", [](Cia& c) { c.auxiliar = true; c.doble = true; });
    }

    // Runs the check in mode 1; the board must come out unchanged.
    bool norma(const char* cia, const std::vector<std::vector<QString>>& columnas, QString& texto) {
        BoardModel p = pizarra_de(columnas);
        const BoardModel antes = p;
        board::EstadoPrograma e = cat.estado(cia);
        const bool r = comprobar_norma(p, e, cat.db(), texto, 1);
        misma_pizarra(p, antes, cia);
        return r;
    }

    Catalogo cat;
};

struct CasoNorma {
    const char* nombre;
    const char* cia;
    std::vector<std::vector<QString>> columnas;
    QString texto;   // empty: the board keeps the norm
};

TEST_F(Norma, EveryRuleInItsOrder) {
    const CasoNorma casos[] = {
        {"fuse, meter, terminal", "TST", {{"FUS", "M1", "BOR"}}, {}},
        {"clock wanted, none", "REL", {{"FUS", "M1", "BOR"}}, kFaltaRelojColumna},
        {"clock last", "REL", {{"FUS", "M1", "MR1", "BOR"}}, {}},
        {"clock below a meter box", "REL", {{"FUS", "MR1", "M1", "BOR"}}, kFaltaRelojColumna},
        {"two clocks", "REL", {{"FUS", "MR1", "MR1", "BOR"}}, kMasDeUnReloj},
        {"auxiliary between clock and terminal", "REL", {{"FUS", "M1", "MR1", "AUX", "BOR"}}, {}},
        {"double tariff between clock and terminal", "REL", {{"FUS", "TR1", "DTU", "BOR"}}, {}},
        {"single-phase clock forbidden", "TST", {{"FUS", "MR1", "BOR"}}, kProhibidoReloj},
        {"three-phase clock forbidden", "TST", {{"FUS", "TR1", "BOR"}}, kProhibidoReloj},
        {"meter below the fuse", "TST", {{"M1", "FUS", "BOR"}}, kFaltaFusibles},
        {"meter above the terminal", "TST", {{"FUS", "BOR", "M1"}}, kFaltaFusibles},
        {"meter above a double tariff", "TST", {{"FUS", "DTU", "M1", "BOR"}}, kFaltaFusibles},
        {"no terminal", "TST", {{"FUS", "M1"}}, kFaltaFusiblesYBornes},
        {"auxiliary on top", "TST", {{"FUS", "M1", "BOR", "AUX"}}, kUltimoNoBornes},
        {"columns without a body", "TST", {{"BOR"}, {"AUX"}, {"DTU"}}, {}},
        {"height at the limit", "TST", {{"FUS", "M580", "M180", "BOR"}}, {}},
        {"one millimetre more", "TST", {{"FUS301", "M580", "M180", "BOR"}}, kSobrepasaAltura},
        // 1061 - 182 / 3 = 1000.33: the third is taken exactly, not rounded.
        {"a third taken exactly", "TST", {{"FUS", "M579", "M182", "BOR"}}, kSobrepasaAltura},
        {"a tall terminal does not count", "TST", {{"FUS", "M580", "M180", "BORALTO"}}, {}},
        {"A/R then single-phase", "SAR", {{"FUS", "ARU", "M1", "BOR"}}, kFaltaAR},
        {"single-phase then A/R", "SAR", {{"FUS", "M1", "ARU", "BOR"}}, kFaltaAR},
        {"three-phase with A/R allowed", "SEP", {{"FUS", "T1", "ARU", "BOR"}}, {}},
        {"three-phase with A/R refused", "SAR", {{"FUS", "T1", "ARU", "BOR"}}, kFaltaAR},
        {"single- and three-phase apart", "SAR", {{"FUS", "M1", "T1", "BOR"}}, kMonoYTriJuntos},
        {"a mixed box alone", "SEP", {{"FUS", "TM21", "BOR"}}, kMonoYTriJuntos},
        {"mixing allowed", "TST", {{"FUS", "M1", "T1", "ARU", "TM21", "BOR"}}, {}},
        {"refused component, before anything else", "TST", {{"MREF", "FUS", "BOR"}}, kNoRecomendado},
        {"no acceptance row", "TST", {{"FUS", "MSIN", "BOR"}}, {}},
        {"missing component", "TST", {{"FUS", "M1", "BOR"}, {"FUS", "M1", "M1", "M1", "NOEXISTE", "BOR"}},
         QStringLiteral("Elemento columna:  2 fila : 5 no encontrado.")},
        {"rule 11 in column 1 before rule 3 in column 2", "TST", {{"FUS", "M1", "BOR", "AUX"}, {"M1", "FUS", "BOR"}},
         kUltimoNoBornes},
        {"height before mixing at the same box", "SAR", {{"FUS", "M580", "T300", "BOR"}}, kSobrepasaAltura},
        {"auxiliary unit required", "CAU", {{"FUS", "M1", "BOR"}}, kFaltaAuxiliar},
        {"auxiliary unit present", "CAU", {{"FUS", "M1", "AUX", "BOR"}}, {}},
        {"double-tariff unit required", "CDT", {{"FUS", "M1", "BOR"}}, kFaltaDobleTarifa},
        {"double-tariff unit present", "CDT", {{"FUS", "M1", "BOR"}, {"DTU"}}, {}},
        {"no column, both required", "CAD", {}, kFaltaAuxiliar},
        {"no column, nothing required", "TST", {}, {}},
        // A type code means the same in any letter case.
        {"lower-case fuse and terminal", "TST", {{"fusmin", "M1", "bormin"}}, {}},
        {"lower-case meter above the terminal", "TST", {{"FUS", "BOR", "m1min"}}, kFaltaFusibles},
        {"lower-case clock forbidden", "TST", {{"FUS", "mr1min", "BOR"}}, kProhibidoReloj},
        {"lower-case A/R then single-phase", "SAR", {{"FUS", "armin", "M1", "BOR"}}, kFaltaAR},
        {"lower-case auxiliary unit present", "CAU", {{"FUS", "M1", "auxmin", "BOR"}}, {}},
    };
    for (const auto& caso : casos) {
        QString texto;
        const bool r = norma(caso.cia, caso.columnas, texto);
        EXPECT_EQ(r, caso.texto.isEmpty()) << caso.nombre;
        EXPECT_EQ(texto, caso.texto) << caso.nombre;
    }
}

TEST_F(Norma, TheMissingElementTextPutsTheRuntimesBlankBeforeEachNumber) {
    EXPECT_EQ(texto_no_encontrado(2, 5), QStringLiteral("Elemento columna:  2 fila : 5 no encontrado."));
    EXPECT_EQ(texto_no_encontrado(12, 16), QStringLiteral("Elemento columna:  12 fila : 16 no encontrado."));
}

TEST_F(Norma, AnUnknownCompanyAnswersFalseAndLeavesTheTextAlone) {
    for (const QString& previo : {QString(), QStringLiteral("previo")}) {
        QString texto = previo;
        EXPECT_FALSE(norma("ZZZ", {{"M1"}}, texto));
        EXPECT_EQ(texto, previo);
    }
}

TEST_F(Norma, OtherModesDoNothing) {
    BoardModel p = pizarra_de({{"FUS", "MR1", "MR1", "BOR"}, {"FUS", "M1", "BOR"}});
    const BoardModel antes = p;
    board::EstadoPrograma e = cat.estado("TST");
    QString texto = "x";
    EXPECT_FALSE(comprobar_norma(p, e, cat.db(), texto, 3));
    EXPECT_FALSE(comprobar_norma(p, e, cat.db(), texto, 0));
    EXPECT_EQ(texto, "x");
    misma_pizarra(p, antes, "mode 3");
}

// ---- clock redistribution ----

struct CasoRelojes {
    const char* nombre;
    std::vector<std::vector<QString>> antes;
    Etiquetas despues;
};

TEST_F(Norma, ClockRedistributionExchangesOneClockBoxWithTheBoxBelowTheTerminal) {
    const CasoRelojes casos[] = {
        {"three columns",
         {{"FUS", "M1", "MR1", "MR1", "BOR"}, {"FUS", "M1", "MR1", "BOR"}, {"FUS", "M1", "M1", "BOR"}},
         {{"FUS", "M1", "M1", "MR1", "BOR"}, {"FUS", "M1", "MR1", "BOR"}, {"FUS", "M1", "MR1", "BOR"}}},
        {"the rightmost of each, one exchange only",
         {{"FUS", "MR1", "MR1", "BOR"}, {"FUS", "M1", "M1", "BOR"}, {"FUS", "TR1", "TR1", "BOR"}, {"FUS", "T1", "T1", "BOR"}},
         {{"FUS", "MR1", "MR1", "BOR"}, {"FUS", "M1", "M1", "BOR"}, {"FUS", "T1", "TR1", "BOR"}, {"FUS", "T1", "TR1", "BOR"}}},
        {"no column with two clocks", {{"FUS", "MR1", "BOR"}, {"FUS", "M1", "BOR"}},
         {{"FUS", "MR1", "BOR"}, {"FUS", "M1", "BOR"}}},
        {"no column without a clock", {{"FUS", "MR1", "MR1", "BOR"}, {"FUS", "MR1", "BOR"}},
         {{"FUS", "MR1", "MR1", "BOR"}, {"FUS", "MR1", "BOR"}}},
        // Columns too short for the rows the exchange reads: no exchange, nothing read
        // outside the columns.
        {"column A of two boxes", {{"MR1", "MR1"}, {"FUS", "M1", "BOR"}}, {{"MR1", "MR1"}, {"FUS", "M1", "BOR"}}},
        {"column B of one box", {{"FUS", "MR1", "MR1", "BOR"}, {"M1"}}, {{"FUS", "MR1", "MR1", "BOR"}, {"M1"}}},
    };
    for (const auto& caso : casos) {
        BoardModel p = pizarra_de(caso.antes);
        const BoardModel antes = p;
        board::EstadoPrograma e = cat.estado("REL");
        QString texto;
        EXPECT_FALSE(comprobar_norma(p, e, cat.db(), texto, 2)) << caso.nombre;
        EXPECT_TRUE(texto.isEmpty()) << caso.nombre;
        EXPECT_EQ(etiquetas(p), caso.despues) << caso.nombre;
        // The grid, positions and sizes stay; each box shows the picture of its component.
        EXPECT_EQ(p.rejilla, antes.rejilla) << caso.nombre;
        for (int i : p.indices_imagen()) {
            const board::Caja& ahora = p.imagen(i);
            const board::Caja& era = antes.imagen(i);
            EXPECT_EQ(ahora.left, era.left);
            EXPECT_EQ(ahora.top, era.top);
            EXPECT_EQ(ahora.width, era.width);
            EXPECT_EQ(ahora.height, era.height);
            if (ahora.tag == era.tag)
                EXPECT_EQ(ahora.imagen, era.imagen) << caso.nombre << " box " << i;
            else
                EXPECT_EQ(ahora.imagen, board::imagen_componente(cat.carpeta(), nombre_imagen(ahora.tag)))
                    << caso.nombre << " box " << i;
        }
    }
}

TEST_F(Norma, AClockPictureThatCannotBeLoadedLeavesTheOldPicture) {
    cat.quitar_imagen("MR1");
    BoardModel p = pizarra_de({{"FUS", "M1", "MR1", "MR1", "BOR"}, {"FUS", "M1", "M1", "BOR"}});
    board::EstadoPrograma e = cat.estado("REL");
    QString texto;
    comprobar_norma(p, e, cat.db(), texto, 2);
    EXPECT_EQ(etiquetas(p), (Etiquetas{{"FUS", "M1", "M1", "MR1", "BOR"}, {"FUS", "M1", "MR1", "BOR"}}));
    // Column 1 row 3 now holds M1 with M1's picture; column 2 row 3 holds MR1 and keeps M1's.
    EXPECT_EQ(p.caja_en(3, 1).imagen, board::imagen_componente(cat.carpeta(), nombre_imagen("M1")));
    EXPECT_EQ(p.caja_en(3, 2).imagen, nombre_imagen("M1"));
}

// ---- double tariff ----

TEST_F(Norma, DoubleTariffTest) {
    struct Caso {
        const char* nombre;
        const char* cia;
        std::vector<std::vector<QString>> columnas;
        bool falta;
    };
    const Caso casos[] = {
        {"required and present in column 2", "CDT", {{"FUS", "M1", "BOR"}, {"DTU"}}, false},
        {"required and missing", "CDT", {{"FUS", "M1", "BOR"}}, true},
        {"required, no column", "CDT", {}, true},
        {"not required", "TST", {{"FUS", "M1", "BOR"}}, false},
        {"unknown company", "ZZZ", {{"FUS", "M1", "BOR"}}, false},
        {"a box that cannot be read ends the test", "CDT", {{"FUS", "NOEXISTE", "BOR"}}, false},
    };
    for (const auto& caso : casos) {
        const BoardModel p = pizarra_de(caso.columnas);
        EXPECT_EQ(falta_doble_tarifa(p, cat.estado(caso.cia), cat.db()), caso.falta) << caso.nombre;
    }
}

// ---- panel measures ----

TEST_F(Norma, PanelMeasures) {
    struct Caso {
        const char* nombre;
        const char* cia;
        std::vector<std::vector<QString>> columnas;
        int alto_dado, ancho_dado;
        bool ok;
        int alto, ancho;
    };
    const Caso casos[] = {
        // Rows 500, 550, 250 wide; columns 1200 and 900 high; floor 300.
        {"rows aligned from the bottom", "TST", {{"W250", "W250", "W250"}, {"W250", "W300"}}, 0, 0, true, 1500, 550},
        {"every box counts", "TST", {{"FUS", "M1", "BORALTO"}}, 0, 0, true, 3450 + 300, 540},
        {"unknown company adds no floor", "ZZZ", {{"W250", "W250", "W250"}, {"W250", "W300"}}, 0, 0, true, 1200, 550},
        {"no column", "TST", {}, 0, 0, true, 300, 0},
        {"larger values passed in stay", "TST", {{"W250"}}, 5000, 5000, true, 5300, 5000},
        // A box whose component is not in the catalogue counts with its own size, at the scale
        // W250 is drawn at (10 x 10 for 250 x 400).
        {"missing component: its own size", "TST", {{"W250", "NOEXISTE"}}, 0, 0, true, 800 + 300, 250},
        // No box gives a scale: its size as the board's zoom (empty: 100) draws a box,
        // 10 x 25 x 100 / 90 = 277.8.
        {"missing component, no box to scale by", "TST", {{"NOEXISTE"}}, 0, 0, true, 278 + 300, 278},
        {"component without a height", "TST", {{"W250", "NULA"}}, 0, 0, false, 0, 0},
        {"a column beyond the 16-bit range", "TST", {{"HUGE", "HUGE"}}, 0, 0, false, 0, 0},
    };
    for (const auto& caso : casos) {
        const BoardModel p = pizarra_de(caso.columnas);
        int alto = caso.alto_dado;
        int ancho = caso.ancho_dado;
        EXPECT_EQ(medidas_centralizacion(p, cat.estado(caso.cia), cat.db(), alto, ancho), caso.ok) << caso.nombre;
        EXPECT_EQ(alto, caso.alto) << caso.nombre;
        EXPECT_EQ(ancho, caso.ancho) << caso.nombre;
    }

    // A box opened without its component counts with the lengths it is drawn from, 300 x 600,
    // whatever scale the other boxes give.
    BoardModel p = pizarra_de({{"NOEXISTE", "W250"}});
    p.imagen(1).sin_componente = board::SinComponente{std::pair(300, 600)};
    int alto = 0;
    int ancho = 0;
    EXPECT_TRUE(medidas_centralizacion(p, cat.estado("TST"), cat.db(), alto, ancho));
    EXPECT_EQ(alto, 600 + 400 + 300);
    EXPECT_EQ(ancho, 300);
}

}  // namespace
