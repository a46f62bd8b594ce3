// The program's entry point: the application object in Spanish, the start-up from the splash
// window, and the event loop, which ends when the last window has closed.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORTELIN"));

    const QLocale espanyol(QLocale::Spanish, QLocale::Spain);
    QLocale::setDefault(espanyol);
    // Qt's own dialogs and buttons in Spanish.
    QTranslator traduccionQt;
    if (traduccionQt.load(espanyol, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccionQt);

    shell::AplicacionVortelin vortelin;
    shell::Conexiones conexiones(vortelin);
    if (!vortelin.iniciar()) return vortelin.codigoSalida();
    return QApplication::exec();
}
