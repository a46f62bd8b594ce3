/*
 * Draws a Sheet on a QPrinter, either a system printer or a PDF file, taking positions and sizes
 * in twips and turning them into device pixels through escala. beginDocument checks the printer
 * and opens the painter; it reports a failure through fail and returns false. The drawing calls
 * then paint on the open painter, pageBreak starts each new page, and endDocument or the
 * destructor ends the painter. Measurements go the other way: font metrics taken on the printer
 * device, divided by escala, give twips.
 */
#include "platform/sheet/printer_sheet.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>

namespace sheet {

// Coordinates are turned into device pixels by hand rather than through a scale on the
// painter: a scale would also shrink the fonts, whose point sizes the printer resolves by
// itself.

PrinterSheet::PrinterSheet(QPrinter& printer) : printer_(printer) {
    // The sheet starts with the printer's own orientation: 2 for landscape, 1 otherwise.
    setOrientation(printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1);
}

PrinterSheet::~PrinterSheet() {
    if (painter_.isActive()) painter_.end();
}

double PrinterSheet::escala() const {
    const int res = printer_.resolution();
    // A resolution of zero or less falls back to 600 pixels per inch.
    return (res > 0 ? res : 600) / kTwipsPorPulgada;
}

double PrinterSheet::pageWidth() const {
    // This is the paintable rectangle inside the margins, read in points and converted to twips.
    return printer_.pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPorPunto;
}

double PrinterSheet::pageHeight() const {
    return printer_.pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPorPunto;
}

bool PrinterSheet::applyOrientation(int orientacion) {
    return printer_.setPageOrientation(orientacion == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrinterSheet::beginDocument() {
    // Validity is checked before begin, so the message can name the missing printer.
    if (!printer_.isValid()) {
        fail(QStringLiteral("La impresora \"%1\" no está disponible.").arg(printer_.printerName()));
        return false;
    }
    if (!painter_.begin(&printer_)) {
        // The message names the file when the output is PDF, and the printer otherwise.
        if (printer_.outputFormat() == QPrinter::PdfFormat)
            fail(QStringLiteral("No se puede escribir el fichero \"%1\".").arg(printer_.outputFileName()));
        else
            fail(QStringLiteral("No se puede imprimir en la impresora \"%1\".").arg(printer_.printerName()));
        return false;
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return true;
}

void PrinterSheet::drawText(double x, double y, const QString& texto, const QFont& f, const QColor& c) {
    painter_.setFont(f);
    painter_.setPen(c);
    // The line's top stands at y: the baseline lies one ascent lower.
    const double ascenso = QFontMetricsF(f, &printer_).ascent();
    const QPointF p = punto(x, y);
    painter_.drawText(QPointF(p.x(), p.y() + ascenso), texto);
}

void PrinterSheet::drawLine(double x1, double y1, double x2, double y2, const QColor& c, int grosor) {
    // grosor goes to the pen unscaled, so it is a width in device pixels.
    painter_.setPen(QPen(c, grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.drawLine(punto(x1, y1), punto(x2, y2));
}

void PrinterSheet::drawBox(double x1, double y1, double x2, double y2, const QColor& c, int grosor,
                           std::optional<QColor> relleno) {
    painter_.setPen(QPen(c, grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(relleno ? QBrush(*relleno) : QBrush(Qt::NoBrush));
    // normalized() lets the two corners come in any order.
    painter_.drawRect(QRectF(punto(x1, y1), punto(x2, y2)).normalized());
    // The brush is reset so that later drawing is not filled.
    painter_.setBrush(Qt::NoBrush);
}

void PrinterSheet::drawPicture(const QImage& imagen, double x, double y, double ancho, double alto) {
    const QPointF p = punto(x, y);
    painter_.drawImage(QRectF(p.x(), p.y(), ancho * escala(), alto * escala()), imagen);
}

void PrinterSheet::pageBreak() {
    // A failure is only reported through fail; drawing goes on afterwards.
    if (!printer_.newPage()) fail(QStringLiteral("No se ha podido empezar una página nueva."));
}

bool PrinterSheet::endDocument() { return painter_.end(); }

double PrinterSheet::widthOf(const QString& linea, const QFont& f) const {
    // Dividing by escala turns device pixels back into twips, the unit the callers draw in.
    return QFontMetricsF(f, &printer_).horizontalAdvance(linea) / escala();
}

double PrinterSheet::lineHeightOf(const QFont& f) const { return QFontMetricsF(f, &printer_).lineSpacing() / escala(); }

}  // namespace sheet
