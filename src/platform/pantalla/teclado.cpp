#include "platform/pantalla/teclado.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace pantalla {

void ordenDeTabulacion(std::initializer_list<QWidget*> orden) {
    QWidget* anterior = nullptr;
    for (QWidget* w : orden) {
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
}

void CamposDeEdicion::anyadir(QWidget* campo) {
    if (!campo) return;
    campos_.append({campo, campo->focusPolicy()});
    aplicar(campos_.last());
}

void CamposDeEdicion::editando(bool si) {
    editando_ = si;
    for (const Campo& c : campos_) aplicar(c);
}

void CamposDeEdicion::aplicar(const Campo& c) const {
    if (c.campo) c.campo->setFocusPolicy(editando_ ? c.politica : Qt::ClickFocus);
}

void escapePulsa(QWidget& ventana, std::initializer_list<QAbstractButton*> salidas) {
    QVector<QPointer<QAbstractButton>> botones;
    for (QAbstractButton* b : salidas) botones << b;
    // A shortcut of the window: it comes before the focused control's own handling of the key,
    // so no field can swallow it, while a drop-down or a box shown over the window keeps it.
    auto* atajo = new QShortcut(QKeySequence(Qt::Key_Escape), &ventana);
    atajo->setAutoRepeat(false);
    QObject::connect(atajo, &QShortcut::activated, &ventana, [botones, v = &ventana] {
        for (const QPointer<QAbstractButton>& b : botones)
            if (b && b->isVisibleTo(v) && b->isEnabled()) {
                b->click();
                return;
            }
    });
}

namespace {

class FocoAlAbrir : public QObject {
public:
    FocoAlAbrir(QWidget& ventana, std::function<QWidget*()> inicio)
        : QObject(&ventana), ventana_(ventana), inicio_(std::move(inicio)) {
        ventana.installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &ventana_ && e->type() == QEvent::Show) {
            if (QWidget* w = inicio_ ? inicio_() : nullptr) w->setFocus(Qt::OtherFocusReason);
            // What the window system sets itself once a key has moved the focus: the styles
            // draw the focus mark of a button or an option only while it is set.
            ventana_.setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget* foco = ventana_.focusWidget()) foco->update();
        }
        return false;
    }

private:
    QWidget& ventana_;
    std::function<QWidget*()> inicio_;
};

}  // namespace

void focoVisibleAlAbrir(QWidget& ventana, std::function<QWidget*()> inicio) {
    new FocoAlAbrir(ventana, std::move(inicio));
}

}  // namespace pantalla
