// A whole file given its name by one rename: the name is taken only where nothing is at it, and
// whatever is there (a file, a folder, a link, also one that leads nowhere) is neither replaced
// nor written through.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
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

// The hidden name a new database file is made under leaves room for SQLite's journal beside it
// wherever the final name fits the file system, so that every name it takes can be made; it is
// the same for the same final name, so that the next work clears what a cut one left, and apart
// for two final names that differ anywhere.
TEST(PonerEnSuSitio, ElNombreDeTrabajoYSuDiarioCabenDondeCabeElNombreFinal) {
    TempFolder carpeta;
    // A folder of 470 bytes: a name of 30 in it makes a path of 501, within SQLite's 504, where
    // ".<name>.nueva" would not be.
    QString honda = carpeta.path();
    while (files::bytes(honda) < 470)
        honda += QStringLiteral("/") + QString(std::min(60, 470 - files::bytes(honda) - 1), QLatin1Char('h'));
    ASSERT_EQ(files::bytes(honda), 470);
    ASSERT_TRUE(QDir().mkpath(honda));
    const auto nombre = [](int largo, QChar letra = QLatin1Char('n')) {
        return QString(largo - 4, letra) + QStringLiteral(".mdb");
    };
    struct Caso {
        const char* que;
        QString carpeta;
        QString nombre;
        bool comoAntes;   // the working name of earlier versions: ".<name>.nueva"
    } casos[] = {
        {"corto", carpeta.path(), QStringLiteral("salida.mdb"), true},
        {"240", carpeta.path(), nombre(240), true},
        {"241", carpeta.path(), nombre(241), false},
        {"247", carpeta.path(), nombre(247), false},
        {"250", carpeta.path(), nombre(250), false},
        {"255", carpeta.path(), nombre(255), false},
        {"255 que solo difiere al final", carpeta.path(), nombre(254) + QLatin1Char('x'), false},
        // Two bytes to a letter: 127 of them and ".mdb" are 258 bytes, too many; 125 fit.
        {"letras de dos bytes", carpeta.path(), nombre(129, QChar(0x00F1)), false},
        // Its path stays within SQLite's longest once the name is cut.
        {"en una carpeta honda", honda, nombre(30), false},
    };
    QStringList vistos;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const QString destino = QDir(c.carpeta).filePath(c.nombre);
        ASSERT_LE(files::bytes(c.nombre), 255);
        const QString trabajo = files::enConstruccion(destino);
        EXPECT_EQ(files::enConstruccion(destino), trabajo);
        const QFileInfo f(trabajo);
        EXPECT_EQ(f.absolutePath(), QFileInfo(destino).absolutePath());
        EXPECT_TRUE(f.fileName().startsWith(QLatin1Char('.')));
        EXPECT_TRUE(f.fileName().endsWith(QStringLiteral(".nueva")));
        if (c.comoAntes) EXPECT_EQ(f.fileName(), QStringLiteral(".") + c.nombre + QStringLiteral(".nueva"));
        else EXPECT_TRUE(f.fileName().startsWith(QStringLiteral(".") + c.nombre.left(8))) << f.fileName().toStdString();
        EXPECT_LE(files::bytes(trabajo + files::kSufijoDiario), files::bytes(destino) + 15);
        EXPECT_LE(files::bytes(QFileInfo(trabajo).canonicalPath() + QLatin1Char('/') + f.fileName()),
                  files::maximoRutaBase());
        EXPECT_FALSE(vistos.contains(trabajo));
        vistos << trabajo;
        // The file system takes both names.
        escribir(trabajo, "el nuevo");
        escribir(trabajo + files::kSufijoDiario, "su diario");
        EXPECT_TRUE(QFileInfo::exists(trabajo));
        EXPECT_TRUE(QFileInfo::exists(trabajo + files::kSufijoDiario));
        files::quitarConstruccion(trabajo);
        EXPECT_FALSE(QFileInfo::exists(trabajo));
        EXPECT_FALSE(QFileInfo::exists(trabajo + files::kSufijoDiario));
    }
}

// A copy to a new name is made whole, with the original's permissions, only where nothing is
// at that name: a file there is left as it was.
TEST(CopiarNuevo, CopiaEnteraConLosPermisosDelOriginalYNuncaSobreOtro) {
    TempFolder carpeta;
    const QString origen = carpeta.file("origen.mdb");
    const QByteArray bytes = QByteArray(200000, 'x') + "fin";
    escribir(origen, bytes);
    for (const QFileDevice::Permissions permisos :
         {QFileDevice::ReadOwner | QFileDevice::WriteOwner,
          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther}) {
        ASSERT_TRUE(QFile::setPermissions(origen, permisos));
        const QString copia = carpeta.file("copia.mdb");
        QFile::remove(copia);
        EXPECT_EQ(files::copiarNuevo(origen, copia), 0);
        EXPECT_EQ(contenido(copia), bytes);
        EXPECT_EQ(QFile::permissions(copia), QFile::permissions(origen));
        EXPECT_TRUE(QFile::permissions(copia).testFlag(QFileDevice::ReadOther) == permisos.testFlag(QFileDevice::ReadOther));
        // A second copy to the same name is refused, and the file there stays.
        escribir(copia, "el de antes");
        EXPECT_NE(files::copiarNuevo(origen, copia), 0);
        EXPECT_EQ(contenido(copia), "el de antes");
    }
    // enlazarOCopiar, which copies where it cannot link, refuses a name taken all the same.
    EXPECT_FALSE(files::enlazarOCopiar(origen, carpeta.file("copia.mdb")));
}
