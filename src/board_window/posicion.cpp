/*
 * Converts a window's placement to and from the stored terms: Qt's minimised and maximised flags
 * become state codes 0, 1 and 2, and its geometry becomes twips by the window's logical DPI, at
 * 1440 twips per inch.
 */
#include "board_window/posicion.h"

#include <algorithm>
#include <cmath>

namespace board_window {

int PosicionVentana::windowState() const {
    // Minimised is checked first, so a window flagged both ways reports 1.
    if (w_->isMinimized()) return 1;
    if (w_->isMaximized()) return 2;
    return 0;
}

void PosicionVentana::setWindowState(int state) {
    // Both flags are cleared and the other state flags kept; any code but 1 or 2 leaves the window
    // normal.
    Qt::WindowStates s = w_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == 1) s |= Qt::WindowMinimized;
    if (state == 2) s |= Qt::WindowMaximized;
    w_->setWindowState(s);
}

QRect PosicionVentana::boundsTwips() const {
    const QRect normal = w_->normalGeometry();
    // A maximised or minimised window stores its restored bounds. At 96 dpi, fx is 15, so 100
    // pixels become 1500 twips.
    const QRect r = normal.isValid() && (w_->isMaximized() || w_->isMinimized()) ? normal : w_->geometry();
    const double fx = 1440.0 / std::max(1, w_->logicalDpiX());
    const double fy = 1440.0 / std::max(1, w_->logicalDpiY());
    return QRect(int(std::lround(r.x() * fx)), int(std::lround(r.y() * fy)), int(std::lround(r.width() * fx)),
                 int(std::lround(r.height() * fy)));
}

void PosicionVentana::setBoundsTwips(const QRect& r) {
    const double fx = std::max(1, w_->logicalDpiX()) / 1440.0;
    const double fy = std::max(1, w_->logicalDpiY()) / 1440.0;
    w_->setGeometry(int(std::lround(r.x() * fx)), int(std::lround(r.y() * fy)), int(std::lround(r.width() * fx)),
                    int(std::lround(r.height() * fy)));
}

}  // namespace board_window
