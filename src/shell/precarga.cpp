#include "shell/precarga.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QSqlDatabase>
#include <fontconfig/fontconfig.h>

#include "shell/panel_imagen.h"

namespace shell {

namespace {

void cargarFuentes() {
    QFont fuente = QGuiApplication::font();
    const QString muestra = QStringLiteral("VORTELIN Listo");
    QFontMetrics(fuente).horizontalAdvance(muestra);
    fuente.setBold(true);
    QFontMetrics(fuente).horizontalAdvance(muestra);
}

// Qt asks every image reader it has whether it takes a format before it tries its own: the
// first picture read loads them all. A format given by name, on a few bytes, does the same.
void cargarLectoresImagen() {
    QByteArray cabecera("\x89PNG\r\n\x1a\n", 8);
    QBuffer datos(&cabecera);
    datos.open(QIODevice::ReadOnly);
    QImageReader lector(&datos, "png");
    lector.canRead();
}

// A connection made and dropped at once loads the driver's library; the connection that
// follows finds it loaded.
void cargarControladorSqlite() {
    const QString nombre = QStringLiteral("vortelin_precarga");
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    QSqlDatabase::removeDatabase(nombre);
}

}  // namespace

Precarga::Precarga() : configuracion_(configuracionLista_.get_future()) {
    hilo_ = std::thread([this, aplicacion = aplicacion_.get_future()]() mutable {
        FcInit();
        configuracionLista_.set_value();
        aplicacion.wait();
        if (!QGuiApplication::instance()) return;
        cargarFuentes();
        cargarControladorSqlite();
        cargarLectoresImagen();
        adelantarLogo(QCoreApplication::applicationDirPath());
    });
}

Precarga::~Precarga() { esperar(); }

void Precarga::conAplicacion() {
    if (avisada_) return;
    configuracion_.wait();
    avisada_ = true;
    aplicacion_.set_value();
}

void Precarga::esperar() {
    if (!avisada_) {
        // Without an application object the thread stops after the font configuration.
        avisada_ = true;
        aplicacion_.set_value();
    }
    if (hilo_.joinable()) hilo_.join();
}

}  // namespace shell
