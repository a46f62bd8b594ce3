// The running program as it is plugged together: a board of the main window prints through
// the printout with its printing frames shown on it.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

#include "board/board_model.h"
#include "board_window/pizarra.h"
#include "board_window/ventanas.h"
#include "common/fixture.h"
#include "common/prompts_con_accion.h"
#include "sample.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell_fixture.h"

using namespace shell;
using testing_support::TempFolder;

namespace {

using testing_support::PromptsConAccion;

TEST(Conexiones, LaPizarraMuestraSusMarcosMientrasSeImprime) {
    TempFolder carpeta, otros;
    PromptsConAccion prompts;
    AplicacionVortelin app;
    Conexiones conexiones(app);
    // Options and boards are used only after the sample program has started.
    ASSERT_TRUE(app.iniciar(shell_test::programaDeMuestra(carpeta.path(), otros.path())));

    app.opciones().ponerCia(QStringLiteral("ENX"));
    app.opciones().ponerNomArchivo(QStringLiteral("Obra Centro"));
    board_window::Pizarra* p = conexiones.pizarras().nuevaPizarra();
    // The element list and cap element must be set before command "1". The assert checks that the
    // command built a grid and prints the prompts' messages if it did not.
    p->modelo().elementos = {QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("1")};
    p->modelo().cap_element = QStringLiteral("11");
    p->escribirActuar(QStringLiteral("1"));
    ASSERT_GT(p->modelo().rejilla.num_columnas, 0) << prompts.messages().join("|").toStdString();

    // Finds a named child of the board's canvas, or null.
    auto marco = [&](const char* nombre) { return p->lienzo()->findChild<QWidget*>(QString::fromLatin1(nombre)); };
    bool preguntado = false;
    // Runs while the print question is showing. At that moment both frames are visible, the board
    // reports printing, and the technical data label shows the file name set above.
    prompts.al_preguntar = [&] {
        preguntado = true;
        ASSERT_TRUE(marco("Frame2") && marco("Frame3"));
        EXPECT_TRUE(marco("Frame2")->isVisible());
        EXPECT_TRUE(marco("Frame3")->isVisible());
        EXPECT_TRUE(p->imprimiendo());
        EXPECT_EQ(p->lienzo()->findChild<QLabel*>(QStringLiteral("Datos_Tecnicos(1)"))->text(),
                  QStringLiteral("Obra Centro"));
    };
    // Answering No leaves the board. Afterwards the frames are hidden again and printing has
    // ended.
    prompts.answer(prompts::Button::No);
    p->escribirActuar(QStringLiteral("0"));
    p->escribirActuar(QStringLiteral("4"));

    ASSERT_TRUE(preguntado);
    EXPECT_EQ(prompts.calls().last().text, QStringLiteral("¿Desea Imprimir la pizarra?"));
    EXPECT_FALSE(marco("Frame2")->isVisible());
    EXPECT_FALSE(marco("Frame3")->isVisible());
    EXPECT_FALSE(p->imprimiendo());
}

}  // namespace
