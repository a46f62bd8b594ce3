/*
 * Draws the shell's pictures with QPainter: the splash and about-box picture at any requested
 * size, and 24-pixel icons for the program and the toolbar. Each icon's drawing is wrapped in an
 * IconoAlUsar engine, which runs the drawing only the first time Qt paints the icon, asks for a
 * pixmap, or needs a size it was not told in advance. After that, the engine answers every request
 * from the icon it made. The helpers caja, barras and unir hold the shapes that several icons and
 * the large picture share.
 */
#include "shell/dibujos.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>
#include <utility>

namespace shell {

namespace {

// Side in pixels of every icon drawn here. The fixed coordinates in the drawings below are laid
// out for a 24-pixel square, so changing only this value would leave the shapes placed for 24.
constexpr int kLado = 24;

// An icon made the first time its picture is needed (see iconoAlUsar). Once made it is that
// icon.
class IconoAlUsar : public QIconEngine {
public:
    // hacer_ runs at most once. lado_, when set, is the size reported without running it.
    IconoAlUsar(std::function<QIcon()> hacer, std::optional<QSize> lado) : hacer_(std::move(hacer)), lado_(lado) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
        // Every painting and sizing entry point goes through hecho(), so whichever is called first
        // pays for the drawing and the others reuse icono_.
        hecho().paint(p, r, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& t, QIcon::Mode modo, QIcon::State estado) override {
        return hecho().pixmap(t, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& t, QIcon::Mode modo, QIcon::State estado, qreal escala) override {
        // Uses the QIcon::pixmap overload that takes a device pixel ratio, so a high-density
        // request gets a picture at that scale.
        return hecho().pixmap(t, escala, modo, estado);
    }
    // With its side known, the size of the one picture, made smaller to fit as a picture's
    // icon does, without making it.
    QSize actualSize(const QSize& t, QIcon::Mode modo, QIcon::State estado) override {
        if (!lado_) return hecho().actualSize(t, modo, estado);
        QSize lado = *lado_;
        // Shrinks but never enlarges. A 24x24 side asked for at 16x32 is too wide, so
        // KeepAspectRatio gives 16x16; asked for at 48x48 it stays 24x24.
        if (lado.width() > t.width() || lado.height() > t.height()) lado.scale(t, Qt::KeepAspectRatio);
        return lado;
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
        // Reporting the single known size lets QIcon pick a size and lets a layout measure the
        // button without running the drawing.
        if (lado_) return {*lado_};
        return hecho().availableSizes(modo, estado);
    }
    // With a known side, the icon counts as non-null without being made, even if hacer_ would
    // later return an empty icon.
    bool isNull() override { return lado_ ? false : hecho().isNull(); }
    QString key() const override { return QStringLiteral("IconoAlUsar"); }
    // The clone copies hacer_ and icono_ as they stand. A clone made before first use runs its own
    // copy of the drawing; one made afterwards holds the finished icon.
    QIconEngine* clone() const override { return new IconoAlUsar(*this); }

private:
    const QIcon& hecho() {
        // std::exchange empties hacer_ before the call runs, so the drawing can never run a second
        // time. An empty QIcon returned by hacer_ is kept as the result and is not retried.
        if (hacer_) icono_ = std::exchange(hacer_, nullptr)();
        return icono_;
    }

    std::function<QIcon()> hacer_;
    std::optional<QSize> lado_;
    QIcon icono_;
};

// An icon drawn the first time it is needed (its button shown, its picture asked for), not
// when it is made: most of the toolbar's buttons are hidden at start-up, and one of them
// draws a letter in a font of its own.
QIcon icono(std::function<void(QPainter&)> dibujar) {
    // The drawing goes onto a transparent, antialiased 24x24 pixmap. Passing the side lets the
    // icon be sized without being drawn.
    return iconoAlUsar(
        [dibujar = std::move(dibujar)] {
            QPixmap pm(kLado, kLado);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            dibujar(p);
            // The painter is ended before the pixmap is wrapped, so no painter is still active on
            // it when QIcon takes it.
            p.end();
            return QIcon(pm);
        },
        QSize(kLado, kLado));
}

// One meter box: a grey cabinet with `contadores` round meters.
void caja(QPainter& p, const QRectF& r, int contadores, const QColor& color) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(color);
    p.drawRect(r);
    // Meters are spaced evenly, with one gap more than there are meters. At width 16 with 2
    // meters, paso is 16/3, about 5.33, so the centres fall 5.33 and 10.67 from the left edge.
    // With 0 meters the loop does not run and only the cabinet is drawn.
    const double paso = r.width() / (contadores + 1);
    for (int i = 1; i <= contadores; ++i) {
        const QPointF c(r.left() + paso * i, r.center().y());
        // The radius is 30% of the smaller of the spacing and the height, so meters stay inside
        // short boxes. At width 16, height 7 and 1 meter, paso is 8 and the radius is min(8, 7) *
        // 0.3 = 2.1.
        const double radio = std::min(paso, r.height()) * 0.3;
        p.setBrush(Qt::white);
        p.drawEllipse(c, radio, radio);
        p.drawLine(c, c + QPointF(radio * 0.6, -radio * 0.6));
    }
}

// Bars of the alignment buttons, with the line they are aligned on.
void barras(QPainter& p, bool vertical, bool alInicio) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 170));
    // Three bars of unequal length, 6 pixels apart, starting at 4. With alInicio they start 3
    // pixels from the top or left edge; otherwise they end 3 pixels from the far edge, so the
    // 16-long bar spans 5 to 21.
    const double largos[3] = {16, 10, 13};
    for (int i = 0; i < 3; ++i) {
        const double largo = largos[i];
        const double pos = 4 + i * 6;
        QRectF r = vertical ? QRectF(pos, alInicio ? 3 : kLado - 3 - largo, 4, largo)
                            : QRectF(alInicio ? 3 : kLado - 3 - largo, pos, largo, 4);
        p.drawRect(r);
    }
    // The 2-pixel guide line crosses the whole icon, 2 pixels in from the edge the bars are
    // aligned to.
    p.setPen(QPen(Qt::black, 2));
    if (vertical)
        p.drawLine(QPointF(1, alInicio ? 2 : kLado - 2), QPointF(kLado - 1, alInicio ? 2 : kLado - 2));
    else
        p.drawLine(QPointF(alInicio ? 2 : kLado - 2, 1), QPointF(alInicio ? 2 : kLado - 2, kLado - 1));
}

// Two boxes and the arrow that brings them together.
void unir(QPainter& p, double angulo) {
    // Rotating about the icon's centre turns one drawing into four. At 0 the arrow points left, at
    // 180 right, and, with y growing downwards, 90 turns it upwards and 270 downwards.
    p.translate(kLado / 2.0, kLado / 2.0);
    p.rotate(angulo);
    p.translate(-kLado / 2.0, -kLado / 2.0);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(2, 8, 6, 8));
    p.drawRect(QRectF(16, 8, 6, 8));
    p.setPen(QPen(QColor(180, 30, 30), 2));
    p.drawLine(QPointF(15, 12), QPointF(9, 12));
    p.drawLine(QPointF(9, 12), QPointF(12, 9));
    p.drawLine(QPointF(9, 12), QPointF(12, 15));
}

}  // namespace

QIcon iconoAlUsar(std::function<QIcon()> hacer, std::optional<QSize> lado) {
    return QIcon(new IconoAlUsar(std::move(hacer), lado));
}

QPixmap imagenIncorporada(const QSize& tamanyo) {
    // An empty size falls back to 400x200, the same default PanelImagen uses for an area that has
    // no size yet.
    const QSize t = tamanyo.isEmpty() ? QSize(400, 200) : tamanyo;
    QPixmap pm(t);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, 0, t.height());
    fondo.setColorAt(0, QColor(20, 60, 120));
    fondo.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(pm.rect(), fondo);

    // A panel of three columns of boxes standing on the floor line.
    const double w = t.width(), h = t.height();
    // Every position is a fraction of the size, so the picture scales with it. The panel starts 6%
    // in and 10% down, and takes 42% of the width and 80% of the height.
    const QRectF panel(w * 0.06, h * 0.1, w * 0.42, h * 0.8);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(235, 235, 230));
    p.drawRect(panel);
    const double col = panel.width() / 3;
    const QColor colores[3] = {QColor(210, 210, 205), QColor(190, 205, 220), QColor(215, 200, 185)};
    for (int c = 0; c < 3; ++c) {
        const double x = panel.left() + c * col + col * 0.08;
        const double ancho = col * 0.84;
        double y = panel.top() + panel.height() * 0.05;
        // Four rows share 90% of the panel's height, and each box uses 90% of its row to leave a
        // gap. The top row has no meters; lower rows have one meter in the middle column and two
        // in the others. The colour index (c + f) % 3 shifts by one per row and per column.
        const double alto = panel.height() * 0.9 / 4;
        for (int f = 0; f < 4; ++f) {
            caja(p, QRectF(x, y, ancho, alto * 0.9), f == 0 ? 0 : (c == 1 ? 1 : 2), colores[(c + f) % 3]);
            y += alto;
        }
    }
    p.setPen(QPen(Qt::white, 2));
    // The floor line runs 2 pixels below the panel, a little wider than it on both sides.
    p.drawLine(QPointF(w * 0.02, panel.bottom() + 2), QPointF(w * 0.52, panel.bottom() + 2));

    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The title's pixel size follows the height, with a floor of 10: at 200 high it is 32. The
    // second line uses 7% with a floor of 8, which is 14 at 200 high.
    f.setPixelSize(std::max(10, int(h * 0.16)));
    p.setFont(f);
    p.setPen(Qt::white);
    const QRectF texto(w * 0.52, h * 0.2, w * 0.46, h * 0.35);
    p.drawText(texto, Qt::AlignCenter, QStringLiteral("SELVANE"));
    f.setBold(false);
    f.setPixelSize(std::max(8, int(h * 0.07)));
    p.setFont(f);
    p.drawText(QRectF(w * 0.52, h * 0.55, w * 0.46, h * 0.25), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Centralizaciones de contadores"));
    p.end();
    return pm;
}

QIcon iconoPrograma() {
    // Two boxes, two meters above one, on a dark rounded square.
    return icono([](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(QColor(20, 60, 120));
        p.drawRoundedRect(QRectF(1, 1, 22, 22), 3, 3);
        caja(p, QRectF(4, 4, 16, 7), 2, QColor(220, 220, 215));
        caja(p, QRectF(4, 13, 16, 7), 1, QColor(190, 205, 220));
    });
}

QIcon iconoCentrar() {
    // Two boxes with a dashed vertical line through the icon's middle, for the centre switch.
    return icono([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(7, 5, 4, 14));
        p.drawRect(QRectF(13, 5, 4, 14));
        p.setPen(QPen(QColor(40, 90, 170), 2));
        p.drawLine(QPointF(1, 12), QPointF(5, 12));
        p.drawLine(QPointF(19, 12), QPointF(23, 12));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(QPointF(12, 1), QPointF(12, 23));
    });
}

QIcon iconoBoton(int boton) {
    // Each case returns a lazily drawn icon. Numbers below 3, 7, 15 and above 19 fall to default
    // and get an empty QIcon.
    switch (boton) {
    case 3:   // new project: a blank sheet
        return icono([](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(15, 2), QPointF(20, 7), QPointF(20, 22), QPointF(5, 22)}));
            p.drawPolyline(QPolygonF({QPointF(15, 2), QPointF(15, 7), QPointF(20, 7)}));
        });
    case 4:   // open project: a folder
        return icono([](QPainter& p) {
            p.setPen(QPen(QColor(120, 90, 20), 1));
            p.setBrush(QColor(240, 200, 80));
            p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(9, 6), QPointF(11, 8), QPointF(21, 8), QPointF(21, 20), QPointF(2, 20)}));
            p.setBrush(QColor(250, 220, 120));
            p.drawPolygon(QPolygonF({QPointF(2, 20), QPointF(6, 11), QPointF(23, 11), QPointF(20, 20)}));
        });
    case 5:   // save project: a diskette
        return icono([](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(40, 70, 150));
            p.drawRect(QRectF(3, 3, 18, 18));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 3, 12, 7));
            p.setBrush(QColor(180, 180, 180));
            p.drawRect(QRectF(7, 14, 10, 7));
        });
    case 6:   // print: a printer
        return icono([](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 2, 10, 7));
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(QRectF(2, 9, 20, 9));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 15, 12, 7));
            p.setBrush(QColor(0, 160, 0));
            p.drawEllipse(QPointF(19, 12), 1.2, 1.2);
        });
    case 8:   // font of the annotation: a letter A
        return icono([](QPainter& p) {
            // This case builds its own font, which happens only when the icon is first painted.
            QFont f(QStringLiteral("Times New Roman"));
            f.setPixelSize(20);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(20, 20, 120));
            p.drawText(QRectF(0, 0, kLado, kLado), Qt::AlignCenter, QStringLiteral("A"));
        });
    case 9:   // background colour: a palette of colours
        return icono([](QPainter& p) {
            const QColor c[4] = {Qt::red, QColor(0, 160, 0), Qt::blue, Qt::yellow};
            p.setPen(QPen(Qt::black, 1));
            for (int i = 0; i < 4; ++i) {
                p.setBrush(c[i]);
                // Four 9-pixel squares in a 2x2 grid from 3,3: i % 2 picks the column and i / 2
                // the row, so the fourth square spans 12 to 21 both ways.
                p.drawRect(QRectF(3 + (i % 2) * 9, 3 + (i / 2) * 9, 9, 9));
            }
        });
    case 10:   // delete the text box: a box with a red cross
        return icono([](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2, 6, 20, 12));
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(5, 10), QPointF(15, 10));
            p.drawLine(QPointF(5, 14), QPointF(12, 14));
            p.setPen(QPen(QColor(200, 0, 0), 2.5));
            p.drawLine(QPointF(14, 3), QPointF(22, 11));
            p.drawLine(QPointF(22, 3), QPointF(14, 11));
        });
    case 11: return icono([](QPainter& p) { barras(p, false, true); });    // align left
    case 12: return icono([](QPainter& p) { barras(p, true, false); });    // align bottom
    case 13: return icono([](QPainter& p) { barras(p, true, true); });     // align top
    case 14: return icono([](QPainter& p) { barras(p, false, false); });   // align right
    case 16: return icono([](QPainter& p) { unir(p, 180); });              // join in a row to the right
    case 17: return icono([](QPainter& p) { unir(p, 90); });               // stack upwards
    case 18: return icono([](QPainter& p) { unir(p, 0); });                // join in a row to the left
    case 19: return icono([](QPainter& p) { unir(p, 270); });              // stack downwards
    default: return QIcon();
    }
}

}  // namespace shell
