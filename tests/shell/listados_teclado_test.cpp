// The keyboard in the windows of the listings and of the catalogue as the whole program opens
// them: from the palette's "Imprimir", from the main window's menus.

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/ventanas.h"
#include "catalogue/compo.h"
#include "common/eventos.h"
#include "common/fixture.h"
#include "common/foco.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/sheet/system_printers.h"
#include "reports/imprimir.h"
#include "reports/printer_setup.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/principal.h"
#include "shell_fixture.h"

using namespace shell;
using testing_support::tecla;

namespace {

class TecladoPrograma : public ::testing::Test {
protected:
    void SetUp() override {
        sheet::sustituirListaSistema(sheet::ListaImpresoras{{"Laser A"}, "Laser A"});
        app = std::make_unique<AplicacionVortelin>();
        conexiones = std::make_unique<Conexiones>(*app);
        ASSERT_TRUE(app->iniciar(shell_test::programaDeMuestra(carpeta.path(), otros.path())));
        principal().showMaximized();
        QApplication::setActiveWindow(&principal());
        QApplication::processEvents();
    }
    void TearDown() override {
        if (app) {
            for (board::VentanaPizarra* p : principal().pizarras()) p->modelo().guardado = true;
            prompts.answer(prompts::Button::Yes);
            principal().mn_Salir2_Click();
            QApplication::processEvents();
        }
        conexiones.reset();
        app.reset();
        sheet::sustituirListaSistema(std::nullopt);
    }

    Principal& principal() { return app->ventanaPrincipal(); }

    // The window that has come to the front, once the window system has made it active.
    template <class Ventana>
    static Ventana* alFrente() {
        for (int i = 0; i < 10; ++i) {
            if (auto* v = qobject_cast<Ventana*>(QApplication::activeWindow())) {
                QApplication::processEvents();
                return v;
            }
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<Ventana*>(w); v && v->isVisible()) QApplication::setActiveWindow(v);
            QApplication::processEvents();
        }
        return nullptr;
    }

    testing_support::TempFolder carpeta, otros;
    prompts::ScriptedPrompts prompts;
    std::unique_ptr<AplicacionVortelin> app;
    std::unique_ptr<Conexiones> conexiones;
};

}  // namespace

// "Listados" from the palette's "Imprimir", pressed from the keyboard: the focus shows on the
// marked option, Tab goes to the buttons after it and comes back to it, and Esc leaves.
TEST_F(TecladoPrograma, ListadosDesdeLaPaleta) {
    app->opciones().ponerCia(QStringLiteral("ENX"));
    app->opciones().ponerNomArchivo(QStringLiteral("Obra"));
    conexiones->pizarras().nuevaPizarra();
    QApplication::processEvents();
    principal().config_Click();
    board_window::Opciones& paleta = conexiones->pizarras().opciones();
    QApplication::setActiveWindow(&paleta);
    QApplication::processEvents();

    auto* imprimir = paleta.findChild<QPushButton*>(QStringLiteral("Imp_Pizarra"));
    ASSERT_NE(imprimir, nullptr);
    imprimir->setFocus(Qt::TabFocusReason);
    tecla(&paleta, Qt::Key_Space);
    auto* dlg = alFrente<reports::Imprimir>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(testing_support::focoVisible(*dlg), dlg->Int_imprimir(1));
    const QList<QWidget*> vuelta{dlg->Opciones(1), dlg->Opciones(3), dlg->Opciones(0), dlg->Opciones(2),
                                 dlg->Int_imprimir(1)};
    for (QWidget* esperado : vuelta) EXPECT_EQ(tecla(dlg, Qt::Key_Tab), esperado) << esperado->objectName().toStdString();
    tecla(dlg, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

// "Configurar impresora" of the "&Listados" menu: the set-up opens with the focus shown on the
// marked orientation, and Esc leaves it as "Cancelar" does.
TEST_F(TecladoPrograma, ConfigurarImpresoraDesdeElMenu) {
    QWidget* foco = nullptr;
    bool abierta = false;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* f = qobject_cast<reports::Form1*>(QApplication::activeModalWidget());
        if (!f) return;
        vigia.stop();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        abierta = true;
        foco = testing_support::focoVisible(*f);
        EXPECT_EQ(foco, f->Option1(0));
        tecla(f, Qt::Key_Escape);
    });
    vigia.start();
    principal().mn_listado_click(7);
    vigia.stop();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(app->estado().orientacion_vertical, 1);
}

// "Com&ponentes SELVANE": the window opens with its focus shown, and Esc while browsing closes
// it as "&Salir" does, clearing the menu's mark.
TEST_F(TecladoPrograma, ComponentesDesdeElMenu) {
    principal().Mn_Componentes_Click();
    QPointer<catalogue::Compo> w = alFrente<catalogue::Compo>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(principal().marca(board::VentanaPrincipal::Marca::Componentes));
    EXPECT_EQ(testing_support::focoVisible(*w), w->Modificar());
    tecla(w, Qt::Key_Escape);
    // Closed, it goes once the events of the moment have run.
    EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_FALSE(principal().marca(board::VentanaPrincipal::Marca::Componentes));
}
