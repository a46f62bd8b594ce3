#pragma once
// The settings row ("ALINEAR") and the annotations' rows of a project: written from a board,
// and read back into one. An annotation is a "TEXT" row (its place, size, font and colour,
// the first 50 characters of its text), the "TEXT1", "TEXT2" ... rows that carry the rest of
// its text, and the format rows of what those do not give back (filas_proyecto.h).

#include <functional>

#include "projects/filas_formato.h"

namespace board {
class BoardModel;
}

namespace projects::filas {

// The settings row of a board: the meter total, the zoom its boxes are drawn at, and whether
// it is laid out automatically.
void escribirAjustes(const board::BoardModel& pizarra, const DatosGrabacion& datos, int& linea,
                     const std::function<void(FilaProyecto&&)>& cada);
// Every annotation in use, in index order, with its continuation and format rows.
void escribirAnotaciones(const board::BoardModel& pizarra, const DatosGrabacion& datos, int& linea,
                         const std::function<void(FilaProyecto&&)>& cada);

// The settings row under the walk: the automatic-layout flag ("Falso" for Fila 2, else
// "Verdadero"), the meter total and the board's zoom; an "ALINEAR" row with Fila -1 asks
// for the palette's Auto switch.
void leerAjustes(const FilaProyecto& fila, board::BoardModel& pizarra, ResultadoCarga& resultado);
// The annotation whose "TEXT" row is under the walk, with the rows that continue its text and
// its format rows; the walk is left on the last of them. An annotation beyond the 500th a
// board holds is counted in the result, with its rows, and not made.
void leerAnotacion(Recorrido& recorrido, board::BoardModel& pizarra, ResultadoCarga& resultado);

}  // namespace projects::filas
