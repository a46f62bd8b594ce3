#include "common/eventos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace testing_support {

void clic(QWidget* w, QPoint punto) {
    if (punto == QPoint(-1, -1)) punto = w->rect().center();
    if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, QPointF(punto), w->mapToGlobal(QPointF(punto)), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void arrastrar(QWidget* w, QPoint desde, QPoint hasta) {
    const struct {
        QEvent::Type tipo;
        QPoint punto;
        Qt::MouseButton boton;
        Qt::MouseButtons botones;
    } pasos[] = {
        {QEvent::MouseButtonPress, desde, Qt::LeftButton, Qt::LeftButton},
        {QEvent::MouseMove, hasta, Qt::NoButton, Qt::LeftButton},
        {QEvent::MouseButtonRelease, hasta, Qt::LeftButton, Qt::NoButton},
    };
    const QPointer<QWidget> vivo(w);
    for (const auto& p : pasos) {
        if (!vivo) return;
        QMouseEvent e(p.tipo, QPointF(p.punto), w->mapToGlobal(QPointF(p.punto)), p.boton, p.botones, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

QWidget* tecla(QWidget* ventana, int codigo, Qt::KeyboardModifiers modificadores) {
    // The key may close the window, or the widget that had the focus.
    const QPointer<QWidget> v(ventana);
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (!v) break;
        QWidget* foco = v->focusWidget() ? v->focusWidget() : v.data();
        const QString texto = codigo == Qt::Key_Tab     ? QStringLiteral("\t")
                              : codigo == Qt::Key_Space ? QStringLiteral(" ")
                                                        : QString();
        QKeyEvent e(tipo, codigo, modificadores, texto);
        QApplication::sendEvent(foco, &e);
    }
    QApplication::processEvents();
    return v ? v->focusWidget() : nullptr;
}

void atajo(QWidget* foco, int tecla) {
    // The button pressed may close the window, or the widget that had the focus.
    const QPointer<QWidget> ventana(foco->window());
    const QPointer<QWidget> enfocado(foco);
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (!enfocado) break;
        QKeyEvent e(tipo, tecla, Qt::AltModifier);
        QApplication::sendEvent(enfocado, &e);
    }
    // A mnemonic presses its button for a moment and clicks it when the press ends.
    auto pulsado = [ventana] {
        if (!ventana) return false;
        for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
            if (b->isDown()) return true;
        return false;
    };
    QApplication::processEvents();
    hasta([&pulsado] { return !pulsado(); });
    // The click ran inside the loop's last turn; what it posted (the deletion of a window it
    // closed) runs now, whatever time that turn took.
    QApplication::processEvents();
}

CierreDeSeguridad::CierreDeSeguridad() : limite_(std::make_unique<QTimer>()) {
    limite_->setSingleShot(true);
    QObject::connect(limite_.get(), &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    limite_->start(kLimiteDeEspera);
}

CierreDeSeguridad::~CierreDeSeguridad() = default;

bool hasta(const std::function<bool()>& condicion) {
    // A timer that wakes the loop at the limit, when no other event would.
    QTimer limite;
    limite.setSingleShot(true);
    limite.start(kLimiteDeEspera);
    while (!condicion()) {
        if (!limite.isActive()) return false;
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace testing_support
