#include "platform/pantalla/teclado.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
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

bool tomaEscritura(const QObject* o) {
    if (qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
        qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o))
        return true;
    const auto* lista = qobject_cast<const QComboBox*>(o);
    return lista && lista->isEditable();
}

namespace {

class AltNoEscribe : public QObject {
public:
    explicit AltNoEscribe(QApplication& aplicacion) { aplicacion.installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        // Only keys that no accelerator took arrive here as key presses.
        if (e->type() != QEvent::KeyPress || !tomaEscritura(o)) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers m = k->modifiers();
        if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier)) || k->text().isEmpty())
            return false;
        // The same key without its character goes the whole way the key would go: the box,
        // the window's filters, the box's parents.
        QKeyEvent sinLetra(k->type(), k->key(), m, k->nativeScanCode(), k->nativeVirtualKey(), k->nativeModifiers(),
                           QString(), k->isAutoRepeat(), k->count(), k->device());
        QCoreApplication::sendEvent(o, &sinLetra);
        k->accept();
        return true;
    }
};

}  // namespace

std::unique_ptr<QObject> altNoEscribe(QApplication& aplicacion) { return std::make_unique<AltNoEscribe>(aplicacion); }

}  // namespace pantalla
