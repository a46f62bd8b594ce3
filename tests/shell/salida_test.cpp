// Leaving the whole program with "&Salir": every board is asked before any closes, a board
// kept open keeps everything as it was, and once the user has agreed no window of the program
// is left behind.

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "board_window/ventanas.h"
#include "common/fixture.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/report/preview.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/principal.h"
#include "shell_fixture.h"

using namespace shell;
using testing_support::TempFolder;

namespace {

class SalidaTest : public ::testing::Test {
protected:
    SalidaTest() : conexiones(app) {}

    void SetUp() override { ASSERT_TRUE(app.iniciar(shell_test::programaDeMuestra(carpeta.path(), otros.path()))); }

    // A board designed for ENX with `monofasicos` meters; stored as `nombre` when one is given,
    // so that it has nothing left to save.
    board_window::Pizarra* pizarra(const QString& monofasicos, const QString& nombre = {}) {
        app.opciones().ponerCia(QStringLiteral("ENX"));
        app.opciones().ponerNomArchivo(nombre);
        board_window::Pizarra* p = conexiones.pizarras().nuevaPizarra();
        p->modelo().elementos = {monofasicos, QStringLiteral("0"), QStringLiteral("0")};
        p->modelo().cap_element = monofasicos;
        p->escribirActuar(QStringLiteral("1"));
        if (!nombre.isEmpty()) {
            app.estado().nom_archiold = nombre;
            p->escribirActuar(QStringLiteral("0"));
            p->escribirActuar(QStringLiteral("3"));
            p->ponerCaption(nombre);
        }
        return p;
    }

    static QList<report::PreviewWindow*> vistasPrevias() {
        QList<report::PreviewWindow*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<report::PreviewWindow*>(w); v && v->isVisible()) r << v;
        return r;
    }

    TempFolder carpeta, otros;
    prompts::ScriptedPrompts prompts;
    AplicacionVortelin app;
    Conexiones conexiones;
};

}  // namespace

TEST_F(SalidaTest, CancelAtOneBoardsQuestionLeavesEveryBoardAndTheProgramAsTheyWere) {
    board_window::Pizarra* guardada = pizarra(QStringLiteral("4"), QStringLiteral("Guardada"));
    ASSERT_TRUE(guardada->modelo().guardado) << prompts.messages().join("|").toStdString();
    board_window::Pizarra* cambiada = pizarra(QStringLiteral("6"));
    ASSERT_FALSE(cambiada->modelo().guardado);
    Principal& principal = app.ventanaPrincipal();
    ASSERT_EQ(app.principal().pizarras().size(), 2);
    prompts.clear();

    prompts.answer(prompts::Button::Yes);      // leave the program
    prompts.answer(prompts::Button::Cancel);   // the changed board's question
    principal.mn_Salir2_Click();

    EXPECT_EQ(prompts.questions(),
              QStringList({QStringLiteral("¿ Desea cerrar el programa VORTELIN ?"), board_window::kGuardarCambios}));
    EXPECT_EQ(prompts.unanswered(), 0);
    EXPECT_EQ(app.principal().pizarras(), (QList<board::VentanaPizarra*>{guardada, cambiada}));
    EXPECT_FALSE(guardada->estaCerrada());
    EXPECT_FALSE(cambiada->estaCerrada());
    EXPECT_TRUE(principal.isVisible());
    EXPECT_FALSE(principal.descargado());
    EXPECT_NE(app.estado().rs_configuracion, nullptr);

    // Each board asks as it did before: the saved one nothing, the changed one its question.
    prompts.clear();
    prompts.answer(prompts::Button::Yes);
    prompts.answer(prompts::Button::No);
    principal.mn_Salir2_Click();
    EXPECT_EQ(prompts.questions(),
              QStringList({QStringLiteral("¿ Desea cerrar el programa VORTELIN ?"), board_window::kGuardarCambios}));
    EXPECT_TRUE(app.principal().pizarras().isEmpty());
    EXPECT_TRUE(principal.descargado());
    EXPECT_FALSE(principal.isVisible());
}

TEST_F(SalidaTest, ACostListingPreviewLeftOpenClosesWithTheProgram) {
    pizarra(QStringLiteral("4"), QStringLiteral("Con listado"));
    Principal& principal = app.ventanaPrincipal();
    prompts.answer(prompts::Button::No);   // no export of the cost listing
    principal.mn_listado_click(5);         // "Listado de costes", to the preview
    ASSERT_EQ(vistasPrevias().size(), 1) << prompts.messages().join("|").toStdString();
    QPointer<report::PreviewWindow> vista = vistasPrevias().first();

    prompts.answer(prompts::Button::Yes);
    principal.mn_Salir2_Click();
    QApplication::processEvents();

    EXPECT_TRUE(principal.descargado());
    EXPECT_TRUE(vista.isNull() || !vista->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className() << " " << w->windowTitle().toStdString();
}
