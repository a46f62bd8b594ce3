#pragma once
// The fixed dialog border of the program's dialogs: a title bar with the caption, the close
// box where the window has one, no minimise or maximise box, and a size the user cannot
// change. Each such window applies it once, when it is made.
//
// The border is asked of the window manager in the two ways it reads: the window's flags
// (which Qt turns into the Motif decoration hints) and a size hint whose smallest and largest
// sizes are both the window's size once it is shown, so that no window manager offers to
// maximise or resize it. Under X the Motif hints are written again as the border needs them,
// because Qt's own always allow resizing, and allow every function to a window without a
// close box.

class QWidget;

namespace pantalla {

enum class Cierre { Con, Sin };

// Gives `ventana` (a top-level window not shown yet) the fixed dialog border, with or without
// its close box. A tool window stays a tool window; any other becomes a dialog.
void bordeFijo(QWidget& ventana, Cierre cierre = Cierre::Con);

// Whether `ventana` was given the fixed border: such a window is never maximised or minimised.
bool tieneBordeFijo(const QWidget& ventana);

}  // namespace pantalla
