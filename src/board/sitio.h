#pragma once
// Where a box may stand on a board: on it (not left of its left edge nor above its top edge,
// where no scroll bar reaches) and over no other box. Boxes that only touch, edge to edge,
// stand over none. The commands that put boxes where the user asks or where their rule puts
// them, on a board laid out by hand, ask here, so that none leaves a box over another or off
// the board.

#include <QPointF>
#include <vector>

namespace board {

class BoardModel;

// Overlaps of less than this (board millimetres) are what single-precision places leave
// between boxes put edge to edge, not a box over another.
inline constexpr double kHolguraSitio = 1e-3;

// True when none of the boxes `cajas`, as they stand in `despues`, lies over a shown box, or
// off the board, where it did not in `antes` (a box new in `despues` lay nowhere): what a
// command moved or made is judged, and what the board held before it is left as it was.
bool en_sitio(const BoardModel& antes, const BoardModel& despues, const std::vector<int>& cajas);

// Puts box `caja`, just made on a board laid out by hand at the place its command gives it,
// where it lies over no other box and on the board: where it stands, when it lies over none there;
// otherwise rightwards, as little as it takes, just right of the boxes in the way. The board
// reaches as far right as its boxes do, so there is always such a place.
void apartar(BoardModel& pizarra, int caja);

// The same for the boxes `cajas`, just made on a board laid out by hand as one column (shown or
// not yet), standing one above another at the places their command gives them. First each box
// that would cover one below it goes up onto the lowest top under it, from the bottom box up,
// so that a box taller than the place it was given pushes the boxes above it up rather than
// lying over them; a column that then reaches above the board comes down onto it. Then the
// column moves as one, rightwards, as little as it takes, to where none of its boxes lies over
// another box of the board.
void apartar_columna(BoardModel& pizarra, const std::vector<int>& cajas);

}  // namespace board
