#pragma once
// Board command "4": the board printed on one sheet with its technical data.
//
// The run, in order:
//  1. the technical-data frames are filled (rellenar_marcos);
//  2. the board window is prepared: its drawing cleared, its window state remembered (a board
//     that is not maximised is maximised and set back to normal), the frames centred and
//     shown (on a board drawn by hand the data frame stays hidden and `Frame5` shows);
//  3. "¿Desea Imprimir la pizarra?" (question, Yes and No, Yes the default, titled
//     "SELVANE"); any answer but Yes goes to step 6;
//  4. a maximised board is set to the normal state at the top-left corner; the sheet is drawn
//     on the program's current printer (sheet/printers.h) in the orientation of
//     `orientacion_vertical`; a printer that cannot be started or a sheet that cannot be
//     finished is reported in an OK box ("Error : " and the reason); a sheet written to a
//     PDF file is reported with the file's path; both once the run has ended, the board
//     window put back as it was;
//  5. a pause lets pending events run, then the status line reads "Imprimiendo la me" with
//     the wait suffix;
//  6. the board window is put back: the frames' places and font sizes as laid out, its boxes
//     and annotations shown, the window maximised, a second pause, the status line
//     "Imprimiendo la me" (wait) and then "Opción Insertar / Mover Objetos SELVANE", the frames
//     hidden, and the window state, size and place it had before the run.
//
// The sheet is drawn from a copy of the board and of its frames taken when printing starts,
// so nothing that runs during the question or the pauses can change it. The board window is
// watched throughout: when it closes during a question, a file dialog or a pause, the run
// stops touching it and its data. While a board prints, a second command "4" on it does
// nothing (imprimiendo() tells the window so, for instance to refuse its close).

#include <QString>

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

class MarcosDatos;

// The texts of the run.
inline const QString kPreguntaImprimir = QStringLiteral("¿Desea Imprimir la pizarra?");
inline const QString kTituloPregunta = QStringLiteral("SELVANE");
inline const QString kImprimiendo = QStringLiteral("Imprimiendo la me");
inline const QString kOpcionInsertar = QStringLiteral("Opción Insertar / Mover Objetos SELVANE");

// Passes of the event loop in each pause.
inline constexpr int kPasesPausa = 20000;

// What the run needs of the board window beyond its model and its window: showing the
// frames, clearing the drawing, the persistent drawing and the column and row display.
class VistaMarcos {
public:
    virtual ~VistaMarcos() = default;
    // The frames changed (texts, places, font sizes or visibility): show them as they stand.
    virtual void mostrar_marcos(const MarcosDatos& marcos) = 0;
    // Clears everything drawn on the board, the selection outline among it.
    virtual void borrar_dibujo() {}
    // Turns the board's persistent drawing on or off.
    virtual void dibujo_persistente(bool activo) { (void)activo; }
    // Shows or hides the column and row display `Poner_Xy`.
    virtual void poner_xy_visible(bool visible) { (void)visible; }
};

// Runs board command "4" on the board. `marcos` are the board's frames (they keep their texts
// from one run to the next); `vista` may be null. Always answers false.
bool imprimir_esquema(board::VentanaPizarra& pizarra, board::EstadoPrograma& estado, const db::Database& base,
                      MarcosDatos& marcos, VistaMarcos* vista = nullptr);
bool imprimir_esquema(board::VentanaPizarra& pizarra, board::Aplicacion& aplicacion, MarcosDatos& marcos,
                      VistaMarcos* vista = nullptr);

// True while command "4" runs on this board.
bool imprimiendo(const board::BoardModel& pizarra);

// The text of the OK box after a sheet was written to a PDF file.
QString texto_pdf_guardado(const QString& ruta);

}  // namespace printing
