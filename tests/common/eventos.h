#pragma once
// Mouse clicks and drags and keyboard mnemonics delivered to a window as the window system
// delivers them.

#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>
#include <memory>

class QTimer;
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
// letter takes it; returns once the button's animated press is over and the events its click
// posted have run (a window it closed has gone), or once its window has gone.
void atajo(QWidget* foco, int tecla);

// The limit of every wait of the tests on the event loop, in milliseconds: only a safety net,
// so that a condition that never comes fails the test instead of holding it. No run, however
// loaded the machine, comes near it.
inline constexpr int kLimiteDeEspera = 60000;

// Runs the event loop until `condicion` holds, waiting for each event rather than for a time:
// answers whether it holds (false once kLimiteDeEspera has passed).
bool hasta(const std::function<bool()>& condicion);

// While it lives, a modal window left open kLimiteDeEspera after it was made is closed, so
// that a test whose dialog nothing answers fails instead of hanging. It goes with the test, so
// it never closes a window of the tests that follow.
class CierreDeSeguridad {
public:
    CierreDeSeguridad();
    ~CierreDeSeguridad();
    CierreDeSeguridad(const CierreDeSeguridad&) = delete;
    CierreDeSeguridad& operator=(const CierreDeSeguridad&) = delete;

private:
    std::unique_ptr<QTimer> limite_;
};

}  // namespace testing_support
