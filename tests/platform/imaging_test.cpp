// Bitmap to JPEG (bitmaps of 1 to 32 bits; missing, damaged, cut-off and oversized ones)
// and the picture of the program's window.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "common/fixture.h"
#include "platform/imaging/imaging.h"
#include "platform/prompts/scripted_prompts.h"

using prompts::ScriptedPrompts;
using testing_support::TempFolder;

namespace {

// Left half one colour, right half another, in the given format; an indexed picture has
// `colores` entries in its palette (Qt writes 16 or fewer as a 4-bit bitmap).
QImage mitades(QImage::Format formato, QRgb izquierda, QRgb derecha, int colores = 2) {
    QImage img(32, 16, formato);
    if (formato == QImage::Format_Mono || formato == QImage::Format_Indexed8) {
        img.setColorCount(colores);
        for (int i = 2; i < colores; ++i) img.setColor(i, qRgb(i, i, i));
        img.setColor(0, izquierda);
        img.setColor(1, derecha);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, x < 16 ? 0 : 1);
    } else {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, x < 16 ? izquierda : derecha);
    }
    return img;
}

QByteArray comoBmp(const QImage& img) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return b;
}

void escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

// A plain bitmap of 16 (5-5-5) or 32 bits per pixel, written byte by byte, as Qt writes
// neither: 32 by 16 pixels, left half and right half each one colour.
QByteArray bmpHecho(int bits, QRgb izquierda, QRgb derecha) {
    const int ancho = 32, alto = 16;
    const int fila = (ancho * bits + 31) / 32 * 4;
    QByteArray b(14 + 40 + fila * alto, '\0');
    char* d = b.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(b.size(), d + 2);
    qToLittleEndian<quint32>(14 + 40, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(ancho, d + 18);
    qToLittleEndian<qint32>(alto, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(bits, d + 28);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const QRgb c = x < ancho / 2 ? izquierda : derecha;
            char* p = d + 54 + y * fila + x * bits / 8;
            if (bits == 32) {
                p[0] = char(qBlue(c));
                p[1] = char(qGreen(c));
                p[2] = char(qRed(c));
            } else {
                qToLittleEndian<quint16>(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3), p);
            }
        }
    return b;
}

int bitsDe(const QByteArray& bmp) { return qFromLittleEndian<quint16>(bmp.constData() + 28); }

// A bitmap of 4 or 8 bits, 32 by 16 pixels, whose palette holds `colores` colours, the first
// one `primero` and the others grey: its left half takes colour 0, its right half colour
// `derecha`, which may lie beyond its palette, as a damaged or hand-made file may have it.
QByteArray bmpIndexado(int bits, int colores, QRgb primero, int derecha) {
    const int ancho = 32, alto = 16;
    const int fila = (ancho * bits + 31) / 32 * 4;
    const int datos = 14 + 40 + 4 * colores;
    QByteArray b(datos + fila * alto, '\0');
    char* d = b.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(b.size(), d + 2);
    qToLittleEndian<quint32>(datos, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(ancho, d + 18);
    qToLittleEndian<qint32>(alto, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(bits, d + 28);
    qToLittleEndian<quint32>(colores, d + 46);
    for (int i = 0; i < colores; ++i) {
        const QRgb c = i == 0 ? primero : qRgb(128, 128, 128);
        char* p = d + 54 + 4 * i;
        p[0] = char(qBlue(c));
        p[1] = char(qGreen(c));
        p[2] = char(qRed(c));
    }
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const int indice = x < ancho / 2 ? 0 : derecha;
            char* p = d + datos + y * fila + x * bits / 8;
            if (bits == 8)
                *p = char(indice);
            else
                *p = char(x % 2 ? (*p & 0xF0) | indice : (*p & 0x0F) | (indice << 4));
        }
    return b;
}

// The first value of the first quantisation table of a JPEG file: 8 for the standard
// luminance table at quality 75 (16 scaled by 50%), 16 at quality 50, 1 at quality 100.
int primerCuantificador(const QByteArray& jpg) {
    for (int i = 2; i + 5 < jpg.size(); ++i)
        if (static_cast<uchar>(jpg[i]) == 0xFF && static_cast<uchar>(jpg[i + 1]) == 0xDB)
            return static_cast<uchar>(jpg[i + 5]);
    return -1;
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(BmpAJpg, BitmapsOfEveryDepthBecomeJpegsOfQuality75) {
    struct Caso {
        const char* nombre;
        QImage::Format formato;
        int bits;  // depth of the bitmap file written
        QRgb izquierda, derecha;
        int colores;
    } casos[] = {
        {"1 bit", QImage::Format_Mono, 1, qRgb(0, 0, 0), qRgb(255, 255, 255), 2},
        {"4 bits", QImage::Format_Indexed8, 4, qRgb(0, 160, 0), qRgb(255, 0, 255), 16},
        {"8 bits", QImage::Format_Indexed8, 8, qRgb(0, 0, 160), qRgb(255, 255, 0), 256},
        {"16 bits", QImage::Format_RGB32, 16, qRgb(248, 128, 0), qRgb(0, 64, 248), 0},
        {"24 bits", QImage::Format_RGB32, 24, qRgb(200, 0, 0), qRgb(0, 0, 200), 0},
        {"32 bits", QImage::Format_RGB32, 32, qRgb(0, 200, 200), qRgb(40, 40, 40), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder carpeta;
        ScriptedPrompts prompts;
        const QByteArray bmp = c.bits == 16 || c.bits == 32 ? bmpHecho(c.bits, c.izquierda, c.derecha)
                                                            : comoBmp(mitades(c.formato, c.izquierda, c.derecha, c.colores));
        ASSERT_EQ(bitsDe(bmp), c.bits);
        escribir(carpeta.file("pantalla.bmp"), bmp);

        ASSERT_TRUE(imaging::bmp_a_jpg(carpeta.file("pantalla.bmp"), carpeta.file("pantalla.jpg")));
        EXPECT_TRUE(prompts.calls().isEmpty());

        const QByteArray jpg = leer(carpeta.file("pantalla.jpg"));
        EXPECT_EQ(primerCuantificador(jpg), 8);
        QImageReader lector(carpeta.file("pantalla.jpg"));
        EXPECT_EQ(lector.format(), "jpeg");
        const QImage vuelta = lector.read();
        ASSERT_EQ(vuelta.size(), QSize(32, 16));
        // The colours survive, away from the edge where JPEG blurs them.
        for (const auto& [x, esperado] : {std::pair{4, c.izquierda}, std::pair{28, c.derecha}}) {
            const QColor leido = vuelta.pixelColor(x, 8);
            EXPECT_NEAR(leido.red(), qRed(esperado), 24) << x;
            EXPECT_NEAR(leido.green(), qGreen(esperado), 24) << x;
            EXPECT_NEAR(leido.blue(), qBlue(esperado), 24) << x;
        }
    }
}

// A bitmap whose pixels name colours its palette lacks becomes a JPEG all the same: those
// pixels black, as the library's own conversions take them, the others their colour; the
// conversion never reads past the palette for them (the JPEG writer would read past it).
TEST(BmpAJpg, PixelsOfColoursThePaletteLacksComeOutBlack) {
    struct Caso {
        const char* nombre;
        int bits, colores, derecha;
    } casos[] = {
        {"4 bits, un color, indice 15", 4, 1, 15},
        {"4 bits, dos colores, indice 9", 4, 2, 9},
        {"8 bits, un color, indice 255", 8, 1, 255},
        {"8 bits, tres colores, indice 200", 8, 3, 200},
    };
    const QRgb rojo = qRgb(220, 0, 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder carpeta;
        ScriptedPrompts prompts;
        const QByteArray bmp = bmpIndexado(c.bits, c.colores, rojo, c.derecha);
        // The picture written holds every pixel's colour in its palette.
        QImage cargada;
        ASSERT_TRUE(cargada.loadFromData(bmp, "BMP"));
        const QImage lista = imaging::imagen_para_jpg(cargada, c.bits);
        ASSERT_EQ(lista.format(), QImage::Format_Indexed8);
        int mayor = 0;
        for (int y = 0; y < lista.height(); ++y)
            for (int x = 0; x < lista.width(); ++x) mayor = std::max(mayor, lista.pixelIndex(x, y));
        EXPECT_LT(mayor, lista.colorCount());
        EXPECT_EQ(lista.pixel(28, 8), qRgb(0, 0, 0));
        EXPECT_EQ(lista.pixel(4, 8), rojo);

        escribir(carpeta.file("pantalla.bmp"), bmp);
        ASSERT_TRUE(imaging::bmp_a_jpg(carpeta.file("pantalla.bmp"), carpeta.file("pantalla.jpg")));
        const QImage vuelta(carpeta.file("pantalla.jpg"), "jpeg");
        ASSERT_EQ(vuelta.size(), QSize(32, 16));
        for (const auto& [x, esperado] : {std::pair{4, rojo}, std::pair{28, qRgb(0, 0, 0)}}) {
            const QColor leido = vuelta.pixelColor(x, 8);
            EXPECT_NEAR(leido.red(), qRed(esperado), 24) << x;
            EXPECT_NEAR(leido.green(), qGreen(esperado), 24) << x;
            EXPECT_NEAR(leido.blue(), qBlue(esperado), 24) << x;
        }
    }
}

TEST(BmpAJpg, BrokenBitmapsAreReportedAndWriteNoJpeg) {
    const QByteArray bueno = comoBmp(mitades(QImage::Format_RGB32, qRgb(1, 2, 3), qRgb(4, 5, 6)));
    QByteArray sinCompresionValida = bueno;
    qToLittleEndian<quint32>(99, sinCompresionValida.data() + 30);
    QByteArray gigante = bueno;
    qToLittleEndian<qint32>(200000, gigante.data() + 18);
    qToLittleEndian<qint32>(200000, gigante.data() + 22);
    // A size whose bytes no 64-bit number holds (the widest width, the tallest height stored
    // top-down): still too big, never a size that wraps round to a small one.
    QByteArray desbordado = bueno;
    qToLittleEndian<qint32>(std::numeric_limits<qint32>::max(), desbordado.data() + 18);
    qToLittleEndian<qint32>(std::numeric_limits<qint32>::min(), desbordado.data() + 22);

    struct Caso {
        const char* nombre;
        std::optional<QByteArray> contenido;  // nothing: no file at all
        QString mensaje;
    } casos[] = {
        {"missing", std::nullopt, imaging::kNoEncuentra},
        {"not a bitmap", QByteArray("GIF89a esto no es un mapa de bits"), imaging::kNoEncuentra},
        {"header cut short", bueno.left(30), imaging::kNoEncuentra},
        {"rows cut off", bueno.left(bueno.size() - 40), imaging::kNoCarga},
        {"unknown packing", sinCompresionValida, imaging::kNoCarga},
        {"size beyond memory", gigante, imaging::kSinMemoria},
        {"size beyond any number", desbordado, imaging::kSinMemoria},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder carpeta;
        ScriptedPrompts prompts;
        if (c.contenido) escribir(carpeta.file("pantalla.bmp"), *c.contenido);

        EXPECT_FALSE(imaging::bmp_a_jpg(carpeta.file("pantalla.bmp"), carpeta.file("pantalla.jpg")));
        EXPECT_FALSE(QFile::exists(carpeta.file("pantalla.jpg")));
        ASSERT_EQ(prompts.calls().size(), 1);
        EXPECT_EQ(prompts.calls()[0].text, c.mensaje);
        EXPECT_EQ(prompts.calls()[0].title, "Error encountered!");
        EXPECT_EQ(prompts.calls()[0].icon, prompts::Icon::None);
    }
}

TEST(BmpAJpg, AJpegThatCannotBeWrittenAnswersFalse) {
    TempFolder carpeta;
    ScriptedPrompts prompts;
    escribir(carpeta.file("pantalla.bmp"), comoBmp(mitades(QImage::Format_RGB32, qRgb(1, 2, 3), qRgb(4, 5, 6))));
    EXPECT_FALSE(imaging::bmp_a_jpg(carpeta.file("pantalla.bmp"), carpeta.file("no/existe/pantalla.jpg")));
}

TEST(CapturarVentana, TakesTheWholeWindowOfAnyOfItsWidgets) {
    QWidget ventana;
    ventana.setAutoFillBackground(true);
    QPalette pal = ventana.palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    ventana.setPalette(pal);
    auto* etiqueta = new QLabel("Listado", &ventana);
    auto* caja = new QVBoxLayout(&ventana);
    caja->addWidget(etiqueta);
    caja->addStretch();
    ventana.resize(160, 120);
    ventana.show();

    const QImage foto = imaging::capturarVentana(etiqueta);
    ASSERT_FALSE(foto.isNull());
    EXPECT_EQ(foto.size(), QSize(160, 120) * foto.devicePixelRatio());
    EXPECT_EQ(foto.pixelColor(foto.width() - 2, foto.height() - 2), QColor(0, 128, 0));

    EXPECT_TRUE(imaging::capturarVentana(nullptr).isNull());
}
