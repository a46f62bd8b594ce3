#include "database/colocacion_qt.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

#include "platform/pantalla/borde.h"
#include "platform/pantalla/colocar.h"
#include "platform/sheet/sheet.h"

namespace database {

namespace {

// Whether a window is followed and has stood shown and normal, as one property of the window:
// none while it is not followed, false once it is, true once it has been shown normal.
const char* const kVistaNormal = "vistaNormal";

bool esNormal(const QWidget& w) { return !w.isMaximized() && !w.isMinimized() && !w.isFullScreen(); }

// Notes in the window's property kVistaNormal that it has stood shown and normal.
class SeguidorNormal : public QObject {
public:
    explicit SeguidorNormal(QWidget& ventana) : QObject(&ventana), ventana_(ventana) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &ventana_ && (e->type() == QEvent::Show || e->type() == QEvent::WindowStateChange) &&
            ventana_.isVisible() && esNormal(ventana_))
            ventana_.setProperty(kVistaNormal, true);
        return false;
    }

private:
    QWidget& ventana_;
};

// The window's place as the frame's place on the screen: its outer corner, its inside size
// and its frame's borders when they are known.
QRect marcoDe(const QWidget& w, const QRect& lugar) {
    return QRect(lugar.topLeft(), lugar.size() + (w.frameGeometry().size() - w.size()));
}

}  // namespace

void ColocacionQt::seguir(QWidget& ventana) {
    if (!ventana.isWindow() || ventana.property(kVistaNormal).isValid()) return;
    ventana.setProperty(kVistaNormal, ventana.isVisible() && esNormal(ventana));
    ventana.installEventFilter(new SeguidorNormal(ventana));
}

ColocacionQt::ColocacionQt(QWidget& ventana) : ventana_(ventana) {
    if (esNormal(ventana_)) {
        normal_ = QRect(ventana_.pos(), ventana_.size());
    } else if (ventana_.isWindow() && ventana_.normalGeometry().isValid()) {
        const QRect g = ventana_.normalGeometry();
        const QVariant vista = ventana_.property(kVistaNormal);
        if (vista.isValid() && !vista.toBool()) {
            // Followed from before it was shown, and never shown normal: its normal geometry
            // is the place it was given then, the outer corner as move() takes it.
            normal_ = g;
        } else {
            // The normal geometry of a window shown normal is its inside: the outer corner
            // lies the width of the frame further up and to the left.
            const QPoint borde = ventana_.geometry().topLeft() - ventana_.frameGeometry().topLeft();
            normal_ = QRect(g.topLeft() - borde, g.size());
        }
    }
    seguir(ventana_);
}

int ColocacionQt::windowState() const {
    if (ventana_.isMinimized()) return 1;
    if (ventana_.isMaximized()) return 2;
    return 0;
}

void ColocacionQt::setWindowState(int estado) {
    // A window of fixed border is neither maximised nor minimised.
    if (estado != 0 && pantalla::tieneBordeFijo(ventana_)) return;
    Qt::WindowStates s = ventana_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (estado == 1) s |= Qt::WindowMinimized;
    if (estado == 2) s |= Qt::WindowMaximized;
    ventana_.setWindowState(s);
}

QRect ColocacionQt::boundsTwips() const {
    QRect r = normal_.isValid() ? normal_ : QRect(ventana_.pos(), ventana_.size());
    if (ventana_.isWindow()) r.moveTopLeft(pantalla::dentroDeLaPantalla(marcoDe(ventana_, r), ventana_).topLeft());
    const QWidget* w = &ventana_;
    return QRect(sheet::aTwips(r.x(), w), sheet::aTwips(r.y(), w, true), sheet::aTwips(r.width(), w),
                 sheet::aTwips(r.height(), w, true));
}

void ColocacionQt::setBoundsTwips(const QRect& r) {
    const QWidget* w = &ventana_;
    QPoint esquina(sheet::aPixeles(r.x(), w), sheet::aPixeles(r.y(), w, true));
    QSize tamanyo = normal_.isValid() ? normal_.size() : ventana_.size();
    if (r.width() > 0 && r.height() > 0)
        tamanyo = QSize(sheet::aPixeles(r.width(), w), sheet::aPixeles(r.height(), w, true));
    if (ventana_.isWindow())
        esquina = pantalla::dentroDeLaPantalla(marcoDe(ventana_, QRect(esquina, tamanyo)), ventana_).topLeft();
    ventana_.move(esquina);
    ventana_.resize(tamanyo);
    normal_ = QRect(esquina, tamanyo);
}

void ColocacionQt::hideWindow() { ventana_.hide(); }

}  // namespace database
