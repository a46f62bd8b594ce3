// A list of the catalogue windows that cannot be read whole (a damaged page met after its
// first rows) is never shown in part, nor left empty without a word: the companies' unit
// lists, the components' type list and the formulas of an additional component.

#include <QComboBox>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "catalogo_fixture.h"
#include "catalogue/adicionales.h"
#include "catalogue/cias_ele.h"
#include "catalogue/compo.h"
#include "common/pagina_rota.h"
#include "database/layout.h"
#include "platform/prompts/scripted_prompts.h"

using namespace catalogo_test;

namespace {

const QString kDanyado = QStringLiteral("Error : El archivo de base de datos está dañado o no es una base de datos.");

using testing_support::codigoRelleno;

class LecturaDanyada : public ::testing::Test {
protected:
    db::Database& base() { return app.base_datos(); }

    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
};

}  // namespace

TEST_F(LecturaDanyada, LasListasDeUnidadesYDeTiposDicenPorQueQuedanVacias) {
    {
        // Terminal units and component types enough to take several pages.
        db::Transaction t(base());
        for (int i = 0; i < 600; ++i) {
            base().insert(database::tables::Componentes,
                          db::Record({"Codigo", "Descripcion", "Tipo_Componente"},
                                     {QStringLiteral("RB") + codigoRelleno(i), QString(35, QLatin1Char('b')), QStringLiteral("B")}));
            base().insert(database::tables::Tipos_De_Componentes,
                          db::Record({"Codigo", "Descripcion"}, {codigoRelleno(i), QString(50, QLatin1Char('t'))}));
        }
        t.commit();
    }
    std::unique_ptr<catalogue::Cias_Ele> cias;
    catalogue::Compo compo(app);
    compo.Form_Load();
    const struct {
        const char* lista;
        QString danyada;
        std::function<void()> llenar;
        std::function<int()> filas;
    } casos[] = {
        {"unidades de bornes de las compañías", QStringLiteral("Componentes"),
         [&] {
             cias = std::make_unique<catalogue::Cias_Ele>(app);
             cias->Form_Load();
         },
         [&] { return cias->Combo1(0)->count(); }},
        {"tipos de los componentes", QStringLiteral("Tipos_De_Componentes"), [&] { compo.Combo1_DblClick(); },
         [&] { return compo.Combo1()->count(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        c.llenar();
        EXPECT_GT(c.filas(), 600);
        const testing_support::PaginaRota rota(base().path(), c.danyada);
        ASSERT_TRUE(rota.rota());
        prompts.clear();
        c.llenar();
        EXPECT_TRUE(prompts.messages().contains(kDanyado)) << prompts.messages().join(" | ");
        EXPECT_EQ(c.filas(), 0);
    }
}

// The formula of the first company lies in the damaged page: it is not shown as missing.
TEST_F(LecturaDanyada, LasFormulasQueNoSePuedenLeerNoSeDanPorInexistentes) {
    catalogue::frmComp_Adicionales w(app);
    w.Form_Load();
    const int clave = w.tabla()->integer("COMP_ID");
    const QString compania = w.celda(1, 0);
    ASSERT_FALSE(compania.isEmpty());
    {
        db::Transaction t(base());
        base().exec("DELETE FROM {Formulas} WHERE {Formulas.COMP_ID} = ?", {clave});
        for (int i = 0; i < 400; ++i)
            base().insert(database::tables::Formulas,
                          db::Record({"COMP_ID", "Ref_CiaEle", "Comp1"}, {clave, codigoRelleno(i), QStringLiteral("X")}));
        base().insert(database::tables::Formulas, db::Record({"COMP_ID", "Ref_CiaEle", "Monofasicos"}, {clave, compania, "7"}));
        t.commit();
    }
    w.cargar_campos();
    EXPECT_EQ(w.celda(1, 2), QStringLiteral("7"));

    const testing_support::PaginaRota rota(base().path(), QStringLiteral("Formulas"));
    ASSERT_TRUE(rota.rota());
    prompts.clear();
    w.cargar_campos();
    EXPECT_EQ(prompts.messages(), QStringList{kDanyado});
    EXPECT_EQ(w.celda(1, 2), QStringLiteral(" "));
}
