#pragma once
// Number rules of the original runtime that the program's procedures rely on: rounding,
// Val, Str, reading an amount written with a decimal comma, and the cleaning of a typed
// amount (limpiar_numero) with the rule of typing one.

#include <QString>
#include <optional>

namespace text {

// Rounds to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), as the runtime's CInt and Round do. The display patterns of formato.h round
// differently (halves away from zero).
double redondear(double x);
// The same into a whole number. A value beyond the range of the result (or not a number)
// gives the nearest end of the range (0 for not a number) instead of undefined behaviour.
long long redondearEntero(double x);

// Val: the number at the start of a text.
// - Blanks, tabs and line feeds are dropped wherever they stand ("1 2 3" reads 123).
// - Then an optional sign, digits with one "." as the decimal mark, and an optional
//   exponent ("E" or "D", optional sign, digits); reading stops at the first character that
//   cannot continue the number ("12abc" reads 12, "1,5" reads 1: the comma is no decimal
//   mark for Val).
// - "&H" and "&O" read hexadecimal and octal digits; up to four hexadecimal digits are a
//   16-bit value and up to eight a 32-bit one, both signed ("&HFFFF" reads -1).
// - A text without a leading number reads 0, and so does a number beyond the range of a
//   Double (where the runtime would stop with an overflow).
double val(const QString& s);

// Str: a number as text, with a leading blank when it is not negative (7 -> " 7",
// -7 -> "-7", 0.5 -> " .5": no zero before the decimal mark), "." as the decimal mark, at
// most 15 significant digits, no trailing zeros; numbers from 1E+15 up and below 1E-04 in
// magnitude in exponent form (" 1E+15", " 1.5E-05").
QString str(double x);

// The number an amount written with a decimal comma stands for, as the runtime's
// conversion reads it under the Spanish locale: blanks around it, an optional sign, digits
// with "." as thousands separator, one "," as the decimal mark, an optional exponent.
// Nothing when the text is not such a number ("", ",", "3,1,4", "12abc").
std::optional<double> numeroComa(const QString& s);

// What a typed amount means: its digits "0" to "9", every one of them, and its decimal mark,
// "." or "," (a Spanish keyboard types either, and a point also writes thousands, as in
// "1.234,5"). When the amount holds several marks, the one typed last is the decimal mark and
// the others go, with no digit lost.

// limpiar_numero: rebuilds a typed amount from its own characters in order, keeping each
// digit and the last decimal mark, written as ","; every other mark and every other character
// (blanks, signs, letters, currency marks) are dropped, so that the text holds one decimal
// mark at most. "12.50" and "12,50" give "12,50", "1.234,5" gives "1234,5", "-3" gives "3";
// an empty text stays empty.
void limpiar_numero(QString& texto);

// Typing into an amount, as the cost boxes do it: `puesto` (digits and decimal marks) takes
// the place of the characters of `texto` from `desde` up to `hasta` as if typed key by key.
// When `puesto` holds a decimal mark, its last one is the amount's decimal mark from then on:
// every other mark, of `texto` or of `puesto`, goes and every digit stays ("," typed after
// "1.234" gives "1234,"; "." typed after the "38" of "38.00" gives "38.00"). A `texto` of one
// mark at most keeps one at most, and limpiar_numero then finds the same decimal mark.
// Answers the position just after what was put.
int escribirEnImporte(QString& texto, int desde, int hasta, const QString& puesto);

}  // namespace text
