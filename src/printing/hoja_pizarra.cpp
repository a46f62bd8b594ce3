#include "printing/hoja_pizarra.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>

#include "platform/sheet/sheet.h"
#include "platform/text/lineas.h"
#include "platform/text/numeros.h"
#include "printing/datos_tecnicos.h"

namespace printing {

namespace {

const QColor kNegro(0, 0, 0);
const QColor kRojo(255, 0, 0);
constexpr int kGrosor = 5;

struct Punto {
    double x, y;
};

// The numbers of one page layout. `y` of the measures rows and of "Datos Técnicos" are
// without `desplazamiento`; the title's y is added to the title label's top.
struct Disposicion {
    int orientacion;
    double marca_x, marca_y, marca_ancho, marca_alto;
    Punto titulo_a, titulo_b;     // title box
    Punto datos_a, datos_b;       // data box
    Punto medidas_a, medidas_b;   // measures box
    double titulo_x, titulo_dy;   // title line
    Punto medidas, altura, anchura, valor_altura, valor_anchura;
    Punto proyecto, valor_proyecto;
    Punto datos_tecnicos, compania, valor_compania;
    Punto mono, tri, act_rea, valor_mono, valor_tri, valor_act_rea;
    Punto veredicto, veredicto2;
    double escala;                // twips per board millimetre for boxes and positions
    double caja_dx, caja_dy;      // shift of boxes and annotations from the top 20 mm down
    double nota_dy;               // annotation y shift above 20 mm
};

const Disposicion kVertical{
    1,
    0, 2000, 15000, 10000,
    {400, 2102}, {11140, 2950},
    {7250, 3290}, {11140, 6000},
    {7780, 5100}, {10850, 5850},
    2550, 2000,
    {8000, 4925}, {8000, 5200}, {8000, 5500}, {10200, 5200}, {10200, 5500},
    {6675, 2510}, {8100, 2510},
    {7350, 3130}, {1300, 2510}, {3100, 2510},
    {7600, 3400}, {7600, 3700}, {7600, 4000}, {9900, 3400}, {9900, 3700}, {9900, 4000},
    {7300, 4300}, {7300, 4550},
    55, 0, 3000,
    5500,
};

const Disposicion kHorizontal{
    2,
    0, 0, 25590, 18000,
    {1600, 102}, {14900, 950},
    {9680, 1290}, {13900, 4000},
    {9880, 3100}, {13600, 3850},
    4500, 0,
    {10000, 2925}, {10000, 3200}, {10000, 3500}, {12800, 3200}, {12800, 3500},
    {8900, 510}, {10500, 510},
    {9700, 1130}, {1700, 510}, {3500, 510},
    {10000, 1400}, {10000, 1700}, {10000, 2000}, {12300, 1400}, {12300, 1700}, {12300, 2000},
    {10000, 2300}, {10000, 2550},
    85, 1000, -1000,
    500,
};

// Annotation frames keep this scale in both orientations.
constexpr double kEscalaMarcoNota = 55;

void imprimir_en(sheet::Sheet& hoja, double x, double y, const QString& texto) {
    hoja.setCurrentX(x);
    hoja.setCurrentY(y);
    hoja.print(texto);
}

// A printed position: worked out in full precision, rounded once (halves to even). Nothing
// when it leaves the 16-bit range the positions are kept in: such an element lies far off
// any sheet and is left out.
std::optional<double> posicion(double valor) {
    const double r = text::redondear(valor);
    if (!std::isfinite(r) || r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return r;
}

// Single precision, as sizes reach the printer.
double simple(double v) { return static_cast<double>(static_cast<float>(v)); }

// An annotation's colour as the project rows keep it: 0x00BBGGRR, or 0x800000nn for system
// colour nn (5 the window background, white; the window text and the rest black).
QColor color_de(qint64 valor) {
    if (valor & 0x80000000LL) return (valor & 0xFF) == 5 ? QColor(255, 255, 255) : kNegro;
    return QColor(static_cast<int>(valor & 0xFF), static_cast<int>((valor >> 8) & 0xFF),
                  static_cast<int>((valor >> 16) & 0xFF));
}

// The page: watermark, boxes, title, data and measures blocks, verdict.
void imprimir_cabecera(sheet::Sheet& hoja, const HojaPizarra& datos, const Disposicion& d) {
    const MarcosDatos& m = datos.marcos;
    const bool contadores = tiene_contadores(datos.pizarra);
    double desplazamiento = -1700;

    hoja.setForeColor(kNegro);
    hoja.paintPicture(datos.marca_agua, d.marca_x, d.marca_y, d.marca_ancho, d.marca_alto);

    hoja.setForeColor(kNegro);
    hoja.setDrawWidth(kGrosor);
    hoja.box(d.titulo_a.x, d.titulo_a.y, d.titulo_b.x, d.titulo_b.y, kNegro);

    if (contadores) {
        desplazamiento = 0;
        hoja.setForeColor(kNegro);
        hoja.setDrawWidth(kGrosor);
        hoja.box(d.datos_a.x, d.datos_a.y, d.datos_b.x, d.datos_b.y, kNegro);
    }

    hoja.setForeColor(kNegro);
    hoja.setDrawWidth(kGrosor);
    hoja.box(d.medidas_a.x, desplazamiento + d.medidas_a.y, d.medidas_b.x, desplazamiento + d.medidas_b.y, kNegro);

    // Title: no face is chosen, it prints in the face the page holds.
    hoja.setFontSize(14);
    hoja.setFontBold(true);
    hoja.setCurrentX(d.titulo_x);
    hoja.setCurrentY(m.label2.top + d.titulo_dy);
    hoja.setForeColor(kRojo);
    hoja.print(datos.pizarra.titulo);
    hoja.setForeColor(kNegro);

    hoja.setFontSize(12);
    hoja.setFontBold(false);
    hoja.setFontName(QStringLiteral("Arial"));
    hoja.setFontSize(12);
    hoja.setFontBold(true);

    imprimir_en(hoja, d.medidas.x, desplazamiento + d.medidas.y, QStringLiteral("Medidas (mm)"));
    hoja.setFontBold(false);
    imprimir_en(hoja, d.altura.x, desplazamiento + d.altura.y, m.label3(5).texto);
    imprimir_en(hoja, d.anchura.x, desplazamiento + d.anchura.y, m.label3(6).texto);
    imprimir_en(hoja, d.valor_altura.x, desplazamiento + d.valor_altura.y, m.datos_tecnicos(7).texto);
    imprimir_en(hoja, d.valor_anchura.x, desplazamiento + d.valor_anchura.y, m.datos_tecnicos(6).texto);

    hoja.setFontBold(true);
    imprimir_en(hoja, d.proyecto.x, d.proyecto.y, m.label3(0).texto);
    hoja.setFontBold(false);
    imprimir_en(hoja, d.valor_proyecto.x, d.valor_proyecto.y, m.datos_tecnicos(1).texto);

    if (!contadores) return;

    hoja.setFontBold(true);
    imprimir_en(hoja, d.datos_tecnicos.x, desplazamiento + d.datos_tecnicos.y, QStringLiteral("Datos Técnicos"));
    hoja.setFontSize(12);
    hoja.setFontBold(false);
    hoja.setFontBold(true);
    imprimir_en(hoja, d.compania.x, d.compania.y, m.label3(7).texto);
    hoja.setFontBold(false);
    imprimir_en(hoja, d.valor_compania.x, d.valor_compania.y, m.datos_tecnicos(0).texto);
    hoja.setFontSize(12);
    imprimir_en(hoja, d.mono.x, d.mono.y, m.label3(1).texto);
    imprimir_en(hoja, d.tri.x, d.tri.y, m.label3(3).texto);
    imprimir_en(hoja, d.act_rea.x, d.act_rea.y, m.label3(2).texto);
    imprimir_en(hoja, d.valor_mono.x, d.valor_mono.y, m.datos_tecnicos(2).texto);
    imprimir_en(hoja, d.valor_tri.x, d.valor_tri.y, m.datos_tecnicos(3).texto);
    imprimir_en(hoja, d.valor_act_rea.x, d.valor_act_rea.y, m.datos_tecnicos(4).texto);
    hoja.setCurrentX(d.veredicto.x);
    hoja.setCurrentY(d.veredicto.y);

    // Only the exact verdict of a board within the norm prints as it stands; every other
    // verdict prints the same two red lines.
    const QString& veredicto = m.datos_tecnicos(10).texto;
    if (veredicto == kSegunNorma) {
        hoja.print(veredicto);
    } else {
        hoja.setForeColor(kRojo);
        hoja.print(QStringLiteral("FUERA DE NORMA: Elemento"));
        imprimir_en(hoja, d.veredicto2.x, d.veredicto2.y, QStringLiteral("no recomendado en esta compañia"));
    }
    hoja.setForeColor(kNegro);
}

// Where the panel's elements land on the sheet, before any shift.
struct Colocacion {
    const Disposicion& d;
    double a;   // ajuste
    double x_caja(double left) const { return simple(left) * d.escala + a * 1.25 + d.caja_dx; }
    double y_caja(double top) const { return simple(top) * d.escala + a + d.caja_dy; }
    static bool con_posicion_de_caja(const board::Anotacion& t) { return static_cast<float>(t.top) >= 20.0f; }
    double ancho_caja(const board::Caja& c) const { return simple(static_cast<float>(c.width) * d.escala); }
    double alto_caja(const board::Caja& c) const { return simple(static_cast<float>(c.height) * d.escala); }
    static double ancho_nota(const board::Anotacion& t) { return simple(static_cast<float>(t.width) * kEscalaMarcoNota); }
    static double alto_nota(const board::Anotacion& t) { return simple(static_cast<float>(t.height) * kEscalaMarcoNota); }
};

// The shift that brings the panel (the boxes and the annotations placed with them) whole onto
// the printable area. The positions worked out for the sheet put a panel shown in a tall board
// window below the foot of a landscape page, and a wide one past its right edge: such a panel
// is moved up and left by the least that brings it on, never past the top or left edge, and
// keeps its scale. A panel that already fits is not moved.
QPointF desplazamiento_panel(const board::BoardModel& p, const Colocacion& c, double ancho_hoja, double alto_hoja) {
    double izquierda = std::numeric_limits<double>::max(), arriba = izquierda;
    double derecha = std::numeric_limits<double>::lowest(), abajo = derecha;
    auto incluir = [&](std::optional<double> x, std::optional<double> y, double ancho, double alto) {
        if (!x || !y) return;
        izquierda = std::min(izquierda, *x);
        arriba = std::min(arriba, *y);
        derecha = std::max(derecha, *x + ancho);
        abajo = std::max(abajo, *y + alto);
    };
    for (int i : p.indices_imagen()) {
        const board::Caja& caja = p.imagen(i);
        incluir(posicion(c.x_caja(caja.left)), posicion(c.y_caja(caja.top)), c.ancho_caja(caja), c.alto_caja(caja));
    }
    for (int i = p.texto_maximo(); i > 0; --i) {
        if (!p.existe_texto(i) || !Colocacion::con_posicion_de_caja(p.texto(i))) continue;
        const board::Anotacion& t = p.texto(i);
        incluir(posicion(c.x_caja(t.left)), posicion(c.y_caja(t.top)), Colocacion::ancho_nota(t),
                Colocacion::alto_nota(t));
    }
    if (izquierda > derecha || ancho_hoja <= 0 || alto_hoja <= 0) return {};
    const double dx = std::min(std::max(0.0, derecha - ancho_hoja), std::max(0.0, izquierda));
    const double dy = std::min(std::max(0.0, abajo - alto_hoja), std::max(0.0, arriba));
    return {-std::ceil(dx), -std::ceil(dy)};
}

// The panel: box pictures, then framed annotations.
void imprimir_panel(sheet::Sheet& hoja, const board::BoardModel& p, const Disposicion& d, int ajuste) {
    const Colocacion c{d, static_cast<double>(ajuste)};
    const QPointF mover = desplazamiento_panel(p, c, hoja.pageWidth(), hoja.pageHeight());

    QHash<QString, QImage> imagenes;
    for (int i = p.imagen_maxima(); i > 0; --i) {
        if (!p.existe_imagen(i)) continue;
        const board::Caja& caja = p.imagen(i);
        const auto x = posicion(c.x_caja(caja.left));
        const auto y = posicion(c.y_caja(caja.top));
        if (!x || !y) continue;
        if (!imagenes.contains(caja.imagen))
            imagenes.insert(caja.imagen, caja.imagen.isEmpty() ? QImage() : QImage(caja.imagen));
        // A box whose picture cannot be read is left out.
        hoja.paintPicture(imagenes.value(caja.imagen), *x + mover.x(), *y + mover.y(), c.ancho_caja(caja),
                          c.alto_caja(caja));
    }

    for (int i = p.texto_maximo(); i > 0; --i) {
        if (!p.existe_texto(i)) continue;
        const board::Anotacion& t = p.texto(i);
        std::optional<double> x, y;
        if (Colocacion::con_posicion_de_caja(t)) {
            x = posicion(c.x_caja(t.left));
            y = posicion(c.y_caja(t.top));
            if (x && y) {
                *x += mover.x();
                *y += mover.y();
            }
        } else {
            x = posicion(simple(t.left) * 80 + 1500);
            y = posicion(simple(t.top) * 60 + d.nota_dy);
        }
        if (!x || !y) continue;
        hoja.setForeColor(kNegro);
        hoja.setDrawWidth(kGrosor);
        const double ancho = Colocacion::ancho_nota(t);
        const double alto = Colocacion::alto_nota(t);
        hoja.box(*x, *y, *x + ancho, *y + alto, kNegro);
        hoja.setCurrentX(*x + 100);
        hoja.setCurrentY(*y + 100);
        hoja.setFontName(t.fuente);
        hoja.setFontSize(t.tamanyo);
        const double limite = ancho;
        hoja.setForeColor(color_de(t.color_texto));
        formatotexto(hoja, t.texto, hoja.currentX() + 100, hoja.currentY() + 100, limite);
        hoja.setForeColor(kNegro);
    }
}

}  // namespace

int ajuste_pantalla(std::optional<int> ancho_pantalla) { return ancho_pantalla && *ancho_pantalla == 640 ? 2000 : 0; }

QImage marca_agua() {
    QImage imagen(854, 570, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    {
        QPainter painter(&imagen);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QColor gris(192, 192, 192);
        QFont f(sheet::familiaReal(QStringLiteral("Arial")));
        f.setPixelSize(34);
        f.setBold(true);
        painter.setFont(f);
        for (int k = 0; k < 4; ++k) {
            // Centres at 1/8, 3/8, 5/8 and 7/8 of the diagonal.
            const double t = (2 * k + 1) / 8.0;
            const QPointF centro(854 * t, 570 * t);
            const QRectF caja(centro.x() - 100, centro.y() - 36, 200, 72);
            painter.setPen(QPen(gris, 4));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(caja, 12, 12);
            painter.setPen(gris);
            painter.drawText(caja, Qt::AlignCenter, QStringLiteral("SELVANE"));
        }
    }
    return imagen.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

int imprimir_hoja(sheet::Sheet& hoja, const HojaPizarra& datos) {
    const Disposicion& d = datos.orientacion_vertical == 1 ? kVertical : kHorizontal;
    hoja.setOrientation(d.orientacion);
    const int ajuste = ajuste_pantalla(datos.ancho_pantalla);

    imprimir_cabecera(hoja, datos, d);
    imprimir_panel(hoja, datos.pizarra, d, ajuste);

    hoja.endDoc();
    hoja.setForeColor(kNegro);
    return ajuste;
}

QString posar_return(QString& texto) {
    Q_UNUSED(texto);
    return QString();
}

QString unapalabra(QString& texto) {
    const int blanco = texto.indexOf(QLatin1Char(' '));
    if (blanco < 0) {
        const QString palabra = texto;
        texto.clear();
        return palabra;
    }
    const QString palabra = texto.left(blanco + 1);
    texto = texto.mid(blanco + 1);
    return palabra;
}

void formatotexto2(sheet::Sheet& objeto, const QString& texto, double numx, double numy, double limit) {
    Q_UNUSED(numy);
    const double limite = simple(limit);
    QString a = texto;
    QString palabra = unapalabra(a);
    QString linea;
    do {
        if (objeto.textWidth(linea + palabra) <= limite) {
            linea += palabra;
        } else {
            objeto.setCurrentX(simple(numx));
            objeto.print(linea);
            linea = palabra;
        }
        palabra = unapalabra(a);
    } while (!palabra.isEmpty());
    objeto.setCurrentX(simple(numx));
    objeto.print(linea);
}

void formatotexto(sheet::Sheet& objeto, const QString& texto, double numx, double numy, double limit) {
    Q_UNUSED(numy);
    Q_UNUSED(limit);
    // Each line at the left edge given: the printer leaves its x at the page's edge after a
    // line. A text typed into an annotation breaks its lines with CR LF; one stored with LF
    // or CR alone prints its lines all the same.
    for (const QString& linea : text::lineas(texto)) {
        objeto.setCurrentX(simple(numx));
        objeto.print(linea);
    }
}

}  // namespace printing
