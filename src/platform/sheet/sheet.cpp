/*
 * Implements the device-independent part of the printed page: twip and screen-pixel conversions,
 * font resolution, and the Sheet state machine. Sheet begins a document lazily through empezar()
 * on the first drawing and hands each drawing to the back end's virtual hooks with the current
 * font, colour, pen and fill. It ends the document in endDoc(). Failure is sticky: the first error
 * text is kept, and every later drawing finds failed() and draws nothing. The text position still
 * moves as if it had drawn. Orientation can change only while no document is under way.
 */
#include "platform/sheet/sheet.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace sheet {

namespace {

// Falls back to the primary screen, which can itself be null; callers check for that.
QScreen* pantallaDe(const QWidget* w) {
    if (w && w->screen()) return w->screen();
    return QGuiApplication::primaryScreen();
}

// The lines of a text as the old printer object measured them: split at carriage return
// and line feed pairs (a lone line feed also ends a line).
QStringList lineas(const QString& texto) {
    QString t = texto;
    // Pairs are joined first so "\r\n" ends one line, not two; a lone "\r" stays inside its line.
    // "a\r\nb\n" gives "a", "b" and "", three lines.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t.split(QLatin1Char('\n'));
}

}  // namespace

double twipsPorPixel(const QWidget* w, bool vertical) {
    const QScreen* s = pantallaDe(w);
    // With no screen or a non-positive DPI, 96 is used: 1440 / 96 gives 15 twips a pixel, 1440 /
    // 144 gives 10.
    const double dpi = !s ? 96.0 : vertical ? s->logicalDotsPerInchY() : s->logicalDotsPerInchX();
    return kTwipsPorPulgada / (dpi > 0 ? dpi : 96.0);
}

int aPixeles(int twips, const QWidget* w, bool vertical) {
    // At 96 DPI, 1440 twips give 96 pixels and 100 twips give 6.67, rounded to 7.
    return static_cast<int>(std::lround(twips / twipsPorPixel(w, vertical)));
}

int aTwips(int pixeles, const QWidget* w, bool vertical) {
    return static_cast<int>(std::lround(pixeles * twipsPorPixel(w, vertical)));
}

QRect aPixeles(const QRect& t, const QWidget* w) {
    // Each value is rounded on its own, so left plus width need not match the rounded right edge:
    // at 15 twips a pixel, left 7 and width 7 give 0 and 0, while the right edge 14 would give 1.
    return QRect(aPixeles(t.left(), w), aPixeles(t.top(), w, true), aPixeles(t.width(), w),
                 aPixeles(t.height(), w, true));
}

std::optional<int> anchoPantalla(const QWidget* w) {
    const QScreen* s = pantallaDe(w);
    if (!s) return std::nullopt;
    const int ancho = s->geometry().width();
    // A screen reporting no positive width counts as no screen.
    if (ancho <= 0) return std::nullopt;
    return ancho;
}

QString familiaReal(const QString& nombre) {
    // Matching ignores case and surrounding spaces: " arial " gives Liberation Sans. Other names
    // come back trimmed.
    const QString n = nombre.trimmed();
    if (n.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
    if (n.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (n.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
    return n;
}

QFont fuente(const QString& nombre, double puntos, bool negrita, bool cursiva, bool subrayado) {
    QFont f(familiaReal(nombre));
    // A size of zero or less becomes 1 point, so the font always has a positive size.
    f.setPointSizeF(puntos > 0 ? puntos : 1.0);
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setUnderline(subrayado);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// A new page starts as the old printer object did: Arial 10, black, pen width 1,
// boxes not filled.
Sheet::Sheet() : fuenteNombre_(QStringLiteral("Arial")), puntos_(10.0) {}

// The back end is asked last. orientacion_ changes only when the value is valid, no document is
// under way, nothing has failed and the back end accepts.
bool Sheet::setOrientation(int orientacion) {
    if (orientacion != 1 && orientacion != 2) return false;
    if (empezado_) return false;
    if (failed()) return false;
    if (!applyOrientation(orientacion)) return false;
    orientacion_ = orientacion;
    return true;
}

void Sheet::setFontSize(double puntos) {
    if (puntos > 0) puntos_ = puntos;
}

QFont Sheet::font() const { return fuente(fuenteNombre_, puntos_, negrita_, cursiva_, subrayado_); }

// After a failure the back end is never asked again. If the back end refuses without giving its
// own reason, a generic Spanish text is recorded so that failed() turns true.
bool Sheet::empezar() {
    if (failed()) return false;
    if (empezado_) return true;
    if (!beginDocument()) {
        if (!failed()) fail(QStringLiteral("No se ha podido empezar la impresión."));
        return false;
    }
    empezado_ = true;
    return true;
}

void Sheet::fail(const QString& texto) {
    // Only the first reason is kept; later failures do not overwrite it.
    if (error_.isEmpty()) error_ = texto;
}

void Sheet::print(const QString& texto) {
    // The font is taken once, so the line advance matches the font the text was drawn in.
    const QFont f = font();
    if (empezar()) drawText(x_, y_, texto, f, color_);
    // The position moves on even when nothing could be printed, as the caller expects.
    x_ = 0;
    y_ += lineHeightOf(f);
}

// Only measures: it never begins a document.
double Sheet::textWidth(const QString& texto) const {
    const QFont f = font();
    double ancho = 0;
    // An empty text splits into one empty line, whose width is taken; "ab\nabcd" gives the width
    // of "abcd".
    for (const QString& l : lineas(texto)) ancho = std::max(ancho, widthOf(l, f));
    return ancho;
}

double Sheet::textHeight(const QString& texto) const {
    // "a\nb" is two line heights; an empty text still counts as one line.
    return lineHeightOf(font()) * static_cast<double>(lineas(texto).size());
}

void Sheet::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, color_); }

void Sheet::line(double x1, double y1, double x2, double y2, const QColor& color) {
    if (empezar()) drawLine(x1, y1, x2, y2, color, grosor_);
    x_ = x2;
    y_ = y2;
}

void Sheet::box(double x1, double y1, double x2, double y2, const QColor& color, bool rellena) {
    std::optional<QColor> dentro;
    // The filled form wins over the fill style: it fills in the outline colour, not in fillColor.
    if (rellena) dentro = color;
    else if (relleno_ == Relleno::Solido) dentro = colorRelleno_;
    if (empezar()) drawBox(x1, y1, x2, y2, color, grosor_, dentro);
    x_ = x2;
    y_ = y2;
}

bool Sheet::paintPicture(const QImage& imagen, double x, double y, double ancho, double alto) {
    // An empty picture is refused before empezar(), so it never begins a document.
    if (imagen.isNull()) return false;
    if (!empezar()) return false;
    drawPicture(imagen, x, y, ancho, alto);
    // The back end may fail during drawPicture; that failure is reported here.
    return !failed();
}

void Sheet::newPage() {
    if (empezar()) pageBreak();
    x_ = 0;
    y_ = 0;
}

bool Sheet::endDoc() {
    // Clearing empezado_ makes drawing() false, but the error stays, so the sheet remains failed
    // and draws nothing further.
    if (failed()) {
        empezado_ = false;
        return false;
    }
    // Nothing was drawn since the last end, so there is nothing to send and it counts as success.
    if (!empezado_) return true;
    // The state is cleared before endDocument, so even a failed end leaves no document under way
    // and the position at (0, 0).
    empezado_ = false;
    x_ = 0;
    y_ = 0;
    if (!endDocument()) {
        if (!failed()) fail(QStringLiteral("No se ha podido terminar la impresión."));
        return false;
    }
    return true;
}

}  // namespace sheet
