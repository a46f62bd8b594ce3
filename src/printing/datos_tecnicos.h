#pragma once
// The technical data of a board: the electricity company, the project, the date and time, the
// overall size of the panel measured from the drawing, the meter counts and the verdict
// against the company's norm.
//
// A double click on the board's background shows them in an information box titled
// "Sistema Selvane"; board command "99" builds the same data silently and hands the meter
// counts and the height to the cost listing through the program-wide figures
// (`total_monofasicos`, `total_trifasicos`, `total_activa_reactiva`, `altura_total`).
//
// The overall size from the drawing works on the boxes as drawn and converts board
// millimetres back to real millimetres through the catalogue size of one drawn box, so it
// gives the same result at every zoom. The board printout measures a board laid out by hand
// the same way.

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "board/grid_ops.h"

namespace db {
class Database;
}

namespace board {
class Aplicacion;
class BoardModel;
class EstadoPrograma;
class VentanaPizarra;
}  // namespace board

namespace printing {

// Title of the information box.
inline const QString kTituloDatos = QStringLiteral("Sistema Selvane");
// The command that asks for the figures without a box.
inline constexpr int kOrdenDatos = 99;

// Rounds a whole length in millimetres to a multiple of 5: the length rounded (halves to the
// even neighbour) leaves a remainder r of the division by 5; r of 4 gives the length plus 1,
// any other r the length less r. So 1230 and 1233 give 1230, 1234 gives 1235.
double redondear_cinco(double x);

// Overall height and width of the panel in whole millimetres.
struct Medidas {
    int alto = 0;
    int ancho = 0;
    bool operator==(const Medidas&) const = default;
};

// The overall size measured from the drawing: the boxes are those loaded from index 1 up,
// each as it is drawn, with its picture or as a frame; the width runs from the leftmost box's
// left edge to the rightmost box's right edge and is scaled by the catalogue width of the
// leftmost box, the height from the topmost box's top to the bottommost box's bottom, scaled
// by the catalogue height of the topmost box; each is rounded and passed through
// redondear_cinco. A scaling box whose component the catalogue lacks scales by its own size
// (board::LongitudesCatalogo): the lengths it is drawn from where the board keeps them, else
// those the board's scale or zoom gives back. A dimension is 0 when there is no box, when its
// scaling box has no catalogue size (an empty field, or its own size where neither the board's
// scale nor its zoom gives it back), when that box is drawn with no size, or when the result
// leaves the 16-bit range.
Medidas medir_dibujo(const board::BoardModel& pizarra, const db::Database& base);

// The board's company name: Descripcion of the company the board's company table stands on
// (`BoardModel::compania`, or the palette's company while the board has none recorded).
// Nothing when that company is not in the table.
std::optional<QString> descripcion_compania(const board::BoardModel& pizarra, const board::EstadoPrograma& estado,
                                            const db::Database& base);

// The verdict of the company's norm. The norm check (mode 1) runs first; only when it fails
// is the double-tariff unit looked for. Like the board's company table, the board's company
// then stands on the palette's company (`BoardModel::compania`), or on none when the
// palette's company is not in the table.
struct Veredicto {
    bool segun_norma = false;
    bool falta_doble_tarifa = false;
    QString razon;   // the failure text the norm check gave back (empty when it gave none)
};
Veredicto comprobar_veredicto(board::BoardModel& pizarra, board::EstadoPrograma& estado, const db::Database& base);

// True when the board carries meter data: its meter total (`cap_element`) read as a number
// is above 0. A board drawn by hand holds 0.
bool tiene_contadores(const board::BoardModel& pizarra);

// The technical data of one run.
struct ResumenTecnico {
    QString texto;                       // the text the information box shows
    board::TotalesContadores totales;    // 0 for a board drawn by hand
    // The boxes a count of the board leaves out (board::contar_pizarra): those whose component
    // the catalogue lacks and those no cell of the board can take, named in the text on a line
    // for each reason: under the counts, or on a board drawn by hand, which counts nothing,
    // under the measures.
    std::vector<board::CajasSinContar> sin_contar;
    Medidas medidas;                     // from the drawing
};

// Builds the summary of the board. Under the three counts, for each reason a box was left out
// of them, a line "Cajas sin contar (su componente no está en el catálogo): SLAR315 (1)"
// (board::lineas_sin_contar); on a board drawn by hand the same lines after an empty line under
// the measures, so that the data never leave a box out without a word. `ahora` is the date and
// time shown for a design that has not been loaded or saved (the palette's `Nom_Archiold`
// blank); otherwise the date and time are the `Fecha` of the first row of the board's project
// (the project named by the board's caption, where the board's own load or save leaves its
// project table), shown empty when that row carries no date and taken from `ahora` when there
// is no such row.
ResumenTecnico resumen_tecnico(board::BoardModel& pizarra, board::EstadoPrograma& estado, const db::Database& base,
                               const QDateTime& ahora);

// The summary of the board put to use: shown in the information box "Sistema Selvane", or,
// `silencioso` (board command "99"), only stored into the program-wide figures for the cost
// listing (`total_monofasicos`, `total_trifasicos`, `total_activa_reactiva` and the height in
// `altura_total`). Nothing else: the caller writes "0" into `Actuar` and drops the selection.
// Answers the summary.
ResumenTecnico datos_tecnicos(board::BoardModel& pizarra, board::EstadoPrograma& estado, const db::Database& base,
                              bool silencioso);

// The double click on the board's background, and board command "99" (the text of the
// board's `Actuar` read as 99):
//  - a double click while the palette opened from the board is still marked
//    (`paleta_abierta`) only clears the mark;
//  - otherwise the summary is built; a double click shows it in the information box,
//    command "99" shows nothing, stores the meter counts and the height in the program-wide
//    figures and writes "0" into the board's `Actuar`;
//  - then the board forgets its selected box and its outline.
// Command "99" always computes the figures of the board asked, whatever the palette mark,
// and leaves the mark alone.
void form_dblclick(board::VentanaPizarra& pizarra, board::EstadoPrograma& estado, const db::Database& base);
void form_dblclick(board::VentanaPizarra& pizarra, board::Aplicacion& aplicacion);

}  // namespace printing
