#pragma once
// Numbers held as texts in the board's and the palette's hidden boxes (zoom, origin), and the
// two roundings of the layout procedures.
//
// A text read as a number must be one whole number: blanks around it, a sign, digits with one
// decimal mark ("," or "."), an exponent. Anything else ("X1", "", "12a") is not a number and
// makes the reading fail, as a conversion of such a text fails in the procedures that use it.

#include <QString>

namespace board {

// The number in the text; throws Fallo when the text is not a number.
double numero_de(const QString& texto);
// The same, answering false instead of throwing.
bool es_numero(const QString& texto, double* valor = nullptr);

// A number as the boxes hold it: "5", "-29995", "134.6".
QString texto_de(double valor);

// Rounded to the nearest whole number, halves to the even one, within the signed 16-bit
// range; throws Fallo (overflow) outside it.
int redondear16(double valor);

// The whole part: the greatest whole number not above the value (2.7 -> 2, -2.3 -> -3).
double parte_entera(double valor);

// Whether a text may stand as a zoom in percent: empty (it counts as 100), or a number above
// 10 and up to 999. A box is drawn (zoom - 10) / 25 / 100 of its length, so a zoom of 10 or
// less gives boxes of no size or a negative one; three digits are what the zoom boxes hold.
bool zoom_valido(const QString& texto);

}  // namespace board
