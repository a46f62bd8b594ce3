// A read that fails part-way (a damaged page met after the first rows) is never taken for the
// end of the rows by the project windows: the lists of projects say why they are empty, and an
// export copies nothing of a project it could not read whole.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "common/archivos_hostiles.h"
#include "common/pagina_rota.h"
#include "fakes.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "projects/almacen.h"
#include "projects/base_exportacion.h"
#include "projects/copia_proyectos.h"
#include "projects/ventanas.h"

using namespace projects_test;
using projects::Project;

namespace {

const QString kDanyado = QStringLiteral("Error : El archivo de base de datos está dañado o no es una base de datos.");

// The last project by name and by row: thousands of rows (every 50 characters of an annotation
// take one), so that its rows and its key reach past the first pages of the file.
const QString kGrande = QStringLiteral("Zeta grande");

class LecturaDanyada : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"Alfa", "Beta"}) {
            projects::DatosGrabacion d = datosEjemplo();
            d.nombre = QString::fromLatin1(n);
            ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), d));
        }
        board::BoardModel m;
        for (int i = 1; i <= 60; ++i) {
            m.crear_texto(i).texto = QString(2000, QLatin1Char('x'));
            m.cuadros_usados(i) = 1;
        }
        projects::DatosGrabacion d = datosEjemplo();
        d.nombre = kGrande;
        ASSERT_TRUE(projects::grabar_proyecto(base(), m, d));
    }
    void TearDown() override { projects::cerrar_gestor(); }

    db::Database& base() { return app.base_datos(); }

    static QStringList lista(Project* g) {
        QStringList l;
        for (int r = 0; r < g->Grid1()->rowCount(); ++r)
            l << (g->Grid1()->item(r, 0) ? g->Grid1()->item(r, 0)->text() : QString());
        return l;
    }

    prompts::ScriptedPrompts prompts;
    AplicacionFalsa app;
    testing_support::TempFolder otros;
};

}  // namespace

// The names come from the key's pages: with its last page damaged, neither face offers the
// names before the damage as if they were all.
TEST_F(LecturaDanyada, LasListasDeProyectosDicenPorQueQuedanVacias) {
    struct Cara {
        const char* nombre;
        std::function<void()> abrir;
        int modo;
    } caras[] = {
        {"abrir", [&] { projects::Mn_Project_Click(app, true); }, 1},
        {"exportar", [&] { projects::mnu_Exportar_Click(app); }, 2},
    };
    for (const Cara& c : caras) {
        SCOPED_TRACE(c.nombre);
        c.abrir();
        Project* g = Project::instancia();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(lista(g), QStringList({"Alfa", "Beta", kGrande, QString()}));
        // The file is damaged while the window is open; the list is made again.
        {
            const testing_support::PaginaRota rota(base().path(), QStringLiteral("Project.PrimaryKey"));
            ASSERT_TRUE(rota.rota());
            prompts.clear();
            g->llenar_rejilla(c.modo);
            EXPECT_EQ(prompts.messages(), QStringList{kDanyado});
            EXPECT_EQ(lista(g), QStringList{QString()});
        }
        projects::cerrar_gestor();
    }
}

// The project's last rows lie in the damaged page: the export stops there and copies none of
// the marked projects, not even those read whole before it; the new file it was making is not
// left behind.
TEST_F(LecturaDanyada, UnaExportacionQueNoPuedeLeerUnProyectoEnteroNoCopiaNada) {
    const QString ruta = otros.file(QStringLiteral("salida.mdb"));
    projects::mnu_Exportar_Click(app);
    Project* g = Project::instancia();
    ASSERT_NE(g, nullptr);
    for (int r = 0; r < g->Grid1()->rowCount(); ++r) {
        g->Grid1()->setCurrentCell(r, 1);
        if (g->Grid1()->item(r, 0) && !g->Grid1()->item(r, 0)->text().isEmpty()) g->Grid1_Click();
    }
    ASSERT_TRUE(testing_support::romperFinal(base().path(), QStringLiteral("Project")));
    prompts.answerFile(ruta);
    g->Command3D1(6)->click();

    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Ha habido un error : El archivo de base de datos está "
                                                             "dañado o no es una base de datos.\n"
                                                             "No se ha copiado ningún proyecto.")});
    EXPECT_TRUE(testing_support::archivosDe(otros.path()).isEmpty())
        << testing_support::archivosDe(otros.path()).join(QLatin1Char(' ')).toStdString();
}
