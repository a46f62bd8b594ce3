// The printed sheet as drawn on a recording page: the page set-up, title, data and measures
// blocks and verdict in both orientations, the box pictures and framed annotations with the
// 640-pixel shift, and the text routines.

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/sheet/recording_sheet.h"
#include "printing/hoja_pizarra.h"
#include "printing/marcos_datos.h"
#include "printing_fixture.h"

using printing::HojaPizarra;
using sheet::Operacion;
using sheet::RecordingSheet;
using Tipo = sheet::Operacion::Tipo;

namespace {

const QColor kNegro(0, 0, 0);
const QColor kRojo(255, 0, 0);

// A picture file for the boxes.
class Dibujos {
public:
    Dibujos() {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::blue);
        img.save(ruta(), "BMP");
    }
    QString ruta() const { return carpeta_.file("caja.bmp"); }

private:
    testing_support::TempFolder carpeta_;
};

HojaPizarra hoja_de_prueba(bool contadores, int orientacion, std::optional<int> pantalla) {
    HojaPizarra h;
    h.pizarra.titulo = "KORVENTAL Ana (Proyecto SELVANE)";
    h.pizarra.cap_element = contadores ? "11" : "0";
    auto& m = h.marcos;
    m.label2.texto = h.pizarra.titulo;
    m.datos_tecnicos(0).texto = "Enexa Distribución Eléctrica";
    m.datos_tecnicos(1).texto = "Obra Centro";
    m.datos_tecnicos(2).texto = "1.234";
    m.datos_tecnicos(3).texto = "2";
    m.datos_tecnicos(4).texto = "0";
    m.datos_tecnicos(6).texto = "540";
    m.datos_tecnicos(7).texto = "1.770";
    m.datos_tecnicos(10).texto = "SEGÚN NORMA";
    m.datos_tecnicos(11).texto = "Falta la Unidad De Doble Tarifa";   // never printed
    h.orientacion_vertical = orientacion;
    h.ancho_pantalla = pantalla;
    h.marca_agua = printing::marca_agua();
    return h;
}

struct TextoEsperado {
    QString texto;
    double x, y;
    double puntos;
    bool negrita;
    QColor color;
};

// The texts of the page, in the order they are printed, as the layout tables give them.
QVector<TextoEsperado> textos_esperados(bool vertical, bool contadores) {
    const double d = contadores ? 0 : -1700;
    auto P = [&](double xv, double yv, double xh, double yh) { return vertical ? QPointF(xv, yv) : QPointF(xh, yh); };
    QVector<TextoEsperado> t;
    auto add = [&](const QString& s, QPointF p, double pts, bool b, QColor c = kNegro) {
        t.push_back({s, p.x(), p.y(), pts, b, c});
    };
    add("KORVENTAL Ana (Proyecto SELVANE)", P(2550, 2120, 4500, 120), 14, true, kRojo);
    // The headings stand above their frames' top lines, the verdict inside the data frame.
    add("Medidas (mm)", P(8000, d + 4800, 10000, d + 2800), 12, true);
    add("Altura     :", P(8000, d + 5200, 10000, d + 3200), 12, false);
    add("Anchura  :", P(8000, d + 5500, 10000, d + 3500), 12, false);
    add("1.770", P(10200, d + 5200, 12800, d + 3200), 12, false);
    add("540", P(10200, d + 5500, 12800, d + 3500), 12, false);
    add("Proyecto :", P(6675, 2510, 8900, 510), 12, true);
    add("Obra Centro", P(8100, 2510, 10500, 510), 12, false);
    if (!contadores) return t;
    add("Datos Técnicos", P(7350, 2990, 9700, 990), 12, true);
    add("Cía. Eléctrica :", P(1300, 2510, 1700, 510), 12, true);
    add("Enexa Distribución Eléctrica", P(3100, 2510, 3500, 510), 12, false);
    add("Nº Monofásicos :", P(7600, 3400, 10000, 1400), 12, false);
    add("Nº Trifásicos     :", P(7600, 3700, 10000, 1700), 12, false);
    add("Nº  Act. / Rea.  :", P(7600, 4000, 10000, 2000), 12, false);
    add("1.234", P(9900, 3400, 12300, 1400), 12, false);
    add("2", P(9900, 3700, 12300, 1700), 12, false);
    add("0", P(9900, 4000, 12300, 2000), 12, false);
    add("SEGÚN NORMA", P(7400, 4280, 10000, 2280), 12, false);
    return t;
}

struct CajaEsperada {
    double x1, y1, x2, y2;
};

QVector<CajaEsperada> cajas_esperadas(bool vertical, bool contadores) {
    const double d = contadores ? 0 : -1700;
    QVector<CajaEsperada> c;
    c.push_back(vertical ? CajaEsperada{400, 2102, 11140, 2950} : CajaEsperada{1600, 102, 14900, 950});
    if (contadores) c.push_back(vertical ? CajaEsperada{7250, 3290, 11140, 6000} : CajaEsperada{9680, 1290, 13900, 4000});
    c.push_back(vertical ? CajaEsperada{7780, d + 5100, 10850, d + 5850} : CajaEsperada{9880, d + 3100, 13600, d + 3850});
    return c;
}

struct CasoHoja {
    int orientacion;   // orientacion_vertical
    bool contadores;
    std::optional<int> pantalla;
};

std::string nombre(const CasoHoja& c) {
    return "orientacion " + std::to_string(c.orientacion) + (c.contadores ? " con" : " sin") + " contadores, pantalla " +
           (c.pantalla ? std::to_string(*c.pantalla) : std::string("desconocida"));
}

void PrintTo(const CasoHoja& c, std::ostream* os) { *os << nombre(c); }

}  // namespace

class Cabecera : public ::testing::TestWithParam<CasoHoja> {};

TEST_P(Cabecera, PrintsEveryTextWithItsFontColourAndPlace) {
    const CasoHoja c = GetParam();
    const bool vertical = c.orientacion == 1;
    RecordingSheet hoja;
    printing::imprimir_hoja(hoja, hoja_de_prueba(c.contadores, c.orientacion, c.pantalla));

    EXPECT_EQ(hoja.orientation(), vertical ? 1 : 2);
    const auto textos = hoja.de(Tipo::Texto);
    const auto esperados = textos_esperados(vertical, c.contadores);
    ASSERT_EQ(textos.size(), esperados.size()) << hoja.textos().join(" | ").toStdString();
    for (int i = 0; i < esperados.size(); ++i) {
        const auto& e = esperados[i];
        const auto& o = textos[i];
        SCOPED_TRACE(e.texto.toStdString());
        EXPECT_EQ(o.texto, e.texto);
        EXPECT_EQ(o.x, e.x);
        EXPECT_EQ(o.y, e.y);
        EXPECT_EQ(o.fuente, "Arial");
        EXPECT_EQ(o.puntos, e.puntos);
        EXPECT_EQ(o.negrita, e.negrita);
        EXPECT_FALSE(o.cursiva);
        EXPECT_EQ(o.color, e.color);
    }
}

TEST_P(Cabecera, DrawsTheWatermarkFirstAndTheBlackBoxes) {
    const CasoHoja c = GetParam();
    const bool vertical = c.orientacion == 1;
    RecordingSheet hoja;
    printing::imprimir_hoja(hoja, hoja_de_prueba(c.contadores, c.orientacion, c.pantalla));

    const auto& ops = hoja.operaciones();
    ASSERT_FALSE(ops.isEmpty());
    const Operacion& marca = ops.first();
    EXPECT_EQ(marca.tipo, Tipo::Imagen);
    EXPECT_EQ(marca.tamanoImagen, QSize(854, 570));
    EXPECT_EQ(QPointF(marca.x, marca.y), vertical ? QPointF(0, 2000) : QPointF(0, 0));
    EXPECT_EQ(QSizeF(marca.ancho, marca.alto), vertical ? QSizeF(15000, 10000) : QSizeF(25590, 18000));

    const auto cajas = hoja.de(Tipo::Caja);
    const auto esperadas = cajas_esperadas(vertical, c.contadores);
    ASSERT_EQ(cajas.size(), esperadas.size());
    for (int i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(QRectF(QPointF(cajas[i].x, cajas[i].y), QPointF(cajas[i].x2, cajas[i].y2)),
                  QRectF(QPointF(esperadas[i].x1, esperadas[i].y1), QPointF(esperadas[i].x2, esperadas[i].y2)))
            << i;
        EXPECT_EQ(cajas[i].color, kNegro);
        EXPECT_EQ(cajas[i].grosor, 5);
        EXPECT_FALSE(cajas[i].relleno);
    }
    EXPECT_EQ(ops.last().tipo, Tipo::FinDocumento);
    EXPECT_EQ(hoja.documentos(), 1);
}

// No heading or value touches a frame line, also with values as long as their fields allow:
// each text's box (its width and one line of its font) stands clear of every side of every
// frame, pen included, and on the page.
TEST_P(Cabecera, NoTextTouchesAFrameLine) {
    const CasoHoja c = GetParam();
    for (const bool largos : {false, true}) {
        SCOPED_TRACE(largos ? "valores largos" : "valores de ejemplo");
        HojaPizarra h = hoja_de_prueba(c.contadores, c.orientacion, c.pantalla);
        if (largos) {
            h.pizarra.titulo = "KORVENTAL Bartolomé Fernández de la Concepción Villaverde (Proyecto SELVANE)";
            auto& m = h.marcos;
            m.datos_tecnicos(0).texto = "Compañía Eléctrica del Levante Medi";   // 35 characters
            m.datos_tecnicos(1).texto = "proyecto 14/12/2026 10:45:33 Edificio Las Acacias";
            m.datos_tecnicos(2).texto = "1.234";
            m.datos_tecnicos(6).texto = "12.080";
            m.datos_tecnicos(7).texto = "10.770";
            m.datos_tecnicos(10).texto = "FUERA DE NORMA: Se necesita un reloj por columna antes de la unidad de bornes.";
        }
        RecordingSheet hoja;
        printing::imprimir_hoja(hoja, h);

        constexpr double kTrazo = 3;      // half the pen of 5 printer pixels, at 1200 dots an inch
        constexpr double kHolgura = 10;   // the least blank between a text and a line
        QVector<QRectF> lineas;
        for (const auto& f : hoja.de(Tipo::Caja)) {
            const QRectF r = QRectF(QPointF(f.x, f.y), QPointF(f.x2, f.y2)).normalized();
            const double m = kTrazo + kHolgura;
            lineas << QRectF(r.left() - m, r.top() - m, r.width() + 2 * m, 2 * m)      // top
                   << QRectF(r.left() - m, r.bottom() - m, r.width() + 2 * m, 2 * m)   // bottom
                   << QRectF(r.left() - m, r.top() - m, 2 * m, r.height() + 2 * m)     // left
                   << QRectF(r.right() - m, r.top() - m, 2 * m, r.height() + 2 * m);   // right
        }
        const QRectF pagina(0, 0, hoja.pageWidth(), hoja.pageHeight());
        for (const auto& t : hoja.de(Tipo::Texto)) {
            RecordingSheet medida;
            medida.setFontName(t.fuente);
            medida.setFontSize(t.puntos);
            medida.setFontBold(t.negrita);
            const QRectF caja(t.x, t.y, medida.textWidth(t.texto), medida.textHeight());
            EXPECT_TRUE(pagina.contains(caja)) << t.texto.toStdString();
            for (const QRectF& l : lineas)
                EXPECT_FALSE(caja.intersects(l))
                    << "«" << t.texto.toStdString() << "» (" << caja.left() << ", " << caja.top() << " - "
                    << caja.right() << ", " << caja.bottom() << ") toca la línea (" << l.left() << ", " << l.top()
                    << " - " << l.right() << ", " << l.bottom() << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Disposiciones, Cabecera,
                         ::testing::Values(CasoHoja{1, true, 1024}, CasoHoja{1, false, 1024}, CasoHoja{0, true, 640},
                                           CasoHoja{0, false, 1280}, CasoHoja{2, true, std::nullopt},
                                           CasoHoja{1, true, 640}, CasoHoja{1, false, 640}),
                         [](const auto& info) {
                             std::string n = nombre(info.param);
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// The verdict within the norm prints in black; any other prints in red as the data frame holds
// it, with the reason the norm check gave, over at most two lines inside the data frame (a
// reason too long for two lines of 12 points is printed smaller). The double-tariff note is
// not printed.
TEST(Veredicto, PrintsTheFramesVerdictWithItsReasonRedWhenOutOfNorm) {
    const struct {
        const char* veredicto;
        QStringList lineas;   // empty: as long as it takes, fitted
        double puntos;        // 0: smaller than 12
        QColor color;
    } casos[] = {
        {"SEGÚN NORMA", {"SEGÚN NORMA"}, 12, kNegro},
        {"Según Norma", {"Según Norma"}, 12, kRojo},
        {"", {"FUERA DE NORMA"}, 12, kRojo},
        {"FUERA DE NORMA: Falta A/R", {"FUERA DE NORMA: Falta A/R"}, 12, kRojo},
        {"FUERA DE NORMA: Sobrepasa altura máxima", {"FUERA DE NORMA: Sobrepasa", "altura máxima"}, 12, kRojo},
        {"FUERA DE NORMA: Se necesita un reloj por columna antes de la unidad de bornes.", {}, 0, kRojo},
    };
    for (int orientacion : {1, 0}) {
        const double x = orientacion == 1 ? 7400 : 10000;
        const double y = orientacion == 1 ? 4280 : 2280;
        const double derecha = orientacion == 1 ? 11140 : 13900;   // the data frame's right line
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.veredicto) + " / " + std::to_string(orientacion));
            HojaPizarra h = hoja_de_prueba(true, orientacion, 800);
            h.marcos.datos_tecnicos(10).texto = QString::fromUtf8(c.veredicto);
            RecordingSheet hoja;
            printing::imprimir_hoja(hoja, h);
            // The verdict comes last, after the active/reactive count.
            const auto todos = hoja.de(Tipo::Texto);
            int cuenta = static_cast<int>(todos.size()) - 1;
            while (cuenta >= 0 && todos[cuenta].y != (orientacion == 1 ? 4000 : 2000)) --cuenta;
            const QVector<Operacion> lineas = todos.mid(cuenta + 1);
            ASSERT_FALSE(lineas.isEmpty());
            ASSERT_LE(lineas.size(), 2);
            QStringList textos;
            for (int i = 0; i < lineas.size(); ++i) {
                const auto& t = lineas[i];
                textos << t.texto;
                EXPECT_EQ(t.x, x);
                EXPECT_DOUBLE_EQ(t.y, y + i * 250 * t.puntos / 12);
                EXPECT_EQ(t.color, c.color);
                EXPECT_FALSE(t.negrita);
                RecordingSheet medida;
                medida.setFontSize(t.puntos);
                EXPECT_LT(x + medida.textWidth(t.texto), derecha) << t.texto.toStdString();
            }
            if (c.lineas.isEmpty()) {
                EXPECT_EQ(textos.join(' '), QString::fromUtf8(c.veredicto));
                EXPECT_LT(lineas.first().puntos, 12);
                EXPECT_GE(lineas.first().puntos, 7);
            } else {
                EXPECT_EQ(textos, c.lineas);
                EXPECT_EQ(lineas.first().puntos, c.puntos);
            }
            EXPECT_FALSE(hoja.textos().contains("Falta la Unidad De Doble Tarifa"));
        }
    }
}

TEST(Ajuste, IsTwoThousandTwipsOnlyOnAScreenSixHundredAndFortyPixelsWide) {
    EXPECT_EQ(printing::ajuste_pantalla(640), 2000);
    EXPECT_EQ(printing::ajuste_pantalla(800), 0);
    EXPECT_EQ(printing::ajuste_pantalla(1024), 0);
    EXPECT_EQ(printing::ajuste_pantalla(std::nullopt), 0);
}

// ---- the panel: boxes and annotations ----

class Panel : public ::testing::Test {
protected:
    HojaPizarra hoja_con(int orientacion, int pantalla) {
        HojaPizarra h = hoja_de_prueba(true, orientacion, pantalla);
        h.pizarra = p;
        h.pizarra.cap_element = "11";
        return h;
    }
    int caja(double l, double t, double w, double h) {
        int i = 1;
        while (p.existe_imagen(i)) ++i;
        auto& c = p.crear_imagen(i);
        c.left = l;
        c.top = t;
        c.width = w;
        c.height = h;
        c.imagen = dibujos.ruta();
        return i;
    }
    int nota(double l, double t, double w, double h, const QString& texto) {
        int i = 1;
        while (p.existe_texto(i)) ++i;
        auto& a = p.crear_texto(i);
        a.left = l;
        a.top = t;
        a.width = w;
        a.height = h;
        a.texto = texto;
        a.visible = true;
        return i;
    }
    // The operations after the page's own: what the panel drew.
    static QVector<Operacion> del_panel(const RecordingSheet& hoja, int cabecera) {
        const auto& ops = hoja.operaciones();
        return ops.mid(cabecera);
    }
    static int ops_cabecera() {
        RecordingSheet vacia;
        printing::imprimir_hoja(vacia, hoja_de_prueba(true, 1, 800));
        return vacia.operaciones().size() - 1;   // without the end of the document
    }
    Dibujos dibujos;
    board::BoardModel p;
};

TEST_F(Panel, BoxesArePlacedByOrientationAndScreen) {
    caja(10, 20, 30, 40);
    const struct {
        int orientacion, pantalla;
        double x, y, ancho, alto;
    } casos[] = {
        {1, 1024, 550, 4100, 1650, 2200},
        // The layout's place, y 700, lies on the title frame: the box goes just below it.
        {0, 1024, 1850, 1050, 2550, 3400},
        {1, 640, 3050, 6100, 1650, 2200},
        {0, 640, 4350, 2700, 2550, 3400},
    };
    for (const auto& c : casos) {
        RecordingSheet hoja;
        printing::imprimir_hoja(hoja, hoja_con(c.orientacion, c.pantalla));
        const auto imagenes = hoja.de(Tipo::Imagen);
        ASSERT_EQ(imagenes.size(), 2) << c.orientacion << " " << c.pantalla;   // watermark and box
        const auto& o = imagenes[1];
        EXPECT_EQ(o.x, c.x);
        EXPECT_EQ(o.y, c.y);
        EXPECT_EQ(o.ancho, c.ancho);
        EXPECT_EQ(o.alto, c.alto);
        EXPECT_EQ(o.tamanoImagen, QSize(20, 10));
    }
}

TEST_F(Panel, PositionsAreRoundedOnceHalvesToEven) {
    caja(0.5, 20, 1, 1);    // x 27.5 -> 28
    caja(1.5, 20, 1, 1);    // x 82.5 -> 82
    RecordingSheet hoja;
    printing::imprimir_hoja(hoja, hoja_con(1, 1024));
    const auto imagenes = hoja.de(Tipo::Imagen);
    ASSERT_EQ(imagenes.size(), 3);
    EXPECT_EQ(imagenes[1].x, 82);   // the highest index first
    EXPECT_EQ(imagenes[2].x, 28);
}

// A box that shows no picture (its component not in the catalogue, its picture file missing
// or unreadable) prints where its picture would go as a thin grey frame with its code in the
// middle, at a size that stands inside the frame; the annotations after it keep their own font.
TEST_F(Panel, ABoxWithoutAPicturePrintsAsAFrameWithItsCode) {
    const struct {
        const char* nombre;
        double ancho;   // board millimetres; 55 twips each in portrait
        const char* impreso;
    } casos[] = {
        {"room for the code at 8 points", 30, "SLAR315"},
        {"a narrower box: a smaller size", 8, "SLAR315"},
        {"too narrow even at the least size: cut", 4, "SLA…"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        p = board::BoardModel();
        const int sin = caja(10, 20, c.ancho, 12);
        p.imagen(sin).tag = "SLAR315";
        p.imagen(sin).imagen.clear();
        nota(10, 40, 30, 10, "Nota");
        RecordingSheet hoja;
        const int cabecera = ops_cabecera();
        printing::imprimir_hoja(hoja, hoja_con(1, 1024));
        const auto panel = del_panel(hoja, cabecera);
        ASSERT_GE(panel.size(), 2);
        const Operacion& marco = panel[0];
        EXPECT_EQ(marco.tipo, Tipo::Caja);
        EXPECT_EQ(QRectF(QPointF(marco.x, marco.y), QPointF(marco.x2, marco.y2)),
                  QRectF(550, 4100, c.ancho * 55, 12 * 55));
        EXPECT_EQ(marco.color, QColor(96, 96, 96));
        EXPECT_EQ(marco.grosor, 1);
        const Operacion& codigo = panel[1];
        ASSERT_EQ(codigo.tipo, Tipo::Texto);
        EXPECT_EQ(codigo.texto, QString::fromUtf8(c.impreso));
        EXPECT_FALSE(codigo.negrita);
        RecordingSheet medida;
        medida.setFontName(codigo.fuente);
        medida.setFontSize(codigo.puntos);
        const double ancho = medida.textWidth(codigo.texto);
        EXPECT_LE(codigo.puntos, 8);
        EXPECT_LE(ancho, c.ancho * 55 - 40);
        // Centred in its frame.
        EXPECT_NEAR(codigo.x + ancho / 2, 550 + c.ancho * 55 / 2, 1);
        EXPECT_NEAR(codigo.y + medida.textHeight(codigo.texto) / 2, 4100 + 12 * 55 / 2, 1);
        // No picture printed for it, and the annotation's text in its own size.
        EXPECT_EQ(hoja.de(Tipo::Imagen).size(), 1);   // the watermark
        for (const Operacion& o : panel)
            if (o.tipo == Tipo::Texto && o.texto == "Nota") {
                EXPECT_EQ(o.puntos, 10);
            }
    }
}

TEST_F(Panel, BoxesGoFromTheHighestIndexDownAndGapsLeaveNoTrace) {
    caja(1, 20, 1, 1);
    const int borrada = caja(2, 20, 1, 1);
    const int rota = caja(3, 20, 1, 1);
    caja(4, 20, 1, 1);
    const int lejos = caja(1000, 20, 1, 1);   // 55000 twips: beyond any sheet
    p.descargar_imagen(borrada);
    p.imagen(rota).imagen = dibujos.ruta() + ".no";
    p.imagen(1).visible = false;   // visibility is not looked at
    RecordingSheet hoja;
    printing::imprimir_hoja(hoja, hoja_con(1, 1024));
    Q_UNUSED(lejos);
    const auto imagenes = hoja.de(Tipo::Imagen);
    ASSERT_EQ(imagenes.size(), 3);
    EXPECT_EQ(imagenes[1].x, 220);
    EXPECT_EQ(imagenes[2].x, 55);
    // The box whose picture cannot be read prints as a frame, after the pictures.
    const auto panel = del_panel(hoja, ops_cabecera());
    const auto marco = std::find_if(panel.begin(), panel.end(), [](const Operacion& o) { return o.tipo == Tipo::Caja; });
    ASSERT_NE(marco, panel.end());
    EXPECT_EQ(marco->x, 165);
}

// The frame of a box without a picture prints above every picture, whatever their indexes: a
// picture at its very place never covers it.
TEST_F(Panel, TheFrameOfABoxWithoutAPicturePrintsAboveThePictures) {
    const int debajo = caja(10, 20, 30, 12);
    const int sin = caja(10, 20, 30, 12);
    caja(50, 20, 30, 12);
    ASSERT_GT(sin, debajo);   // printed before it, from the highest index down, were it a picture
    p.imagen(sin).tag = "SLAR315";
    p.imagen(sin).imagen.clear();
    RecordingSheet hoja;
    const int cabecera = ops_cabecera();
    printing::imprimir_hoja(hoja, hoja_con(1, 1024));
    const auto panel = del_panel(hoja, cabecera);
    int ultimaImagen = -1, marco = -1;
    for (int k = 0; k < int(panel.size()); ++k) {
        if (panel[k].tipo == Tipo::Imagen) ultimaImagen = k;
        if (panel[k].tipo == Tipo::Caja && marco < 0) marco = k;
    }
    ASSERT_GE(marco, 0);
    ASSERT_GE(ultimaImagen, 0);
    EXPECT_GT(marco, ultimaImagen);
    EXPECT_EQ(panel[marco].x, 550);
}

TEST_F(Panel, AnAnnotationIsAFramedTextInItsOwnFontUnscaledAndNeverBold) {
    const int n = nota(10, 5, 48, 10, "Primera\r\nSegunda");
    auto& a = p.texto(n);
    a.fuente = "Times New Roman";
    a.tamanyo = 14;
    a.negrita = true;
    a.color_texto = 0x0000FF;   // red, as the rows keep colours (0x00BBGGRR)
    a.color_fondo = 0x00FF00;

    const struct {
        int orientacion;
        double x1, y1, x2, y2;
    } casos[] = {
        {1, 2300, 5800, 4940, 6350},
        // The frame keeps the scale 55 in landscape; its place, y 800, lies on the title frame,
        // so it goes just below it.
        {0, 2300, 1050, 4940, 1600},
    };
    const int cabecera = ops_cabecera();
    for (const auto& c : casos) {
        RecordingSheet hoja;
        printing::imprimir_hoja(hoja, hoja_con(c.orientacion, 1024));
        const auto ops = del_panel(hoja, cabecera);
        ASSERT_EQ(ops.size(), 4) << c.orientacion;   // frame, two lines, end of document
        EXPECT_EQ(ops[0].tipo, Tipo::Caja);
        EXPECT_EQ(QRectF(QPointF(ops[0].x, ops[0].y), QPointF(ops[0].x2, ops[0].y2)),
                  QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)));
        EXPECT_EQ(ops[0].color, kNegro);
        EXPECT_EQ(ops[0].grosor, 5);
        EXPECT_FALSE(ops[0].relleno);   // no background

        RecordingSheet medida;
        medida.setFontName("Times New Roman");
        medida.setFontSize(14);
        const double linea = medida.textHeight();
        const QStringList lineas{"Primera", "Segunda"};
        for (int k = 0; k < 2; ++k) {
            const auto& t = ops[1 + k];
            EXPECT_EQ(t.tipo, Tipo::Texto);
            EXPECT_EQ(t.texto, lineas[k]);
            EXPECT_EQ(t.x, c.x1 + 200);
            EXPECT_DOUBLE_EQ(t.y, c.y1 + 100 + k * linea);
            EXPECT_EQ(t.fuente, "Times New Roman");
            EXPECT_EQ(t.puntos, 14);
            EXPECT_FALSE(t.negrita);
            EXPECT_EQ(t.color, kRojo);
        }
        EXPECT_EQ(ops[3].tipo, Tipo::FinDocumento);
    }
}

TEST_F(Panel, AnAnnotationFromTwentyMillimetresDownTakesTheBoxPosition) {
    nota(10, 19.9f, 10, 10, "b");
    nota(10, 20, 10, 10, "a");
    nota(10, 30, 48, 10, "c");
    const struct {
        int orientacion, pantalla;
        QPointF c, a, b;
    } casos[] = {
        // 30 and 20 as boxes; 19.9 as annotations near the top: y 19.9 x 60 + 5500 = 6694
        {1, 1024, {550, 4650}, {550, 4100}, {2300, 6694}},
        // In landscape the two placed as boxes (y 1550 and 700) move down together, off the
        // title frame; the one near the top (y 1694) would then lie on them, and goes below.
        {0, 1024, {1850, 1900}, {1850, 1050}, {2300, 2551}},
        {1, 640, {3050, 6650}, {3050, 6100}, {2300, 6694}},   // the shift only below 20
    };
    for (const auto& c : casos) {
        RecordingSheet hoja;
        printing::imprimir_hoja(hoja, hoja_con(c.orientacion, c.pantalla));
        const auto marcos = hoja.de(Tipo::Caja).mid(3);   // after the page's three boxes
        ASSERT_EQ(marcos.size(), 3);
        // From the highest index down: c, a, b.
        EXPECT_EQ(QPointF(marcos[0].x, marcos[0].y), c.c) << c.orientacion << " " << c.pantalla;
        EXPECT_EQ(QPointF(marcos[1].x, marcos[1].y), c.a) << c.orientacion << " " << c.pantalla;
        EXPECT_EQ(QPointF(marcos[2].x, marcos[2].y), c.b) << c.orientacion << " " << c.pantalla;
        EXPECT_EQ(marcos[0].x2 - marcos[0].x, 48 * 55);
    }
}

// A panel that the layout's places would put partly off the page or on a frame of the page
// goes to the nearest free place, keeping its size; the annotations placed with the boxes
// move with them, and one near the top of the board moves on its own, only when it lies on a
// frame or on the panel.
TEST_F(Panel, APanelOffTheSheetOrOnAFrameGoesToTheNearestFreePlace) {
    constexpr double kAncho = RecordingSheet::kAnchoA4, kAlto = RecordingSheet::kAltoA4;
    const struct {
        const char* caso;
        int orientacion;
        double left, top, width, height;   // the box, board millimetres
        double x, y;                       // where it prints
        QPointF arriba;                    // where the annotation near the top prints
    } casos[] = {
        {"clear of the frames", 0, 10, 40, 30, 40, 1850, 2400, {2300, 1050}},
        // The annotation near the top, moved off the title frame, would lie on the panel: it
        // goes beside it.
        {"on the title frame", 0, 10, 20, 30, 40, 1850, 1050, {1200, 1050}},
        {"below the foot", 0, 10, 140, 30, 40, 1850, kAncho - 40 * 85, {2300, 1050}},
        // Beside the data frame is nearer than below it.
        {"past the right edge", 0, 190, 40, 30, 40, kAlto - 30 * 85, 2400, {2300, 1050}},
        {"above the top, on the title frame", 1, 10, 20 - 45, 30, 60, 550, 3050, {2300, 5800}},
        // Below the data frame is nearer than left of it.
        {"on the data frame", 1, 140, 20, 30, 40, 7700, 6100, {2300, 5800}},
        {"below the foot", 1, 10, 250, 30, 40, 550, kAlto - 40 * 55, {2300, 5800}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caso) + " / " + std::to_string(c.orientacion));
        p = board::BoardModel();
        caja(c.left, c.top, c.width, c.height);
        // On the box's foot, 20 mm down at least: placed with the boxes.
        nota(c.left, c.top + c.height - 10, 10, 10, "con la caja");
        nota(10, 5, 10, 10, "arriba");
        RecordingSheet hoja;
        printing::imprimir_hoja(hoja, hoja_con(c.orientacion, 1024));
        const double escala = c.orientacion == 1 ? 55 : 85;
        const auto imagenes = hoja.de(Tipo::Imagen);
        ASSERT_EQ(imagenes.size(), 2);
        EXPECT_EQ(QPointF(imagenes[1].x, imagenes[1].y), QPointF(c.x, c.y));
        EXPECT_EQ(imagenes[1].ancho, c.width * escala);
        EXPECT_EQ(imagenes[1].alto, c.height * escala);
        const auto marcos = hoja.de(Tipo::Caja).mid(3);
        ASSERT_EQ(marcos.size(), 2);
        // From the highest index down: the one near the top, then the one with the box.
        EXPECT_EQ(QPointF(marcos[0].x, marcos[0].y), c.arriba);
        EXPECT_EQ(QPointF(marcos[1].x, marcos[1].y), QPointF(c.x, c.y + (c.height - 10) * escala));
    }
}

// A panel that no free place of the page holds whole is made smaller, keeping its proportions,
// until one does.
TEST_F(Panel, APanelNoFreePlaceHoldsIsMadeSmallerToFit) {
    for (const int orientacion : {1, 0}) {
        SCOPED_TRACE(orientacion);
        p = board::BoardModel();
        caja(10, 40, 30, 300);
        caja(40, 40, 30, 300);
        RecordingSheet hoja;
        printing::imprimir_hoja(hoja, hoja_con(orientacion, 1024));
        const auto imagenes = hoja.de(Tipo::Imagen).mid(1);
        ASSERT_EQ(imagenes.size(), 2);
        const QRectF pagina(0, 0, hoja.pageWidth(), hoja.pageHeight());
        const auto marcos = hoja.de(Tipo::Caja);
        for (const auto& i : imagenes) {
            const QRectF r(i.x, i.y, i.ancho, i.alto);
            EXPECT_TRUE(pagina.contains(r));
            for (const auto& m : marcos)
                EXPECT_FALSE(r.intersects(QRectF(QPointF(m.x, m.y), QPointF(m.x2, m.y2))))
                    << r.left() << "," << r.top() << " " << r.width() << "x" << r.height() << " / " << m.x << "," << m.y
                    << " " << m.x2 << "," << m.y2;
            EXPECT_LT(i.alto, 300 * (orientacion == 1 ? 55 : 85));
            EXPECT_NEAR(i.ancho / i.alto, 30.0 / 300.0, 1e-6);
        }
        // Side by side as on the board, the same distance apart as wide.
        EXPECT_NEAR(imagenes[0].x - imagenes[1].x, imagenes[1].ancho, 1.0);
        EXPECT_EQ(imagenes[0].y, imagenes[1].y);
    }
}

TEST_F(Panel, AnnotationsLieOverTheBoxesAndAnEmptyOneIsAnEmptyFrame) {
    caja(10, 30, 10, 10);
    nota(10, 30, 10, 10, "");
    RecordingSheet hoja;
    printing::imprimir_hoja(hoja, hoja_con(1, 1024));
    const auto ops = del_panel(hoja, ops_cabecera());
    ASSERT_EQ(ops.size(), 3);
    EXPECT_EQ(ops[0].tipo, Tipo::Imagen);
    EXPECT_EQ(ops[1].tipo, Tipo::Caja);
    EXPECT_EQ(ops[2].tipo, Tipo::FinDocumento);
}

TEST_F(Panel, ABoardWithoutBoxesOrAnnotationsEndsTheDocumentAfterThePage) {
    RecordingSheet hoja;
    printing::imprimir_hoja(hoja, hoja_con(1, 640));
    EXPECT_EQ(del_panel(hoja, ops_cabecera()).size(), 1);
    EXPECT_EQ(hoja.operaciones().last().tipo, Tipo::FinDocumento);
    EXPECT_EQ(hoja.foreColor(), kNegro);
}

// ---- text routines ----

TEST(Unapalabra, TakesTheFirstWordWithItsBlank) {
    const struct {
        const char *texto, *palabra, *resto;
    } casos[] = {
        {"uno dos", "uno ", "dos"},
        {"uno", "uno", ""},
        {"", "", ""},
        {"a  b", "a ", " b"},
        {" x", " ", "x"},
        {"fin ", "fin ", ""},
    };
    for (const auto& c : casos) {
        QString t = c.texto;
        EXPECT_EQ(printing::unapalabra(t), c.palabra) << c.texto;
        EXPECT_EQ(t, c.resto) << c.texto;
    }
}

TEST(PosarReturn, AnswersAnEmptyTextAndLeavesItsArgument) {
    QString t = "a\r\nb";
    EXPECT_EQ(printing::posar_return(t), "");
    EXPECT_EQ(t, "a\r\nb");
}

// Each line once, whatever its break: CR LF as the annotations store it, LF or CR alone as
// older texts hold it. A break at the end gives no empty line after the last.
TEST(Formatotexto, PrintsEveryLineAtTheLeftEdgeGivenWhateverItsBreak) {
    const struct {
        const char* texto;
        QStringList lineas;
    } casos[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},          // no empty line at the end
        {"a\rXb", {"a", "Xb"}},              // a lone CR breaks the line and loses nothing
        {"a\r\nb\n", {"a", "b"}},            // a last line ending in LF alone is printed
        {"Hola\nMundo", {"Hola", "Mundo"}},
        {"Hola\n", {"Hola"}},                // not an empty frame
        {"a\n\nb", {"a", "", "b"}},
        {"", {}},
        {"solo", {"solo"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : casos) {
        RecordingSheet hoja;
        hoja.setCurrentY(700);
        printing::formatotexto(hoja, QString::fromUtf8(c.texto), 1234, 9999, 1);
        const auto textos = hoja.de(Tipo::Texto);
        EXPECT_EQ(hoja.textos(), c.lineas) << c.texto;
        for (int i = 0; i < textos.size(); ++i) {
            EXPECT_EQ(textos[i].x, 1234);
            EXPECT_DOUBLE_EQ(textos[i].y, 700 + i * hoja.textHeight());
        }
    }
}

TEST(Formatotexto2, WrapsWordsToTheLimit) {
    RecordingSheet medida;
    const double uno_dos = medida.textWidth("uno dos ");
    const struct {
        const char* texto;
        double limite;
        QStringList lineas;
    } casos[] = {
        {"uno dos tres", 100000, {"uno dos tres"}},
        {"uno dos tres", uno_dos, {"uno dos ", "tres"}},
        {"anchísima", 1, {"", "anchísima"}},   // a first word wider than the limit
        {"", 100, {""}},
    };
    for (const auto& c : casos) {
        RecordingSheet hoja;
        hoja.setCurrentY(50);
        printing::formatotexto2(hoja, QString::fromUtf8(c.texto), 300, 0, c.limite);
        EXPECT_EQ(hoja.textos(), c.lineas) << c.texto;
        for (const auto& t : hoja.de(Tipo::Texto)) EXPECT_EQ(t.x, 300);
    }
}

TEST(MarcaDeAgua, IsAWhitePictureOfAtMost256ColoursWithTheLogoInLightGrey) {
    const QImage m = printing::marca_agua();
    EXPECT_EQ(m.size(), QSize(854, 570));
    EXPECT_EQ(m.format(), QImage::Format_Indexed8);
    EXPECT_LE(m.colorCount(), 256);
    EXPECT_EQ(m.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(m.pixelColor(853, 0), QColor(Qt::white));   // off the diagonal
    EXPECT_EQ(m.pixelColor(0, 569), QColor(Qt::white));
    // Some light grey near each of the four places along the diagonal.
    for (int k = 0; k < 4; ++k) {
        const double t = (2 * k + 1) / 8.0;
        const QRect zona(int(854 * t) - 100, int(570 * t) - 36, 200, 72);
        bool gris = false;
        for (int y = zona.top(); y <= zona.bottom() && !gris; ++y)
            for (int x = zona.left(); x <= zona.right() && !gris; ++x)
                gris = m.pixelColor(x, y) == QColor(192, 192, 192);
        EXPECT_TRUE(gris) << k;
    }
}
