// What the start-up does ahead or more cheaply must come out as it did before: the splash's
// logo read ahead is the file's picture as it is when shown, and the single-instance lock is
// refused while its holder lives and taken over once that process has ended, however it ended.

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/fixture.h"
#include "shell/instancia.h"
#include "shell/panel_imagen.h"

using namespace shell;
using testing_support::TempFolder;

namespace {

void escribirLogo(const QString& carpetaApp, const QColor& color) {
    QDir(carpetaApp).mkpath(QStringLiteral("BMP"));
    QImage imagen(8, 4, QImage::Format_RGB32);
    imagen.fill(color);
    ASSERT_TRUE(imagen.save(QDir(carpetaApp).filePath(QStringLiteral("BMP/QZ.BMP")), "BMP"));
}

QRgb colorDe(const QPixmap& logo) { return logo.toImage().pixel(0, 0); }

}  // namespace

TEST(LogoAdelantado, IsTheFilesPictureAsItIsWhenShown) {
    struct Caso {
        const char* nombre;
        bool cambiarAntes;   // the file is replaced between the reading ahead and the showing
    } casos[] = {{"unchanged file", false}, {"file replaced in between", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder app;
        escribirLogo(app.path(), Qt::red);
        adelantarLogo(app.path());
        if (c.cambiarAntes) {
            // Another size as well, so that a change within the same second is seen too.
            QImage mayor(16, 4, QImage::Format_RGB32);
            mayor.fill(Qt::blue);
            ASSERT_TRUE(mayor.save(QDir(app.path()).filePath(QStringLiteral("BMP/QZ.BMP")), "BMP"));
        }
        const QPixmap logo = logoFabricante(app.path());
        ASSERT_FALSE(logo.isNull());
        EXPECT_EQ(colorDe(logo), c.cambiarAntes ? QColor(Qt::blue).rgb() : QColor(Qt::red).rgb());
        // Taken once: the next showing reads the file again.
        EXPECT_EQ(colorDe(logoFabricante(app.path())), colorDe(logo));
    }
}

TEST(LogoAdelantado, AnotherFolderIsReadFromItsOwnFile) {
    TempFolder una, otra;
    escribirLogo(una.path(), Qt::red);
    escribirLogo(otra.path(), Qt::green);
    adelantarLogo(una.path());
    EXPECT_EQ(colorDe(logoFabricante(otra.path())), QColor(Qt::green).rgb());
    EXPECT_EQ(colorDe(logoFabricante(una.path())), QColor(Qt::red).rgb());
}

TEST(InstanciaUnicaTest, ALockIsRefusedWhileItsProcessLivesAndTakenOverAfterItEnds) {
    TempFolder carpeta;
    const QString ruta = carpeta.file(QStringLiteral("vortelin.lock"));
    int aviso[2], orden[2];
    ASSERT_EQ(pipe(aviso), 0);
    ASSERT_EQ(pipe(orden), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        // Takes the lock, says so, and ends without releasing it when told.
        InstanciaUnica propia;
        const char hecho = propia.adquirir(ruta) ? '1' : '0';
        if (write(aviso[1], &hecho, 1) != 1) _exit(2);
        char fin;
        if (read(orden[0], &fin, 1) != 1) _exit(3);
        _exit(0);
    }
    char hecho = 0;
    ASSERT_EQ(read(aviso[0], &hecho, 1), 1);
    ASSERT_EQ(hecho, '1');

    InstanciaUnica segunda;
    EXPECT_FALSE(segunda.adquirir(ruta));
    EXPECT_FALSE(segunda.adquirida());

    const char fin = 'x';
    ASSERT_EQ(write(orden[1], &fin, 1), 1);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(QFile::exists(ruta));   // left behind by the process that ended
    EXPECT_TRUE(segunda.adquirir(ruta));
    EXPECT_TRUE(segunda.adquirida());
    for (int fd : {aviso[0], aviso[1], orden[0], orden[1]}) close(fd);
}

TEST(InstanciaUnicaTest, ALockThatCannotBeMadeDoesNotStopTheProgram) {
    InstanciaUnica i;
    EXPECT_TRUE(i.adquirir(QStringLiteral("/no/such/folder/vortelin.lock")));
    EXPECT_FALSE(i.adquirida());
}
