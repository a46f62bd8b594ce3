#pragma once
// Whole-column operations and the insertion of a new box, each changing the grid and creating
// or removing the boxes on the board: copying a column into a new one, deleting a column with
// its boxes, inserting the component waiting in the template box (Imagen(0).Tag), and removing
// the trial columns of the automatic placement.
//
// None of them places boxes on the screen: new boxes stay hidden at the template's place until
// the caller re-arranges the board. A refusal shows its message in an OK box under the
// program's title, changes nothing and answers true. A failure (a component missing from the
// catalogue, a picture that cannot be loaded, a cell naming no box) answers false and leaves
// the grid and the boxes exactly as they were before the call. A box whose component the
// catalogue lacks stays where it is and is deleted as any other, but no copy can be made of it:
// the column copy refuses a column that holds one.

#include <QString>

namespace db {
class Database;
}

namespace board {

class BoardModel;
class EstadoPrograma;

// Copies column `origen` into a new column inserted at `destino` (written back: beyond the last
// column the copy is appended). The copy holds the same components in the same order. A column
// holding a box whose component the catalogue lacks (or cannot give) is refused, with
// texto_columna_no_copiable (catalogo.h) for its lowest such box.
bool copiar_columna(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base, int origen,
                    int& destino);

// Deletes column `columna` and unloads its boxes, its boxes without a cell with it; the columns
// to its right move left, and the first column waiting for room on the board comes to it
// (traer_cajas_sin_celda). False, with nothing changed, for a column that is not in use.
bool borrar_columna(BoardModel& pizarra, int columna);

// Makes a box of the component whose code waits in the template's tag: on top of column
// `columna`, in a new last column when it is beyond the last, in a new first column when it is
// 0 or less (the column used is written back). `nuevo` receives the new index; after a refusal
// it is left as it was.
bool insertar_caja(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base, int& nuevo,
                   int& columna);

// Unloads every box of columns conservar + 1 .. ultima, zeroes their cells and counts, and
// leaves num_columnas alone. Answers false always; a failure throws Fallo with the board as it
// was.
bool quitar_columnas(BoardModel& pizarra, int ultima, int conservar);

// Refusal texts.
inline const QString kNadaQueCopiar = QStringLiteral("No hay ningún elemento para copiar.");
inline const QString kColumnaNoExiste = QStringLiteral("Esta columna no existe.");
inline const QString kOrigenIgualDestino = QStringLiteral("El Origen y el Destino son iguales.");
inline const QString kNoTantasColumnas = QStringLiteral("No puede Añadir tantas columnas.");
inline const QString kNoUnaColumnaMas = QStringLiteral("No puede Añadir ni una columna más.");
inline const QString kNoApilar = QStringLiteral("No puede Apilar tantas cajas.");

}  // namespace board
