#pragma once
// A page drawn on a QPrinter: a printer of the system or a PDF file, as printers.h sets it
// up. The printer is not owned and must outlive the page. The document begins at the first
// drawing and ends with endDoc() (or when the page is destroyed while drawing).

#include <QPainter>

#include "platform/sheet/sheet.h"

class QPrinter;

namespace sheet {

class PrinterSheet : public Sheet {
public:
    explicit PrinterSheet(QPrinter& printer);
    ~PrinterSheet() override;

    double pageWidth() const override;
    double pageHeight() const override;

protected:
    bool beginDocument() override;
    bool applyOrientation(int orientacion) override;
    void drawText(double x, double y, const QString& texto, const QFont& f, const QColor& c) override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor& c, int grosor) override;
    void drawBox(double x1, double y1, double x2, double y2, const QColor& c, int grosor,
                 std::optional<QColor> relleno) override;
    void drawPicture(const QImage& imagen, double x, double y, double ancho, double alto) override;
    void pageBreak() override;
    bool endDocument() override;
    double widthOf(const QString& linea, const QFont& f) const override;
    double lineHeightOf(const QFont& f) const override;

private:
    // Device pixels per twip.
    double escala() const;
    QPointF punto(double x, double y) const { return {x * escala(), y * escala()}; }

    QPrinter& printer_;
    QPainter painter_;
};

}  // namespace sheet
