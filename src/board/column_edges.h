#pragma once
// Column edges of a board laid out by hand, found from the boxes' left edges and widths alone.
//
// The boxes are taken in index order, a box drawn as a frame (its component not in the
// catalogue, its picture missing) as any other. The leftmost box (smallest left edge,
// then the widest, then the earliest) gives edge 0 (its left edge) and edge 1 (its right edge).
// Each further column starts at the box with the smallest left edge beyond the previous
// column's right edge less 1 mm and less than 1000 mm right of the previous column's left edge;
// its right edge is the next edge. The search stops when the column reached lies within 1.9 mm
// of the rightmost box's left edge, or when the number of edges reaches the number of boxes
// plus one. The program-wide `borde_ultima_columna` (right edge of the rightmost box) and
// `num_columnas_manual` (edges written) are set last.
//
// Only the edges written belong to this computation; the entries above keep older values.
// Without a box nothing changes. The edges stop at entry 100: a board that would need more
// keeps the edges written so far and leaves the two program-wide values as they were.

namespace board {

class BoardModel;
class EstadoPrograma;

void calcular_limites_columna(BoardModel& pizarra, EstadoPrograma& estado);

// The columns of a board laid out by hand as the column commands, the palette and the mouse's
// read-out number them, once calcular_limites_columna has run for the board: column c runs from
// edge c - 1 to edge c. columnas_a_mano: the columns found, 1 to num_columnas_manual - 1; none
// on a board without a box. en_columna_a_mano: whether a box whose left edge is `left` belongs
// to column c, as the deletion of a column takes it: from 0.2 mm left of the column's left edge
// to 0.2 mm left of its right edge, the edges as found (throws Fallo for a column outside the
// edges), so that a box standing against the column's right edge is the next column's.
// columna_a_mano: the first column found that box `indice` belongs to; 0 when none.
int columnas_a_mano(const BoardModel& pizarra, const EstadoPrograma& estado);
bool en_columna_a_mano(const BoardModel& pizarra, int columna, double left);
int columna_a_mano(const BoardModel& pizarra, const EstadoPrograma& estado, int indice);

// The column of box `indice` as the column commands, the palette and the element information
// number it: its column of the grid on a board laid out automatically; on one laid out by hand
// its column in sight (columna_a_mano, the column edges computed anew for the board). 0 when
// the box is in none.
int columna_de_caja(BoardModel& pizarra, EstadoPrograma& estado, int indice);

}  // namespace board
