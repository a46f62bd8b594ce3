#include "common/foco.h"

#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "platform/pantalla/teclado.h"

namespace testing_support {

QWidget* focoVisible(const QWidget& ventana) {
    QWidget* foco = ventana.focusWidget();
    if (!foco || !foco->hasFocus()) return nullptr;
    // A box that is typed into shows that it holds the focus by its cursor and its frame, however
    // the focus came to it.
    if (pantalla::tomaEscritura(foco)) return foco;
    // What the styles read when they draw the control.
    QStyleOption opcion;
    opcion.initFrom(foco);
    const bool marca = (opcion.state & QStyle::State_HasFocus) && (opcion.state & QStyle::State_KeyboardFocusChange);
    return marca ? foco : nullptr;
}

}  // namespace testing_support
