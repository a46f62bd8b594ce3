// The lock of a name: one holder at a time, a lock file a killed holder left is taken, and
// nothing is left behind once the holder lets it go.

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>

#include "common/archivos_hostiles.h"
#include "common/fixture.h"
#include "platform/files/cerrojo.h"

using files::CerrojoDeArchivo;
using Estado = files::CerrojoDeArchivo::Estado;

TEST(CerrojoDeArchivo, UnNombreLoTieneUnoSoloYAlSoltarloNoQuedaNada) {
    testing_support::TempFolder carpeta;
    const QString ruta = carpeta.file(QStringLiteral(".salida.mdb.nueva-cerrojo"));
    {
        CerrojoDeArchivo primero(ruta);
        EXPECT_EQ(primero.estado(), Estado::Tomado);
        // Another holder, in this process as in another, finds it held and leaves it as it is.
        {
            CerrojoDeArchivo segundo(ruta);
            EXPECT_EQ(segundo.estado(), Estado::Ocupado);
        }
        EXPECT_TRUE(QFileInfo::exists(ruta));
        CerrojoDeArchivo tercero(ruta);
        EXPECT_EQ(tercero.estado(), Estado::Ocupado);
    }
    EXPECT_TRUE(testing_support::archivosDe(carpeta.path()).isEmpty());

    // A lock file a killed holder left, held by nobody, is taken, and goes when let go.
    {
        QFile dejado(ruta);
        ASSERT_TRUE(dejado.open(QIODevice::WriteOnly));
    }
    {
        CerrojoDeArchivo otro(ruta);
        EXPECT_EQ(otro.estado(), Estado::Tomado);
    }
    EXPECT_TRUE(testing_support::archivosDe(carpeta.path()).isEmpty());

    // A folder that is not there: no lock, and why.
    CerrojoDeArchivo sinCarpeta(carpeta.file(QStringLiteral("no/hay/cerrojo")));
    EXPECT_EQ(sinCarpeta.estado(), Estado::Fallo);
    EXPECT_EQ(sinCarpeta.error(), ENOENT);
}
