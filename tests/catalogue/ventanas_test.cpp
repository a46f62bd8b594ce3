// The entry points the main window calls: modal windows return once closed, modeless ones are
// made once and brought forward, each clears its menu mark when it closes, a failed load says so.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTimer>

#include "catalogo_fixture.h"
#include "common/colocacion.h"
#include "catalogue/adicionales.h"
#include "catalogue/cias_ele.h"
#include "catalogue/compo.h"
#include "catalogue/listacompo.h"
#include "catalogue/tcompo.h"
#include "catalogue/ventanas.h"
#include "platform/prompts/scripted_prompts.h"

using namespace catalogo_test;
using Marca = board::VentanaPrincipal::Marca;

namespace {

class Entradas : public ::testing::Test {
protected:
    void TearDown() override {
        catalogue::cerrar_ventanas_catalogo();
        catalogue::descargar_listacompo();
        borrarPendientes();
    }
    static void borrarPendientes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Runs `dentro` once the modal window is up, then closes it.
    static void alAbrirse(std::function<void(QWidget*)> dentro) {
        QTimer::singleShot(0, [dentro] {
            QWidget* modal = QApplication::activeModalWidget();
            dentro(modal);
            if (modal) modal->close();
        });
    }

    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
};

}  // namespace

TEST_F(Entradas, LasVentanasSinModoSeHacenUnaVez) {
    app.principal().ponerMarca(Marca::Componentes, true);
    catalogue::Compo* c = catalogue::mostrar_compo(app);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isModal());
    EXPECT_EQ(c->Campo0(0)->text(), "SL270/1K");
    c->Direc_Click(2);
    EXPECT_EQ(catalogue::mostrar_compo(app), c);
    EXPECT_EQ(c->Campo0(0)->text(), "SL315/2K");   // not loaded again
    catalogue::cerrar_compo();
    EXPECT_FALSE(app.principal().marca(Marca::Componentes));
    borrarPendientes();
    catalogue::Compo* otra = catalogue::mostrar_compo(app);
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(otra->Campo0(0)->text(), "SL270/1K");

    catalogue::TCompo* t = catalogue::mostrar_tipos(app);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(catalogue::mostrar_tipos(app), t);
    catalogue::cerrar_tipos();
    EXPECT_FALSE(t->isVisible());
}

TEST_F(Entradas, LasVentanasModalesVuelvenAlCerrarse) {
    app.principal().ponerMarca(Marca::CiasEle, true);
    QString titulo;
    alAbrirse([&](QWidget* w) { titulo = w ? w->windowTitle() : QString(); });
    catalogue::mostrar_cias_ele(app);
    EXPECT_EQ(titulo, QStringLiteral("Compañías Eléctricas"));
    EXPECT_FALSE(app.principal().marca(Marca::CiasEle));

    bool instancia = false;
    alAbrirse([&](QWidget* w) {
        titulo = w ? w->windowTitle() : QString();
        instancia = catalogue::frmComp_Adicionales::instancia() == w;
    });
    catalogue::mostrar_adicionales(app);
    EXPECT_EQ(titulo, QStringLiteral("Componentes Adicionales"));
    EXPECT_TRUE(instancia);
    borrarPendientes();
    EXPECT_EQ(catalogue::frmComp_Adicionales::instancia(), nullptr);
}

// Every catalogue window opens over the main window, whole on the screen, even when the main
// window is smaller than the screen and away from its centre.
TEST_F(Entradas, LasVentanasSeAbrenSobreLaVentanaPrincipal) {
    testing_support::PrincipalPequenya principal;
    QWidget* compo = catalogue::mostrar_compo(app);
    ASSERT_NE(compo, nullptr);
    EXPECT_EQ(testing_support::noCentradaSobre(*compo, principal).toStdString(), "");
    QWidget* tipos = catalogue::mostrar_tipos(app);
    ASSERT_NE(tipos, nullptr);
    EXPECT_EQ(testing_support::noCentradaSobre(*tipos, principal).toStdString(), "");
    const std::function<void(board::Aplicacion&)> modales[] = {
        [](board::Aplicacion& a) { catalogue::mostrar_cias_ele(a); },
        [](board::Aplicacion& a) { catalogue::mostrar_adicionales(a); },
    };
    for (const auto& mostrar : modales) {
        QString fallo = QStringLiteral("no se abrió");
        alAbrirse([&](QWidget* w) {
            if (w) fallo = testing_support::noCentradaSobre(*w, principal);
        });
        mostrar(app);
        EXPECT_EQ(fallo.toStdString(), "");
    }
}

TEST_F(Entradas, UnaCargaFallidaLoDiceYCierra) {
    QSqlQuery q(app.base_datos().connection());
    ASSERT_TRUE(q.exec("DROP TABLE \"Tipos_De_Componentes\""));
    app.principal().ponerMarca(Marca::Componentes, true);
    EXPECT_EQ(catalogue::mostrar_compo(app), nullptr);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Error ")) << prompts.messages().first();
    EXPECT_FALSE(app.principal().marca(Marca::Componentes));
    EXPECT_EQ(catalogue::mostrar_tipos(app), nullptr);
    EXPECT_EQ(prompts.messages().size(), 2);
}

TEST_F(Entradas, ElSelectorSeCargaOcultoYSeDescarga) {
    catalogue::cargar_listacompo(app);
    catalogue::listacompo* p = catalogue::listacompo::instancia();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isHidden());
    catalogue::descargar_listacompo();
    EXPECT_EQ(catalogue::listacompo::instancia(), nullptr);
    catalogue::descargar_listacompo();   // a second unload does nothing
}
