#pragma once
// The automatic design: a company and three meter counts turned into a complete panel on an
// empty board.
//
// 1. The company's units and, group by group, the meter boxes are chosen (seleccion.h).
// 2. The meters are split into design groups by the company's rules on mixing meter kinds in
//    a column: one group when every kind may share a column; otherwise three-phase meters
//    (with the active/reactive units when those may join them), active/reactive units alone
//    (when they may not), and single-phase meters, each group on columns of its own, in that
//    order from left to right.
// 3. Each group's number of columns is estimated from the total height of its boxes and the
//    column's capacity; with clocks the box choice is redone, one clock box per estimated
//    column, until the estimate settles.
// 4. colocar_cajas puts a fuse unit at the bottom of each new column, deals the boxes out over
//    the columns in turn, one row at a time, within the company's usable column height, and
//    ends every column with a terminal unit; a box that fits nowhere takes the trial back and
//    asks for one more column. The clock redistribution of the norm check runs last.
//
// The design fills the board's grid and creates the boxes (size at the previous zoom, tag,
// picture), hidden at the template's place: the board's automatic layout positions and shows
// them afterwards.

#include <QString>

#include "design/seleccion.h"

namespace db {
class Database;
class Record;
}  // namespace db

namespace board {
class BoardModel;
class EstadoPrograma;
class Conmutadores;
}  // namespace board

namespace design {

inline const QString kFalloDisenyo =
    QStringLiteral("No encuentro alguno de los elementos que necesito. Por favor Revise los datos");
inline const QString kMaximoFilas = QStringLiteral("Ha Excedido el Nº Máximo de Filas");
inline const QString kMaximoColumnas = QStringLiteral("Ha Excedido el Nº Máximo de Columnas");

// Column capacity addends of the design groups.
inline constexpr int kSumandoGeneral = 260;
inline constexpr int kSumandoMonofasicos = 180;

// The order in which the slots of the box table are dealt, bottom of the columns first:
// active/reactive units, three-phase boxes, the mixed box, single-phase boxes, then the clock
// boxes.
inline constexpr int kOrdenReparto[TablaCajas::kHuecos] = {11, 7, 10, 8, 6, 9, 4, 5, 1, 2, 3};

enum class Colocacion {
    Hecha,         // the group stands on its columns (also for no column at all)
    OtraColumna,   // a box fitted no column: the trial was taken back and n raised by one
    Limite,        // a 17th row or column was reached: its message has been shown
};

// Places one group on `n` new columns after the board's num_columnas, with the board's
// unidad_fusibles and unidad_bornes and the usable column height of `compania`. Hecha raises
// num_columnas by n and has run the clock redistribution. Throws (board::Fallo, db::Error)
// when a unit, a component's size or a picture cannot be found or read, or n is negative.
Colocacion colocar_cajas(board::BoardModel& pizarra, board::EstadoPrograma& estado, const db::Database& base,
                         const db::Record& compania, int& n, const TablaCajas& tabla);

// Designs the board for the palette's company and the counts in the board's `elementos`
// (single-phase, three-phase, active/reactive). True when the board has been designed; after
// a successful design in this run, a design with meters also applies the zoom through
// `conmutadores`. On any failure it shows kFalloDisenyo (after the limit message when a
// placement reached the grid's limit), or for a database that cannot be read the failure's
// own text, and answers false; the caller then closes the board.
bool disenyo_automatico(board::BoardModel& pizarra, board::EstadoPrograma& estado, const db::Database& base,
                        board::Conmutadores& conmutadores);

}  // namespace design
