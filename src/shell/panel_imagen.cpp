/*
 * Keeps the picture area's two layers and paints both stretched over its rectangle, background
 * first, then logo. It also reads the logo file, optionally ahead of time. adelantarLogo stores a
 * decoded image with the file's path, modification time and size in a mutex-guarded static.
 * logoFabricante takes that image only when all three still match; otherwise it loads the file
 * itself.
 */
#include "shell/panel_imagen.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <utility>

#include "platform/files/files.h"
#include "shell/dibujos.h"

namespace shell {

PanelImagen::PanelImagen(QWidget* parent) : QWidget(parent) {}

void PanelImagen::ponerFondoIncorporado() {
    incorporado_ = true;
    fondo_ = QPixmap();
    update();
}

void PanelImagen::ponerFondo(const QPixmap& imagen) {
    incorporado_ = false;
    fondo_ = imagen;
    update();
}

QPixmap PanelImagen::fondo() const {
    if (incorporado_) {
        const QSize t = size().isEmpty() ? QSize(400, 200) : size();
        // The built-in picture is redrawn only when the area's size changes, and is cached in the
        // mutable fondo_. An area with an empty size uses 400x200.
        if (fondo_.size() != t) fondo_ = imagenIncorporada(t);
    }
    return fondo_;
}

void PanelImagen::ponerEncima(const QPixmap& imagen) {
    encima_ = imagen;
    update();
}

void PanelImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap f = fondo();
    if (!f.isNull()) p.drawPixmap(rect(), f);
    if (!encima_.isNull()) p.drawPixmap(rect(), encima_);
}

namespace {

// The logo read ahead: the file, as it was when read, and its picture.
struct LogoAdelantado {
    QMutex cerrojo;
    QString ruta;
    QDateTime modificado;
    qint64 tamanyo = -1;
    QImage imagen;
};

LogoAdelantado& adelantado() {
    static LogoAdelantado a;
    return a;
}

QString rutaLogo(const QString& rutaApp) { return files::rutaBmp(rutaApp, QStringLiteral("QZ.BMP")); }

}  // namespace

void adelantarLogo(const QString& rutaApp) {
    const QString ruta = rutaLogo(rutaApp);
    if (ruta.isEmpty()) return;
    const QFileInfo fichero(ruta);
    QImage imagen(ruta);
    // A file that cannot be decoded leaves any earlier read-ahead as it was.
    if (imagen.isNull()) return;
    LogoAdelantado& a = adelantado();
    QMutexLocker cierre(&a.cerrojo);
    a.ruta = ruta;
    a.modificado = fichero.lastModified();
    a.tamanyo = fichero.size();
    a.imagen = std::move(imagen);
}

QPixmap logoFabricante(const QString& rutaApp) {
    const QString ruta = rutaLogo(rutaApp);
    if (ruta.isEmpty()) return {};
    {
        LogoAdelantado& a = adelantado();
        QMutexLocker cierre(&a.cerrojo);
        if (!a.imagen.isNull() && a.ruta == ruta) {
            const QFileInfo fichero(ruta);
            // The stored image is taken out before the file is checked, so it is used at most
            // once, and a stale one is dropped.
            QImage imagen = std::exchange(a.imagen, QImage());
            if (fichero.lastModified() == a.modificado && fichero.size() == a.tamanyo)
                return QPixmap::fromImage(std::move(imagen));
        }
    }
    QPixmap logo;
    if (!logo.load(ruta)) return {};
    return logo;
}

}  // namespace shell
