/*
 * Shared helpers of the catalogue windows: they place controls by converting twip rectangles with
 * sheet::aPixeles, build title bands and buttons, turn a failure into its text, and show bitmaps
 * of the "BMP" folder in labels. cargarImagen tests a name in a fixed order (blank, not a valid
 * bare name, no file found, unreadable) and clears the label at every failure, so a label never
 * keeps an earlier picture after a failed load. ficherosBmp lists that folder and re-sorts the
 * names with db::sortTexts.
 */
#include "catalogue/comun.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <stdexcept>

#include "catalogue/textos.h"
#include "platform/db/error.h"
#include "platform/db/orden_espanol.h"
#include "platform/files/files.h"
#include "platform/sheet/sheet.h"

namespace catalogue {

void sitio(QWidget* control, int x, int y, int ancho, int alto) {
    control->setGeometry(sheet::aPixeles(QRect(x, y, ancho, alto), control));
}

QLabel* bandaTitulo(const QString& titulo, QWidget* padre) {
    auto* banda = new QLabel(titulo, padre);
    QFont negrita = banda->font();
    negrita.setBold(true);
    negrita.setPointSizeF(12);
    banda->setFont(negrita);
    banda->setAlignment(Qt::AlignCenter);
    banda->setFrameShape(QFrame::Panel);
    return banda;
}

QPushButton* boton(const QString& texto, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setAutoDefault(false);
    return b;
}

QString textoError(const std::exception& e) {
    // A db::Error carries its own text. Any other exception falls back to what(), read as UTF-8.
    if (const auto* d = dynamic_cast<const db::Error*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

// An empty text may be a null QString, which a Qt SQL binding writes as Null. QString("") is
// non-null, so the field gets an empty string.
QVariant textoGuardado(const QString& texto) { return texto.isEmpty() ? QVariant(QString("")) : QVariant(texto); }

bool enBlanco(const QString& texto) { return texto.trimmed().isEmpty(); }

namespace {

// Characters a file name of the old system could not hold.
bool nombreValido(const QString& nombre) {
    if (!files::esNombreSimple(nombre)) return false;
    // These are checked only after files::esNombreSimple has accepted the name. Any listed
    // character, or any control character below code 32, makes the name invalid.
    static const QString prohibidos = QStringLiteral(":*?\"<>|");
    for (QChar c : nombre)
        if (prohibidos.contains(c) || c.unicode() < 32) return false;
    return true;
}

}  // namespace

void borrarImagen(QLabel* destino) {
    if (!destino) return;
    // Setting an empty pixmap and then calling clear() also removes any text the label held.
    destino->setPixmap(QPixmap());
    destino->clear();
}

// A null label counts as holding no picture.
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
    // An empty path from files::rutaBmp is taken as no such file in the folder.
    if (ruta.isEmpty()) {
        borrarImagen(destino);
        return Imagen::NoEncontrada;
    }
    QImageReader lector(ruta);
    // The format is read from the file's bytes, so a file ending in ".bmp" that holds no image
    // fails as Ilegible.
    lector.setDecideFormatFromContent(true);
    const QImage imagen = lector.read();
    if (imagen.isNull()) {
        borrarImagen(destino);
        return Imagen::Ilegible;
    }
    // With a null label every check still runs, and the result is returned without anything being
    // shown.
    if (destino) destino->setPixmap(QPixmap::fromImage(imagen));
    return Imagen::Cargada;
}

QStringList ficherosBmp(const QString& rutaApp) {
    const QString carpeta = files::carpetaBmp(rutaApp);
    QDir dir(carpeta);
    if (!dir.exists()) throw std::runtime_error(textos::kSinCarpetaBmp.toStdString());
    QStringList lista;
    // The extension test ignores case, so "A.BMP" and "b.bmp" are both listed. The name order that
    // QDir gives is replaced by the sort below.
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (f.fileName().endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) lista << f.fileName();
    // In alphabetical order as the program sorts every name it lists: by the database's
    // Spanish collation, not by the characters' codes, which would put "Ñ" and "Á" after "Z".
    db::sortTexts(lista);
    return lista;
}

}  // namespace catalogue
