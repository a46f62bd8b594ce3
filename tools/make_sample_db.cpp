// Builds the sample "Vane.mdb" and the folder "BMP/" in the given folder, replacing what a
// previous build left there.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "platform/db/error.h"
#include "sample.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // drawing the bitmaps needs fonts
    if (argc < 2) {
        std::fprintf(stderr, "uso: make_sample_db <carpeta>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.absolutePath());
    // The pictures first: when they fail, the old Vane.mdb stays and the build step fails
    // again next time.
    QStringList files;
    try {
        files = sample::drawBitmaps(dir.filePath("BMP"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_db: %s\n", e.what());
        return 1;
    }
    const QString dbPath = dir.filePath("Vane.mdb");
    const QString tmpPath = dir.filePath("Vane.mdb.new");
    QFile::remove(tmpPath);
    try {
        sample::buildDatabase(tmpPath);
    } catch (const db::Error& e) {
        std::fprintf(stderr, "make_sample_db: %s\n", e.what());
        QFile::remove(tmpPath);
        return 1;
    }
    QFile::remove(dbPath);
    if (!QFile::rename(tmpPath, dbPath)) {
        std::fprintf(stderr, "make_sample_db: no se puede escribir %s\n", qPrintable(dbPath));
        return 1;
    }
    std::printf("Vane.mdb y %lld imágenes en %s\n", static_cast<long long>(files.size()), qPrintable(dir.absolutePath()));
    return 0;
}
