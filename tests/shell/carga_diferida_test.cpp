// The listings dialog and the component picker are loaded once the main window has been painted.
// What the user sees and what the program stores must not tell: the listings' work label is
// there at their first use right after the start, the status line keeps its text, and a program
// closed before they loaded stores the same placements as one closed after.

#include <QApplication>
#include <gtest/gtest.h>

#include "catalogue/listacompo.h"
#include "common/fixture.h"
#include "common/prompts_con_accion.h"
#include "platform/db/database.h"
#include "platform/prompts/status.h"
#include "reports/imprimir.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/principal.h"
#include "shell_fixture.h"

using namespace shell;
using testing_support::TempFolder;

namespace {

// The rows of the placement table, in order, as text.
QStringList colocaciones(db::Database& base) {
    QStringList filas;
    for (const db::Record& r : base.select(QStringLiteral("SELECT * FROM {Configuracion_Forms} ORDER BY rowid"))) {
        QStringList campos;
        for (const char* campo : {"Formulario", "Izquierda", "Arriba", "Altura", "Anchura", "Centrar", "Estado"})
            campos << r.text(QString::fromLatin1(campo));
        filas << campos.join(QLatin1Char('|'));
    }
    return filas;
}

// The whole program started on the sample database, its event loop not run yet.
struct Arrancado {
    TempFolder carpeta, otros;
    testing_support::PromptsConAccion prompts;
    AplicacionVortelin app;
    Conexiones conexiones{app};
    bool iniciado = app.iniciar(shell_test::programaDeMuestra(carpeta.path(), otros.path()));
};

TEST(CargaDiferida, LosListadosSirvenEnSuPrimerUsoNadaMasArrancar) {
    Arrancado a;
    ASSERT_TRUE(a.iniciado);
    AplicacionVortelin& app = a.app;
    const QString estado = prompts::textoEstado();

    // First use before the event loop has run: the real dialog, with its work label.
    board::Listados& listados = app.imprimir();
    ASSERT_NE(dynamic_cast<reports::Imprimir*>(&listados), nullptr);
    const QString etiqueta = listados.etiqueta();
    EXPECT_FALSE(etiqueta.isEmpty());
    EXPECT_EQ(prompts::textoEstado(), estado);

    // The put-off load does not make a second one.
    shell_test::hastaTrasPintar(app);
    EXPECT_EQ(&app.imprimir(), &listados);
    EXPECT_EQ(app.imprimir().etiqueta(), etiqueta);
    EXPECT_NE(catalogue::listacompo::instancia(), nullptr);
    EXPECT_TRUE(catalogue::listacompo::instancia()->isHidden());
    EXPECT_EQ(prompts::textoEstado(), estado);
    EXPECT_TRUE(app.ventanaPrincipal().close());
    EXPECT_EQ(catalogue::listacompo::instancia(), nullptr);
}

TEST(CargaDiferida, ElEstadoYLasVentanasCarganTrasMostrarse) {
    Arrancado a;
    ASSERT_TRUE(a.iniciado);
    AplicacionVortelin& app = a.app;
    const QString estado = prompts::textoEstado();
    EXPECT_EQ(catalogue::listacompo::instancia(), nullptr);
    shell_test::hastaTrasPintar(app);
    EXPECT_NE(catalogue::listacompo::instancia(), nullptr);
    EXPECT_NE(dynamic_cast<reports::Imprimir*>(&app.imprimir()), nullptr);
    EXPECT_FALSE(app.imprimir().etiqueta().isEmpty());
    EXPECT_EQ(prompts::textoEstado(), estado);
    EXPECT_TRUE(app.ventanaPrincipal().close());
}

TEST(CargaDiferida, CerrarNadaMasArrancarGuardaLasMismasColocaciones) {
    // One program closed before the put-off loads ran, one closed after.
    QStringList guardadas[2];
    for (bool esperar : {false, true}) {
        Arrancado a;
        ASSERT_TRUE(a.iniciado);
        AplicacionVortelin& app = a.app;
        if (esperar) shell_test::hastaTrasPintar(app);
        EXPECT_TRUE(app.ventanaPrincipal().close());
        // A put-off load that had not run does not run after the unload.
        QApplication::processEvents();
        EXPECT_EQ(catalogue::listacompo::instancia(), nullptr);
        EXPECT_TRUE(a.prompts.messages().isEmpty()) << a.prompts.messages().join("|").toStdString();
        guardadas[esperar] = colocaciones(app.base_datos());
        EXPECT_EQ(app.base_datos().rowCount(QStringLiteral("Imprimir_Empresas")), 0);
    }
    EXPECT_FALSE(guardadas[0].isEmpty());
    EXPECT_EQ(guardadas[0], guardadas[1]);
}

}  // namespace
