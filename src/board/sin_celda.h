#pragma once
// The boxes of a board that no cell can take (CajaSinCelda: a 17th box of a column, a 17th
// column, from rows another program made). They belong to their column, which keeps them
// (Rejilla::sin_celda) and carries them through every command that moves it, and go with it
// when it is deleted; the columns after the board's 16th wait after its last column
// (BoardModel::columnas_sin_sitio). While they wait they are off the board: no command sees
// them, and every count names them as left out.
//
// They come to the board as soon as it has room for them: a box of a column whose column has
// fewer than 16 boxes, the first of the waiting columns when the board has fewer than 16
// columns. Every command that takes a box out of a column or deletes a column brings them
// then (traer_cajas_sin_celda), before the board is laid out again, so that a column that holds
// boxes without a cell always holds 16 boxes on the board, and a board with waiting columns 16
// columns.

#include <vector>

#include "board/grid_ops.h"

namespace board {

class BoardModel;

// Brings to the board every box without a cell that has room now: each column's in their
// order, on top of the column, and then the waiting columns in their order, each as a new last
// column (its boxes after its 16th stay with it, without a cell). Each box takes the lowest
// free index, is shown, and stands where poner_en_su_columna puts it; on an automatic board
// the caller then lays the board out, which gives it its place in its column as it gives every
// box. Answers the indexes of the boxes that came, in the order they came.
std::vector<int> traer_cajas_sin_celda(BoardModel& pizarra);

// Puts the box in cell `celda` where it belongs in its column on a board laid out by hand: on
// top of the box under it (its left edge on that box's, its lower edge on that box's top), or,
// as the bottom box of a column, beside the column before (its left edge on the right edge of
// that column's widest box, its lower edge on the lower edge of that column's bottom box). The
// bottom box of column 1 keeps its place. Where that place lies above the board or over
// another box, the box goes onto the board and rightwards to the first free place (apartar,
// sitio.h). Throws Fallo when a cell names no box.
void poner_en_su_columna(BoardModel& pizarra, const Celda& celda);

// A zoom change for the boxes without a cell: their sizes times f, as the zoom does to every
// box of the board, so that each comes to the board at the size of the boxes around it.
void escalar_cajas_sin_celda(BoardModel& pizarra, double f);

// The boxes without a cell of the columns given, which go with them when they are deleted,
// grouped by code (their reason ColumnaLlena).
std::vector<CajasSinContar> cajas_sin_celda_de(const BoardModel& pizarra, const std::vector<int>& columnas);

}  // namespace board
