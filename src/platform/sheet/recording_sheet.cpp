/*
 * Implements the test back end of Sheet: every drawing the base class forwards becomes an
 * Operacion, stamped with the current page number, and is appended to ops_. The query methods only
 * filter that list. beginDocument restarts the page counter, or refuses through fail() while a
 * simulated error is set. pageBreak advances the counter and endDocument counts finished
 * documents. Text metrics come from Qt font metrics on a one-pixel image whose resolution makes
 * one dot a twip. Orientation only swaps the width and height reported.
 */
#include "platform/sheet/recording_sheet.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace sheet {

RecordingSheet::RecordingSheet(QSizeF paginaVertical) : pagina_(paginaVertical), medida_(1, 1, QImage::Format_RGB32) {
    // One dot per twip, so that metrics come out in twips.
    const int puntosPorMetro = static_cast<int>(std::lround(kTwipsPorPulgada / 0.0254));
    medida_.setDotsPerMeterX(puntosPorMetro);
    medida_.setDotsPerMeterY(puntosPorMetro);
}

// Orientation 2 swaps the portrait sizes: the default A4 area reports 16838 wide and 11906 high.
double RecordingSheet::pageWidth() const { return orientation() == 2 ? pagina_.height() : pagina_.width(); }

double RecordingSheet::pageHeight() const { return orientation() == 2 ? pagina_.width() : pagina_.height(); }

QVector<Operacion> RecordingSheet::de(Operacion::Tipo tipo) const {
    QVector<Operacion> out;
    for (const auto& op : ops_)
        if (op.tipo == tipo) out.push_back(op);
    return out;
}

QStringList RecordingSheet::textos() const {
    QStringList out;
    for (const auto& op : ops_)
        if (op.tipo == Operacion::Tipo::Texto) out << op.texto;
    return out;
}

std::optional<Operacion> RecordingSheet::texto(const QString& texto) const {
    for (const auto& op : ops_)
        if (op.tipo == Operacion::Tipo::Texto && op.texto == texto) return op;
    return std::nullopt;
}

// Each operation carries the page it was drawn on, so a test can tell which page a text landed on.
Operacion RecordingSheet::nueva(Operacion::Tipo tipo) const {
    Operacion op;
    op.tipo = tipo;
    op.pagina = paginaActual_;
    return op;
}

bool RecordingSheet::beginDocument() {
    if (!falloSimulado_.isEmpty()) {
        fail(falloSimulado_);
        return false;
    }
    // Page numbers restart at 1 for each document, while documentos_ keeps counting across
    // documents.
    paginaActual_ = 1;
    return true;
}

// The font argument is ignored; the state is read back from the sheet, so fuente holds the name as
// set, not the face resolved by familiaReal.
void RecordingSheet::drawText(double x, double y, const QString& texto, const QFont&, const QColor& c) {
    Operacion op = nueva(Operacion::Tipo::Texto);
    op.texto = texto;
    op.fuente = fontName();
    op.puntos = fontSize();
    op.negrita = fontBold();
    op.cursiva = fontItalic();
    op.subrayado = fontUnderline();
    op.color = c;
    op.x = x;
    op.y = y;
    ops_.push_back(op);
}

void RecordingSheet::drawLine(double x1, double y1, double x2, double y2, const QColor& c, int grosor) {
    Operacion op = nueva(Operacion::Tipo::Linea);
    op.color = c;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.grosor = grosor;
    ops_.push_back(op);
}

void RecordingSheet::drawBox(double x1, double y1, double x2, double y2, const QColor& c, int grosor,
                             std::optional<QColor> relleno) {
    Operacion op = nueva(Operacion::Tipo::Caja);
    op.color = c;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.grosor = grosor;
    op.relleno = relleno;
    ops_.push_back(op);
}

void RecordingSheet::drawPicture(const QImage& imagen, double x, double y, double ancho, double alto) {
    Operacion op = nueva(Operacion::Tipo::Imagen);
    op.x = x;
    op.y = y;
    op.ancho = ancho;
    op.alto = alto;
    // Only the picture's size is kept, not its pixels.
    op.tamanoImagen = imagen.size();
    ops_.push_back(op);
}

void RecordingSheet::pageBreak() {
    // The break marker is stamped before the counter moves on: ending page 1 it carries 1, and
    // what follows carries 2.
    ops_.push_back(nueva(Operacion::Tipo::NuevaPagina));
    ++paginaActual_;
}

bool RecordingSheet::endDocument() {
    // Ending cannot fail here; the marker carries the last page's number.
    ops_.push_back(nueva(Operacion::Tipo::FinDocumento));
    ++documentos_;
    return true;
}

double RecordingSheet::widthOf(const QString& linea, const QFont& f) const {
    // Measured on medida_, the advance comes out directly in twips.
    return QFontMetricsF(f, &medida_).horizontalAdvance(linea);
}

double RecordingSheet::lineHeightOf(const QFont& f) const { return QFontMetricsF(f, &medida_).lineSpacing(); }

}  // namespace sheet
