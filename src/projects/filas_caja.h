#pragma once
// The box rows of a project: written from the boxes of a board's grid, and read back into the
// grid. A box row holds the box's code, place, cell and the zoom; its own Descripcion holds
// its index and the catalogue lengths it is drawn from; the format rows after it hold what the
// whole numbers cannot (its exact place and, where it is not its catalogue size, its size).
//
// Every box opened keeps the row it was stored with, and a save writes back the fields of it
// the board does not give, whatever its component's state. A box whose component the
// catalogue lacks opens as a box in its cell, drawn as a frame with its code
// (board::SinComponente). Only a box row that no cell can take (a 17th box in a column, a 17th
// column) stays off the board: its column keeps it with the rows it was read from
// (board::CajaSinCelda), and a save writes them back with the column it belongs to then.

#include <memory>

#include "projects/filas_formato.h"

namespace board {
class BoardModel;
class EstadoPrograma;
}  // namespace board

namespace projects::filas {

// The box rows of every box of the grid, column by column from column 1, within a column from
// row 1 (the bottom box) up, each followed by its format rows; then the box rows the board
// keeps without a cell. `buscar` tells which boxes are drawn at their catalogue size, which
// need no size in their format rows.
void escribirCajas(const board::BoardModel& pizarra, const DatosGrabacion& datos, const BuscarComponente& buscar,
                   int& linea, const std::function<void(FilaProyecto&&)>& cada);

// The box rows of one load, read as the walk meets them and placed on the board at the end.
class LectorCajas {
public:
    // `filas`: the rows the walk goes over, which the boxes without a cell keep, shared.
    LectorCajas(const BuscarComponente& buscar, std::shared_ptr<const std::vector<FilaProyecto>> filas);
    ~LectorCajas();
    LectorCajas(const LectorCajas&) = delete;
    LectorCajas& operator=(const LectorCajas&) = delete;

    // Whether the code of a row is a component's (or the catalogue could not say), for
    // claseDeFila; the look-up is kept for leer to take when it takes that row.
    bool esComponente(const FilaProyecto& fila);
    // Takes the box row under the walk, with its format rows; the walk is left on the last.
    void leer(Recorrido& recorrido);

    // Puts every box read on the board: into the cells the order of its stored numbers gives
    // it (columns numbered 1, 2, 3 ... in the order of their stored numbers, an empty number
    // after the others, and within a column rows 1, 2, 3 ...), at its stored place and size;
    // a box the board has no cell for kept with its column (board::CajaSinCelda), the box it
    // makes made already. A box that had no cell when it was saved and has one now stands in
    // its column as a box that comes to the board does (board/sin_celda.h). An automatic board
    // whose boxes take other sizes than they were saved with, or where such a box comes, is
    // arranged again.
    void colocar(board::BoardModel& pizarra, board::EstadoPrograma& estado);

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace projects::filas
