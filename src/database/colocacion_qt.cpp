#include "database/colocacion_qt.h"

#include <QWidget>

#include "platform/sheet/sheet.h"

namespace database {

namespace {

bool esNormal(const QWidget& w) { return !w.isMaximized() && !w.isMinimized() && !w.isFullScreen(); }

}  // namespace

ColocacionQt::ColocacionQt(QWidget& ventana) : ventana_(ventana) {
    if (esNormal(ventana_)) {
        normal_ = QRect(ventana_.pos(), ventana_.size());
    } else if (ventana_.isWindow() && ventana_.normalGeometry().isValid()) {
        // The normal geometry is the inside of the window: its outer corner lies the width of
        // the frame further up and to the left.
        const QRect g = ventana_.normalGeometry();
        const QPoint borde = ventana_.geometry().topLeft() - ventana_.frameGeometry().topLeft();
        normal_ = QRect(g.topLeft() - borde, g.size());
    }
}

int ColocacionQt::windowState() const {
    if (ventana_.isMinimized()) return 1;
    if (ventana_.isMaximized()) return 2;
    return 0;
}

void ColocacionQt::setWindowState(int estado) {
    Qt::WindowStates s = ventana_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (estado == 1) s |= Qt::WindowMinimized;
    if (estado == 2) s |= Qt::WindowMaximized;
    ventana_.setWindowState(s);
}

QRect ColocacionQt::boundsTwips() const {
    const QRect r = normal_.isValid() ? normal_ : QRect(ventana_.pos(), ventana_.size());
    const QWidget* w = &ventana_;
    return QRect(sheet::aTwips(r.x(), w), sheet::aTwips(r.y(), w, true), sheet::aTwips(r.width(), w),
                 sheet::aTwips(r.height(), w, true));
}

void ColocacionQt::setBoundsTwips(const QRect& r) {
    const QWidget* w = &ventana_;
    const QPoint esquina(sheet::aPixeles(r.x(), w), sheet::aPixeles(r.y(), w, true));
    QSize tamanyo = normal_.isValid() ? normal_.size() : ventana_.size();
    if (r.width() > 0 && r.height() > 0)
        tamanyo = QSize(sheet::aPixeles(r.width(), w), sheet::aPixeles(r.height(), w, true));
    ventana_.move(esquina);
    ventana_.resize(tamanyo);
    normal_ = QRect(esquina, tamanyo);
}

void ColocacionQt::hideWindow() { ventana_.hide(); }

}  // namespace database
