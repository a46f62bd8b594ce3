#pragma once
// Where a window of the program opens: over the main window, where the user looks, and never
// partly off the screen.

class QWidget;

namespace pantalla {

// The program's main window: the shown top-level main window other than `salvo`; null when
// there is none.
QWidget* ventanaPrincipal(const QWidget* salvo = nullptr);

// Moves a top-level window so that its centre lies on the main window's centre (the screen's
// when no main window is shown), then back inside the screen's free area where it would
// stand out of it; a window larger than that area is made smaller when its size may change.
void centrarSobrePrincipal(QWidget& ventana);

}  // namespace pantalla
