// The quantity formulas of the additional components: how a cell is read, the height of a
// row, and the quantity a whole formula row gives over the bases and the listed rows.

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "reports/formulas.h"

using reports::BasesFormula;
using reports::Celda;
using reports::FilaFormula;
using reports::FilaListada;

namespace {

// A null cell, unlike c(""), which holds an empty text.
const Celda nulo = std::nullopt;
Celda c(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

// Leading blanks, tabs and line feeds are skipped, blanks inside the number are ignored ("2 5" is
// 25), only a point is a decimal separator, and E, e or D start an exponent. An unfinished
// exponent leaves the mantissa ("2E" is 2), and text with no number reads as 0.
TEST(Formulas, TheNumberACellBeginsWith) {
    struct Caso {
        const char* texto;
        double valor;
    } casos[] = {
        {"2", 2},         {" 2", 2},       {"+2", 2},        {"-1", -1},      {"2+1", 2},
        {"2+", 2},        {"1,5", 1},      {"0,5", 0},       {"1.5", 1.5},    {"-.5", -0.5},
        {"1.2.3", 1.2},   {"2 5", 25},     {"\t3\n", 3},     {" - 3", -3},    {"1e2", 100},
        {"1D2", 100},     {"1.5E-1", 0.15}, {"2E", 2},       {"2e+", 2},      {"abc", 0},
        {"", 0},          {" ", 0},        {",5", 0},        {"+", 0},        {"&H10", 0},
        {"\r5", 0},  // a carriage return is no blank: reading stops there
        {"2h", 2},        {"-1c", -1},
    };
    for (const auto& k : casos)
        EXPECT_DOUBLE_EQ(reports::numero_inicial(QString::fromUtf8(k.texto)), k.valor) << '\'' << k.texto << '\'';
    // A number too large gives infinity and one too small gives 0, instead of an error.
    EXPECT_TRUE(std::isinf(reports::numero_inicial("1E400")));
    EXPECT_EQ(reports::numero_inicial("1E-400"), 0.0);
}

// The number n the cell begins with gives n times the base; a final h adds the base times the
// height in metres, and a final c adds the base times the columns. So "-1c" over base 4 and 3
// columns is 12 - 4 = 8. A cell whose last character is neither a digit, h nor c gives 0.
TEST(Formulas, WhatACellAddsForItsBase) {
    // Height 1700 mm (1.7 m) and 3 columns; base 4 unless the case says otherwise.
    const float altura = 1700.0f;
    const double columnas = 3;
    // The expected metres are 1.7f widened, so the height is converted in single precision.
    const double metros = static_cast<double>(1.7f);
    struct Caso {
        Celda celda;
        double base;
        double esperado;
    } casos[] = {
        {nulo, 4, 0},
        {c(""), 4, 0},
        {c(" "), 4, 0},
        {c("3"), 4, 12},
        {c(" 2"), 4, 8},
        {c("+2"), 4, 8},
        {c("-1"), 3, -3},
        {c("2+"), 4, 0},          // ends in a sign
        {c("2+1"), 4, 8},         // the sign ends the number
        {c("1,5"), 4, 4},         // the comma ends the number
        {c("0,5h"), 4, 4 * metros},
        {c("2h"), 4, 4 * metros + 8},
        {c("h"), 4, 4 * metros},
        {c("H"), 4, 4 * metros},
        {c("-1h"), 4, 4 * metros - 4},
        {c("c"), 4, 12},
        {c("C"), 4, 12},
        {c("-1c"), 4, 8},
        {c("2c"), 4, 20},
        {c("c"), 3, 9},           // the Columna cell over the columns themselves: their square
        {c("2h3"), 4, 8},         // only the last character is a suffix
        {c("3x"), 4, 0},
        {c("x"), 4, 0},
        {c(","), 4, 0},
        {c("-"), 4, 0},
        {c("1E"), 4, 0},
        {c("1e2"), 4, 400},
        {c("5"), 0, 0},
    };
    for (const auto& k : casos)
        EXPECT_DOUBLE_EQ(reports::evaluar_formula(k.celda, k.base, altura, columnas), k.esperado)
            << '\'' << k.celda.value_or("<nulo>").toStdString() << "' base " << k.base;
}

// The cell's leading number is added to the base height and any suffix is ignored: "200h" adds 200
// and "1,5" adds 1.
TEST(Formulas, TheRowsHeightAddsTheNumberOfItsAlturaCell) {
    struct Caso {
        Celda altura;
        float esperado;
    } casos[] = {
        {nulo, 1500.0f}, {c(""), 1500.0f}, {c(" "), 1500.0f},    {c("200"), 1700.0f},
        {c("200h"), 1700.0f}, {c("-100"), 1400.0f}, {c("1,5"), 1501.0f}, {c("abc"), 1500.0f},
    };
    for (const auto& k : casos)
        EXPECT_EQ(reports::altura_formula(1500.0f, k.altura), k.esperado) << k.altura.value_or("<nulo>").toStdString();
}

namespace {

// The worked example's board: 4 single-phase and 2 three-phase meters, no active/reactive
// unit, 6 listed items other than auxiliary units, 2 columns, 1 clock box, 1500 mm high;
// its terminal unit "B-400" is listed with quantity 2.
BasesFormula ejemplo() {
    BasesFormula b;
    b.total_monofasicos = 4;
    b.total_trifasicos = 2;
    b.total_activa_reactiva = 0;
    b.total_cajas = 6;
    b.total_columnas = 2;
    b.total_relojes = 1;
    b.altura_total = 1500.0f;
    return b;
}

// Code and quantity of the rows already listed; a Comp cell finds its base here by exact code.
const QVector<FilaListada> listadas{{"MONO-1", 4}, {"TRI-1", 2}, {"B-400", 2}, {"RELOJ", 1}};

// Every cell holds a single blank, which counts as 0; FilaFormula{} instead leaves them null.
FilaFormula blanca() {
    FilaFormula f;
    for (auto* celda : {&f.monofasicos, &f.trifasicos, &f.act_reactiva, &f.caja, &f.columna, &f.reloj}) *celda = c(" ");
    for (auto& x : f.comp) x = c(" ");
    for (auto& x : f.cant) x = c(" ");
    return f;
}

}  // namespace

// Height 1500 + 200 = 1700 mm. 2h over 4 gives 6.8 + 8 = 14.8, 3 over 2 gives 6, -1c over 6 boxes
// and 2 columns gives 12 - 6 = 6, 1 over 2 columns gives 2, and 1,5 over 1 clock gives 1. B-400
// with h over its quantity 2 gives 3.4, for a total of 33.2.
TEST(Formulas, TheWorkedExampleGives33Point2) {
    FilaFormula f = blanca();
    f.altura = c("200");
    f.monofasicos = c("2h");
    f.trifasicos = c("3");
    f.caja = c("-1c");
    f.columna = c("1");
    f.reloj = c("1,5");
    f.comp[0] = c("B-400");
    f.cant[0] = c("h");

    const auto r = reports::calcular_cantidad(f, ejemplo(), listadas);
    ASSERT_TRUE(r.valido()) << r.error.toStdString();
    // Exact comparison: the total is single precision, so it must equal the float nearest 33.2.
    EXPECT_EQ(r.cantidad, 33.2f);
}

TEST(Formulas, QuantitiesOfWholeRows) {
    struct Caso {
        const char* nombre;
        std::function<void(FilaFormula&, BasesFormula&)> preparar;
        QVector<FilaListada> filas;
        float esperado;
    } casos[] = {
        {"all blanks give 0", [](FilaFormula&, BasesFormula&) {}, listadas, 0.0f},
        {"all null give 0",
         [](FilaFormula& f, BasesFormula&) { f = FilaFormula{}; }, listadas, 0.0f},
        {"negative quantity", [](FilaFormula& f, BasesFormula& b) {
             // Negative quantities are kept: -1 over 3 meters is -3.
             f.monofasicos = c("-1");
             b.total_monofasicos = 3;
         }, listadas, -3.0f},
        {"2h over 4 meters at 1500 mm, Altura null", [](FilaFormula& f, BasesFormula&) {
             f.altura = nulo;
             f.monofasicos = c("2h");
         }, listadas, 14.0f},
        {"Columna c over 3 columns", [](FilaFormula& f, BasesFormula& b) {
             f.columna = c("c");
             b.total_columnas = 3;
         }, listadas, 9.0f},
        {"no meters: the meter cells give nothing", [](FilaFormula& f, BasesFormula& b) {
             // A base of 0 cancels the h suffix as well.
             f.monofasicos = c("2h");
             f.trifasicos = c("3");
             b.total_monofasicos = 0;
             b.total_trifasicos = 0;
         }, listadas, 0.0f},
        {"a code that is not listed adds nothing", [](FilaFormula& f, BasesFormula&) {
             f.comp[0] = c("NO-ESTA");
             f.cant[0] = c("1");
         }, listadas, 0.0f},
        {"a null Cant adds nothing even for a listed code", [](FilaFormula& f, BasesFormula&) {
             f.comp[0] = c("B-400");
             f.cant[0] = nulo;
         }, listadas, 0.0f},
        {"a null Comp adds nothing", [](FilaFormula& f, BasesFormula&) {
             f.comp[0] = nulo;
             f.cant[0] = c("1");
         }, listadas, 0.0f},
        {"codes compare exactly: letter case", [](FilaFormula& f, BasesFormula&) {
             f.comp[0] = c("b-400");
             f.cant[0] = c("1");
         }, listadas, 0.0f},
        {"codes compare exactly: trailing blank", [](FilaFormula& f, BasesFormula&) {
             f.comp[0] = c("B-400 ");
             f.cant[0] = c("1");
         }, listadas, 0.0f},
        {"the first listed row of a code is taken", [](FilaFormula& f, BasesFormula&) {
             // With two rows of one code the first one's 5 is used, not 7 and not their sum.
             f.comp[0] = c("DOBLE");
             f.cant[0] = c("1");
         }, {{"DOBLE", 5}, {"DOBLE", 7}}, 5.0f},
        {"an additional component listed earlier in the walk is a base", [](FilaFormula& f, BasesFormula&) {
             f.comp[2] = c("ADIC-1");
             f.cant[2] = c("2");
         }, listadas + QVector<FilaListada>{{"ADIC-1", 33.2}}, static_cast<float>(2 * 33.2)},
        {"all five pairs add up", [](FilaFormula& f, BasesFormula&) {
             // Each pair finds MONO-1 with quantity 4, so five pairs give 20.
             for (int i = 0; i < 5; ++i) {
                 f.comp[i] = c("MONO-1");
                 f.cant[i] = c("1");
             }
         }, listadas, 20.0f},
        // A blank Comp cell names nothing: it must not reuse the row an earlier pair found.
        {"a blank Comp after a found pair adds nothing", [](FilaFormula& f, BasesFormula&) {
             // B-400 times 1 gives 2; the blank Comp must add 0, not 5 times 2.
             f.comp[0] = c("B-400");
             f.cant[0] = c("1");
             f.comp[1] = c(" ");
             f.cant[1] = c("5");
         }, listadas, 2.0f},
        {"an empty Comp adds nothing even when a row has an empty code", [](FilaFormula& f, BasesFormula&) {
             f.comp[0] = c("");
             f.cant[0] = c("1");
         }, {{"", 8}}, 0.0f},
        // The running total is single precision after every addition: 2^24 + 1 + 1 stays 2^24.
        {"single precision after every addition", [](FilaFormula& f, BasesFormula& b) {
             // 16777216 + 1 rounds back to 16777216 in single precision, and so does the next
             // addition.
             f.monofasicos = c("16777216");
             f.trifasicos = c("1");
             f.act_reactiva = c("1");
             b.total_monofasicos = b.total_trifasicos = b.total_activa_reactiva = 1;
         }, listadas, 16777216.0f},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        FilaFormula f = blanca();
        BasesFormula b = ejemplo();
        k.preparar(f, b);
        const auto r = reports::calcular_cantidad(f, b, k.filas);
        EXPECT_TRUE(r.valido()) << r.error.toStdString();
        EXPECT_EQ(r.cantidad, k.esperado);
    }
}

// Each case ends in infinity or NaN: 1E400 overflows a double and 1E300 overflows a float. 1E400
// over an empty base gives infinity times 0, an infinite height reaches the h cell, and opposite
// infinities cancel into NaN.
TEST(Formulas, AQuantityThatIsNoFiniteNumberIsAnErrorNotAQuantity) {
    struct Caso {
        const char* nombre;
        std::function<void(FilaFormula&)> preparar;
    } casos[] = {
        {"a number beyond any range", [](FilaFormula& f) { f.monofasicos = c("1E400"); }},
        {"beyond single precision", [](FilaFormula& f) { f.trifasicos = c("1E300"); }},
        {"infinity over an empty base", [](FilaFormula& f) { f.act_reactiva = c("1E400"); }},
        {"infinite height", [](FilaFormula& f) {
             f.altura = c("1E400");
             f.caja = c("h");
         }},
        {"infinities cancelling", [](FilaFormula& f) {
             f.monofasicos = c("1E400");
             f.trifasicos = c("-1E400");
         }},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        FilaFormula f = blanca();
        k.preparar(f);
        const auto r = reports::calcular_cantidad(f, ejemplo(), listadas);
        EXPECT_FALSE(r.valido());
        EXPECT_TRUE(r.error.startsWith("Las fórmulas del componente adicional")) << r.error.toStdString();
    }
    // An infinite Altura matters only to height-based cells.
    FilaFormula f = blanca();
    f.altura = c("1E400");
    f.trifasicos = c("3");
    const auto r = reports::calcular_cantidad(f, ejemplo(), listadas);
    EXPECT_TRUE(r.valido());
    EXPECT_EQ(r.cantidad, 6.0f);
}
