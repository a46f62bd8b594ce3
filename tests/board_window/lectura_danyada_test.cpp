// A list that cannot be read whole (a damaged page met after its first rows) is never shown
// in part, nor left empty without a word: the palette's components of the company and the
// design dialog's companies say why they are empty.

#include <QComboBox>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <functional>

#include "board_window/entrada.h"
#include "common/pagina_rota.h"
#include "database/layout.h"
#include "prueba_ventanas.h"

namespace bw_test {
namespace {

const QString kDanyado = QStringLiteral("Error : El archivo de base de datos está dañado o no es una base de datos.");

class LecturaDanyada : public ::testing::Test {
protected:
    void SetUp() override {
        app.arrancar();
        // Companies, and lines of the palette's company (naming no component), enough to take
        // several pages.
        db::Database& base = app.muestra.db();
        db::Transaction t(base);
        for (int i = 0; i < 1200; ++i) {
            const QString n = testing_support::codigoRelleno(i);
            base.insert(database::tables::Companyias_Electricas,
                        db::Record({"Codigo", "Descripcion"}, {n, QStringLiteral("Compañía ") + n}));
            base.insert(database::tables::Componentes_Lineas,
                        db::Record({"Codigo", "Companyia", "Opcion"}, {QStringLiteral("R") + n, QStringLiteral("ENX"), 1}));
        }
        t.commit();
    }

    prompts::ScriptedPrompts prompts;
    LineaEstado linea;
    AppPrueba app;
};

}  // namespace

TEST_F(LecturaDanyada, LasListasDeLaPaletaYDelDialogoDeDisenyoDicenPorQueQuedanVacias) {
    board_window::Entrada& entrada = app.ventanas->cargarEntrada();
    const struct {
        const char* lista;
        QString danyada;   // the table or index whose last page is damaged
        std::function<void()> llenar;
        std::function<int()> filas;
    } casos[] = {
        {"componentes de la compañía en la paleta", QStringLiteral("Componentes_Lineas"),
         [&] {
             app.paleta().ponerCia(QStringLiteral("OLV"));
             app.paleta().ponerCia(QStringLiteral("ENX"));
         },
         [&] { return app.paleta().rejilla()->rowCount(); }},
        {"compañías del diálogo de diseño", QStringLiteral("Companyias_Electricas.PrimaryKey"),
         [&] { entrada.llenar_companyias(); }, [&] { return entrada.companyia()->count(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        c.llenar();
        EXPECT_GT(c.filas(), 1);
        const testing_support::PaginaRota rota(app.muestra.path(), c.danyada);
        ASSERT_TRUE(rota.rota());
        prompts.clear();
        c.llenar();
        EXPECT_TRUE(prompts.messages().contains(kDanyado)) << prompts.messages().join(" | ").toStdString();
        EXPECT_EQ(c.filas(), 0);
    }
}

}  // namespace bw_test
