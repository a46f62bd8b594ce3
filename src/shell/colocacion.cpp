/*
 * Adapts a Qt top-level window to the placement interface, with state as 0 normal, 1 minimized or
 * 2 maximized, and bounds converted between pixels and twips. The normal bounds are captured once
 * when the object is made and replaced by setBoundsTwips, so boundsTwips still reports the normal
 * window after a state change.
 */
#include "shell/colocacion.h"

#include <QWidget>

#include "shell/twips.h"

namespace shell {

ColocacionVentana::ColocacionVentana(QWidget* ventana) : ventana_(ventana) {
    const bool normal = !ventana_->isMaximized() && !ventana_->isMinimized() && !ventana_->isFullScreen();
    normal_ = normal ? ventana_->frameGeometry() : ventana_->normalGeometry();
    // A window not yet shown can report an empty rectangle here, so its plain geometry is taken
    // instead.
    if (normal_.isEmpty()) normal_ = ventana_->geometry();
}

int ColocacionVentana::windowState() const {
    if (ventana_->isMinimized()) return 1;
    if (ventana_->isMaximized()) return 2;
    return 0;
}

// Any value other than 1 or 2 restores the normal state.
void ColocacionVentana::setWindowState(int estado) {
    ventana_->setWindowState(estado == 1 ? Qt::WindowMinimized : estado == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

QRect ColocacionVentana::boundsTwips() const {
    return QRect(twips(normal_.x(), ventana_), twips(normal_.y(), ventana_, true), twips(normal_.width(), ventana_),
                 twips(normal_.height(), ventana_, true));
}

void ColocacionVentana::setBoundsTwips(const QRect& r) {
    normal_ = QRect(pixeles(r.x(), ventana_), pixeles(r.y(), ventana_, true), pixeles(r.width(), ventana_),
                    pixeles(r.height(), ventana_, true));
    ventana_->move(normal_.topLeft());
    ventana_->resize(normal_.size());
}

void ColocacionVentana::hideWindow() { ventana_->hide(); }

}  // namespace shell
