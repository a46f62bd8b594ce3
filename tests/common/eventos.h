#pragma once
// Mouse clicks and drags and keyboard mnemonics delivered to a window as the window system
// delivers them.

#include <Qt>
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace testing_support {

// A click of the left button at a point of a widget (its middle when none is given): the press
// first gives the widget the focus when its focus policy takes it by a click.
void clic(QWidget* w, QPoint punto = QPoint(-1, -1));
// A drag with the left button: pressed at `desde`, the mouse moved to `hasta` with the button
// held, and let go there (points of the widget).
void arrastrar(QWidget* w, QPoint desde, QPoint hasta);
// A key pressed and released where the keyboard focus is (`ventana`'s focus widget, or the
// window itself when nothing in it has the focus), as the window system delivers it, with the
// text Tab and Space type: a key the focus widget leaves goes on to its parents, Tab moves the
// focus. Answers the widget that holds the focus afterwards (nothing once the window is gone).
QWidget* tecla(QWidget* ventana, int codigo, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// Alt and a letter pressed while `foco` holds the focus, as the button whose caption marks that
// letter takes it; returns once the button's animated press is over (or its window has gone).
void atajo(QWidget* foco, int tecla);

}  // namespace testing_support
