// What the number boxes take by a road of their own (a paste, a drop, a text set by the
// program): digits, up to a count, after blanks, with one decimal mark, and nothing else.

#include <QValidator>
#include <gtest/gtest.h>
#include <memory>

#include "platform/cajas/cajas.h"

namespace {

struct Caso {
    const char* texto;
    int cifras;
    bool blancosDelante;
    bool marcaDecimal;
    bool admitido;
};

const Caso kCasos[] = {
    // whole numbers of any length
    {"", -1, false, false, true},
    {"0123456789", -1, false, false, true},
    {"12a", -1, false, false, false},
    {"1.2", -1, false, false, false},
    {" 12", -1, false, false, false},
    {"-3", -1, false, false, false},
    {"1e3", -1, false, false, false},
    // the zoom list: blanks before at most three digits
    {" 150", 3, true, false, true},
    {"   80", 3, true, false, true},
    {"1000", 3, true, false, false},
    {"8 0", 3, true, false, false},
    {"80 ", 3, true, false, false},
    // amounts: one decimal mark, point or comma, anywhere
    {"1234,5", -1, false, true, true},
    {"38.50", -1, false, true, true},
    {",5", -1, false, true, true},
    {"1.234,5", -1, false, true, false},
    {"3,5e", -1, false, true, false},
    {"+3,5", -1, false, true, false},
};

TEST(ValidadorDeCifras, TakesDigitsUpToTheCountAfterBlanksWithOneMarkAndNothingElse) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto);
        std::unique_ptr<QValidator> v(cajas::validadorDeCifras(nullptr, c.cifras, c.blancosDelante, c.marcaDecimal));
        QString texto = QString::fromUtf8(c.texto);
        int cursor = 0;
        EXPECT_EQ(v->validate(texto, cursor), c.admitido ? QValidator::Acceptable : QValidator::Invalid);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto));
    }
}

}  // namespace
