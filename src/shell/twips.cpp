/*
 * Converts twips to pixels and back through the logical DPI of the widget, else of the primary
 * screen, else 96; at 96 DPI, 15 twips make one pixel, and results round to the nearest whole
 * number.
 */
#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace shell {

double ppp(const QWidget* w, bool vertical) {
    if (w) return vertical ? w->logicalDpiY() : w->logicalDpiX();
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 96.0;
    return vertical ? s->logicalDotsPerInchY() : s->logicalDotsPerInchX();
}

int pixeles(int t, const QWidget* w, bool vertical) { return int(std::lround(t * ppp(w, vertical) / 1440.0)); }

int twips(int px, const QWidget* w, bool vertical) { return int(std::lround(px * 1440.0 / ppp(w, vertical))); }

}  // namespace shell
