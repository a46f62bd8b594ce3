#pragma once
// The display patterns of the original runtime's Format, as the program uses them, under
// the Spanish locale: "," as the decimal mark and "." as the thousands separator. Every
// amount, count and date the program shows goes through here; nobody formats by hand.
//
// Patterns the program uses:
//   "####0.00"     amounts: at least one whole digit, two decimals, no grouping
//                  (1234.5 -> "1234,50", 0.5 -> "0,50")
//   "####0.00#############"
//                  an amount in full, as the cost boxes show it: as "####0.00", with every
//                  further decimal the amount has within its 15 significant digits
//                  (12.3456 -> "12,3456", 0.004 -> "0,004", 12.5 -> "12,50")
//   "#,##0"        whole numbers with grouping (1234567 -> "1.234.567", 0 -> "0")
//   "#,###;0;0;0"  catalogue figures: a positive value rounded with grouping (nothing at all
//                  when it rounds to 0), a negative value as its rounded magnitude without
//                  sign, zero and an empty value "0"
//   "###"          whole numbers without grouping; 0 gives an empty text
//   "####0.00##"   unit prices as a Currency field holds them: two decimals at least, up to
//                  the four the field keeps (1.2346 -> "1,2346", 1000 -> "1000,00")
//
// Rounding: unlike CInt and Round (numeros.h, halves to even), Format rounds halves away
// from zero (0.125 -> "0,13", 2.5 with "###" -> "3", -2.5 -> "-3"), working on the number's
// 15 significant decimal digits, so that 1.005 shows "1,01" although the binary double lies
// just below it. An exact decimal (decimal.h) is written with every figure it has, rounded
// the same way, however many there are.
//
// The pattern grammar understood: up to four sections separated by ";" (positive; negative;
// zero; empty), each made of the digit places "0" (always shown) and "#" (shown when
// significant), one "." for the decimal mark, "," between whole-number places for grouping,
// and literal text before the first or after the last place. A negative value in a section
// of its own shows no sign unless the section writes one; with a single section it gets "-".
// An empty value (null) gives the fourth section's text for 0, or an empty text when the
// pattern has fewer sections. A value that rounds to zero shows no sign.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/text/decimal.h"

namespace text {

inline const QString kImporte = QStringLiteral("####0.00");
inline const QString kImporteCompleto = QStringLiteral("####0.00#############");
inline const QString kEnteroAgrupado = QStringLiteral("#,##0");
inline const QString kCifraCatalogo = QStringLiteral("#,###;0;0;0");
inline const QString kEnteroSimple = QStringLiteral("###");
inline const QString kPrecio = QStringLiteral("####0.00##");
inline constexpr int kDecimalesPrecio = 4;  // the most decimals kPrecio shows
inline constexpr int kCifrasSencillo = 7;   // the significant figures a single-precision number shows

// Format(valor, patron) for a number: its 15 significant digits, rounded as the pattern says.
QString formato(double valor, const QString& patron);
// The same for an exact decimal, every figure of it counted.
QString formato(const Decimal& valor, const QString& patron);
// Format(valor, patron) for a field or a text: null (an invalid or null QVariant) as
// above; a number (a Decimal included) as a number; a text that reads as a number with a
// decimal comma (numeroComa) as that number, any other text ("" included) comes back
// unchanged, as the runtime's Format returns a text it cannot read as a number.
QString formato(const QVariant& valor, const QString& patron);

// The number a pattern with `decimales` decimal places shows for `valor`, rounded as above
// (0.125 with two places -> 0.13, -2.5 with none -> -3): what a sum of printed values adds.
double redondearComoFormato(double valor, int decimales);

// The number rounded to `decimales` decimal places with halves to the even place, as the
// runtime's Round rounds (0.125 -> 0.12, 0.135 -> 0.14, 2.5 with none -> 2), worked on the
// number's 15 significant digits as the patterns are, so that 2.675 is the half it is
// written as (-> 2.68) although the binary double lies just below it.
double redondearDecimales(double valor, int decimales);

// The figures a number holds, as an exact decimal. Which they are depends on the precision
// the number was worked out in, which its value alone does not tell (8388607,5 is a double
// and a single alike), so the caller says it by the function it calls:
// - a double (a stored amount or quantity, a count): its 15 significant digits, as the display
//   patterns read it (0.1 is 0,1, 0.1 + 0.2 is 0,3, 8388607.5 is 8388607,5, 1.00390625 is
//   1,00390625);
// - a single (the quantities the formulas work out): a fraction the seven significant figures
//   a single holds, its binary tail dropped (3.9299998f is 3,93, 1/3 as a single 0,3333333,
//   0.004f 0,004, 8388607.5f 8388608); a whole number as a double is.
// What is no finite number is 0. A number that is not 0 never holds 0.
Decimal cifrasPropias(double valor);
Decimal cifrasSencillo(float valor);
// The decimal places of a double's figures, the zeros that end them dropped: 0,004 has 3,
// 12,5 has 1, a whole number none.
int decimalesPropios(double valor);

// A number written with the figures it holds and a decimal comma, with thousands separators
// when `agrupado`: 12.5 -> "12,5", 12345 -> "12345" or "12.345", -3 -> "-3", 0.004 ->
// "0,004", cifrasSencillo(3.9299998f) -> "3,93". Nothing of them is cut.
QString formatoPropio(const Decimal& cifras, bool agrupado = false);
// A double written so (cifrasPropias).
QString formatoPropio(double valor, bool agrupado = false);

// An amount as the cost boxes show it: "####0.00", and "0,00" when the value is null or an
// empty text ("12,50" -> "12,50", 12.5 -> "12,50", "" -> "0,00").
QString formatoImporte(const QVariant& valor);

// A date as "dd/mm/yyyy" and a time as "hh:mm" (hours 00 to 23). An invalid date or time
// (a null field) gives an empty text.
QString fecha(const QDateTime& momento);
QString hora(const QDateTime& momento);

}  // namespace text
