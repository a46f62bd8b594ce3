// The company's candidate list and its searches, the box choice into the box table, and the
// unit choice with its messages.

#include <gtest/gtest.h>

#include <map>

#include "board/board_model.h"
#include "design/seleccion.h"
#include "design_fixture.h"
#include "platform/prompts/scripted_prompts.h"

using namespace design;
using namespace design_test;

namespace {

QStringList codigos(const Candidatos& c) {
    QStringList r;
    for (const auto& fila : c.filas()) r << fila.text("Codigo");
    return r;
}

// ---- candidate list ----

TEST(Candidates, AcceptedComponentsOfTheCompanyWithTheirTypeInCodeOrder) {
    Catalogo cat;
    // Added ahead of A1 so that the expected order A1, B2, C3 shows the list is sorted by code
    // rather than by insertion. The second argument is the acceptance option, and both 1 and 2
    // count as accepted here.
    cat.componente({"B2", "B"}, 2);
    cat.componente({"A1", "M", 4}, 1);
    cat.componente({"X0", "M", 4}, 0);                 // not accepted
    cat.componente({"XN", "M", 4}, -1);                // no acceptance row
    cat.componente({"XT", "ZZ"}, 1);                   // its type is not in the type table
    cat.componente({"XO", "M", 4}, 1, "OTR");          // another company's
    cat.componente({"C3", "MR", 3}, 2);
    // Of the seven components only A1, B2 and C3 survive. Each of the others fails one condition
    // noted beside it: an option of 1 or 2, a row for company "TST", and a type found in the type
    // table.
    const Candidatos c = Candidatos::abrir(cat.db(), "TST");
    EXPECT_EQ(codigos(c), (QStringList{"A1", "B2", "C3"}));
    // Index 2 is C3 because the list is in code order. The row joins the component's own columns
    // with its option and with its type's description and clock flag.
    const db::Record& mr = c.filas().at(2);
    EXPECT_EQ(mr.text("Tipo_Componente"), "MR");
    EXPECT_EQ(mr.integer("N_Conta_Monofasicos"), 3);
    EXPECT_EQ(mr.integer("Opcion"), 2);
    EXPECT_EQ(mr.text("Des_Tipo_Com"), "Tipo MR");
    EXPECT_TRUE(mr.yes("N_De_Relojes"));
    EXPECT_EQ(mr.text("Directorio"), nombre_imagen("C3"));
    // Opening sets no current row. Only a search that returns true sets one, so actual() is read
    // here only after such a search.
    EXPECT_FALSE(c.hay_actual());
    // A company with no acceptance rows gives an empty list rather than an error.
    EXPECT_TRUE(Candidatos::abrir(cat.db(), "ZZZ").vacio());
}

TEST(Candidates, SearchesTakeARecommendedRowBeforeAnAcceptedOne) {
    Catalogo cat;
    cat.componente({"B1", "B"}, 2);
    cat.componente({"B2", "B"}, 1);
    cat.componente({"M3A", "M", 3}, 2);
    cat.componente({"M4A", "M", 4}, 2);
    cat.componente({"M4B", "M", 4}, 2);
    cat.componente({"M4C", "M", 4}, 1);
    cat.componente({"TM21", "TM", 2, 1}, 2);
    cat.componente({"TM22", "TM", 2, 2}, 1);
    Candidatos c = Candidatos::abrir(cat.db(), "TST");

    // There are two B rows. B1 comes first by code but has option 2, while B2 has option 1, so the
    // search passes over B1 and lands on B2.
    ASSERT_TRUE(buscar_por_tipo(c, "B"));
    EXPECT_EQ(c.actual().text("Codigo"), "B2");
    // Three M rows have four single-phase meters. M4A and M4B have option 2 and M4C has option 1,
    // so M4C wins although it is last by code.
    ASSERT_TRUE(buscar_por_campo(c, "M", 4, "N_Conta_Monofasicos"));
    EXPECT_EQ(c.actual().text("Codigo"), "M4C");
    // M3A is the only M row with three meters and it has option 2, so an accepted row is taken
    // when no recommended one matches.
    ASSERT_TRUE(buscar_por_campo(c, "M", 3, "N_Conta_Monofasicos"));
    EXPECT_EQ(c.actual().text("Codigo"), "M3A");
    // Both counts must match. TM22 has option 1 but a three-phase count of 2, so the option-2 row
    // TM21, with counts 2 and 1, is chosen.
    ASSERT_TRUE(buscar_por_contadores(c, "TM", 2, 1));
    EXPECT_EQ(c.actual().text("Codigo"), "TM21");

    // A search that finds nothing leaves the current row where it was.
    EXPECT_FALSE(buscar_por_campo(c, "M", 2, "N_Conta_Monofasicos"));
    // Type "T" has no rows in this catalogue. None of these four misses moves the current row off
    // TM21.
    EXPECT_FALSE(buscar_por_campo(c, "T", 4, "N_Conta_Monofasicos"));
    EXPECT_FALSE(buscar_por_contadores(c, "TM", 1, 1));
    EXPECT_FALSE(buscar_por_tipo(c, "AR"));
    EXPECT_EQ(c.actual().text("Codigo"), "TM21");
}

// ---- box choice ----

// Every box, accepted, with a height of its own (width 540):
//   MR3 420  MR2 410  MR1 400  TR2 480  TR1 470  M4 300  M3 290  M2 280  M1 270
//   T3 360  T2 350  T1 340  TM21 330  AR1 360
const std::map<QString, int> kAlturas{{"MR3", 420}, {"MR2", 410}, {"MR1", 400}, {"TR2", 480}, {"TR1", 470},
                                      {"M4", 300},  {"M3", 290},  {"M2", 280},  {"M1", 270},  {"T3", 360},
                                      {"T2", 350},  {"T1", 340},  {"TM21", 330}, {"AR1", 360}};

// Every test in the group starts from the same fourteen boxes and drops some of them per case
// instead of rebuilding the catalogue.
class Cajas : public ::testing::Test {
protected:
    void SetUp() override {
        // Each entry is code, type, single-phase count and three-phase count. MR and TR are the
        // clock boxes, TM21 takes both kinds of meter, and AR1 counts neither.
        const Comp comps[] = {{"MR3", "MR", 3, 0}, {"MR2", "MR", 2, 0}, {"MR1", "MR", 1, 0}, {"TR2", "TR", 0, 2},
                              {"TR1", "TR", 0, 1}, {"M4", "M", 4, 0},   {"M3", "M", 3, 0},   {"M2", "M", 2, 0},
                              {"M1", "M", 1, 0},   {"T3", "T", 0, 3},   {"T2", "T", 0, 2},   {"T1", "T", 0, 1},
                              {"TM21", "TM", 2, 1}, {"AR1", "AR"}};
        for (Comp c : comps) {
            // at() throws for a code missing from kAlturas, so every code listed here needs a
            // height there.
            c.altura = kAlturas.at(c.codigo);
            cat.componente(c);
        }
        // The full list is read once. sin() filters this copy, so each case avoids a new query.
        todos = Candidatos::abrir(cat.db(), "TST").filas();
    }

    // The candidates without the codes given.
    Candidatos sin(const QStringList& quitar) const {
        QVector<db::Record> filas;
        for (const auto& f : todos)
            if (!quitar.contains(f.text("Codigo"))) filas << f;
        return Candidatos(filas);
    }

    Catalogo cat;
    QVector<db::Record> todos;
};

// Describes one call of seleccionar_cajas. reloj is the company's Incluir_Reloj flag, relojes is
// the number of clocks asked for, m, t and a are the single-phase, three-phase and active/reactive
// meter counts, and sin lists the codes taken out of the list.
struct CasoCajas {
    const char* nombre;
    bool reloj;
    int relojes, m, t, a;
    QStringList sin;
    bool ok;
    std::map<int, std::pair<QString, int>> huecos;   // slot: code, quantity
    // Expected total height is the sum of height times quantity over the slots. For example, M4
    // twice and M3 once give 2 × 300 + 290 = 890.
    int total;
};

TEST_F(Cajas, MeterCountsToChosenBoxes) {
    // From the case data, slots 1 and 3 hold single-phase clock boxes, 4 and 5 hold three-phase
    // clock boxes, 6 holds the largest single-phase box, 7 the three-phase box of three, 8 the
    // mixed box, 9 and 10 the box for the meters left over, and 11 the active/reactive box. Every
    // failing case expects a total of 0. Slots filled before a failure stay filled, as with M3
    // twice for seven meters when no box holds the last one.
    const CasoCajas casos[] = {
        {"all counts 0", true, 3, 0, 0, 0, {}, true, {}, 0},
        {"11 single-phase, boxes of four and three", false, 0, 11, 0, 0, {}, true, {{6, {"M4", 2}}, {9, {"M3", 1}}}, 890},
        {"7 single-phase without a box of four", false, 0, 7, 0, 0, {"M4"}, true, {{6, {"M3", 2}}, {9, {"M1", 1}}}, 850},
        {"7 single-phase without boxes of four and one", false, 0, 7, 0, 0, {"M4", "M1"}, false, {{6, {"M3", 2}}}, 0},
        {"5 single-phase without a box of one", false, 0, 5, 0, 0, {"M1"}, false, {{6, {"M4", 1}}}, 0},
        {"3 single-phase without boxes of three", false, 0, 3, 0, 0, {"M3"}, false, {}, 0},
        {"2 + 1 with the mixed box", false, 0, 2, 1, 0, {}, true, {{8, {"TM21", 1}}}, 330},
        {"2 + 1 without it", false, 0, 2, 1, 0, {"TM21"}, true, {{9, {"M2", 1}}, {10, {"T1", 1}}}, 620},
        {"4 + 1", false, 0, 4, 1, 0, {}, true, {{6, {"M4", 1}}, {10, {"T1", 1}}}, 640},
        {"2 + 1 without a box of one three-phase", false, 0, 2, 1, 0, {"TM21", "T1"}, false, {{9, {"M2", 1}}}, 0},
        {"4 three-phase", false, 0, 0, 4, 0, {}, true, {{7, {"T3", 1}}, {10, {"T1", 1}}}, 700},
        {"3 three-phase without a box of three", false, 0, 0, 3, 0, {"T3"}, false, {}, 0},
        {"3 clocks, 10 single-phase, clock boxes of three and one", true, 3, 10, 0, 0, {"MR2"}, true,
         {{1, {"MR3", 3}}, {3, {"MR1", 0}}, {9, {"M1", 1}}}, 1530},
        {"clock boxes for 4 single-phase, clocks to spare", true, 5, 4, 0, 0, {}, true, {{1, {"MR3", 1}}, {3, {"MR1", 1}}},
         820},
        {"no clock box of any size", true, 1, 3, 0, 0, {"MR3", "MR2", "MR1"}, true, {{6, {"M3", 1}}}, 290},
        {"1 clock, 5 three-phase", true, 1, 0, 5, 0, {}, true, {{4, {"TR2", 1}}, {7, {"T3", 1}}}, 840},
        {"2 clocks, 3 three-phase", true, 2, 0, 3, 0, {}, true, {{4, {"TR2", 1}}, {5, {"TR1", 1}}}, 950},
        {"clocks without a three-phase clock box of two", true, 1, 0, 2, 0, {"TR2"}, false, {}, 0},
        {"clocks without one for the meter left", true, 2, 0, 1, 0, {"TR1"}, false, {}, 0},
        {"clocks wanted where the company has none", false, 2, 6, 3, 0, {}, true,
         {{6, {"M4", 1}}, {7, {"T3", 1}}, {9, {"M2", 1}}}, 940},
        {"3 active/reactive", false, 0, 0, 0, 3, {}, true, {{11, {"AR1", 3}}}, 1080},
        {"active/reactive missing", false, 0, 0, 0, 1, {"AR1"}, false, {}, 0},
    };
    for (const auto& caso : casos) {
        Candidatos c = sin(caso.sin);
        // The company record holds only Incluir_Reloj. When it is false, the clocks asked for are
        // ignored, as in "clocks wanted where the company has none". When no clock box exists at
        // all, the meters go to plain boxes and the call still succeeds.
        const db::Record compania({"Incluir_Reloj"}, {caso.reloj});
        TablaCajas tabla;
        tabla[4] = {"VIEJO", 9, 1, 1};   // a table is cleared before it is filled
        // Starts at -1, so a case expecting 0 proves that the function wrote the total, failures
        // included.
        qint32 total = -1;
        EXPECT_EQ(seleccionar_cajas(compania, c, caso.relojes, caso.m, caso.t, caso.a, tabla, total), caso.ok)
            << caso.nombre;
        TablaCajas esperada;
        for (const auto& [hueco, caja] : caso.huecos)
            esperada[hueco] = {caja.first, caja.second, kAlturas.at(caja.first), 540};
        // Checks every slot up to kHuecos, so any slot a case does not list must hold a default
        // entry, including slot 4 after the VIEJO entry.
        for (int h = 1; h <= TablaCajas::kHuecos; ++h) EXPECT_EQ(tabla[h], esperada[h]) << caso.nombre << " slot " << h;
        EXPECT_EQ(total, caso.total) << caso.nombre;
    }
}

TEST_F(Cajas, AChosenBoxWithoutAHeightIsAFailure) {
    // MSIN has four single-phase meters, a null height and option 1, so the search for four meters
    // takes it ahead of the accepted M4. Using its height then throws board::Fallo instead of
    // returning false.
    cat.componente({"MSIN", "M", 4, 0, QVariant()}, 1);
    Candidatos c = Candidatos::abrir(cat.db(), "TST");
    TablaCajas tabla;
    qint32 total = 0;
    EXPECT_THROW(seleccionar_cajas(db::Record({"Incluir_Reloj"}, {false}), c, 0, 4, 0, 0, tabla, total), board::Fallo);
}

// ---- unit choice ----

struct Unidades {
    QString bornes, fusibles, auxiliar, doble;
    bool operator==(const Unidades&) const = default;
};

// Copies the board's four unit codes so that a case can compare them in one expression.
Unidades unidades(const board::BoardModel& p) {
    return {p.unidad_bornes, p.unidad_fusibles, p.unidad_auxiliar, p.unidad_doble_tarifa};
}

// Lets gtest print a Unidades value readably when a comparison fails.
void PrintTo(const Unidades& u, std::ostream* os) {
    *os << "{" << u.bornes.toStdString() << ", " << u.fusibles.toStdString() << ", " << u.auxiliar.toStdString() << ", "
        << u.doble.toStdString() << "}";
}

// The expected outcome of one seleccionar_unidades call: its return value, the exact list of
// messages shown, and the four unit codes on the board afterward.
struct CasoUnidades {
    const char* cia;
    bool ok;
    QStringList mensajes;
    Unidades despues;   // the board starts with the auxiliary unit "PREVIO"
};

TEST(Units, SampleCompanies) {
    Muestra m;
    // Units are filled in the order terminal, fuse, auxiliary, double tariff, and a failure stops
    // there. VLT keeps its terminal unit but gets no fuse unit. ENX and IBX succeed yet leave
    // PREVIO in the auxiliary field.
    const CasoUnidades casos[] = {
        {"ENX", true, {}, {"SLB540", "SLF540", "PREVIO", ""}},
        {"IBX", true, {}, {"SLB720", "SLF540", "PREVIO", ""}},
        // Found by type, the recommended terminal unit before the accepted one listed first.
        {"NRT", true, {}, {"SLB720", "SLF540", "SLAU540", "SLDT315"}},
        // A named terminal unit missing and not mandatory: taken by type; an auxiliary unit
        // named is written although not required.
        {"OLV", true, {}, {"SLB540", "SLF540", "SLAU540", ""}},
        {"VLT",
         false,
         {"Error en Unidad de Fusibles", "No Encuentro la Unidad de Fusibles para Voltia Suministros."},
         {"SLB540", "", "PREVIO", ""}},
        {"ZZZ", false, {"No encuentro la Compañía Eléctrica"}, {"", "", "PREVIO", ""}},
    };
    for (const auto& caso : casos) {
        // Collects the messages shown while the call runs, which the case then compares in order.
        prompts::ScriptedPrompts avisos;
        board::BoardModel p;
        // Set beforehand so each case shows whether the auxiliary field is written or left alone.
        p.unidad_auxiliar = "PREVIO";
        Candidatos c = Candidatos::abrir(m.db(), caso.cia);
        std::optional<db::Record> compania;
        // compania is filled whenever the company is found, even when the call fails, as the VLT
        // case shows; only ZZZ leaves it empty.
        EXPECT_EQ(seleccionar_unidades(p, m.db(), caso.cia, c, &compania), caso.ok) << caso.cia;
        EXPECT_EQ(avisos.messages(), caso.mensajes) << caso.cia;
        EXPECT_EQ(unidades(p), caso.despues) << caso.cia;
        EXPECT_EQ(compania.has_value(), QString(caso.cia) != "ZZZ") << caso.cia;
        if (compania) {
            EXPECT_EQ(compania->text("Codigo"), caso.cia);
        }
    }
}

TEST(Units, MessageSequences) {
    Catalogo cat;
    // cia() adds one company and lets cambiar set its unit fields. It then gives each listed code
    // an acceptance line: option 0 for UBR, which the company thereby refuses, and option 2 for
    // the rest.
    auto cia = [&](const char* codigo, const QString& descripcion, auto cambiar, QStringList lineas) {
        Cia c;
        c.codigo = codigo;
        c.descripcion = descripcion;
        cambiar(c);
        cat.compania(c);
        for (const QString& l : lineas) cat.linea(l, codigo, l == "UBR" ? 0 : 2);
    };
    // Option -1 adds no acceptance row, so a unit counts for a company only through the lines that
    // cia() gives it.
    for (const Comp& c : std::initializer_list<Comp>{{"UB", "B"}, {"UBR", "B"}, {"UF", "F"}, {"UF2", "F"}, {"UAU", "AU"},
                                                     {"UDT", "DT"}, {"M4", "M", 4}})
        cat.componente(c, -1);
    // Every unit except the refused UBR and the second fuse unit UF2.
    const QStringList todas{"UB", "UF", "UAU", "UDT", "M4"};
    // VAC has no lines at all, so its candidate list is empty and the choice stops with the single
    // message about the centralization.
    cia("VAC", "Vacía", [](Cia&) {}, {});
    // A mandatory named unit that does not exist brings two messages, the error title and then the
    // not-found line. A unit missing by type brings only the not-found line, as SNB, SNF and RQA
    // show.
    cia("OBB", "Bornes Obligatoria", [](Cia& c) { c.u_bornes = "NOHAY"; c.p_bornes = true; }, todas);
    cia("SNB", "Sin Bornes", [](Cia&) {}, {"UF", "M4"});
    cia("SNF", "Sin Fusibles", [](Cia&) {}, {"UB", "M4"});
    cia("OBF", "Fusible Obligatorio", [](Cia& c) { c.u_fusibles = "NOHAY"; c.p_fusibles = true; }, todas);
    cia("OBA", "Auxiliar Obligatoria", [](Cia& c) { c.u_auxiliar = "NOHAY"; c.p_auxiliar = true; }, todas);
    cia("RQA", "Pide Auxiliar", [](Cia& c) { c.auxiliar = true; }, {"UB", "UF", "M4"});
    // The padded description comes back trimmed in RQD's message.
    cia("RQD", "  Eléctrica Recortada  ", [](Cia& c) { c.doble = true; c.auxiliar = true; }, {"UB", "UF", "UAU", "M4"});
    // Named units: a terminal unit the company refuses, a fuse unit that does not exist and is
    // not mandatory, an auxiliary unit it does not require.
    cia("REC", "Recomendadas", [](Cia& c) { c.u_bornes = " UBR "; c.u_fusibles = "NOHAY"; c.u_auxiliar = "UAU"; },
        {"UBR", "UF2", "UF", "M4"});

    // Each failing case keeps the units chosen before the one that failed: OBA keeps UB and UF,
    // and RQD also keeps UAU. REC takes the named UBR, trimmed, even though its line has option 0.
    // Because NOHAY is not mandatory, REC then takes UF by type, first by code ahead of UF2.
    const CasoUnidades casos[] = {
        {"VAC", false, {"No puedo calcular la centralización"}, {"", "", "PREVIO", ""}},
        {"OBB", false, {"Error en Unidad de Bornes", "No Encuentro la Unidad de Bornes para Bornes Obligatoria."},
         {"", "", "PREVIO", ""}},
        {"SNB", false, {"No Encuentro la Unidad de Bornes para Sin Bornes."}, {"", "", "PREVIO", ""}},
        {"SNF", false, {"No Encuentro la Unidad de Fusibles para Sin Fusibles."}, {"UB", "", "PREVIO", ""}},
        {"OBF", false, {"Error en Unidad de Fusibles", "No Encuentro la Unidad de Fusibles para Fusible Obligatorio."},
         {"UB", "", "PREVIO", ""}},
        {"OBA", false, {"Error en Unidad Auxiliar", "No Encuentro la Unidad Auxiliar para Auxiliar Obligatoria."},
         {"UB", "UF", "PREVIO", ""}},
        {"RQA", false, {"No Encuentro la Unidad Auxiliar para Pide Auxiliar."}, {"UB", "UF", "PREVIO", ""}},
        {"RQD", false, {"No Encuentro la Unidad de Doble Tarifa para Eléctrica Recortada."}, {"UB", "UF", "UAU", ""}},
        {"REC", true, {}, {"UBR", "UF", "UAU", ""}},
    };
    for (const auto& caso : casos) {
        prompts::ScriptedPrompts avisos;
        board::BoardModel p;
        p.unidad_auxiliar = "PREVIO";
        Candidatos c = Candidatos::abrir(cat.db(), caso.cia);
        EXPECT_EQ(seleccionar_unidades(p, cat.db(), caso.cia, c), caso.ok) << caso.cia;
        EXPECT_EQ(avisos.messages(), caso.mensajes) << caso.cia;
        EXPECT_EQ(unidades(p), caso.despues) << caso.cia;
        // Every prompt shown carries no icon and the program's title.
        for (const auto& llamada : avisos.calls()) {
            EXPECT_EQ(llamada.icon, prompts::Icon::None) << caso.cia;
            EXPECT_EQ(llamada.title, prompts::kProgramTitle) << caso.cia;
        }
    }
}

}  // namespace
