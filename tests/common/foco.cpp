#include "common/foco.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOption>
#include <QTextEdit>
#include <QWidget>

namespace testing_support {

namespace {

// A box that is typed into shows that it holds the focus by its cursor and its frame, however
// the focus came to it.
bool cajaDeEscritura(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return true;
    const auto* lista = qobject_cast<const QComboBox*>(w);
    return lista && lista->isEditable();
}

}  // namespace

QWidget* focoVisible(const QWidget& ventana) {
    QWidget* foco = ventana.focusWidget();
    if (!foco || !foco->hasFocus()) return nullptr;
    if (cajaDeEscritura(foco)) return foco;
    // What the styles read when they draw the control.
    QStyleOption opcion;
    opcion.initFrom(foco);
    const bool marca = (opcion.state & QStyle::State_HasFocus) && (opcion.state & QStyle::State_KeyboardFocusChange);
    return marca ? foco : nullptr;
}

}  // namespace testing_support
