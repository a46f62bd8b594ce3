/*
 * Converts between twips and screen pixels by rounding to the nearest unit, and lets a Qt window
 * serve as a database::PlacementWindow. The window state is 0 for normal, 1 for minimized and 2
 * for maximized, and its bounds are read and set in twips.
 */
#include "projects/colocacion_ventana.h"

#include <QWidget>
#include <cmath>

#include "platform/sheet/sheet.h"

namespace projects {

// For example, at 15 twips per pixel, 1440 twips rounds to 96 pixels.
int a_pixeles(int twips, const QWidget* w) {
    return static_cast<int>(std::lround(twips / sheet::twipsPorPixel(w)));
}

int a_twips(int pixeles, const QWidget* w) {
    return static_cast<int>(std::lround(pixeles * sheet::twipsPorPixel(w)));
}

QRect a_pixeles(const QRect& t, const QWidget* w) {
    return QRect(a_pixeles(t.left(), w), a_pixeles(t.top(), w), a_pixeles(t.width(), w), a_pixeles(t.height(), w));
}

int ColocacionVentana::windowState() const {
    if (ventana_.isMinimized()) return 1;
    if (ventana_.isMaximized()) return 2;
    return 0;
}

// Both flags are cleared first, so a window never ends up minimized and maximized at once; other
// state flags are kept.
void ColocacionVentana::setWindowState(int estado) {
    Qt::WindowStates s = ventana_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (estado == 1) s |= Qt::WindowMinimized;
    if (estado == 2) s |= Qt::WindowMaximized;
    ventana_.setWindowState(s);
}

// A minimized or maximized window reports its restored geometry, if it has a valid one.
QRect ColocacionVentana::boundsTwips() const {
    const QRect g = windowState() == 0 || !ventana_.normalGeometry().isValid() ? ventana_.geometry()
                                                                                : ventana_.normalGeometry();
    return QRect(a_twips(g.left(), &ventana_), a_twips(g.top(), &ventana_), a_twips(g.width(), &ventana_),
                 a_twips(g.height(), &ventana_));
}

void ColocacionVentana::setBoundsTwips(const QRect& r) {
    // A size of zero or less is ignored, which leaves the window as it is.
    if (r.width() <= 0 || r.height() <= 0) return;
    ventana_.setGeometry(a_pixeles(r, &ventana_));
}

}  // namespace projects
