// The catalogue windows as the user sees them: every caption fits its place in the program's
// fonts and ends before the box beside it, in browse mode and in the states that show more
// captions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "catalogo_fixture.h"
#include "catalogue/adicionales.h"
#include "catalogue/cias_ele.h"
#include "catalogue/compo.h"
#include "catalogue/tcompo.h"
#include "catalogue/ventanas.h"
#include "common/rotulos.h"
#include "platform/prompts/scripted_prompts.h"

using namespace catalogo_test;

namespace {

struct Caso {
    const char* ventana;
    std::function<std::unique_ptr<QWidget>(board::Aplicacion&)> abrir;
};

template <typename V>
std::unique_ptr<QWidget> cargada(board::Aplicacion& app, const std::function<void(V&)>& despues = {}) {
    auto w = std::make_unique<V>(app);
    w->Form_Load();
    if (despues) despues(*w);
    return w;
}

TEST(RotulosCatalogo, CadaRotuloCabeYNoSeMeteEnSuCaja) {
    const Caso casos[] = {
        {"Componentes", [](board::Aplicacion& a) { return cargada<catalogue::Compo>(a); }},
        // Emptied, the window shows both count captions.
        {"Componentes, vacío",
         [](board::Aplicacion& a) {
             return cargada<catalogue::Compo>(a, [](catalogue::Compo& w) { w.limpiar_campos(); });
         }},
        {"Componentes, modificando",
         [](board::Aplicacion& a) {
             return cargada<catalogue::Compo>(a, [](catalogue::Compo& w) { w.modificar_registro(); });
         }},
        {"Compañías Eléctricas", [](board::Aplicacion& a) { return cargada<catalogue::Cias_Ele>(a); }},
        {"Tipos de Componentes", [](board::Aplicacion& a) { return cargada<catalogue::TCompo>(a); }},
        {"Componentes Adicionales", [](board::Aplicacion& a) { return cargada<catalogue::frmComp_Adicionales>(a); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        prompts::ScriptedPrompts prompts;
        AplicacionPrueba app;
        const std::unique_ptr<QWidget> w = c.abrir(app);
        EXPECT_EQ(testing_support::rotulosQueNoCaben(*w).join(QStringLiteral("\n")), QString());
    }
}

// Opened from the menu on a machine whose fonts are larger than the design's, every caption
// still shows whole and ends before its box: the window makes room as it is shown. The
// three-phase caption of the components window stays hidden at opening.
TEST(RotulosCatalogo, ConLetraMayorCadaRotuloSigueCabiendo) {
    const std::function<QWidget*(board::Aplicacion&)> noModales[] = {
        [](board::Aplicacion& a) -> QWidget* { return catalogue::mostrar_compo(a); },
        [](board::Aplicacion& a) -> QWidget* { return catalogue::mostrar_tipos(a); },
    };
    const std::function<void(board::Aplicacion&)> modales[] = {
        [](board::Aplicacion& a) { catalogue::mostrar_cias_ele(a); },
        [](board::Aplicacion& a) { catalogue::mostrar_adicionales(a); },
    };
    const auto revisarConLetraMayor = [](QWidget& w) {
        SCOPED_TRACE(w.windowTitle().toStdString());
        QFont mayor = w.font();
        mayor.setPointSizeF(mayor.pointSizeF() * 1.5);
        w.setFont(mayor);
        w.hide();
        w.show();
        EXPECT_EQ(testing_support::rotulosQueNoCaben(w).join(QStringLiteral("\n")).toStdString(), "");
    };
    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
    for (const auto& abrir : noModales) {
        QWidget* w = abrir(app);
        ASSERT_NE(w, nullptr);
        revisarConLetraMayor(*w);
    }
    if (auto* compo = qobject_cast<catalogue::Compo*>(catalogue::mostrar_compo(app))) {
        compo->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        catalogue::Compo* otra = catalogue::mostrar_compo(app);
        ASSERT_NE(otra, nullptr);
        for (QLabel* l : otra->findChildren<QLabel*>())
            EXPECT_NE(l->isVisible() ? l->text() : QString(), QStringLiteral("Nº Trifásicos"));
    }
    for (const auto& abrir : modales) {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                visto = true;
                revisarConLetraMayor(*w);
                w->close();
            }
        });
        abrir(app);
        EXPECT_TRUE(visto);
    }
    catalogue::cerrar_ventanas_catalogo();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
