#pragma once
// Reading back a PDF file the program wrote, through pdftotext (poppler-utils).

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <optional>

namespace testing_support {

// Whether pdftotext can be run here.
bool hayPdftotext();

// The text of a PDF file as pdftotext lays it out (its "-layout" form); empty when the file
// cannot be read.
QString textoPdf(const QString& ruta);

// A word of a PDF page and its box (the line's height in its font), in points from the page's
// top-left corner: (x, y) the top-left corner, (x2, y2) the bottom-right one.
struct PalabraPdf {
    QString texto;
    double x, y;
    double x2 = 0, y2 = 0;
    QRectF caja() const { return QRectF(QPointF(x, y), QPointF(x2, y2)); }
};

// The words of a PDF file with their boxes, in the order pdftotext gives them.
QVector<PalabraPdf> palabrasPdf(const QString& ruta);
// The first of the words that reads `texto`, exactly.
std::optional<PalabraPdf> palabraPdf(const QVector<PalabraPdf>& palabras, const QString& texto);

// The pictures drawn on the first page of a PDF file (pdftohtml -xml), in the order they are
// drawn, and that page's size, both in pdftohtml's units (1.5 to the point).
struct ImagenesPdf {
    QSizeF pagina;
    QVector<QRectF> imagenes;
};
ImagenesPdf imagenesPdf(const QString& ruta);

}  // namespace testing_support
