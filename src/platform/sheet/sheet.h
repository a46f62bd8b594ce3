#pragma once
// A printed page drawn in twips, in place of the old printer object.
//
// Positions and sizes are twips (1440 to the inch) from the top-left corner of the
// printable area, x to the right, y downwards. Font sizes are points, colours plain RGB,
// pen widths pixels of the output device. The page keeps the state the old printer object
// kept between calls: the current text position, the font, the text colour, the pen width
// and the fill of boxes. The first drawing begins the document and endDoc() ends it.
//
// Two back ends: PrinterSheet draws on a QPrinter (a real printer or a PDF file) and
// RecordingSheet stores every operation, for tests.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace sheet {

inline constexpr double kTwipsPorPulgada = 1440.0;
inline constexpr double kTwipsPorPunto = 20.0;

// A screen pixel in twips: 1440 divided by the logical DPI of the screen `w` stands on (the
// primary screen without a widget), across the screen or, with `vertical`, down it. 15 at
// 96 DPI.
double twipsPorPixel(const QWidget* w = nullptr, bool vertical = false);

// Twips to whole screen pixels and back, rounded to the nearest, at the resolution of the
// screen `w` stands on: across (left, width) or, with `vertical`, down (top, height).
int aPixeles(int twips, const QWidget* w = nullptr, bool vertical = false);
int aTwips(int pixeles, const QWidget* w = nullptr, bool vertical = false);
// A rectangle in twips to pixels: left and width across, top and height down.
QRect aPixeles(const QRect& twips, const QWidget* w = nullptr);

// The width in pixels of the screen `w` stands on (the primary screen without a widget), as
// the old device query for the horizontal resolution gave it. Nothing when there is no screen.
std::optional<int> anchoPantalla(const QWidget* w = nullptr);

// The face a font name is drawn in. "Arial", "Times New Roman" and "Courier New" resolve to
// the Liberation faces of the same metrics, so that a page lays out the same on every
// machine; other names are kept.
QString familiaReal(const QString& nombre);

// The font a page draws with for the given name, size (points) and styles. Hinting is off so
// that widths scale with the resolution and agree between back ends.
QFont fuente(const QString& nombre, double puntos, bool negrita, bool cursiva, bool subrayado);

// How the inside of a box is filled: left as it is (the default) or painted in the fill colour.
enum class Relleno { Transparente, Solido };

class Sheet {
public:
    virtual ~Sheet() = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // Page orientation: 1 portrait, 2 landscape. It can change only before the first drawing
    // of a document; false when refused (already drawing, or a value other than 1 or 2).
    bool setOrientation(int orientacion);
    int orientation() const { return orientacion_; }
    // The printable area, in twips, for the current orientation.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;

    // The current text position.
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }

    // Font. The name is kept as given ("Arial"); familiaReal() tells the face drawn.
    QString fontName() const { return fuenteNombre_; }
    void setFontName(const QString& nombre) { fuenteNombre_ = nombre; }
    double fontSize() const { return puntos_; }
    void setFontSize(double puntos);
    bool fontBold() const { return negrita_; }
    void setFontBold(bool b) { negrita_ = b; }
    bool fontItalic() const { return cursiva_; }
    void setFontItalic(bool b) { cursiva_ = b; }
    bool fontUnderline() const { return subrayado_; }
    void setFontUnderline(bool b) { subrayado_ = b; }
    // The font of the current state.
    QFont font() const;

    // Colour of texts and of lines drawn without a colour of their own.
    QColor foreColor() const { return color_; }
    void setForeColor(const QColor& c) { color_ = c; }
    // Pen width of lines and boxes, in device pixels (at least 1).
    int drawWidth() const { return grosor_; }
    void setDrawWidth(int pixels) { grosor_ = pixels < 1 ? 1 : pixels; }
    // Fill of boxes drawn without the filled form.
    Relleno fillStyle() const { return relleno_; }
    void setFillStyle(Relleno r) { relleno_ = r; }
    QColor fillColor() const { return colorRelleno_; }
    void setFillColor(const QColor& c) { colorRelleno_ = c; }

    // Prints `texto` as one line with the top-left corner of the line at the current
    // position; afterwards the position is at the start of the next line: x at the left
    // edge of the printable area (0), y one line of the current font lower.
    void print(const QString& texto);
    // Width of a text in the current font, in twips (of the widest line when it has several).
    double textWidth(const QString& texto) const;
    // Height of a text in the current font, in twips: one line's height for each line (one
    // line for an empty text).
    double textHeight(const QString& texto = {}) const;

    // A line in the text colour, or in the colour given; the position moves to its end.
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor& color);
    // A box between two corners, outlined in `color` with the current pen width and filled
    // according to the fill style; `rellena` fills it with `color` itself. The position
    // moves to the second corner.
    void box(double x1, double y1, double x2, double y2, const QColor& color, bool rellena = false);
    // A picture stretched into the rectangle whose top-left corner is (x, y); the whole
    // picture, no cropping. False when there is nothing to draw (an empty picture).
    bool paintPicture(const QImage& imagen, double x, double y, double ancho, double alto);

    // Ends the current page and goes on on a new one, at position (0, 0).
    void newPage();
    // Ends the document: the pages go to the printer (or the file). False when the output
    // failed. Without any drawing since the last end nothing is sent.
    bool endDoc();

    // True once the output has failed (no printer, a file that cannot be written); the
    // operations after a failure do nothing. error() tells why, in Spanish.
    bool failed() const { return !error_.isEmpty(); }
    QString error() const { return error_; }

    // True between the first drawing of a document and its end.
    bool drawing() const { return empezado_; }

protected:
    Sheet();

    // What a back end does. Positions in twips; the font and colours as they stand.
    virtual bool beginDocument() = 0;
    virtual bool applyOrientation(int orientacion) = 0;
    virtual void drawText(double x, double y, const QString& texto, const QFont& f, const QColor& c) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, const QColor& c, int grosor) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, const QColor& c, int grosor,
                         std::optional<QColor> relleno) = 0;
    virtual void drawPicture(const QImage& imagen, double x, double y, double ancho, double alto) = 0;
    virtual void pageBreak() = 0;
    virtual bool endDocument() = 0;
    // Metrics of a font, in twips.
    virtual double widthOf(const QString& linea, const QFont& f) const = 0;
    virtual double lineHeightOf(const QFont& f) const = 0;

    void fail(const QString& texto);

private:
    // Begins the document at the first drawing; false when the output is not usable.
    bool empezar();

    int orientacion_ = 1;
    double x_ = 0, y_ = 0;
    QString fuenteNombre_;
    double puntos_;
    bool negrita_ = false, cursiva_ = false, subrayado_ = false;
    QColor color_{0, 0, 0};
    int grosor_ = 1;
    Relleno relleno_ = Relleno::Transparente;
    QColor colorRelleno_{0, 0, 0};
    bool empezado_ = false;
    QString error_;
};

}  // namespace sheet
