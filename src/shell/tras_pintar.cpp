#include "shell/tras_pintar.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace shell {

TrasPintar::TrasPintar(QWidget& ventana) : QObject(&ventana), ventana_(ventana) { ventana_.installEventFilter(this); }

void TrasPintar::agregar(std::function<void()> paso) {
    pasos_.push_back(std::move(paso));
    if (pintada_ && pasos_.size() == 1) lanzar();
}

bool TrasPintar::eventFilter(QObject* objeto, QEvent* evento) {
    // The window's own paint event comes while Qt paints it: the steps go after the paint.
    if (objeto == &ventana_ && evento->type() == QEvent::Paint && !pintada_) {
        pintada_ = true;
        ventana_.removeEventFilter(this);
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
