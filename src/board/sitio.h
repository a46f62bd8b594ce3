#pragma once
// Where a box may stand on a board: on it (not left of its left edge nor above its top edge,
// where no scroll bar reaches) and over no other box. Boxes that only touch, edge to edge,
// stand over none. The commands that put boxes where the user asks or where their rule puts
// them, on a board laid out by hand, ask here, so that none leaves a box over another or off
// the board. A box that already lay over another, or off the board, before a command (rows of
// another program, a component grown in the catalogue) may stay so, but no deeper.

#include <QPointF>
#include <optional>
#include <vector>

namespace board {

class BoardModel;

// Overlaps of less than this (board millimetres) are what single-precision places leave
// between boxes put edge to edge, not a box over another.
inline constexpr double kHolguraSitio = 1e-3;

// How far a box put by hand is drawn to an edge: a box dragged, clicked or copied to within
// this (board millimetres) of a neighbour's edge, or of the board's left or top edge, over it
// or short of it, goes flush against it. It is what a drop by mouse misses an edge by (the
// grab offset is taken in about-millimetres, the click point in whole millimetres), and what
// the board's arrangement takes as "in place".
inline constexpr double kAtraccion = 0.5;

// What keeps a command's box from standing where it was put: the box, the box it would lie
// over (0: it would stand off the board), and whether it already lay so before the command,
// less deep.
struct Estorbo {
    int caja = 0;
    int sobre = 0;
    bool ya = false;
};

// The first of the boxes `cajas`, as they stand in `despues`, that lies over a shown box, or
// off the board, where it did not in `antes`, or deeper than it did there (the part they share
// wider or taller, the box further off); none when they all may stand so. What a command moved
// or made is judged (a box new in `despues` lay nowhere), and what the board held before it is
// left as it was.
std::optional<Estorbo> estorbo(const BoardModel& antes, const BoardModel& despues, const std::vector<int>& cajas);

// True when no box of `cajas` has an Estorbo.
bool en_sitio(const BoardModel& antes, const BoardModel& despues, const std::vector<int>& cajas);

// Where box `caja` of `despues` (shown, at any place) stands when the user puts its top-left
// corner at (left, top) on a board laid out by hand, `antes` being the board before the command
// (a box new in `despues` lay nowhere): at that corner when the box lies there over no other
// box and on the board, edge to edge with those it touches; a place within kAtraccion of
// lying over a neighbour or off the board is moved, as little as it takes, flush against it; a
// gap of up to kAtraccion to a neighbour it faces, or to the board's edge, is closed. None when
// no such place is within kAtraccion across and down: the box would lie further over another,
// or off the board. The place is in single precision, as boxes keep theirs.
std::optional<QPointF> sitio_a_mano(const BoardModel& antes, const BoardModel& despues, int caja, double left,
                                    double top);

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
