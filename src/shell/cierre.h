#pragma once
// The main window's unload, once every board has agreed to close: its placement stored
// under "VORTELIN" when that row exists, then the palette, the listings dialog, the
// placement table and the component picker closed, in this order. Each step that fails is
// skipped and the next one runs.

#include <QString>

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

}  // namespace shell
