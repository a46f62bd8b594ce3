#pragma once
// A page that draws nothing and keeps every operation, with the state it was drawn in, so
// that tests can check what a printout put where. Texts are measured with the same fonts as
// on paper, at a resolution of one dot per twip.

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QVector>

#include "platform/sheet/sheet.h"

namespace sheet {

struct Operacion {
    enum class Tipo { Texto, Linea, Caja, Imagen, NuevaPagina, FinDocumento };
    Tipo tipo = Tipo::Texto;
    int pagina = 1;  // page number within its document, from 1
    // Texto: the text and its font, drawn with the top-left corner of its line at (x, y).
    QString texto;
    QString fuente;  // the name as set ("Arial"), not the face drawn
    double puntos = 0;
    bool negrita = false, cursiva = false, subrayado = false;
    // Texto: text colour; Linea and Caja: line colour.
    QColor color;
    // Texto and Imagen: top-left corner. Linea and Caja: first corner.
    double x = 0, y = 0;
    // Linea and Caja: second corner.
    double x2 = 0, y2 = 0;
    // Imagen: the rectangle's width and height; tamanoImagen the picture's own size.
    double ancho = 0, alto = 0;
    QSize tamanoImagen;
    // Linea and Caja: pen width in pixels. Caja: its fill, when filled.
    int grosor = 0;
    std::optional<QColor> relleno;
};

class RecordingSheet : public Sheet {
public:
    // A4 without margins: 11906 by 16838 twips in portrait.
    static constexpr double kAnchoA4 = 11906, kAltoA4 = 16838;

    // `paginaVertical`: the printable area in portrait, in twips; landscape swaps it.
    explicit RecordingSheet(QSizeF paginaVertical = QSizeF(kAnchoA4, kAltoA4));

    double pageWidth() const override;
    double pageHeight() const override;

    const QVector<Operacion>& operaciones() const { return ops_; }
    // The operations of one kind, in order.
    QVector<Operacion> de(Operacion::Tipo tipo) const;
    // The texts printed, in order.
    QStringList textos() const;
    // The first text operation printing exactly `texto`; nothing when none.
    std::optional<Operacion> texto(const QString& texto) const;
    // Documents ended so far.
    int documentos() const { return documentos_; }

    // Makes the next beginning of a document fail, as a missing printer does.
    void simularFallo(const QString& error) { falloSimulado_ = error; }

protected:
    bool beginDocument() override;
    bool applyOrientation(int) override { return true; }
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
    Operacion nueva(Operacion::Tipo tipo) const;

    QSizeF pagina_;
    QVector<Operacion> ops_;
    int paginaActual_ = 1;
    int documentos_ = 0;
    QString falloSimulado_;
    QImage medida_;  // a device of 1440 dots per inch, only for font metrics
};

}  // namespace sheet
