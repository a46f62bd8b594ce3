// Preloaded (LD_PRELOAD) into a program whose start-up is being timed: as soon as the
// application object exists it watches for a main window being shown, and ends the process
// once the event loop has handled that show. The program itself is not changed for timing.
// It also leaves out the offscreen platform's notices of unsupported window requests, which
// every timed start would print.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdlib>

#include "avisos_plataforma.h"

namespace {

class Vigia : public QObject {
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && !visto_) {
            auto* ventana = qobject_cast<QMainWindow*>(objeto);
            if (ventana && ventana->isWindow()) {
                visto_ = true;
                QTimer::singleShot(0, [] { std::_Exit(0); });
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
