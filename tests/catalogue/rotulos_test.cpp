// The catalogue windows as the user sees them: every caption fits its place in the program's
// fonts and ends before the box beside it, in browse mode and in the states that show more
// captions.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>

#include "catalogo_fixture.h"
#include "catalogue/adicionales.h"
#include "catalogue/cias_ele.h"
#include "catalogue/compo.h"
#include "catalogue/tcompo.h"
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

}  // namespace
