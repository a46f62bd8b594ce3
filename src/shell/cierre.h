#pragma once
// The main window's unload, once every board has agreed to close: its placement stored
// under "VORTELIN" when that row exists, then the palette, the listings dialog, the
// placement table and the component picker closed, in this order. Each step that fails is
// skipped and the next one runs. Then every other window still shown closes, so that nothing
// keeps the program running once the user has agreed to leave.

#include <QString>

class QWidget;

namespace board {
class EstadoPrograma;
}
namespace database {
class PlacementWindow;
}

namespace shell {

struct Sesion;
struct Ventanas;

inline const QString kCaptionPrincipal = QStringLiteral("VORTELIN");

// `principal` is the main window's placement face (nullptr: nothing to store).
void descargarPrincipal(Sesion& sesion, board::EstadoPrograma& estado, Ventanas& ventanas,
                        database::PlacementWindow* principal);

// Closes every window of the program still shown besides `principal` (the splash, a listing's
// preview, ...): the program ends with its main window. A window that refuses to close is
// hidden.
void cerrarVentanasRestantes(const QWidget* principal);

}  // namespace shell
