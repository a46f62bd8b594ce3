// Number and text rules of the runtime: rounding, Val, Str, amounts with a decimal comma,
// the number cleaner, the Format patterns and the date and time texts.

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/text/formato.h"
#include "platform/text/lineas.h"
#include "platform/text/numeros.h"

using namespace text;

namespace {

// Texts compared as std::string, so that a failure prints them readably.
std::string u(const QString& s) { return s.toStdString(); }

struct NumeroTexto {
    double numero;
    const char* texto;
};

struct TextoNumero {
    const char* texto;
    double numero;
};

}  // namespace

TEST(Redondeo, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x;
        double r;
    } casos[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},   {3.5, 4},    {12.5, 12},     {13.5, 14},
                 {-0.5, 0},  {-1.5, -2},  {-2.5, -2}, {2.4999, 2}, {2.5001, 3},    {-2.5001, -3},
                 {7, 7},     {1e15 + 0.5, 1e15}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(redondear(c.x), c.r);
        EXPECT_EQ(redondearEntero(c.x), static_cast<long long>(c.r));
    }
}

TEST(Redondeo, WholeNumberOutOfRangeGivesTheEndOfTheRange) {
    EXPECT_EQ(redondearEntero(1e300), std::numeric_limits<long long>::max());
    EXPECT_EQ(redondearEntero(-1e300), std::numeric_limits<long long>::min());
    EXPECT_EQ(redondearEntero(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Val, ReadsTheLeadingNumber) {
    const TextoNumero casos[] = {
        {"", 0},           {"   ", 0},        {"abc", 0},        {"12abc", 12},     {"  42", 42},
        {"1 2 3", 123},    {"\t7\n5", 75},    {"- 3", -3},       {"+7", 7},         {"-3.5e2", -350},
        {"1,5", 1},        {".5", 0.5},       {"-.5", -0.5},     {"1.2.3", 1.2},    {"1.", 1},
        {"1e", 1},         {"1E+", 1},        {"2D3", 2000},     {"1.5e-2", 0.015}, {"--5", 0},
        {"$5", 0},         {" 80", 80},       {"150", 150},      {"12.50", 12.5},   {"0012", 12},
        {"&H1F", 31},      {"&h1f", 31},      {"&H1G", 1},       {"&H", 0},         {"&HFFFF", -1},
        {"&H8000", -32768}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},   {"&o8", 0},
        {"1e400", 0},      {"1e-400", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.texto)), c.numero);
    }
}

TEST(Val, MinusZeroReadsPlainZero) {
    EXPECT_FALSE(std::signbit(val("-0")));
    EXPECT_FALSE(std::signbit(val("-0.0abc")));
    EXPECT_EQ(u(str(val("-0"))), " 0");
}

TEST(Str, LeadingBlankForNonNegativeNumbersAndNoLeadingZero) {
    const NumeroTexto casos[] = {
        {7, " 7"},
        {-7, "-7"},
        {0, " 0"},
        {-0.0, " 0"},
        {100, " 100"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {1234.5, " 1234.5"},
        {12.25, " 12.25"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {999999999999999.0, " 999999999999999"},
        {1e14, " 100000000000000"},
        {1e15, " 1E+15"},
        {-2.5e20, "-2.5E+20"},
        {123456789012345678.0, " 1.23456789012346E+17"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {1.5e-5, " 1.5E-05"},
        {1e-300, " 1E-300"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(u(str(c.numero)), c.texto);
    }
}

TEST(NumeroComa, ReadsAnAmountWrittenWithADecimalComma) {
    const TextoNumero casos[] = {
        {"12,50", 12.5}, {"1250", 1250},  {"1.234,5", 1234.5}, {" 7 ", 7},     {"-3,5", -3.5},
        {"+2", 2},       {",5", 0.5},     {"12,", 12},         {"1,5e2", 150}, {"0,00", 0},
        {"1,2345", 1.2345}, {"1.234", 1234}, {"1.234.567", 1234567}, {"123.456,75", 123456.75},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto n = numeroComa(QString::fromUtf8(c.texto));
        ASSERT_TRUE(n.has_value());
        EXPECT_DOUBLE_EQ(*n, c.numero);
    }
    // A point stands between groups of three digits or the text is no amount: "12.50" is not
    // 1250, nor "1.23,4" 123,4.
    for (const char* noNumero : {"", " ", ",", ".", "3,1,4", "12abc", "abc", "1e", "12.50.x", "-", "12.50", "1.23,4",
                                 ".123", "1234.567", "1..234", "1.234.", "1.2.3"}) {
        SCOPED_TRACE(noNumero);
        EXPECT_FALSE(numeroComa(QString::fromUtf8(noNumero)).has_value());
    }
}

// How an amount typed into a cost box reads: one mark is the decimal mark, a point as well as
// a comma; with more, the points are thousands points between groups of three and a comma the
// decimal mark; thousands points whose last group lacks digits begin an amount; anything else
// is no amount.
TEST(LeerImporteTecleado, OneMarkIsTheDecimalMarkAndPointsBetweenGroupsOfThreeAreThousands) {
    const Tecleado I = Tecleado::Importe, C = Tecleado::Comienzo, N = Tecleado::NoImporte;
    const struct {
        const char* texto;
        Tecleado estado;
        const char* importe;
    } casos[] = {
        {"", I, ""},
        {"12", I, "12"},
        {"12.50", I, "12,50"},
        {"12,50", I, "12,50"},
        {"1.234", I, "1,234"},   // a single point is the decimal mark
        {".5", I, ",5"},
        {"5.", I, "5,"},
        {".", I, ","},
        {"1.234.567", I, "1234567"},
        {"1.234,5", I, "1234,5"},
        {"123.456,", I, "123456,"},
        {"12.345.678,0125", I, "12345678,0125"},
        {"1.234.", C, "1234000"},
        {"1.234.5", C, "1234500"},
        {"1.234.56", C, "1234560"},
        {"12.50.", N, ""},       // two points, not between groups of three
        {"1.234.5678", N, ""},
        {"1.23.456", N, ""},
        {"1234.567.890", N, ""},
        {".123.456", N, ""},
        {"1..234", N, ""},
        {"1.23,4", N, ""},
        {"1,234.5", N, ""},      // a point after the decimal comma
        {"1,5,", N, ""},
        {"1.234.5,6", N, ""},
        {"12a", N, ""},
        {"-3", N, ""},
        {" 12", N, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const LecturaImporte l = leerImporteTecleado(QString::fromUtf8(c.texto));
        EXPECT_EQ(l.estado, c.estado);
        EXPECT_EQ(u(l.importe), c.importe);
    }
}

TEST(LimpiarNumero, KeepsTheDigitsAndTheDecimalMarkOfAnAmountAsACommaDropsTheRest) {
    const struct {
        const char* entrada;
        const char* salida;
    } casos[] = {
        {"12.50", "12,50"},
        {"1.234,5", "1234,5"},   // a point between groups of three digits writes thousands
        {"1.234.567", "1234567"},
        {"12,50", "12,50"},      // a comma typed is a decimal mark too
        {"3,5", "3,5"},
        {"1.234", "1,234"},      // a single mark is the decimal one
        {"-3", "3"},
        {" 7 ", "7"},
        {"abc", ""},
        {"", ""},
        {"+1.5 €", "1,5"},
        {"__________12.50", "12,50"},
        {"1 234,5", "1234,5"},
        {"０１", ""},   // digits of other scripts are not "0" to "9"
        {".", ","},
        {"5.", "5,"},
        // What is no amount keeps every mark, so that it reads as no number either.
        {"1,234.5", "1,234,5"},
        {"38.5.00", "38,5,00"},
        {"3.1.4", "3,1,4"},
        {"1.234.5", "1,234,5"},
        {",,", ",,"},
        {".5.", ",5,"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        QString t = QString::fromUtf8(c.entrada);
        limpiar_numero(t);
        EXPECT_EQ(u(t), c.salida);
        // What reads as an amount reads as a number with a decimal comma; what does not, not.
        QString propio = QString::fromUtf8(c.entrada);
        propio.remove(QRegularExpression(QStringLiteral("[^0-9.,]")));
        const bool importe = leerImporteTecleado(propio).estado == Tecleado::Importe;
        if (t.contains(QRegularExpression(QStringLiteral("[0-9]")))) {
            EXPECT_EQ(numeroComa(t).has_value(), importe);
        }
    }
}

// What the cost boxes do with what is typed or pasted into them: the text put in takes the
// place of the selection, key by key; a mark that makes points thousands points keeps them so;
// a mark typed before the amount's decimal mark never moves it: it is a thousands point where
// the groups of three allow it, and the amount stays the same, and any other mark there goes to
// the decimal mark and selects the decimals, which what follows replaces; one that leaves no
// amount is refused, the text unchanged. No digit goes but those replaced, and what is typed
// into an empty box reads as what was typed.
TEST(EscribirEnImporte, EveryKeyLeavesTheAmountTypedOrIsRefused) {
    const struct {
        const char* antes;
        int desde, hasta;   // the selection the text replaces
        const char* puesto;
        const char* despues;   // nullptr: refused
        int tras, fin;         // what is left selected (the cursor alone when they are equal)
    } casos[] = {
        {"", 0, 0, "1.234,5", "1234,5", 6, 6},
        {"", 0, 0, "1.234.567", "1.234.567", 9, 9},
        {"", 0, 0, "1.234.567,5", "1234567,5", 9, 9},
        {"", 0, 0, "1.234", "1.234", 5, 5},           // a single point is the decimal mark
        {"", 0, 0, "1.234.5", "1.234.5", 7, 7},       // the beginning of 1.234.5xx
        {"1.234", 5, 5, ",", "1234,", 5, 5},
        {"1.234", 5, 5, ".", "1.234.", 6, 6},
        {"1234,5", 1, 1, ".", "1234,5", 1, 1},       // a thousands point before the comma
        // A point before the decimal point, where the groups of three allow it, is a thousands
        // point: the amount stays, its decimal mark now a comma.
        {"1234.5", 1, 1, ".", "1234,5", 1, 1},
        {"318084.0", 3, 3, ".", "318084,0", 3, 3},
        {"3305.00", 1, 1, ".", "3305,00", 1, 1},
        {"3305,00", 1, 1, ".", "3305,00", 1, 1},
        {"12.50", 0, 5, "1.234,5", "1234,5", 6, 6},      // all of it selected
        {"35.25", 0, 2, "38", "38.25", 2, 2},             // figures over the whole part
        {"12.50", 5, 5, "7", "12.507", 6, 6},             // no mark: the amount's own stays
        {"12.50", 1, 1, "", "12.50", 1, 1},
        {"12.50", 1, 3, "", "150", 1, 1},
        {"12.50", 2, 3, ",", "12,50", 3, 3},              // the mark replaced by another
        {"1.234.567", 0, 9, "9", "9", 1, 1},
        {"1234", 1, 1, ".", "1.234", 2, 2},               // the one mark: the decimal mark
        // Any other mark before the decimal mark (a comma, a point the groups of three do not
        // allow, one right before the mark) goes to the decimal mark and selects the decimals;
        // what is typed after it replaces them.
        {"35,00", 0, 2, "38,5", "38,5", 4, 4},
        {"35,00", 0, 2, "38.5", "38.5", 4, 4},
        {"35.00", 0, 2, "38.5", "38.5", 4, 4},
        {"35,25", 0, 2, "0,75", "0,75", 4, 4},
        {"35,00", 0, 2, "38,", "38,00", 3, 5},
        {"35,00", 0, 2, ",", ",00", 1, 3},
        {"38,00", 2, 2, ".", "38.00", 3, 5},
        {"1,5", 0, 0, ".", "1,5", 2, 3},
        {"1234.5", 1, 1, ",", "1234.5", 5, 6},
        {"1234,50", 1, 1, ",75", "1234,75", 7, 7},
        {"1.234", 1, 1, ",", "1,234", 2, 5},
        {"3305.00", 2, 2, ".", "3305.00", 5, 7},
        {"12345,5", 1, 1, ".", "12345,5", 6, 7},
        // A point right before the decimal mark of an amount of no other mark becomes that
        // mark: what is typed over the whole part reads as the same keys in an empty box.
        {"35,00", 0, 2, "1.234", "1.234", 5, 5},
        {"35,00", 0, 2, "1.234,5", "1234,5", 6, 6},
        {"35,00", 0, 2, "1.234.567,25", "1234567,25", 10, 10},
        {"35,00", 0, 2, "1.234,", "1234,", 5, 5},
        {"35,00", 0, 2, "38.", "38.00", 3, 5},
        {"35,1234", 0, 2, "1.234,5", "1234,5", 6, 6},
        {"35,00", 0, 2, ".5", ".5", 2, 2},
        {"35.00", 0, 2, "1.234,5", "1234,5", 6, 6},
        {"1.234,5", 5, 5, ".", "1.234,5", 6, 7},         // a point there already: no mark to become
        {"9.5", 1, 1, ",", "9,5", 2, 3},                   // a comma too: then no point after it
        {".5", 0, 0, "9,935", "9,935", 5, 5},
        // Refused: a mark after the decimal mark, points not between groups of three, a digit
        // that makes a group of four.
        {"35,00", 0, 2, "38,5,", nullptr, 0, 0},
        {"35,00", 0, 2, "1.234.5678", nullptr, 0, 0},
        {"35,00", 0, 2, "1.23,", nullptr, 0, 0},
        {".5", 0, 0, "9,935.5", nullptr, 0, 0},
        {"", 0, 0, "1.234.5678", nullptr, 0, 0},
        {"", 0, 0, "12.50.", nullptr, 0, 0},
        {"", 0, 0, "1,234.5", nullptr, 0, 0},
        {"", 0, 0, "1.23.456", nullptr, 0, 0},
        {"", 0, 0, "..", nullptr, 0, 0},
        {"1,5", 3, 3, ".", nullptr, 0, 0},
        {"12.50", 5, 5, ".", nullptr, 0, 0},
        {"12,5", 4, 4, ",", nullptr, 0, 0},
        {"1,234", 5, 5, ",", nullptr, 0, 0},
        {"1.234.567", 3, 3, "9", nullptr, 0, 0},
        {"1.234.567", 9, 9, "8", nullptr, 0, 0},
        {"1.234.5", 7, 7, ",", nullptr, 0, 0},
        {"1.234.567", 1, 1, ",", nullptr, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " <- " + c.puesto);
        QString t = QString::fromUtf8(c.antes);
        const std::optional<Seleccion> tras = escribirEnImporte(t, c.desde, c.hasta, QString::fromUtf8(c.puesto));
        if (!c.despues) {
            EXPECT_FALSE(tras.has_value());
            EXPECT_EQ(u(t), c.antes);
            continue;
        }
        ASSERT_TRUE(tras.has_value());
        EXPECT_EQ(u(t), c.despues);
        EXPECT_EQ(tras->desde, c.tras);
        EXPECT_EQ(tras->hasta, c.fin);
        EXPECT_NE(leerImporteTecleado(t).estado, Tecleado::NoImporte);
        if (QString::fromUtf8(c.antes).isEmpty()) {
            EXPECT_EQ(u(leerImporteTecleado(t).importe), u(leerImporteTecleado(QString::fromUtf8(c.puesto)).importe));
        }
    }
}

TEST(LimpiarNumero, HandlesATextLongerThanTheOldPositionCount) {
    QString t = QString(40000, QLatin1Char('1')) + ".5";
    limpiar_numero(t);
    EXPECT_EQ(t.size(), 40002);
    EXPECT_TRUE(t.endsWith(",5"));
}

TEST(Formato, PatternsOfTheProgram) {
    const struct {
        double valor;
        const QString& patron;
        const char* texto;
    } casos[] = {
        // Amounts: two decimals, decimal comma, no grouping; halves away from zero.
        {1234.5, kImporte, "1234,50"},
        {0.5, kImporte, "0,50"},
        {0, kImporte, "0,00"},
        {12.5, kImporte, "12,50"},
        {-12.5, kImporte, "-12,50"},
        {1234567.891, kImporte, "1234567,89"},
        {0.125, kImporte, "0,13"},
        {1.005, kImporte, "1,01"},
        {2.675, kImporte, "2,68"},
        {99.995, kImporte, "100,00"},
        {-0.125, kImporte, "-0,13"},
        {0.004, kImporte, "0,00"},
        {-0.004, kImporte, "0,00"},
        {1e15, kImporte, "1000000000000000,00"},
        // Amounts in full: two decimals at least, every further one the amount has.
        {12.5, kImporteCompleto, "12,50"},
        {12.3456, kImporteCompleto, "12,3456"},
        {0.0125, kImporteCompleto, "0,0125"},
        {0.004, kImporteCompleto, "0,004"},
        {123456.789012, kImporteCompleto, "123456,789012"},
        {0.1 + 0.2, kImporteCompleto, "0,30"},
        {-5, kImporteCompleto, "-5,00"},
        {1234567.891, kImporteCompleto, "1234567,891"},
        // Whole numbers with grouping.
        {1234567, kEnteroAgrupado, "1.234.567"},
        {0, kEnteroAgrupado, "0"},
        {999, kEnteroAgrupado, "999"},
        {1000, kEnteroAgrupado, "1.000"},
        {9999, kEnteroAgrupado, "9.999"},
        {-1234, kEnteroAgrupado, "-1.234"},
        {1234.5, kEnteroAgrupado, "1.235"},
        {0.4, kEnteroAgrupado, "0"},
        {12345678901, kEnteroAgrupado, "12.345.678.901"},
        // Catalogue figures: positive grouped (nothing when it rounds to 0), negative as its
        // magnitude, zero "0".
        {1234.4, kCifraCatalogo, "1.234"},
        {1234567, kCifraCatalogo, "1.234.567"},
        {660, kCifraCatalogo, "660"},
        {0.3, kCifraCatalogo, ""},
        {0.5, kCifraCatalogo, "1"},
        {0, kCifraCatalogo, "0"},
        {-1234.6, kCifraCatalogo, "1235"},
        {-0.2, kCifraCatalogo, "0"},
        // Plain whole numbers; 0 gives nothing.
        {0, kEnteroSimple, ""},
        {0.49, kEnteroSimple, ""},
        {0.5, kEnteroSimple, "1"},
        {2.5, kEnteroSimple, "3"},
        {1234567, kEnteroSimple, "1234567"},
        {9999999.4, kEnteroSimple, "9999999"},
        {-5, kEnteroSimple, "-5"},
        {-2.5, kEnteroSimple, "-3"},
        // Unit prices: two decimals at least, up to the four a Currency field keeps.
        {1.2346, kPrecio, "1,2346"},
        {1000, kPrecio, "1000,00"},
        {9999999.99, kPrecio, "9999999,99"},
        {0.125, kPrecio, "0,125"},
        {2.35, kPrecio, "2,35"},
        {1.23456, kPrecio, "1,2346"},
        {0, kPrecio, "0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.patron.toStdString() + " " + std::to_string(c.valor));
        EXPECT_EQ(u(formato(c.valor, c.patron)), c.texto);
    }
}

// The number a pattern shows is the one its text reads: rounded the same way, halves away from
// zero on 15 significant digits.
TEST(Formato, RoundingAsAPatternShowsIt) {
    const struct {
        double valor;
        int decimales;
        double r;
    } casos[] = {
        {0.125, 2, 0.13},  {1.005, 2, 1.01}, {-0.125, 2, -0.13}, {2.675, 2, 2.68},  {2.5, 0, 3},
        {-2.5, 0, -3},     {0.004, 2, 0},    {1092.525, 2, 1092.53}, {12345678.905, 2, 12345678.91},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.valor) + " / " + std::to_string(c.decimales));
        EXPECT_DOUBLE_EQ(redondearComoFormato(c.valor, c.decimales), c.r);
        const QString patron = c.decimales == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(c.decimales, '0');
        EXPECT_EQ(formato(redondearComoFormato(c.valor, c.decimales), patron), formato(c.valor, patron));
    }
}

// Round to decimal places: halves to the even place, on the 15 significant digits a number is
// written with.
TEST(Redondeo, DecimalPlacesHalvesGoToTheEvenPlace) {
    const struct {
        double valor;
        int decimales;
        double r;
    } casos[] = {
        {0.125, 2, 0.12},      {0.135, 2, 0.14},        {-0.125, 2, -0.12},    {2.675, 2, 2.68},
        {1.005, 2, 1.00},      {10.005, 2, 10.00},      {0.0051, 2, 0.01},     {0.12500001, 2, 0.13},
        {2.5, 0, 2},           {3.5, 0, 4},             {-2.5, 0, -2},         {39999.99996, 2, 40000},
        {0.004, 2, 0},         {1092.525, 2, 1092.52},  {99.995, 2, 100},      {1.23455, 4, 1.2346},
        {1.23445, 4, 1.2344},  {7, 2, 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.valor) + " / " + std::to_string(c.decimales));
        EXPECT_DOUBLE_EQ(redondearDecimales(c.valor, c.decimales), c.r);
    }
    EXPECT_TRUE(std::isnan(redondearDecimales(std::numeric_limits<double>::quiet_NaN(), 2)));
    // The largest double has no places to round, and does not round past itself.
    EXPECT_EQ(redondearDecimales(-std::numeric_limits<double>::max(), 2), -std::numeric_limits<double>::max());
    EXPECT_EQ(redondearComoFormato(std::numeric_limits<double>::max(), 0), std::numeric_limits<double>::max());
}

// The figures a number holds, by the precision it was worked out in: a single's fraction (a
// formula's quantity) its seven significant figures, without the binary tail a single carries;
// a double its 15 significant digits, also where a single holds the same value; a whole number
// every whole figure. Written with them, a number that is not 0 never shows as 0.
TEST(Formato, FiguresANumberHoldsByItsPrecision) {
    enum Precision { Sencilla, Doble };
    const struct {
        double valor;
        Precision precision;
        const char* texto;  // "#,##0" with the places the figures have
    } casos[] = {
        {0.004f, Sencilla, "0,004"},
        {2.004f, Sencilla, "2,004"},
        {static_cast<float>(1.0 / 3), Sencilla, "0,3333333"},
        // What single precision makes of 3,93, 10,44, 2,002 and 149,96 in a formula.
        {std::nextafter(3.93f, 0.0f), Sencilla, "3,93"},
        {std::nextafter(10.44f, 11.0f), Sencilla, "10,44"},
        {std::nextafter(2.002f, 0.0f), Sencilla, "2,002"},
        {std::nextafter(149.96f, 0.0f), Sencilla, "149,96"},
        {8388607.5f, Sencilla, "8.388.608"},
        {1.00390625f, Sencilla, "1,003906"},
        {33.2f, Sencilla, "33,2"},
        {0.00001f, Sencilla, "0,00001"},
        {1234.5f, Sencilla, "1.234,5"},
        {-2.5f, Sencilla, "-2,5"},
        {1e-7f, Sencilla, "0,0000001"},
        {16777216.0f, Sencilla, "16.777.216"},
        {2, Sencilla, "2"},
        // The same values as doubles hold every figure they have.
        {8388607.5, Doble, "8.388.607,5"},
        {1.00390625, Doble, "1,00390625"},
        {4194303.75, Doble, "4.194.303,75"},
        {0.004f, Doble, "0,00400000018998981"},
        {0.004, Doble, "0,004"},
        {2, Doble, "2"},
        {0, Doble, "0"},
        {0.1, Doble, "0,1"},
        {0.1 + 0.2, Doble, "0,3"},
        {1.0 / 3, Doble, "0,333333333333333"},
        {1.2346, Doble, "1,2346"},
        {12345, Doble, "12.345"},
        {-3, Doble, "-3"},
        {1e20, Doble, "100.000.000.000.000.000.000"},
        {std::numeric_limits<double>::infinity(), Doble, "0"},
        {std::numeric_limits<double>::quiet_NaN(), Doble, "0"},
        {std::numeric_limits<float>::infinity(), Sencilla, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::number(c.valor, 'g', 17).toStdString() + (c.precision == Sencilla ? " (sencilla)" : ""));
        const Decimal cifras = c.precision == Sencilla ? cifrasSencillo(static_cast<float>(c.valor)) : cifrasPropias(c.valor);
        // Written with its places, grouped or not.
        const QString texto = formatoPropio(cifras, true);
        EXPECT_EQ(u(texto), c.texto);
        EXPECT_EQ(u(formatoPropio(cifras)), u(QString::fromUtf8(c.texto).remove(QLatin1Char('.'))));
        if (!std::isfinite(c.valor)) continue;
        if (c.precision == Doble) {
            EXPECT_EQ(formatoPropio(c.valor, true), texto);
            EXPECT_EQ(decimalesPropios(c.valor), cifras.decimalesPropios());
        }
        if (c.valor != 0) {
            EXPECT_NE(*numeroComa(texto), 0.0);
        }
    }
}

TEST(Formato, SectionsAndLiteralsOfOtherPatterns) {
    // Two sections: zero takes the first, negative the second without a sign of its own.
    EXPECT_EQ(u(formato(0.0, "0.0;(0.0)")), "0,0");
    EXPECT_EQ(u(formato(-1.25, "0.0;(0.0)")), "(1,3)");
    // A negative section that writes its own sign.
    EXPECT_EQ(u(formato(-3.0, "0;-0 neg")), "-3 neg");
    // An empty section is written like the first.
    EXPECT_EQ(u(formato(-3.0, "#,##0;;cero")), "3");
    EXPECT_EQ(u(formato(0.0, "#,##0;;cero")), "cero");
    // Optional decimals drop trailing zeros.
    EXPECT_EQ(u(formato(2.5, "0.0#")), "2,5");
    EXPECT_EQ(u(formato(2.567, "0.0#")), "2,57");
    EXPECT_EQ(u(formato(1234.5, "€ #,##0.00")), "€ 1.234,50");
}

TEST(Formato, EmptyValuesAndTexts) {
    // A null value: the fourth section when there is one, else nothing.
    EXPECT_EQ(u(formato(QVariant(), kImporte)), "");
    EXPECT_EQ(u(formato(QVariant(), kEnteroAgrupado)), "");
    EXPECT_EQ(u(formato(QVariant(), kCifraCatalogo)), "0");
    EXPECT_EQ(u(formato(QVariant(QMetaType(QMetaType::Double)), kCifraCatalogo)), "0");
    // Numbers held in a variant.
    EXPECT_EQ(u(formato(QVariant(1234.5), kImporte)), "1234,50");
    EXPECT_EQ(u(formato(QVariant(660), kCifraCatalogo)), "660");
    // Texts read with a decimal comma; a text that is no number comes back as it is.
    const struct {
        const char* texto;
        const char* resultado;
    } textos[] = {{"12,50", "12,50"}, {"1250", "1250,00"}, {"1,2345", "1,23"}, {"7,5", "7,50"},
                  {"3,1,4", "3,1,4"}, {"", ""},             {",", ","}};
    for (const auto& t : textos) {
        SCOPED_TRACE(t.texto);
        EXPECT_EQ(u(formato(QVariant(QString::fromUtf8(t.texto)), kImporte)), t.resultado);
    }
}

TEST(Formato, AmountOfACostBox) {
    // A null field or an empty text shows "0,00"; anything else "####0.00".
    EXPECT_EQ(u(formatoImporte(QVariant())), "0,00");
    EXPECT_EQ(u(formatoImporte(QString())), "0,00");
    EXPECT_EQ(u(formatoImporte(12.5)), "12,50");
    EXPECT_EQ(u(formatoImporte(0.0)), "0,00");
    // What the cost boxes do on leaving: clean the typed text, then show it.
    const struct {
        const char* tecleado;
        const char* mostrado;
    } casos[] = {{"12.5", "12,50"}, {"7.5", "7,50"}, {"12.50", "12,50"},
                 {"___________________12.50", "12,50"}, {"", "0,00"}, {"____", "0,00"}, {"1.234", "1,23"},
                 {"1.234,5", "1234,50"}, {"1.234.567", "1234567,00"}, {"12.345.678,9", "12345678,90"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        QString t = QString::fromUtf8(c.tecleado);
        limpiar_numero(t);
        EXPECT_EQ(u(formatoImporte(t)), c.mostrado);
    }
}

// Exact decimals: a double by the figures it is written with, a text of digits as it is
// written; products, sums and roundings digit by digit, with nothing lost however many
// figures they take.
TEST(Decimal, ReadsDoublesByTheirFiguresAndTextsAsWritten) {
    const struct {
        double valor;
        int significativas;
        const char* texto;
    } dobles[] = {
        {0.01275, 15, "0.01275"},    {12.5, 15, "12.5"},      {-0.1, 15, "-0.1"},
        {1e20, 15, "100000000000000000000"}, {2809405087119.36, 15, "2809405087119.36"},
        {std::nextafter(3.93f, 0.0f), 7, "3.93"}, {std::nextafter(3.93f, 0.0f), 15, "3.92999982833862"},
        {0, 15, "0"},                {std::numeric_limits<double>::infinity(), 15, "0"},
        {std::numeric_limits<double>::quiet_NaN(), 15, "0"},
    };
    for (const auto& c : dobles) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(u(Decimal::deDouble(c.valor, c.significativas).texto()), c.texto);
    }
    const struct {
        const char* escrito;
        const char* texto;   // nullptr: not a number of digits
    } textos[] = {
        {"12", "12"},   {"-0,5", "-0.5"},  {"1234.5678", "1234.5678"}, {",5", "0.5"}, {"0012,50", "12.50"},
        {"-0", "0"},    {"", nullptr},     {",", nullptr},   {"1,2,3", nullptr}, {"1e3", nullptr}, {" 1", nullptr},
    };
    for (const auto& c : textos) {
        SCOPED_TRACE(c.escrito);
        const auto d = Decimal::leer(QString::fromUtf8(c.escrito));
        ASSERT_EQ(d.has_value(), c.texto != nullptr);
        if (d) {
            EXPECT_EQ(u(d->texto()), c.texto);
        }
    }
}

TEST(Decimal, WorksOutProductsSumsAndRoundingsExactly) {
    auto d = [](const char* t) { return *Decimal::leer(QString::fromLatin1(t)); };
    const struct {
        const char* a;
        const char* b;
        const char* producto;
        const char* suma;
    } casos[] = {
        {"0.5", "12.33", "6.165", "12.83"},
        {"3.93", "12.5", "49.125", "16.43"},
        {"4", "2809405087119.36", "11237620348477.44", "2809405087123.36"},
        {"-3", "0.8", "-2.4", "-2.2"},
        {"-0.5", "0.5", "-0.25", "0.0"},
        {"340282346638528859811704183484516925440", "922337203685477.5807",
         "313855068062113080322203883489364576055524702278813483.0080", "340282346638528859811705105821720610917.5807"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ(u((d(c.a) * d(c.b)).texto()), c.producto);
        EXPECT_EQ(u((d(c.a) + d(c.b)).texto()), c.suma);
        EXPECT_EQ(u((d(c.b) + d(c.a)).texto()), c.suma);
    }
    // Rounding to places: halves away from zero, or to the even place.
    const struct {
        const char* valor;
        int lugares;
        const char* lejos;
        const char* par;
    } redondeos[] = {
        {"6.165", 2, "6.17", "6.16"}, {"0.125", 2, "0.13", "0.12"},  {"-0.005", 2, "-0.01", "0.00"},
        {"0.0049", 2, "0.00", "0.00"}, {"99.995", 2, "100.00", "100.00"}, {"0.01275", 4, "0.0128", "0.0128"},
        {"0.01265", 4, "0.0127", "0.0126"}, {"2.5", 0, "3", "2"},     {"12.5", 3, "12.5", "12.5"},
    };
    for (const auto& c : redondeos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(u(d(c.valor).redondeado(c.lugares).texto()), c.lejos);
        EXPECT_EQ(u(d(c.valor).redondeado(c.lugares, Mitad::APar).texto()), c.par);
    }
    // Compared by value, whatever places they are written with.
    EXPECT_EQ(d("2.50"), d("2.5"));
    EXPECT_LT(comparar(d("-3"), d("0.1")), 0);
    EXPECT_GT(comparar(d("922337203685478"), d("922337203685477.5807")), 0);
    EXPECT_EQ(d("2.50").decimalesPropios(), 1);
    EXPECT_EQ(d("1200").significativas(), 2);
    EXPECT_EQ(d("0.0125").significativas(), 3);
}

// A Decimal in a variant: written exactly by the patterns, read as a number by whoever reads
// the variant as one.
TEST(Decimal, TravelsInAVariantAsANumber) {
    const QVariant v = Decimal::leer(QStringLiteral("11237620348477.44"))->variante();
    EXPECT_EQ(u(formato(v, kImporte)), "11237620348477,44");
    EXPECT_EQ(u(formatoImporte(v)), "11237620348477,44");
    EXPECT_EQ(u(formato(v, kEnteroAgrupado)), "11.237.620.348.477");
    EXPECT_DOUBLE_EQ(v.toDouble(), 11237620348477.44);
    EXPECT_EQ(u(v.toString()), "11237620348477.44");
    EXPECT_EQ(Decimal::deVariante(v), *Decimal::leer(QStringLiteral("11237620348477.44")));
    EXPECT_EQ(Decimal::deVariante(QVariant(0.01275)), *Decimal::leer(QStringLiteral("0.01275")));
    EXPECT_TRUE(Decimal::deVariante(QVariant()).esCero());
    // A double held by 15 significant figures loses the cents a Decimal keeps.
    EXPECT_EQ(u(formato(11237620348477.44, kImporte)), "11237620348477,40");
}

TEST(FechaHora, DayMonthYearAndTwentyFourHourTime) {
    const QDateTime m(QDate(2024, 3, 5), QTime(9, 7, 59));
    EXPECT_EQ(u(fecha(m)), "05/03/2024");
    EXPECT_EQ(u(hora(m)), "09:07");
    const QDateTime tarde(QDate(1999, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(u(fecha(tarde)), "31/12/1999");
    EXPECT_EQ(u(hora(tarde)), "23:59");
    EXPECT_EQ(u(hora(QDateTime(QDate(2000, 1, 1), QTime(0, 0)))), "00:00");
    EXPECT_EQ(u(fecha(QDateTime())), "");
    EXPECT_EQ(u(hora(QDateTime())), "");
}

// The lines of a multi-line text, whatever its breaks, and the text rewritten with CR LF (as
// the program stores it) or with LF alone (as a Qt editor holds it).
TEST(Lineas, EveryBreakEndsOneLineAndAFinalBreakAddsNone) {
    const struct {
        const char* texto;
        QStringList lineas;
        const char* crlf;
        const char* lf;
    } casos[] = {
        {"", {}, "", ""},
        {"uno", {"uno"}, "uno", "uno"},
        {"a\r\nb", {"a", "b"}, "a\r\nb", "a\nb"},
        {"a\nb", {"a", "b"}, "a\r\nb", "a\nb"},
        {"a\rb", {"a", "b"}, "a\r\nb", "a\nb"},
        {"a\r\n", {"a"}, "a\r\n", "a\n"},
        {"a\n", {"a"}, "a\r\n", "a\n"},
        {"\r\n", {""}, "\r\n", "\n"},
        {"a\n\rb", {"a", "", "b"}, "a\r\n\r\nb", "a\n\nb"},   // LF then CR: two breaks
        {"a\r\r\nb", {"a", "", "b"}, "a\r\n\r\nb", "a\n\nb"},
        {"a\r\n\r\n", {"a", ""}, "a\r\n\r\n", "a\n\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(u(QString::fromUtf8(c.texto).toHtmlEscaped()));
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(lineas(t), c.lineas);
        EXPECT_EQ(u(conSaltosCrLf(t)), c.crlf);
        EXPECT_EQ(u(conSaltosLf(t)), c.lf);
        EXPECT_EQ(lineas(conSaltosCrLf(t)), c.lineas);
    }
}
