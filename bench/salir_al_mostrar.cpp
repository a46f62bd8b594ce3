// Preloaded (LD_PRELOAD) into a program whose start-up is being timed: as soon as the
// application object exists it watches for the first exposure of a main window (on an X
// server: the window is mapped and the server has asked for its contents; offscreen: the
// window is shown). Qt paints the window while it handles that exposure; once it has, the
// module writes one line to the standard output, the moment (CLOCK_MONOTONIC, in
// nanoseconds) and the process's resident memory (KiB), and ends the process. The program
// itself is not changed for timing. It also leaves out the offscreen platform's notices of
// unsupported window requests, which every timed start would print.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include "avisos_plataforma.h"
#include "medidas.h"

namespace {

long long memoriaResidenteKib() {
    long long paginas = 0, residentes = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &paginas, &residentes) != 2) residentes = 0;
        std::fclose(f);
    }
    return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

void informarYSalir() {
    std::printf("%lld %lld\n", bench::ahoraNs(), memoriaResidenteKib());
    std::fflush(stdout);
    std::_Exit(0);
}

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
                QTimer::singleShot(0, [] { informarYSalir(); });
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
