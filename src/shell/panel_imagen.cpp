#include "shell/panel_imagen.h"

#include <QPainter>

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

QPixmap logoFabricante(const QString& rutaApp) {
    const QString ruta = files::rutaBmp(rutaApp, QStringLiteral("QZ.BMP"));
    if (ruta.isEmpty()) return {};
    QPixmap logo;
    if (!logo.load(ruta)) return {};
    return logo;
}

}  // namespace shell
