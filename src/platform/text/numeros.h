#pragma once
// Number rules of the original runtime that the program's procedures rely on: rounding,
// Val, Str, reading an amount written with a decimal comma, and what an amount typed into a
// cost box means: its reading, the rule of typing one and its cleaning (limpiar_numero).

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
// with "." as thousands separator between groups of three ("1.234.567", not "12.50"), one ","
// as the decimal mark, an optional exponent. Nothing when the text is not such a number ("",
// ",", "3,1,4", "12abc", "12.50", "1.23,4").
std::optional<double> numeroComa(const QString& s);

// An amount as it is typed into a cost box, of the digits "0" to "9" and the marks "." and ","
// (a Spanish keyboard types either):
// - with one mark at most, that mark is the decimal mark, a point as well as a comma: "12.50"
//   and "12,50" are twelve and a half, and "1.234" is 1,234 (a box shows the amount it is
//   entered with written with a point, to be typed over);
// - with more marks, every point is a thousands point, standing between groups of three
//   digits after a first group of one to three, and a comma after them is the decimal mark:
//   "1.234.567" is 1234567, "1.234,5" is 1234,5; any other text of several marks ("12.50.",
//   "1,234.5", "1.23.456", "1,5,") is no amount;
// - a text of thousands points whose last group still lacks digits ("1.234.", "1.234.56") is
//   the beginning of an amount being typed.
enum class Tecleado { Importe, Comienzo, NoImporte };
struct LecturaImporte {
    Tecleado estado = Tecleado::NoImporte;
    // An amount: its digits and its decimal mark written as "," ("1234567", "1234,5", ",5",
    // and "," or "" for a text without digits). A beginning: the least amount it can become,
    // its last group filled with zeros ("1.234.5" gives "1234500"). No amount: empty.
    QString importe;
};
// A text holding any other character is no amount.
LecturaImporte leerImporteTecleado(const QString& texto);
// The same reading of what a text holds of an amount: its digits and marks, every other
// character (blanks, signs, letters, currency marks) dropped first.
LecturaImporte leerImporteLimpio(const QString& texto);

// limpiar_numero: what a typed amount holds, from its own digits and marks, every other
// character (blanks, signs, letters, currency marks) dropped first: an amount its digits and
// its decimal mark written as "," (leerImporteTecleado), so that "12.50" and "12,50" give
// "12,50", "1.234,5" gives "1234,5" and "1.234.567" gives "1234567"; any other text its digits
// with every mark written as ",", which reads as no number ("1.2.3" gives "1,2,3"). An empty
// text stays empty.
void limpiar_numero(QString& texto);

// Typing into an amount, as the cost boxes do it: the characters of `puesto` (digits and
// marks) go in one after another as keys typed, the first in place of the characters of
// `texto` from `desde` up to `hasta`, each other in place of what the key before left
// selected, or at the cursor it left.
// - A digit goes in where it is typed, unless it leaves no amount (a group of four digits
//   between thousands points).
// - A mark typed before the decimal mark the amount keeps (its comma, or its one point) never
//   moves it, which would make another amount of the same figures. A point goes in as
//   a thousands point where the groups of three allow it, the decimal mark after it then
//   written as a comma, so that the amount stays ("." typed after the "1" of "1234.5" gives
//   "1.234,5", which is 1234,5). Any other mark there (a comma, a point between other than
//   groups of three, one right before the decimal mark) takes the cursor past the amount's
//   decimal mark and selects its decimals, so that what is typed next replaces them: "38,5"
//   typed over the "35" of "35,00" gives "38,5", and "0,75" over the "35" of "35,25" gives
//   "0,75"; the amount itself is not changed by the mark. A mark typed right before the
//   decimal mark of an amount that has no other mark becomes that decimal mark ("." after the
//   "1" of "1,00" gives "1.00", "," after the "9" of "9.5" gives "9,5", its decimals
//   selected), so that what follows reads as after that mark typed into an empty box:
//   "1.234,5" typed over the "35" of "35,00" gives "1234,5", as typed into an empty box, and
//   "38.5" gives "38.5".
// - Any other mark goes in where it is typed when it leaves an amount or its beginning
//   (leerImporteTecleado: "." typed after "1.234" gives "1.234."), and leaves no amount
//   otherwise ("." typed after "12.50", or "," after "1,234").
// - Thousands points that stand before a decimal comma once a mark is in go, every digit
//   staying ("," typed after "1.234" gives "1234,", "." typed after the "1" of "1234,5" leaves
//   "1234,5").
// No digit is lost but those a key replaces (a selection, the decimals a mark selected), and
// the text reads as the amount typed: into an empty text, what a text typed key by key gives
// reads as that text itself. Answers what is left selected after what was put (nothing
// selected, the cursor at `desde`, when `desde` equals `hasta`); nothing, with `texto`
// unchanged, when a character of `puesto` leaves no amount.
struct Seleccion {
    int desde;
    int hasta;
};
std::optional<Seleccion> escribirEnImporte(QString& texto, int desde, int hasta, const QString& puesto);

}  // namespace text
