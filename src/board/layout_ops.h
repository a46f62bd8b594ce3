#pragma once
// Scale, origin, arrangement and zoom of a board.
//
// - a_escala / a_escala_anterior turn a catalogue length (mm) into board millimetres at the
//   palette's current zoom (`escalar`) or previous zoom (`escalar_old`):
//   (Z - 10) x L / 25 / 100; a_escala rounds L first. An empty zoom counts as 100 and is filled
//   with "100"; any failure answers 0.
// - calcular_origen writes the layout origin (`x1`, `y1` of the program state) from the boxes;
//   calcular_origen_catalogo from the catalogue sizes of the bottom boxes (a box whose
//   component the catalogue lacks with its own size, so that no box is laid over another or
//   off the board).
// - ordenar_cajas places every box: automatically (columns side by side from the origin, the
//   bottom boxes on one line 5 mm above the board's lower edge, the others stacked on them), or,
//   on a board laid out by hand, by shifting the whole drawing by the origin.
// - aplicar_zoom rescales the boxes for a zoom change (board's `v_zoom` / `v_zoom_old`, 1 while
//   a column copy is under way) about the upper-left corner of the bottom box of column 1, then
//   has the board re-arranged through the palette's Auto switch and the toolbar's centre switch.
//
// Every procedure works on the board passed, which is always the active one. A procedure that
// fails half-way leaves the boxes as they were before it.

#include <QString>
#include <optional>

namespace db {
class Database;
}

namespace board {

class BoardModel;
class EstadoPrograma;

double a_escala(EstadoPrograma& estado, double longitud);
double a_escala_anterior(EstadoPrograma& estado, double longitud);

// The catalogue length (mm) of a box drawn `dibujada` board millimetres long at the zoom
// `zoom` (percent), as a_escala draws it: dibujada x 25 x 100 / (Z - 10). An empty zoom counts
// as 100; nothing for a zoom no box can be drawn at (zoom_valido).
std::optional<double> longitud_a_zoom(const QString& zoom, double dibujada);

// True when the two positions differ by half a millimetre or more.
bool distintos(double a, double b);

// Layout origin from the boxes. False after a failure, with y1 = the board's inner height less
// 5 and x1 = "5".
bool calcular_origen(BoardModel& pizarra, EstadoPrograma& estado);
// Layout origin from the catalogue sizes at the current zoom, as the automatic mode computes it
// whatever the mode; the same fallback after a failure; always true.
bool calcular_origen_catalogo(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base);

// Places every box of the board. False when the origin could not be computed (nothing moves) or
// the placing failed (the boxes stay as they were).
bool ordenar_cajas(BoardModel& pizarra, EstadoPrograma& estado);

// What the zoom needs of the windows above it: setting the palette's Auto switch and the main
// window's centre button from code. Each implementation runs the control's click handler when
// the value changes, as the controls do.
class Conmutadores {
public:
    virtual ~Conmutadores() = default;
    virtual void poner_automatico(bool encendido) = 0;
    virtual void poner_btn_centrar(bool encendido) = 0;
};

// Applies a zoom change to the board's boxes. False, with nothing changed, when the previous
// zoom (`v_zoom_old`) is 0 or either zoom is no number, or when a cell names no box; the
// switches are then not touched.
bool aplicar_zoom(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base, Conmutadores& conmutadores);

}  // namespace board
