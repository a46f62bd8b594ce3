#pragma once
// Small helpers shared by the files of the board's tools (not for use elsewhere).

#include <QString>
#include <algorithm>
#include <vector>

#include "platform/pasos/pasos.h"
#include "platform/text/numeros.h"

namespace board {
class BoardModel;
class EstadoPrograma;
}  // namespace board

namespace board_window::detalle {

// Runs one step; a failing step is passed over and the next one runs.
using pasos::saltando;

// A column number as the hidden boxes hold it: the text's leading number, rounded.
inline int columnaDe(const QString& texto) {
    return int(std::clamp<long long>(text::redondearEntero(text::val(texto)), -32768, 32767));
}

// A point in whole board millimetres, rounded with halves to the even neighbour.
inline int enteroDe(double mm) { return int(std::clamp<long long>(text::redondearEntero(mm), -32768, 32767)); }

// A length the window reports in twips (1440 to the inch) in board millimetres, which are true
// millimetres of the screen: the grab offset of a box or an annotation pressed, so that what is
// dragged lands where the mouse puts the point it was grabbed by.
inline double milimetrosDeTwips(double twips) { return twips * 25.4 / 1440.0; }

// A position kept as the boxes keep theirs: single precision.
inline double simple(double valor) { return double(float(valor)); }

// Takes box `indice` out of the program's multi-selection; the entries after it close up.
void quitarDeSeleccionMultiple(board::EstadoPrograma& estado, int indice);

// Removes box `indice` from the board as the edits that delete a box do: the element goes,
// it leaves its cell of the grid (the boxes above move down, an emptied column goes) and the
// multi-selection, so that no cell and no list entry names a box that is gone (a later box
// would take its index). True when the box stood in the grid.
bool quitarCaja(board::BoardModel& pizarra, board::EstadoPrograma& estado, int indice);

// On a board laid out by hand no alignment or join may leave a box over another or off the
// board: when one of the boxes `movidas`, as they now stand on `pizarra`, would lie so where
// it did not on `antes` (or deeper than it did), the board is put back as `antes` was and the
// user is told which box would lie over which, by their codes. True when they may stay.
bool quedanEnSitio(board::BoardModel& pizarra, const board::BoardModel& antes, const std::vector<int>& movidas);

}  // namespace board_window::detalle
