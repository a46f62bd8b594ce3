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

}  // namespace board
