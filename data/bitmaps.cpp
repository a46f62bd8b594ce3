/*
 * Draws the sample's pictures and writes them as BMP files into a folder: one for each component,
 * for each component type and for each electric company named in the sample database, plus the
 * maker's logo. drawBitmaps builds the sample database in a scratch folder, then dibujarImagenes
 * reads its rows and passes each drawing to guardar. guardar skips rows with no file name and
 * writes each name once, compared without case, so the first row to name a file decides its
 * picture. Names that files::esNombreSimple rejects, and failed writes, throw with a Spanish
 * message.
 */
#include "bitmaps.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTemporaryDir>
#include <QtMath>
#include <stdexcept>

#include "database/codes.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "sample.h"

namespace sample {

namespace {

const QColor Contorno(60, 66, 74);
const QColor Chapa(217, 221, 226);
const QColor Etiqueta(248, 248, 244);
const QColor VentanaMono(207, 232, 247);
const QColor VentanaTri(247, 227, 196);
const QColor VentanaAR(216, 240, 208);
const QColor Pantalla(40, 52, 48);
const QColor Laton(201, 162, 39);

// No canvas is smaller than 8 by 8 pixels, so a component with zero or tiny measures still gets a
// drawable image. Every canvas starts white.
QImage lienzo(int ancho, int alto) {
    QImage img(qMax(ancho, 8), qMax(alto, 8), QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// The size is clamped to at least 6 pixels, the same floor that pintarTexto shrinks to.
QFont letra(int pixeles, bool negrita = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(qMax(pixeles, 6));
    f.setBold(negrita);
    return f;
}

// A meter window: its frame, the display near the top and, below it, the disc of a
// single-phase meter or the three phase terminals of a three-phase one.
void pintarContador(QPainter& p, const QRectF& r, const QColor& relleno, bool trifasico) {
    // The display band starts 18% in from the left, is 64% of the width and sits 14% down.
    // Three-phase meters get three terminals at 28%, 50% and 72% of the width. Single-phase meters
    // get a grey disc band with a black mark at its centre.
    p.setPen(QPen(Contorno, 1.2));
    p.setBrush(relleno);
    p.drawRoundedRect(r, 2, 2);
    const QRectF pantalla(r.left() + r.width() * 0.18, r.top() + r.height() * 0.14, r.width() * 0.64,
                          r.height() * 0.16);
    p.setBrush(Pantalla);
    p.drawRect(pantalla);
    if (trifasico) {
        const double rad = qMax(1.5, qMin(r.width(), r.height()) * 0.06);
        for (int i = 0; i < 3; ++i) {
            const QPointF c(r.left() + r.width() * (0.28 + 0.22 * i), r.top() + r.height() * 0.72);
            p.setBrush(Laton);
            p.drawEllipse(c, rad, rad);
        }
    } else {
        const QRectF disco(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52, r.width() * 0.56,
                           r.height() * 0.12);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(disco);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(disco.center().x(), disco.top()), QPointF(disco.center().x(), disco.bottom()));
    }
}

void pintarReloj(QPainter& p, const QRectF& zona) {
    const double radio = qMin(zona.width(), zona.height()) * 0.42;
    const QPointF c = zona.center();
    p.setPen(QPen(Contorno, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, radio, radio);
    // Twelve ticks, 30 degrees apart. The direction (sin, -cos) points up at i = 0, since screen y
    // grows downward.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6.0;
        const QPointF dir(qSin(a), -qCos(a));
        p.drawLine(c + dir * radio * 0.82, c + dir * radio * 0.95);
    }
    p.setPen(QPen(Qt::black, qMax(1.5, radio * 0.08)));
    p.drawLine(c, c + QPointF(0, -radio * 0.7));                       // minutes at twelve
    // The vector (sin 60°, cos 60°) points right and down, 30° below the horizontal, so the hour
    // hand shows about four o'clock.
    p.drawLine(c, c + QPointF(radio * 0.45 * qSin(M_PI / 3), radio * 0.45 * qCos(M_PI / 3)));   // hour hand
}

// Single-phase meters come first, then three-phase ones, sharing the width equally with a gap of
// 4% of it before, between and after them. For a width of 100 and two meters, each is 44 wide and
// they start at 4 and 52. Three-phase meters are taller, at 90% of the height against 72%, and all
// sit 4% above the bottom edge.
void pintarContadores(QPainter& p, const QRectF& zona, int monofasicos, int trifasicos) {
    const int n = monofasicos + trifasicos;
    if (n <= 0) return;
    const double hueco = zona.width() * 0.04;
    const double ancho = (zona.width() - hueco * (n + 1)) / n;
    for (int i = 0; i < n; ++i) {
        const bool tri = i >= monofasicos;
        const double alto = zona.height() * (tri ? 0.9 : 0.72);
        const QRectF r(zona.left() + hueco + i * (ancho + hueco), zona.bottom() - alto - zona.height() * 0.04,
                       ancho, alto);
        pintarContador(p, r, tri ? VentanaTri : VentanaMono, tri);
    }
}

void pintarBornes(QPainter& p, const QRectF& zona) {
    const QRectF barra(zona.left(), zona.center().y() - zona.height() * 0.12, zona.width(), zona.height() * 0.24);
    p.setPen(QPen(Contorno, 1));
    p.setBrush(QColor(90, 96, 104));
    p.drawRect(barra);
    // There is one terminal for each 12 pixels of width, and never fewer than 6. A width of 120
    // gives 10 terminals, each 12 apart and 8.4 wide.
    const int n = qMax(6, static_cast<int>(zona.width() / 12));
    const double paso = zona.width() / n;
    for (int i = 0; i < n; ++i) {
        const QRectF b(zona.left() + i * paso + paso * 0.15, zona.center().y() - zona.height() * 0.3, paso * 0.7,
                       zona.height() * 0.6);
        p.setBrush(Laton);
        p.drawRect(b);
        p.setBrush(QColor(120, 100, 30));
        const double rad = qMax(1.0, b.width() * 0.25);
        p.drawEllipse(b.center(), rad, rad);
    }
}

void pintarFusibles(QPainter& p, const QRectF& zona) {
    // Always three fuses, whatever the component's counts.
    const int n = 3;
    const double paso = zona.width() / n;
    for (int i = 0; i < n; ++i) {
        const QRectF base(zona.left() + i * paso + paso * 0.25, zona.top() + zona.height() * 0.08, paso * 0.5,
                          zona.height() * 0.84);
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(QColor(240, 236, 224));
        p.drawRoundedRect(base, 3, 3);
        const QRectF cartucho(base.left() + base.width() * 0.25, base.top() + base.height() * 0.2,
                              base.width() * 0.5, base.height() * 0.6);
        p.setBrush(QColor(176, 176, 176));
        p.drawRect(cartucho);
        p.setBrush(QColor(200, 40, 40));
        const double rad = qMax(1.5, cartucho.width() * 0.2);
        p.drawEllipse(QPointF(cartucho.center().x(), cartucho.top() + rad * 1.5), rad, rad);
    }
}

void pintarLuz(QPainter& p, const QPointF& c, double radio, const QColor& color) {
    p.setPen(QPen(Contorno, 1));
    p.setBrush(color);
    p.drawEllipse(c, radio, radio);
}

// A text centred in `zona`, its height a part of the zone's, made smaller until it fits
// the zone's width.
void pintarTexto(QPainter& p, const QRectF& zona, const QString& texto, double proporcion, bool negrita = true) {
    // The font shrinks one pixel at a time until the text fits 95% of the zone's width or reaches
    // 6 pixels. Text still too wide at 6 pixels is drawn regardless.
    int pixeles = static_cast<int>(zona.height() * proporcion);
    QFont f = letra(pixeles, negrita);
    while (pixeles > 6 && QFontMetricsF(f).horizontalAdvance(texto) > zona.width() * 0.95) {
        --pixeles;
        f = letra(pixeles, negrita);
    }
    p.setPen(Contorno);
    p.setFont(f);
    p.drawText(zona, Qt::AlignCenter, texto);
}

void pintarAuxiliar(QPainter& p, const QRectF& zona) {
    const QRectF interruptor(zona.left() + zona.width() * 0.1, zona.top() + zona.height() * 0.2,
                             zona.width() * 0.25, zona.height() * 0.6);
    p.setPen(QPen(Contorno, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(interruptor);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(interruptor.left() + interruptor.width() * 0.3, interruptor.top() + interruptor.height() * 0.15,
                      interruptor.width() * 0.4, interruptor.height() * 0.35));
    const double rad = qMax(2.0, zona.height() * 0.09);
    pintarLuz(p, QPointF(zona.left() + zona.width() * 0.5, zona.center().y()), rad, QColor(60, 180, 75));
    pintarLuz(p, QPointF(zona.left() + zona.width() * 0.62, zona.center().y()), rad, QColor(210, 50, 50));
    // The lamps sit at 50% and 62% of the width, so the label is given the right 32%, from 68%.
    pintarTexto(p, QRectF(zona.left() + zona.width() * 0.68, zona.top(), zona.width() * 0.32, zona.height()), "AUX", 0.3);
}

void pintarDobleTarifa(QPainter& p, const QRectF& zona) {
    pintarContador(p, QRectF(zona.left() + zona.width() * 0.08, zona.top() + zona.height() * 0.1, zona.width() * 0.4,
                             zona.height() * 0.8),
                   VentanaMono, false);
    const double rad = qMax(2.0, zona.height() * 0.08);
    pintarLuz(p, QPointF(zona.left() + zona.width() * 0.62, zona.top() + zona.height() * 0.3), rad, QColor(60, 180, 75));
    pintarLuz(p, QPointF(zona.left() + zona.width() * 0.82, zona.top() + zona.height() * 0.3), rad, QColor(240, 170, 30));
    pintarTexto(p, QRectF(zona.left() + zona.width() * 0.52, zona.top() + zona.height() * 0.45, zona.width() * 0.46,
                          zona.height() * 0.5),
                "DT", 0.6);
}

// The box outline with its label strip, then what the type holds.
void pintarComponente(QImage& img, const QString& tipo, int monofasicos, int trifasicos, const QString& rotulo) {
    namespace t = database::tipo;
    // The label strip is at least 10 pixels high, or 13% of the box. A code wider than the strip
    // is elided at the right. The body fills what is left below it, inside the same margin.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF caja = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Contorno, 2));
    p.setBrush(Chapa);
    p.drawRect(caja);

    const double margen = qMax(2.0, qMin(caja.width(), caja.height()) * 0.05);
    const double altoEtiqueta = qMax(10.0, caja.height() * 0.13);
    const QRectF etiqueta(caja.left() + margen, caja.top() + margen, caja.width() - 2 * margen, altoEtiqueta);
    p.setPen(QPen(Contorno, 1));
    p.setBrush(Etiqueta);
    p.drawRect(etiqueta);
    p.setFont(letra(static_cast<int>(altoEtiqueta * 0.7)));
    p.drawText(etiqueta, Qt::AlignCenter, QFontMetrics(p.font()).elidedText(rotulo, Qt::ElideRight,
                                                                            static_cast<int>(etiqueta.width()) - 2));
    const QRectF cuerpo(caja.left() + margen, etiqueta.bottom() + margen, caja.width() - 2 * margen,
                        caja.bottom() - etiqueta.bottom() - 2 * margen);

    // Clock types give the top 40% of the body to the clock and the rest to the meters. Any type
    // not listed here draws a "?".
    if (tipo == t::MonoReloj || tipo == t::TriReloj) {
        const QRectF zonaReloj(cuerpo.left(), cuerpo.top(), cuerpo.width(), cuerpo.height() * 0.4);
        pintarReloj(p, zonaReloj);
        pintarContadores(p, QRectF(cuerpo.left(), zonaReloj.bottom(), cuerpo.width(), cuerpo.height() * 0.6),
                         monofasicos, trifasicos);
    } else if (tipo == t::Mono || tipo == t::Tri || tipo == t::MonoTri) {
        pintarContadores(p, cuerpo, monofasicos, trifasicos);
    } else if (tipo == t::ActReactiva) {
        pintarContador(p, QRectF(cuerpo.left() + cuerpo.width() * 0.2, cuerpo.top() + cuerpo.height() * 0.05,
                                 cuerpo.width() * 0.6, cuerpo.height() * 0.65),
                       VentanaAR, true);
        pintarTexto(p, QRectF(cuerpo.left(), cuerpo.top() + cuerpo.height() * 0.72, cuerpo.width(), cuerpo.height() * 0.28),
                    "A/R", 0.7);
    } else if (tipo == t::Bornes) {
        pintarBornes(p, cuerpo);
    } else if (tipo == t::Fusibles) {
        pintarFusibles(p, cuerpo);
    } else if (tipo == t::Auxiliar) {
        pintarAuxiliar(p, cuerpo);
    } else if (tipo == t::DobleTarifa) {
        pintarDobleTarifa(p, cuerpo);
    } else {
        pintarTexto(p, cuerpo, "?", 0.5);
    }
}

void guardar(const QImage& img, const QString& carpeta, const QString& nombre, QSet<QString>& hechos,
             QStringList& escritos) {
    // An empty or blank name means the row has no picture, and nothing is written for it.
    const QString n = nombre.trimmed();
    if (n.isEmpty()) return;   // no picture named
    if (!files::esNombreSimple(n))
        throw std::runtime_error(QStringLiteral("El nombre de imagen \"%1\" no es un nombre de fichero válido.")
                                     .arg(n)
                                     .toStdString());
    // The name is compared in lower case, so "A.bmp" and "a.bmp" count as one file. Only the first
    // row to name it is drawn to disk, and later rows are skipped without error.
    if (hechos.contains(n.toLower())) return;
    const QString ruta = QDir(carpeta).filePath(n);
    if (!img.save(ruta, "BMP"))
        throw std::runtime_error(QStringLiteral("No se puede escribir la imagen %1.").arg(ruta).toStdString());
    hechos.insert(n.toLower());
    escritos << ruta;
}

}  // namespace

QImage dibujarComponente(const QString& tipo, int monofasicos, int trifasicos, int anchuraMm, int alturaMm,
                         const QString& codigo) {
    // The picture's size follows the component's measures in millimetres at PixelesPorMm, rounded
    // to whole pixels.
    QImage img = lienzo(qRound(anchuraMm * PixelesPorMm), qRound(alturaMm * PixelesPorMm));
    pintarComponente(img, tipo, monofasicos, trifasicos, codigo);
    return img;
}

// Types with neither kind of meter draw with both counts at zero, and pintarContadores then draws
// no meters. The type code itself becomes the label.
QImage dibujarTipo(const QString& tipo) {
    namespace t = database::tipo;
    // One meter of each kind the type takes stands for the type.
    const int mono = (tipo == t::Mono || tipo == t::MonoTri || tipo == t::MonoReloj) ? 1 : 0;
    const int tri = (tipo == t::Tri || tipo == t::MonoTri || tipo == t::TriReloj) ? 1 : 0;
    QImage img = lienzo(96, 96);
    pintarComponente(img, tipo, mono, tri, tipo);
    return img;
}

QImage dibujarLogoCompania(const QString& codigo, const QString& descripcion) {
    QImage img = lienzo(240, 120);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A colour of its own for every code, the same on every build.
    qint64 semilla = 0;
    // A polynomial hash of the code's UTF-16 units, kept below 1000003, gives the hue. For the
    // code "A" (65), the seed is 65 and the hue is 65 * 113 mod 360 = 145. Saturation and value
    // are fixed.
    for (const QChar c : codigo) semilla = (semilla * 31 + c.unicode()) % 1000003;
    const QColor color = QColor::fromHsv(static_cast<int>((semilla * 113) % 360), 170, 175);
    const QRectF insignia(8, 8, 224, 76);
    p.setPen(QPen(color.darker(140), 3));
    p.setBrush(color);
    p.drawRoundedRect(insignia, 18, 18);
    p.setPen(Qt::white);
    p.setFont(letra(52, true));
    p.drawText(insignia, Qt::AlignCenter, codigo);
    p.setPen(color.darker(160));
    p.setFont(letra(15));
    const QRectF pie(4, 88, 232, 28);
    p.drawText(pie, Qt::AlignCenter,
               QFontMetrics(p.font()).elidedText(descripcion, Qt::ElideRight, static_cast<int>(pie.width())));
    return img;
}

// A fixed picture with no input: the maker's letters on a dark field with an orange band, three
// single-phase meter windows beside them, and the name below.
QImage dibujarLogoFabricante() {
    QImage img = lienzo(320, 160);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor(31, 58, 95));
    p.fillRect(QRect(0, 118, 320, 10), QColor(240, 140, 40));
    p.setPen(Qt::white);
    p.setFont(letra(84, true));
    p.drawText(QRect(14, 4, 170, 112), Qt::AlignCenter, "QZ");
    // Three meter windows beside the letters.
    for (int i = 0; i < 3; ++i) pintarContador(p, QRectF(196 + i * 38, 30, 30, 62), VentanaMono, false);
    p.setPen(Qt::white);
    p.setFont(letra(20, true));
    p.drawText(QRect(0, 128, 320, 32), Qt::AlignCenter, "SELVANE");
    return img;
}

QStringList dibujarImagenes(const db::Database& d, const QString& folder) {
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("No se puede crear la carpeta %1.").arg(folder).toStdString());
    QSet<QString> hechos;
    QStringList escritos;
    // Components are drawn first, then types, then companies, then the maker's logo. This order
    // decides which picture wins when two rows share a file name.
    for (const db::Record& c : d.rows(database::tables::Componentes))
        guardar(dibujarComponente(c.text("Tipo_Componente"), c.integer("N_Conta_Monofasicos"),
                                  c.integer("N_Conta_Trifasicos"), c.integer("Anchura"), c.integer("Altura"),
                                  c.text("Codigo")),
                folder, c.text("Directorio"), hechos, escritos);
    for (const db::Record& t : d.rows(database::tables::Tipos_De_Componentes))
        guardar(dibujarTipo(t.text("Codigo")), folder, t.text("Directorio"), hechos, escritos);
    for (const db::Record& e : d.rows(database::tables::Companyias_Electricas))
        guardar(dibujarLogoCompania(e.text("Codigo"), e.text("Descripcion")), folder, e.text("Directorio"), hechos,
                escritos);
    guardar(dibujarLogoFabricante(), folder, NombreLogoFabricante, hechos, escritos);
    return escritos;
}

QStringList drawBitmaps(const QString& folder) {
    // The pictures follow the rows: build the sample in a scratch folder and draw what it names.
    QTemporaryDir scratch;
    // d is declared after scratch, so the database is destroyed before the scratch folder and its
    // file are removed. Only the pictures written to folder outlive the call.
    if (!scratch.isValid())
        throw std::runtime_error("No se puede crear una carpeta temporal para la base de datos de ejemplo.");
    const QString path = scratch.filePath("Vane.mdb");
    auto d = buildDatabase(path);
    return dibujarImagenes(*d, folder);
}

}  // namespace sample
