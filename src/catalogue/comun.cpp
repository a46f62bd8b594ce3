#include "catalogue/comun.h"

#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <stdexcept>

#include "catalogue/textos.h"
#include "platform/db/error.h"
#include "platform/files/files.h"
#include "platform/sheet/sheet.h"

namespace catalogue {

int px(int twips, const QWidget* w) { return static_cast<int>(std::lround(twips / sheet::twipsPorPixel(w))); }

QRect px(int x, int y, int ancho, int alto, const QWidget* w) {
    return QRect(px(x, w), px(y, w), px(ancho, w), px(alto, w));
}

int aTwips(int pixeles, const QWidget* w) { return static_cast<int>(std::lround(pixeles * sheet::twipsPorPixel(w))); }

int ColocacionVentana::windowState() const {
    if (ventana_.isMinimized()) return 1;
    if (ventana_.isMaximized()) return 2;
    return 0;
}

void ColocacionVentana::setWindowState(int estado) {
    Qt::WindowStates s = ventana_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (estado == 1) s |= Qt::WindowMinimized;
    if (estado == 2) s |= Qt::WindowMaximized;
    ventana_.setWindowState(s);
}

QRect ColocacionVentana::boundsTwips() const {
    const QRect g = windowState() == 0 || !ventana_.normalGeometry().isValid() ? ventana_.geometry()
                                                                                : ventana_.normalGeometry();
    return QRect(aTwips(g.left(), &ventana_), aTwips(g.top(), &ventana_), aTwips(g.width(), &ventana_),
                 aTwips(g.height(), &ventana_));
}

void ColocacionVentana::setBoundsTwips(const QRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    ventana_.setGeometry(px(r.left(), r.top(), r.width(), r.height(), &ventana_));
}

void centrarEnPantalla(QWidget& ventana) {
    const QScreen* pantalla = ventana.screen();
    if (!pantalla) return;
    const QRect area = pantalla->availableGeometry();
    const QSize t = ventana.frameGeometry().size();
    ventana.move(area.center().x() - t.width() / 2, area.center().y() - t.height() / 2);
}

QString textoError(const std::exception& e) {
    if (const auto* d = dynamic_cast<const db::Error*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

QVariant textoGuardado(const QString& texto) { return texto.isEmpty() ? QVariant(QString("")) : QVariant(texto); }

bool enBlanco(const QString& texto) { return texto.trimmed().isEmpty(); }

namespace {

// Characters a file name of the old system could not hold.
bool nombreValido(const QString& nombre) {
    if (!files::esNombreSimple(nombre)) return false;
    static const QString prohibidos = QStringLiteral(":*?\"<>|");
    for (QChar c : nombre)
        if (prohibidos.contains(c) || c.unicode() < 32) return false;
    return true;
}

}  // namespace

void borrarImagen(QLabel* destino) {
    if (!destino) return;
    destino->setPixmap(QPixmap());
    destino->clear();
}

bool tieneImagen(const QLabel* etiqueta) { return etiqueta && !etiqueta->pixmap().isNull(); }

Imagen cargarImagen(QLabel* destino, const QString& rutaApp, const QString& nombre) {
    if (enBlanco(nombre)) {
        borrarImagen(destino);
        return Imagen::SinNombre;
    }
    if (!nombreValido(nombre)) {
        borrarImagen(destino);
        return Imagen::NombreIncorrecto;
    }
    const QString ruta = files::rutaBmp(rutaApp, nombre);
    if (ruta.isEmpty()) {
        borrarImagen(destino);
        return Imagen::NoEncontrada;
    }
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(true);
    const QImage imagen = lector.read();
    if (imagen.isNull()) {
        borrarImagen(destino);
        return Imagen::Ilegible;
    }
    if (destino) destino->setPixmap(QPixmap::fromImage(imagen));
    return Imagen::Cargada;
}

QStringList ficherosBmp(const QString& rutaApp) {
    const QString carpeta = files::carpetaBmp(rutaApp);
    QDir dir(carpeta);
    if (!dir.exists()) throw std::runtime_error(textos::kSinCarpetaBmp.toStdString());
    QStringList lista;
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (f.fileName().endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) lista << f.fileName();
    return lista;
}

bool focoDeSistema(const QFocusEvent* e) {
    return e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason;
}

}  // namespace catalogue
