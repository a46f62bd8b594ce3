// The project manager as the user sees it: on its open face and on its export face every
// caption fits its place in the program's fonts and ends before the box beside it.

#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "common/rotulos.h"
#include "fakes.h"
#include "platform/prompts/scripted_prompts.h"
#include "projects/grabar_sn.h"
#include "projects/ventanas.h"

using namespace projects_test;
using projects::Project;

namespace {

TEST(RotulosGestor, CadaRotuloCabeYNoSeMeteEnSuCaja) {
    const struct {
        const char* cara;
        std::function<void(AplicacionFalsa&)> mostrar;
    } casos[] = {
        {"abrir", [](AplicacionFalsa& app) { projects::Mn_Project_Click(app, true); }},
        {"exportar", [](AplicacionFalsa& app) { projects::pulsar_export(app); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cara);
        prompts::ScriptedPrompts prompts;
        AplicacionFalsa app;
        c.mostrar(app);
        Project* g = Project::instancia();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(testing_support::rotulosQueNoCaben(*g).join(QStringLiteral("\n")).toStdString(), "");
        // On a machine with larger letters the window makes room as it is shown.
        QFont mayor = g->font();
        mayor.setPointSizeF(mayor.pointSizeF() * 1.5);
        g->setFont(mayor);
        g->hide();
        g->show();
        EXPECT_EQ(testing_support::rotulosQueNoCaben(*g).join(QStringLiteral("\n")).toStdString(), "");
        projects::cerrar_gestor();
    }
}

// The save dialog, as it is shown, in the program's letters and in larger ones.
TEST(RotulosGrabar, CadaRotuloCabeConCualquierLetra) {
    prompts::ScriptedPrompts prompts;
    AplicacionFalsa app;
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Obra"));
    QPointer<projects::Grabar_SN> d = projects::Grabar_SN::mostrar(app, &p, false);
    ASSERT_TRUE(d);
    for (double escala : {1.0, 1.5}) {
        SCOPED_TRACE(escala);
        EXPECT_EQ(testing_support::rotulosQueNoCabenConLetra(*d, escala).join(QStringLiteral("\n")).toStdString(), "");
    }
    d->close();
}

}  // namespace
