// The program's entry point: the application object in Spanish with the program's style, the
// start-up from the splash window, and the event loop, which ends when the last window has
// closed.

#include <QApplication>
#include <QScopeGuard>

#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/estilo.h"
#include "shell/idioma.h"
#include "shell/precarga.h"

int main(int argc, char** argv) {
    shell::prepararIdioma();
    shell::Precarga precarga;
    QApplication app(argc, argv);
    QApplication::setStyle(new shell::EstiloPrograma(QApplication::style()));
    const auto antesDelFin = qScopeGuard([&precarga] { precarga.esperar(); });
    QApplication::setApplicationName(QStringLiteral("VORTELIN"));
    shell::instalarIdioma(app);
    precarga.conAplicacion();

    shell::AplicacionVortelin vortelin;
    shell::Conexiones conexiones(vortelin);
    if (!vortelin.iniciar()) return vortelin.codigoSalida();
    return QApplication::exec();
}
