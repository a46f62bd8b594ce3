// The program's entry point: the application object in Spanish, the start-up from the splash
// window, and the event loop, which ends when the last window has closed.

#include <QApplication>

#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/idioma.h"

int main(int argc, char** argv) {
    shell::prepararIdioma();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORTELIN"));
    shell::instalarIdioma(app);

    shell::AplicacionVortelin vortelin;
    shell::Conexiones conexiones(vortelin);
    if (!vortelin.iniciar()) return vortelin.codigoSalida();
    return QApplication::exec();
}
