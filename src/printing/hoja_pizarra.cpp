#include "printing/hoja_pizarra.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "platform/sheet/sheet.h"
#include "platform/text/lineas.h"
#include "platform/text/numeros.h"
#include "printing/datos_tecnicos.h"
#include "printing/sitio_en_hoja.h"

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
//
// Every text stands clear of the frames' lines: the headings "Datos Técnicos" and "Medidas
// (mm)" stand just above their frames' top lines (a line of 12 points is 268 twips tall, so
// a heading at the frame's top took the line through its letters), and the verdict starts
// well inside the data frame's left line and, over its two lines, ends above the measures
// heading.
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
    {8000, 4800}, {8000, 5200}, {8000, 5500}, {10200, 5200}, {10200, 5500},
    {6675, 2510}, {8100, 2510},
    {7350, 2990}, {1300, 2510}, {3100, 2510},
    {7600, 3400}, {7600, 3700}, {7600, 4000}, {9900, 3400}, {9900, 3700}, {9900, 4000},
    {7400, 4280}, {7400, 4530},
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
    {10000, 2800}, {10000, 3200}, {10000, 3500}, {12800, 3200}, {12800, 3500},
    {8900, 510}, {10500, 510},
    {9700, 990}, {1700, 510}, {3500, 510},
    {10000, 1400}, {10000, 1700}, {10000, 2000}, {12300, 1400}, {12300, 1700}, {12300, 2000},
    {10000, 2280}, {10000, 2530},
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

// Room kept between the end of a text and the frame line (or the caption) after it.
constexpr double kHolgura = 40;
// The least size a text is made to fit its room in; below it, what does not fit is cut.
constexpr double kPuntosMinimos = 7;

// `texto` cut so that it and "…" fit `ancho` in the current font.
QString recortar(const sheet::Sheet& hoja, const QString& texto, double ancho) {
    if (hoja.textWidth(texto) <= ancho) return texto;
    const QString puntos = QStringLiteral("…");
    QString t = texto;
    while (!t.isEmpty() && hoja.textWidth(t + puntos) > ancho) t.chop(1);
    return t.trimmed() + puntos;
}

// Prints a value at (x, y) so that it ends before `limite`, the frame line or the caption to
// its right: a value too long for its room is printed smaller, down to kPuntosMinimos, and at
// that size cut. The font size is left as it was.
void imprimir_en_limite(sheet::Sheet& hoja, double x, double y, const QString& texto, double limite) {
    const double puntos = hoja.fontSize();
    const double ancho = limite - kHolgura - x;
    while (hoja.textWidth(texto) > ancho && hoja.fontSize() - 0.5 >= kPuntosMinimos)
        hoja.setFontSize(hoja.fontSize() - 0.5);
    imprimir_en(hoja, x, y, recortar(hoja, texto, ancho));
    hoja.setFontSize(puntos);
}

// The words of `texto` on lines no wider than `ancho` in the current font; a word wider than
// a line stands on a line of its own.
QStringList partir(const sheet::Sheet& hoja, const QString& texto, double ancho) {
    QStringList lineas;
    QString linea;
    for (const QString& palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString con = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
        if (linea.isEmpty() || hoja.textWidth(con) <= ancho) {
            linea = con;
        } else {
            lineas << linea;
            linea = palabra;
        }
    }
    if (!linea.isEmpty()) lineas << linea;
    return lineas;
}

// Prints a verdict out of norm in the data frame: its two lines from `a` and `b`, each ending
// before `limite`. A text that does not fit two lines of its size is printed smaller (the
// lines closer in proportion), and at the least size cut at the end of its second line.
void imprimir_veredicto(sheet::Sheet& hoja, Punto a, Punto b, const QString& texto, double limite) {
    const double puntos = hoja.fontSize();
    const double ancho = limite - kHolgura - a.x;
    QStringList lineas = partir(hoja, texto, ancho);
    while (lineas.size() > 2 && hoja.fontSize() - 0.5 >= kPuntosMinimos) {
        hoja.setFontSize(hoja.fontSize() - 0.5);
        lineas = partir(hoja, texto, ancho);
    }
    if (lineas.size() > 2) lineas = QStringList{lineas[0], lineas.mid(1).join(QLatin1Char(' '))};
    const double paso = (b.y - a.y) * hoja.fontSize() / puntos;
    for (int i = 0; i < lineas.size(); ++i)
        imprimir_en(hoja, i == 0 ? a.x : b.x, a.y + i * paso, recortar(hoja, lineas[i], ancho));
    hoja.setFontSize(puntos);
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

// How far the measures block (and what prints with it) moves down: 1700 twips higher on a
// board without meter data, which has no data block above it.
double desplazamiento_medidas(bool contadores) { return contadores ? 0 : -1700; }

// The frames the page draws, in the order it draws them: the title box, the data box (only
// with meter data) and the measures box.
QVector<QRectF> marcos_de_la_hoja(const Disposicion& d, bool contadores) {
    const double desplazamiento = desplazamiento_medidas(contadores);
    QVector<QRectF> marcos{QRectF(QPointF(d.titulo_a.x, d.titulo_a.y), QPointF(d.titulo_b.x, d.titulo_b.y))};
    if (contadores) marcos << QRectF(QPointF(d.datos_a.x, d.datos_a.y), QPointF(d.datos_b.x, d.datos_b.y));
    marcos << QRectF(QPointF(d.medidas_a.x, desplazamiento + d.medidas_a.y),
                     QPointF(d.medidas_b.x, desplazamiento + d.medidas_b.y));
    return marcos;
}

// The page: watermark, frames, title, data and measures blocks, verdict.
void imprimir_cabecera(sheet::Sheet& hoja, const HojaPizarra& datos, const Disposicion& d) {
    const MarcosDatos& m = datos.marcos;
    const bool contadores = tiene_contadores(datos.pizarra);
    const double desplazamiento = desplazamiento_medidas(contadores);

    hoja.setForeColor(kNegro);
    hoja.paintPicture(datos.marca_agua, d.marca_x, d.marca_y, d.marca_ancho, d.marca_alto);

    for (const QRectF& marco : marcos_de_la_hoja(d, contadores)) {
        hoja.setForeColor(kNegro);
        hoja.setDrawWidth(kGrosor);
        hoja.box(marco.left(), marco.top(), marco.right(), marco.bottom(), kNegro);
    }

    // Title: no face is chosen, it prints in the face the page holds.
    hoja.setFontSize(14);
    hoja.setFontBold(true);
    hoja.setForeColor(kRojo);
    imprimir_en_limite(hoja, d.titulo_x, m.label2.top + d.titulo_dy, datos.pizarra.titulo, d.titulo_b.x);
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
    imprimir_en_limite(hoja, d.valor_altura.x, desplazamiento + d.valor_altura.y, m.datos_tecnicos(7).texto,
                       d.medidas_b.x);
    imprimir_en_limite(hoja, d.valor_anchura.x, desplazamiento + d.valor_anchura.y, m.datos_tecnicos(6).texto,
                       d.medidas_b.x);

    hoja.setFontBold(true);
    imprimir_en(hoja, d.proyecto.x, d.proyecto.y, m.label3(0).texto);
    hoja.setFontBold(false);
    imprimir_en_limite(hoja, d.valor_proyecto.x, d.valor_proyecto.y, m.datos_tecnicos(1).texto, d.titulo_b.x);

    if (!contadores) return;

    hoja.setFontBold(true);
    imprimir_en(hoja, d.datos_tecnicos.x, desplazamiento + d.datos_tecnicos.y, QStringLiteral("Datos Técnicos"));
    hoja.setFontSize(12);
    hoja.setFontBold(false);
    hoja.setFontBold(true);
    imprimir_en(hoja, d.compania.x, d.compania.y, m.label3(7).texto);
    hoja.setFontBold(false);
    // The company runs up to the project's caption, not under it.
    imprimir_en_limite(hoja, d.valor_compania.x, d.valor_compania.y, m.datos_tecnicos(0).texto, d.proyecto.x);
    hoja.setFontSize(12);
    imprimir_en(hoja, d.mono.x, d.mono.y, m.label3(1).texto);
    imprimir_en(hoja, d.tri.x, d.tri.y, m.label3(3).texto);
    imprimir_en(hoja, d.act_rea.x, d.act_rea.y, m.label3(2).texto);
    imprimir_en_limite(hoja, d.valor_mono.x, d.valor_mono.y, m.datos_tecnicos(2).texto, d.datos_b.x);
    imprimir_en_limite(hoja, d.valor_tri.x, d.valor_tri.y, m.datos_tecnicos(3).texto, d.datos_b.x);
    imprimir_en_limite(hoja, d.valor_act_rea.x, d.valor_act_rea.y, m.datos_tecnicos(4).texto, d.datos_b.x);

    // The verdict of a board within the norm prints in black; any other prints in red as the
    // data frame holds it, with the reason the norm check gave ("FUERA DE NORMA: Sobrepasa
    // altura máxima"), so that the sheet names the rule the board breaks.
    const QString& veredicto = m.datos_tecnicos(10).texto;
    if (veredicto == kSegunNorma) {
        imprimir_en(hoja, d.veredicto.x, d.veredicto.y, veredicto);
    } else {
        hoja.setForeColor(kRojo);
        const QString texto = veredicto.trimmed().isEmpty() ? kVeredictoInicial : veredicto.trimmed();
        imprimir_veredicto(hoja, d.veredicto, d.veredicto2, texto, d.datos_b.x);
    }
    hoja.setForeColor(kNegro);
}

// Where the panel's elements land on the sheet by the layout's positions, before any move.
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
    QPointF nota(const board::Anotacion& t) const {
        if (con_posicion_de_caja(t)) return {x_caja(t.left), y_caja(t.top)};
        return {simple(t.left) * 80 + 1500, simple(t.top) * 60 + d.nota_dy};
    }
};

// Room kept between the panel and the page's frames.
constexpr double kHolguraPanel = 100;

// An element of the panel: its rectangle where the layout's positions put it, and the move
// that brings it to where it prints.
struct Pieza {
    QRectF rect;
    Traslado traslado;
    // The printed place, rounded once (halves to even), and size.
    QPointF lugar() const {
        const QPointF p = traslado.punto(rect.topLeft());
        return {text::redondear(p.x()), text::redondear(p.y())};
    }
    double ancho() const { return simple(rect.width() * traslado.escala); }
    double alto() const { return simple(rect.height() * traslado.escala); }
    // Where it prints, before the rounding.
    QRectF destino() const { return QRectF(traslado.punto(rect.topLeft()), rect.size() * traslado.escala); }
};

// An element whose place the layout puts beyond the 16-bit range the places are kept in lies
// far off any sheet and is left out.
std::optional<QRectF> rect_en_rango(QPointF p, double ancho, double alto) {
    if (!posicion(p.x()) || !posicion(p.y())) return std::nullopt;
    return QRectF(p.x(), p.y(), ancho, alto);
}

// The panel on the sheet: every box, and every annotation placed with the boxes (top 20 mm
// or more), as one piece; every annotation near the top of the board (placed by a scale of
// its own) on its own, after the panel. A piece that the layout's positions would put partly
// off the page or on a frame of the page (a board shown tiled, small, large or maximised; a
// landscape sheet), or an annotation on the panel or on another one, is moved to the nearest
// free place of the page, and made smaller only when no free place holds it whole; a piece
// already clear of them and on the page prints where the layout puts it.
struct Panel {
    std::map<int, Pieza> cajas;
    std::map<int, Pieza> notas;
};

Panel colocar_panel(const board::BoardModel& p, const Colocacion& c, const QVector<QRectF>& marcos,
                    const QRectF& pagina) {
    QVector<QRectF> obstaculos;
    for (const QRectF& m : marcos) obstaculos << m.adjusted(-kHolguraPanel, -kHolguraPanel, kHolguraPanel, kHolguraPanel);

    Panel panel;
    QVector<QRectF> junto;
    for (int i : p.indices_imagen()) {
        const board::Caja& caja = p.imagen(i);
        if (const auto r = rect_en_rango({c.x_caja(caja.left), c.y_caja(caja.top)}, c.ancho_caja(caja), c.alto_caja(caja))) {
            panel.cajas[i].rect = *r;
            junto << *r;
        }
    }
    std::vector<int> aparte;
    for (int i : p.indices_texto()) {
        const board::Anotacion& t = p.texto(i);
        const auto r = rect_en_rango(c.nota(t), Colocacion::ancho_nota(t), Colocacion::alto_nota(t));
        if (!r) continue;
        panel.notas[i].rect = *r;
        if (Colocacion::con_posicion_de_caja(t))
            junto << *r;
        else
            aparte.push_back(i);
    }

    const Traslado todo = colocar_grupo(junto, obstaculos, pagina);
    for (auto& [i, pieza] : panel.cajas) pieza.traslado = todo;
    for (auto& [i, pieza] : panel.notas) pieza.traslado = todo;
    // The annotations near the top keep clear of the panel too, and of each other, so that
    // none covers a box.
    auto ocupado = [&](const Pieza& pieza) {
        obstaculos << pieza.destino().adjusted(-kHolguraPanel, -kHolguraPanel, kHolguraPanel, kHolguraPanel);
    };
    if (!junto.isEmpty()) {
        QRectF area = junto.first();
        for (const QRectF& r : junto) area = area.united(r);
        ocupado(Pieza{area, todo});
    }
    for (int i : aparte) {
        Pieza& nota = panel.notas[i];
        nota.traslado = colocar_grupo({nota.rect}, obstaculos, pagina);
        ocupado(nota);
    }
    return panel;
}

// The frame of a box that shows no picture, as the board draws it: grey and thin.
const QColor kGrisMarco(96, 96, 96);
constexpr int kGrosorMarcoCaja = 1;
// The code inside it: at most this size, and made smaller, down to kPuntosCodigoMinimos, to
// stand inside the frame; at the least size a code still too long is cut with "…".
constexpr double kPuntosCodigo = 8;
constexpr double kPuntosCodigoMinimos = 3;
constexpr double kMargenCodigo = 20;

// A box that shows no picture (its component is not in the catalogue, its picture file is
// missing or holds none) prints as the board shows it: a frame with its code in the middle,
// where the picture would go. The page's font and pen are left as they were.
void imprimir_marco_con_codigo(sheet::Sheet& hoja, double x, double y, double ancho, double alto,
                               const QString& codigo) {
    const QString fuente = hoja.fontName();
    const double puntos = hoja.fontSize();
    const bool negrita = hoja.fontBold();
    const int grosor = hoja.drawWidth();
    hoja.setDrawWidth(kGrosorMarcoCaja);
    hoja.box(x, y, x + ancho, y + alto, kGrisMarco);
    hoja.setFontName(QStringLiteral("Arial"));
    hoja.setFontBold(false);
    hoja.setFontSize(kPuntosCodigo);
    const double sitio = ancho - 2 * kMargenCodigo;
    while (hoja.textWidth(codigo) > sitio && hoja.fontSize() - 0.5 >= kPuntosCodigoMinimos)
        hoja.setFontSize(hoja.fontSize() - 0.5);
    const QString texto = recortar(hoja, codigo, std::max(sitio, 0.0));
    hoja.setForeColor(kNegro);
    imprimir_en(hoja, x + (ancho - hoja.textWidth(texto)) / 2, y + (alto - hoja.textHeight(texto)) / 2, texto);
    hoja.setFontName(fuente);
    hoja.setFontSize(puntos);
    hoja.setFontBold(negrita);
    hoja.setDrawWidth(grosor);
}

// The panel: box pictures from the highest index down, then the frames of the boxes without
// one, from the highest index down, so that no picture covers a frame; then framed
// annotations.
void imprimir_panel(sheet::Sheet& hoja, const board::BoardModel& p, const Disposicion& d, int ajuste,
                    const QVector<QRectF>& marcos) {
    const Colocacion c{d, static_cast<double>(ajuste)};
    const Panel panel = colocar_panel(p, c, marcos, QRectF(0, 0, hoja.pageWidth(), hoja.pageHeight()));

    QHash<QString, QImage> imagenes;
    std::vector<int> sinImagen;
    for (int i = p.imagen_maxima(); i > 0; --i) {
        const auto pieza = panel.cajas.find(i);
        if (pieza == panel.cajas.end()) continue;
        const board::Caja& caja = p.imagen(i);
        if (!imagenes.contains(caja.imagen))
            imagenes.insert(caja.imagen, caja.imagen.isEmpty() ? QImage() : QImage(caja.imagen));
        const QImage& imagen = imagenes[caja.imagen];
        if (imagen.isNull()) {
            sinImagen.push_back(i);
            continue;
        }
        const QPointF lugar = pieza->second.lugar();
        hoja.paintPicture(imagen, lugar.x(), lugar.y(), pieza->second.ancho(), pieza->second.alto());
    }
    for (int i : sinImagen) {
        const auto& pieza = panel.cajas.at(i);
        const QPointF lugar = pieza.lugar();
        imprimir_marco_con_codigo(hoja, lugar.x(), lugar.y(), pieza.ancho(), pieza.alto(), p.imagen(i).tag);
    }

    for (int i = p.texto_maximo(); i > 0; --i) {
        const auto pieza = panel.notas.find(i);
        if (pieza == panel.notas.end()) continue;
        const board::Anotacion& t = p.texto(i);
        const QPointF lugar = pieza->second.lugar();
        const double x = lugar.x(), y = lugar.y();
        hoja.setForeColor(kNegro);
        hoja.setDrawWidth(kGrosor);
        const double ancho = pieza->second.ancho();
        const double alto = pieza->second.alto();
        hoja.box(x, y, x + ancho, y + alto, kNegro);
        hoja.setCurrentX(x + 100);
        hoja.setCurrentY(y + 100);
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
    imprimir_panel(hoja, datos.pizarra, d, ajuste, marcos_de_la_hoja(d, tiene_contadores(datos.pizarra)));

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
