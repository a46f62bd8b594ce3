// Preloaded (LD_PRELOAD) into a program whose start-up is being timed: as soon as the
// application object exists it watches for the first exposure of a main window (on an X
// server: the window is mapped and the server has asked for its contents; offscreen: the
// window is shown). Qt paints the window while it handles that exposure; once it has, the
// module writes one line to the standard output, the moment (CLOCK_MONOTONIC, in nanoseconds)
// and the process's resident memory (KiB), and lets the program run on: the bench reads the
// rest from outside and ends the process. The program itself is not changed for timing. It
// also leaves out the offscreen platform's notices of unsupported window requests, which every
// timed start would print.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "avisos_plataforma.h"
#include "medidas.h"

namespace {

bool esVentanaPrincipal(const QWindow* ventana) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == ventana) return qobject_cast<QMainWindow*>(w) != nullptr;
    return false;
}

class Vigia : public QObject {
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Expose && !visto_) {
            auto* ventana = qobject_cast<QWindow*>(objeto);
            if (ventana && ventana->isExposed() && esVentanaPrincipal(ventana)) {
                visto_ = true;
                // Queued: it runs once the exposure has been handled, the window painted.
                QTimer::singleShot(0, [] {
                    std::printf("%lld %lld\n", bench::ahoraNs(), bench::memoriaResidenteKib(0));
                    std::fflush(stdout);
                });
            }
        }
        return false;
    }

private:
    bool visto_ = false;
};

void vigilar() {
    bench::callarAvisosDePlataforma();
    QCoreApplication::instance()->installEventFilter(new Vigia);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(vigilar)
