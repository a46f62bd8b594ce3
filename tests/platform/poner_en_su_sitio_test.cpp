// A whole file given its name by one rename: the name is taken only where nothing is at it, and
// whatever is there (a file, a folder, a link, also one that leads nowhere) is neither replaced
// nor written through.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include "common/fixture.h"
#include "platform/files/files.h"

using testing_support::TempFolder;

namespace {

QByteArray contenido(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(PonerEnSuSitio, ElNombreSoloSeTomaDondeNoHayNada) {
    struct Caso {
        const char* que;
        std::function<void(const QString& destino, const QString& carpeta)> preparar;
        bool puesto;
    } casos[] = {
        {"nada con ese nombre", [](const QString&, const QString&) {}, true},
        {"un fichero", [](const QString& d, const QString&) { escribir(d, "el de antes"); }, false},
        {"una carpeta", [](const QString& d, const QString&) { ASSERT_TRUE(QDir().mkpath(d)); }, false},
        {"un enlace a un fichero",
         [](const QString& d, const QString& c) {
             escribir(QDir(c).filePath("otro"), "el de antes");
             ASSERT_TRUE(QFile::link(QDir(c).filePath("otro"), d));
         },
         false},
        {"un enlace que no lleva a nada",
         [](const QString& d, const QString& c) { ASSERT_TRUE(QFile::link(QDir(c).filePath("otro"), d)); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        TempFolder carpeta;
        const QString provisional = carpeta.file(".salida.mdb.nueva");
        const QString destino = carpeta.file("salida.mdb");
        const QString otro = carpeta.file("otro");
        escribir(provisional, "el nuevo");
        c.preparar(destino, carpeta.path());
        if (HasFatalFailure()) return;
        const QByteArray antes = contenido(destino);
        const bool otroAntes = QFileInfo::exists(otro);

        EXPECT_EQ(files::ponerEnSuSitio(provisional, destino), c.puesto);
        if (c.puesto) {
            EXPECT_EQ(contenido(destino), "el nuevo");
            EXPECT_FALSE(QFileInfo::exists(provisional));
        } else {
            // What is at the name stays as it was, and the new file where it was made.
            EXPECT_EQ(contenido(destino), antes);
            EXPECT_EQ(QFileInfo::exists(otro), otroAntes);
            EXPECT_EQ(contenido(provisional), "el nuevo");
        }
    }
}
