#pragma once
// Number rules of the original runtime that the program's procedures rely on.

#include <QString>

namespace text {

// Rounds to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4), as the
// runtime's CInt and Round do.
double redondear(double x);
// The same into a whole number.
long long redondearEntero(double x);

// Val: the number at the start of a text. Leading blanks are skipped and blanks inside the
// number are ignored; the number is read as far as it goes (sign, digits, one "." as the
// decimal mark, an exponent "E"/"D"), "&H"/"&O" prefixes read hexadecimal/octal. A text with
// no leading number is 0. The comma is not a decimal mark for Val.
double val(const QString& s);

// Str: a number as text with a leading blank when it is not negative ("7" -> " 7",
// -7 -> "-7"), "." as the decimal mark, no trailing zeros.
QString str(double x);

}  // namespace text
