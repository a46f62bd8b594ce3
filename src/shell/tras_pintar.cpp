#include "shell/tras_pintar.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace shell {

TrasPintar::TrasPintar(QWidget& ventana) : QObject(&ventana), ventana_(ventana) { ventana_.installEventFilter(this); }

void TrasPintar::agregar(std::function<void()> paso) {
    pasos_.push_back(std::move(paso));
    if (pintada_ && pasos_.size() == 1) lanzar();
}

bool TrasPintar::eventFilter(QObject* objeto, QEvent* evento) {
    if (pintada_) return false;
    // The window system's window exists once the widget shows; its first exposure is handled
    // by painting the widget at once, so steps queued then run after that paint.
    if (objeto == &ventana_ && evento->type() == QEvent::Show) {
        if (QWindow* w = ventana_.windowHandle()) w->installEventFilter(this);
    } else if (evento->type() == QEvent::Expose && objeto == ventana_.windowHandle() &&
               ventana_.windowHandle()->isExposed()) {
        pintada_ = true;
        ventana_.removeEventFilter(this);
        objeto->removeEventFilter(this);
        if (!pasos_.empty()) lanzar();
    }
    return false;
}

void TrasPintar::lanzar() {
    QTimer::singleShot(0, this, [this] {
        const std::vector<std::function<void()>> pasos = std::move(pasos_);
        pasos_.clear();
        for (const auto& paso : pasos) paso();
    });
}

}  // namespace shell
