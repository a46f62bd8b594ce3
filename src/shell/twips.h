#pragma once
// Twips (1440 to the inch) and screen pixels: a pixel is 1440 / logical DPI twips.

class QWidget;

namespace shell {

// DPI of the widget's screen (the primary screen without a widget).
double ppp(const QWidget* w = nullptr, bool vertical = false);
int pixeles(int twips, const QWidget* w = nullptr, bool vertical = false);
int twips(int pixeles, const QWidget* w = nullptr, bool vertical = false);

}  // namespace shell
