// The pictures the catalogue names: any file in BMP/ is either shown as a component's picture
// or refused with a failure, and the bitmap-to-JPEG conversion either writes a JPEG that reads
// back at the bitmap's size or answers false and writes nothing.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "comun.h"
#include "platform/imaging/imaging.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::arrancarQt(true);
    const QString app = fuzz::carpeta().path();
    QDir(app).mkpath(QStringLiteral("BMP"));
    const QString bmp = QDir(app).filePath(QStringLiteral("BMP/PRUEBA.BMP"));
    const QString jpg = QDir(app).filePath(QStringLiteral("prueba.jpg"));
    QFile::remove(jpg);
    {
        QFile f(bmp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    // The component's picture: a path to a file that can be read, or a failure.
    try {
        const QString ruta = board::imagen_componente(app, QStringLiteral("PRUEBA.BMP"));
        FUZZ_CHECK(QFile::exists(ruta), ruta);
        QImageReader lector(ruta);
        (void)lector.read();
    } catch (const board::Fallo&) {
    }

    // The conversion.
    if (imaging::bmp_a_jpg(bmp, jpg)) {
        const QImage escrita(jpg, "jpeg");
        FUZZ_CHECK(!escrita.isNull(), jpg);
        const QImage original(bmp, "bmp");
        FUZZ_CHECK(escrita.size() == original.size(), QStringLiteral("%1x%2").arg(escrita.width()).arg(escrita.height()));
    } else {
        FUZZ_CHECK(!QFile::exists(jpg), jpg);
    }
    return 0;
}
