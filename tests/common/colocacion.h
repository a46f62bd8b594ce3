#pragma once
// Where a window opens, as the user sees it: over the main window, kept on the screen.

#include <QMainWindow>
#include <QString>

namespace testing_support {

// A shown main window smaller than the screen, away from the screen's centre.
class PrincipalPequenya : public QMainWindow {
public:
    PrincipalPequenya();
};

// Empty when `ventana` lies whole on the screen and its centre on the centre of `principal`,
// or as near to it as the screen lets it (a window larger than the screen starts at its
// edge); otherwise what is wrong.
QString noCentradaSobre(const QWidget& ventana, const QWidget& principal);

}  // namespace testing_support
