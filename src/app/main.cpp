// The program's entry point: the application object in Spanish, the start-up from the splash
// window, and the event loop, which ends when the last window has closed.

#include <QApplication>
#include <QScopeGuard>

#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/idioma.h"
#include "shell/precarga.h"

int main(int argc, char** argv) {
    shell::prepararIdioma();
    shell::Precarga precarga;
    QApplication app(argc, argv);
    const auto antesDelFin = qScopeGuard([&precarga] { precarga.esperar(); });
    QApplication::setApplicationName(QStringLiteral("VORTELIN"));
    shell::instalarIdioma(app);
    precarga.conAplicacion();

    shell::AplicacionVortelin vortelin;
    shell::Conexiones conexiones(vortelin);
    precarga.esperar();
    if (!vortelin.iniciar()) return vortelin.codigoSalida();
    return QApplication::exec();
}
