#include "platform/imaging/imaging.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QWidget>
#include <QtEndian>
#include <cstdlib>

#include "platform/prompts/prompts.h"

namespace imaging {

namespace {

// What the bitmap file's header says of the picture.
struct CabeceraBmp {
    qint64 ancho = 0;
    qint64 alto = 0;
    int bits = 0;
    int compresion = 0;       // 0 plain rows, 3 plain rows with colour masks, others packed
    qint64 inicioDatos = 0;   // where the rows begin in the file
    qint64 tamanoFichero = 0;

    // True when the file is shorter than its plain rows need: a bitmap cut off.
    bool cortado() const {
        if (compresion != 0 && compresion != 3) return false;
        const qint64 fila = (ancho * bits + 31) / 32 * 4;
        return tamanoFichero < inicioDatos + fila * alto;
    }
};

quint16 palabra(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(b.constData()) + at);
}
qint32 entero(const QByteArray& b, int at) {
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(b.constData()) + at);
}

// Reads the file header and the picture header of a bitmap file. Both header forms are
// read: the 12-byte one of the oldest bitmaps and the 40-byte one and its successors.
std::optional<CabeceraBmp> leerCabecera(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray b = f.read(14 + 40);
    if (b.size() < 14 + 12 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const qint32 tamanoCabecera = entero(b, 14);
    CabeceraBmp c;
    c.inicioDatos = static_cast<quint32>(entero(b, 10));
    c.tamanoFichero = f.size();
    if (tamanoCabecera == 12) {
        c.ancho = palabra(b, 18);
        c.alto = palabra(b, 20);
        c.bits = palabra(b, 24);
    } else if (tamanoCabecera >= 40 && b.size() >= 14 + 40) {
        c.ancho = entero(b, 18);
        c.alto = std::abs(static_cast<qint64>(entero(b, 22)));  // negative for a picture stored top-down
        c.bits = palabra(b, 28);
        c.compresion = entero(b, 30);
    } else {
        return std::nullopt;
    }
    if (c.ancho <= 0 || c.alto <= 0 || c.bits <= 0) return std::nullopt;
    return c;
}

bool fallo(const QString& texto) {
    prompts::current().message(texto, kTituloError, prompts::Icon::None);
    return false;
}

}  // namespace

bool bmp_a_jpg(const QString& bmp, const QString& jpg) {
    const std::optional<CabeceraBmp> cabecera = leerCabecera(bmp);
    if (!cabecera) return fallo(kNoEncuentra);

    // Room for the picture: the reader refuses pictures above its allocation limit, and a
    // damaged header may claim any size, so the size is weighed before anything is made.
    // Width and height are below 2^31 each, so their product fits; four bytes a pixel are
    // weighed against the limit by division, as the product of all three may not fit.
    const qint64 pixeles = cabecera->ancho * cabecera->alto;
    const qint64 limite = static_cast<qint64>(QImageReader::allocationLimit()) << 20;
    if (limite > 0 && pixeles > limite / 4) return fallo(kSinMemoria);

    QImageReader lector(bmp, "bmp");
    QImage cargada;
    if (cabecera->cortado() || !lector.read(&cargada) || cargada.width() != cabecera->ancho ||
        cargada.height() != cabecera->alto)
        return fallo(kNoCarga);
    const QImage imagen = imagen_para_jpg(cargada, cabecera->bits);
    if (imagen.isNull()) return fallo(kSinMemoria);

    // Written whole or not at all: an earlier file of the same name stays until the new one
    // is complete.
    QSaveFile salida(jpg);
    if (!salida.open(QIODevice::WriteOnly)) return false;
    QImageWriter escritor(&salida, "jpeg");
    escritor.setQuality(75);
    if (!escritor.write(imagen)) {
        salida.cancelWriting();
        return false;
    }
    return salida.commit();
}

QImage imagen_para_jpg(const QImage& cargada, int bits) {
    // The picture is made at the bitmap's depth; 16 bits and more are taken as 24.
    if (bits >= 16) bits = 24;
    const QImage::Format formato = bits == 1 ? QImage::Format_Mono
                                   : bits == 24 ? QImage::Format_RGB888
                                                : QImage::Format_Indexed8;
    QImage imagen;
    if (formato == QImage::Format_Indexed8 && cargada.format() != QImage::Format_Indexed8)
        imagen = cargada.convertToFormat(QImage::Format_RGB888);  // 2 to 8 bits read without a palette
    else
        imagen = cargada.convertToFormat(formato);
    if (imagen.isNull()) return imagen;

    // A 1-bit picture is widened to 8 bits (its two colours kept) before it is written.
    if (bits == 1) {
        const QImage ancha = imagen.convertToFormat(QImage::Format_Indexed8);
        if (!ancha.isNull()) imagen = ancha;
    }

    // A bitmap may give its pixels colours its palette does not hold (a palette of one colour
    // for a picture of sixteen). The JPEG writer looks every pixel's colour up in the palette
    // without checking, so the palette is filled up to 256 colours with black.
    if (imagen.format() == QImage::Format_Indexed8 && imagen.colorCount() < 256) {
        QList<QRgb> paleta = imagen.colorTable();
        while (paleta.size() < 256) paleta.append(qRgb(0, 0, 0));
        imagen.setColorTable(paleta);
    }
    return imagen;
}

QImage capturarVentana(QWidget* w) {
    if (!w) return {};
    return w->window()->grab().toImage();
}

}  // namespace imaging
