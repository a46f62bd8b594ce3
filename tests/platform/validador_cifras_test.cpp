// What the number boxes take by a road of their own (a paste, a drop, a text set by the
// program): digits, up to a count, after blanks, and nothing else; a cost box digits and marks,
// an amount or a text being typed.

#include <QValidator>
#include <gtest/gtest.h>
#include <memory>

#include "platform/cajas/cajas.h"

namespace {

struct Caso {
    const char* texto;
    int cifras;
    bool blancosDelante;
    bool admitido;
};

const Caso kCasos[] = {
    // whole numbers of any length
    {"", -1, false, true},
    {"0123456789", -1, false, true},
    {"12a", -1, false, false},
    {"1.2", -1, false, false},
    {" 12", -1, false, false},
    {"-3", -1, false, false},
    {"1e3", -1, false, false},
    // the zoom list: blanks before at most three digits
    {" 150", 3, true, true},
    {"   80", 3, true, true},
    {"1000", 3, true, false},
    {"8 0", 3, true, false},
    {"80 ", 3, true, false},
};

TEST(ValidadorDeCifras, TakesDigitsUpToTheCountAfterBlanksAndNothingElse) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto);
        std::unique_ptr<QValidator> v(cajas::validadorDeCifras(nullptr, c.cifras, c.blancosDelante));
        QString texto = QString::fromUtf8(c.texto);
        int cursor = 0;
        EXPECT_EQ(v->validate(texto, cursor), c.admitido ? QValidator::Acceptable : QValidator::Invalid);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto));
    }
}

// A cost box's own roads take digits and marks: an amount is acceptable, and so is, while it is
// being typed, a text that is none yet (Backspace may take away any character); anything else
// is refused.
TEST(ValidadorDeImporte, TakesAmountsAndTextsBeingTypedOfDigitsAndMarks) {
    const struct {
        const char* texto;
        QValidator::State estado;
    } casos[] = {
        {"", QValidator::Acceptable},
        {"1234,5", QValidator::Acceptable},
        {"38.50", QValidator::Acceptable},
        {",5", QValidator::Acceptable},
        {"1.234,5", QValidator::Acceptable},
        {"1.234.567", QValidator::Acceptable},
        {"1.234.5", QValidator::Intermediate},
        {"1.24.567", QValidator::Intermediate},
        {"1,2,3", QValidator::Intermediate},
        {"3,5e", QValidator::Invalid},
        {"+3,5", QValidator::Invalid},
        {" 12", QValidator::Invalid},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::unique_ptr<QValidator> v(cajas::validadorDeImporte(nullptr));
        QString texto = QString::fromUtf8(c.texto);
        int cursor = 0;
        EXPECT_EQ(v->validate(texto, cursor), c.estado);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto));
    }
}

}  // namespace
