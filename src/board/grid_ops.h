#pragma once
// Cell edits of the board grid and the small procedures around it: removing boxes from a
// column and closing the gap, deleting and inserting a column, opening empty cells, choosing
// the cell where a dropped box lands (and only reporting it), choosing the new cell of a box
// moved by hand, finding a box, counting the meters of a board and the boxes a count leaves
// out, and finding the first free box or annotation index.
//
// The four cell edits work on the grid alone and always answer true; a column or row outside
// the grid is the caller's mistake, and they then throw Fallo before changing anything.
// Refusals of the drop (a 17th column, a 17th box) show their message in an OK box under the
// program's title and change nothing.

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

#include "board/board_model.h"

namespace db {
class Database;
}

namespace board {

// A cell of the grid: row (1 = bottom) and column (1 = leftmost).
struct Celda {
    int fila = 0;
    int columna = 0;
    bool operator==(const Celda&) const = default;
};

// Meters of a board: single-phase, three-phase, active/reactive units.
struct TotalesContadores {
    int monofasicos = 0;
    int trifasicos = 0;
    int activa_reactiva = 0;
    bool operator==(const TotalesContadores&) const = default;
};

// Removes n boxes of column `columna` from row `primera` upward; the boxes above move down.
// A column left empty is deleted. Nothing happens when the column holds no box or n is 0.
bool quitar_de_columna(Rejilla& rejilla, int columna, int n, int primera);
// Deletes a column; the columns to its right move one place left.
bool suprimir_columna(Rejilla& rejilla, int columna);
// Opens n empty cells at row `fila` of the column; the boxes from that row up move up n rows.
// Above the count it only raises the count.
bool insertar_en_columna(Rejilla& rejilla, int columna, int fila, int n);
// Inserts an empty column at `columna`: beyond the last column it appends one, below 1 it
// inserts at 1; the column used is written back.
bool insertar_columna(Rejilla& rejilla, int& columna);

// The cell where a box dropped at (x, y), whole board millimetres, lands, with room made for
// it (counts raised, boxes moved up). False after a refusal (its message shown) or when the
// board cannot be measured (no column, a cell naming no box); the grid is then unchanged.
bool soltar_caja(BoardModel& pizarra, int x, int y, Celda& destino);
// The cell where such a drop would land, changing nothing and refusing nothing: column 0 left
// of the first column, num_columnas + 1 right of the last.
bool posicion_destino(const BoardModel& pizarra, int x, int y, Celda& destino);

// The same drop for a caller that tells a refusal from a failure: Hecha with the cell chosen
// and room made; Rehusada after the refusal's message, the grid unchanged. A board that
// cannot be measured throws Fallo, the grid unchanged.
enum class Caida { Hecha, Rehusada };
Caida hacer_sitio(BoardModel& pizarra, int x, int y, Celda& destino);

// A box moved by hand into the cell where a box dropped at (x, y) lands, worked out before
// anything on the board changes, so that a refused move leaves every box where it was.
struct Traslado {
    enum class Resultado { NoEncontrada, Elegida, Rehusada };
    Resultado resultado = Resultado::NoEncontrada;
    int caja = 0;      // the box moved
    Rejilla rejilla;   // the grid with the box in its new cell (Elegida only)
    Celda destino;     // the box's new cell (Elegida only)
};
// Box `indice` leaves its cell (the boxes above it move down, a column left empty goes) and
// takes the cell that hacer_sitio chooses at (x, y) on the grid left behind. The only box of
// the board leaves no column to measure; it goes into a new first column, as a drop on an
// empty board would. NoEncontrada when no cell holds the box; Rehusada after the refusal's
// message; a board that cannot be measured throws Fallo. The board is never changed.
Traslado elegir_traslado(const BoardModel& pizarra, int indice, int x, int y);

// The cell holding box `indice`; false when no cell in use holds it.
bool buscar_caja(const BoardModel& pizarra, int indice, Celda& celda);

// Why a count of the board's components (the meter counts of the technical data, the cost
// listing) leaves a box out: the catalogue lacks its component or cannot give it
// (falta_componente), or no cell of the board can take it (CajaSinCelda), its column holding 16
// boxes already or the board 16 columns.
enum class MotivoSinContar { NoEnCatalogo, CatalogoIlegible, ColumnaLlena, PizarraLlena };
// Whether the box was left out for lack of a cell (and not of its component).
bool sin_celda(MotivoSinContar motivo);

// Boxes left out, of one code and one reason, and how many.
struct CajasSinContar {
    QString codigo;
    MotivoSinContar motivo = MotivoSinContar::NoEnCatalogo;
    int cajas = 0;
    bool operator==(const CajasSinContar&) const = default;
};

// Boxes grouped by code and reason, one group for each, in the order each code and reason
// first comes; a box without a code is grouped as "(sin código)". A group is found by a hash,
// as a foreign project may hold thousands of boxes of hundreds of codes.
class GruposSinContar {
public:
    void poner(const QString& codigo, MotivoSinContar motivo, int cajas = 1);
    const std::vector<CajasSinContar>& grupos() const { return grupos_; }

private:
    std::vector<CajasSinContar> grupos_;
    QHash<QPair<QString, int>, size_t> lugar_;
};

// What the board holds, counted in one walk over its grid (column by column from column 1, each
// from its bottom box up and then its boxes without a cell; then the columns the board has no
// room for): the meters of its boxes (per box, its component's N_Conta_Monofasicos and
// N_Conta_Trifasicos, and 1 active/reactive unit when its type is "AR" in any letter case), and
// the boxes the counts leave out, grouped by code and reason. A cell that names no box is passed
// over; nothing throws for a box. Each component is read once (LecturaCatalogo), however many
// boxes name it.
struct CuentaPizarra {
    TotalesContadores totales;
    std::vector<CajasSinContar> sin_contar;
};
CuentaPizarra contar_pizarra(const db::Database& base, const BoardModel& pizarra);

// Adds the board's meters, as contar_pizarra counts them, to the totals. Always true.
bool contar_contadores(const db::Database& base, const BoardModel& pizarra, TotalesContadores& totales);

// What a count says of the boxes it left out: one line for each reason, in the order the
// groups first give it, "Cajas sin contar (su componente no está en el catálogo): SLAR315 (1),
// SL540/4K (2)". No line when no box was left out.
QStringList lineas_sin_contar(const std::vector<CajasSinContar>& grupos);

// The lowest index i >= 1 that holds no box (respectively no annotation).
int primer_imagen_libre(const BoardModel& pizarra);
int primer_texto_libre(const BoardModel& pizarra);

// The refusal texts of the drop.
inline const QString kNoMasColumnas = QStringLiteral("No puede añadir ni una columna más");
inline const QString kNoMasFilas = QStringLiteral("No puede añadir ni una fila más en esta columna.");

}  // namespace board
