#pragma once
// Where a window of the program opens: over the main window, where the user looks, and never
// partly off the screen.

#include <QRect>

class QWidget;

namespace pantalla {

// The program's main window: the shown top-level main window other than `salvo`; null when
// there is none.
QWidget* ventanaPrincipal(const QWidget* salvo = nullptr);

// Moves a top-level window so that its centre lies on the main window's centre (the screen's
// when no main window is shown), then back inside the screen's free area where it would
// stand out of it; a window larger than that area is made smaller when its size may change.
void centrarSobrePrincipal(QWidget& ventana);

// The outer place `marco` of top-level window `ventana` moved, as little as it takes, into the
// free area of the screen it lies on most (the window's screen when none), so that the window
// opens whole on the screen; a place larger than that area keeps its top-left corner there.
// `marco` is the frame's place; its size is the frame's (the window's own size and its frame's
// borders as far as they are known).
QRect dentroDeLaPantalla(const QRect& marco, const QWidget& ventana);

}  // namespace pantalla
