#pragma once
// The quantity formulas of the additional components: what one row of the company's
// formulas gives as the quantity of an additional component for the board being listed.
// Pure functions: the caller reads the formula row, the bases and the listed rows from the
// database and stores the result.
//
// A formula cell is read by its last character: "h"/"H" counts the panel height in metres
// ('2h' is base x (height + 2)), "c"/"C" the columns ('-1c' is base x (columns - 1)), a digit
// a plain multiple of the base ('3' is base x 3); anything else, the empty text and a null
// cell give nothing. The number in front is read as the runtime's Val reads it, so a comma
// ends it ('1,5' is 1) and a sign counts only in front of the digits.

#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace reports {

// A cell of a formula row: a text, or null.
using Celda = std::optional<QString>;

// One row of table Formulas, the cells the quantity reads.
struct FilaFormula {
    Celda monofasicos, trifasicos, act_reactiva, caja, altura, columna, reloj;
    std::array<Celda, 5> comp;  // Comp1 .. Comp5: listed codes
    std::array<Celda, 5> cant;  // Cant1 .. Cant5: formulas over those codes' quantities
};

// The board's figures the formulas are worked on.
struct BasesFormula {
    double total_monofasicos = 0;
    double total_trifasicos = 0;
    double total_activa_reactiva = 0;
    double total_cajas = 0;
    double total_columnas = 0;
    double total_relojes = 0;
    float altura_total = 0;  // overall height of the panel, millimetres
};

// A row already listed (board items and additional components appended earlier), in the
// listing's stored order.
struct FilaListada {
    QString codigo;
    double cantidad = 0;
};

// The number a text begins with: blanks, tabs and line feeds skipped wherever they stand,
// an optional sign in front of the digits, a point as the only decimal mark, an optional
// exponent (E or D, a sign, digits); reading stops at the first character that cannot go on
// and a text without digits reads 0.
double numero_inicial(const QString& texto);

// The height the height-based cells of a row use: the panel's height plus the number the
// row's Altura cell begins with (no suffix means anything there), in single precision.
float altura_formula(float altura_total, const Celda& altura);

// What one cell adds to the quantity for the given base; 0 for a cell that gives nothing.
double evaluar_formula(const Celda& celda, double base, float altura_formula, double total_columnas);

// The quantity of an additional component.
struct ResultadoFormula {
    float cantidad = 0;  // single precision, as stored in the listing
    // A quantity that is no finite number (an overflowing formula such as '1E400') is not
    // listed: `error` then holds a Spanish text to show, and `cantidad` means nothing.
    QString error;
    bool valido() const { return error.isEmpty(); }
};

// The quantity one formula row gives: the six figure cells over the bases, then each of the
// five Comp/Cant pairs over the quantity of the first listed row whose code equals the Comp
// cell exactly (letter case and blanks count). A pair adds nothing when either cell is null,
// when its Comp cell is blank, or when no listed row has that code. The running total is
// kept in single precision after every addition. A component is listed only when the
// result is valid and not 0.
ResultadoFormula calcular_cantidad(const FilaFormula& fila, const BasesFormula& bases,
                                   const QVector<FilaListada>& listadas);

}  // namespace reports
