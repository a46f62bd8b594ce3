#pragma once
// What a user would see as a cut-off or misplaced caption in a window laid out control by
// control: a label, check box, option button or frame title whose text does not fit its
// control in the font it is drawn with, a label whose text runs into a box beside it, or a
// control that stands outside its parent. Only the controls the window shows as it stands
// are looked at (a window shows some controls only in some states).

#include <QStringList>

class QWidget;

namespace testing_support {

// One line for each fault found, naming the control by its text; empty when every caption
// fits.
QStringList rotulosQueNoCaben(const QWidget& ventana);

// The same, with the window's letters made `escala` times their size and the window shown
// again to lay itself out; the window gets its own letters back afterwards.
QStringList rotulosQueNoCabenConLetra(QWidget& ventana, double escala);

}  // namespace testing_support
