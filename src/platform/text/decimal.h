#pragma once
// Exact decimal numbers, for the figures a listing prints and works out: a line's amount is
// its printed quantity times its printed cost, rounded to the cent, and a total is the sum of
// the printed amounts, with no binary rounding on the way and no figure lost however large the
// amounts grow. A Decimal holds a sign, its digits and how many of them are decimals; it is
// worked on digit by digit, so that it holds any number of figures.
//
// A double becomes a Decimal by the figures it is written with (deDouble: its 15 significant
// digits, as the display patterns read it), never by its binary value: 0,01275 is 0,01275,
// although the double lies just below it.
//
// A Decimal travels in a QVariant (variante(), deVariante()): such a variant converts to a
// double and to a text ("-1234.5") like a number, and the display patterns of formato.h write
// it exactly.

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>
#include <string>

namespace text {

// Where a half goes when a number is rounded: away from zero (the display patterns, a
// calculator, a hand check) or to the even place (the runtime's Round).
enum class Mitad { LejosDeCero, APar };

class Decimal {
public:
    // 0.
    Decimal() = default;

    // The number a double is written with: its first `significativas` significant digits
    // (1 to 17; 15 as the display patterns read a double, 7 for a single-precision one), the
    // last one rounded as printf rounds the binary value. What is no finite number gives 0.
    static Decimal deDouble(double valor, int significativas = 15);
    // The number a text of digits writes, with an optional "-" first and one decimal mark "."
    // or "," among the digits ("12", "-0,5", "1234.5678", ",5"); nothing for any other text,
    // one without a digit included.
    static std::optional<Decimal> leer(const QString& texto);
    // The Decimal a variant holds, or the number it holds as deDouble reads it; a null or
    // invalid variant, and a text, give 0.
    static Decimal deVariante(const QVariant& valor);

    bool esCero() const { return cifras_.empty(); }
    bool negativo() const { return negativo_; }
    // The places it is written with (trailing zeros included: "2,50" has 2).
    int decimales() const { return escala_; }
    // Its places without the zeros that end them ("2,50" has 1, "3,0" none).
    int decimalesPropios() const;
    // Its whole digits without leading zeros (empty for a number below 1), and its decimals,
    // exactly decimales() of them.
    QString enteros() const;
    QString fraccion() const;
    // Its significant figures: those from the first digit that is not 0 to the last one, the
    // zeros that end it not counted ("1200" has 2, "0,0125" 3, 0 none).
    int significativas() const;

    // Rounded to `decimales` places (at least 0); a number of fewer places is unchanged. A
    // result of 0 is never negative.
    Decimal redondeado(int decimales, Mitad mitad = Mitad::LejosDeCero) const;

    // The nearest double (an infinity beyond a double's range).
    double aDouble() const;
    // Its text with a point and every place it has ("-1234.50", "0.5", "0").
    QString texto() const;
    // The Decimal in a variant.
    QVariant variante() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Negative, zero or positive as a is below, equal to or above b, by value ("2,50" equals 2,5).
    friend int comparar(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return comparar(a, b) == 0; }

private:
    Decimal(bool negativo, std::string cifras, int escala);

    bool negativo_ = false;
    std::string cifras_;   // the magnitude's digits, without leading zeros; empty for 0
    int escala_ = 0;       // how many of them are decimals (zeros first when fewer digits)
};

Decimal operator+(const Decimal& a, const Decimal& b);
Decimal operator*(const Decimal& a, const Decimal& b);
int comparar(const Decimal& a, const Decimal& b);

}  // namespace text

Q_DECLARE_METATYPE(text::Decimal)
