#pragma once
// Colours as the annotations keep them (the numbers the project rows store): 0x00BBGGRR for
// a plain colour, 0x800000nn for the system colour nn (5 the window background, 8 the window
// text).

#include <QColor>
#include <QPalette>

namespace board_window {

// The colour that a kept value shows, the system colours taken from `paleta`.
QColor colorDe(qint64 valor, const QPalette& paleta);
// The value kept for a plain colour.
qint64 valorDeColor(const QColor& color);

}  // namespace board_window
