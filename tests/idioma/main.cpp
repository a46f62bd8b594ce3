// Qt's own dialogs as the program shows them on a system set to another language: this test
// program starts like the program does, under LANG=C and LC_ALL=C.

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/idioma.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    qputenv("LANGUAGE", "");
    // Qt's dialogs keep their last state (the file list's column widths) in the user's Qt
    // settings: each run starts from none.
    QTemporaryDir ajustes;
    qputenv("XDG_CONFIG_HOME", ajustes.path().toUtf8());
    shell::prepararIdioma();
    QApplication app(argc, argv);
    shell::instalarIdioma(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
