// The main window's unload: the placement row written when it exists and never created, and
// the windows it owns closed in their order, each failure skipped.

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

#include "board/program_state.h"
#include "common/fixture.h"
#include "database/layout.h"
#include "database/placement.h"
#include "platform/db/database.h"
#include "shell/arranque.h"
#include "shell/cierre.h"
#include "shell/ventanas.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_test;

namespace {

// A placement window that writes each read of its state and bounds, each state change and each
// hide into the shared log, in call order, so a test can check the order of the unload's steps.
// Bounds set through setBoundsTwips are not logged.
class VentanaColocada : public database::PlacementWindow {
public:
    explicit VentanaColocada(QStringList& registro) : registro_(registro) {}
    int windowState() const override {
        registro_ << QStringLiteral("estado?");
        return estado;
    }
    void setWindowState(int s) override {
        registro_ << QStringLiteral("estado=%1").arg(s);
        estado = s;
    }
    QRect boundsTwips() const override {
        registro_ << QStringLiteral("limites?");
        return limites;
    }
    void setBoundsTwips(const QRect& r) override { limites = r; }
    void hideWindow() override { registro_ << QStringLiteral("ocultar"); }

    // The starting state 2 and bounds 150, 300, 9000 x 6000 are the values the first test expects
    // in the stored row.
    int estado = 2;
    QRect limites{150, 300, 9000, 6000};

private:
    // This refers to the fixture's log, so the window must not outlive the fixture. Each test
    // creates it as a local, which keeps that true.
    QStringList& registro_;
};

// Members are destroyed in reverse order, so the session and its database are closed before the
// temporary folder is removed.
class CierreTest : public ::testing::Test {
protected:
    CierreTest() {
        baseDeMuestra(carpeta.file("Vane.mdb"));
        sesion.base = db::Database::open(carpeta.file("Vane.mdb"), database::layout());
        // The program state holds only raw pointers to the database and table that the session
        // owns. Those objects must exist before the pointers are taken.
        estado.base_datos = sesion.base.get();
        sesion.rs_configuracion = sesion.base->openTable(database::tables::Configuracion_Forms, "PrimaryKey");
        estado.rs_configuracion = sesion.rs_configuracion.get();
        // Both windows are marked loaded, so by default every owned window is unloaded; the last
        // test clears these flags.
        sesion.listacompoCargado = true;
        sesion.imprimirCargado = true;

        // Each window notes whether the placement table is still open when it closes.
        auto nota = [this](const QString& quien) {
            // The callback reads the table pointer when the window closes, not when it is built.
            // The log therefore shows whether the table was released before that window's turn.
            return [this, quien] {
                registro << quien + (estado.rs_configuracion ? QStringLiteral(" (tabla abierta)")
                                                             : QStringLiteral(" (tabla cerrada)"));
            };
        };
        ventanas.opciones.descargar = nota(QStringLiteral("Opciones"));
        ventanas.imprimir.descargar = nota(QStringLiteral("Imprimir"));
        ventanas.listacompo.descargar = nota(QStringLiteral("listacompo"));
    }

    // Returns the placement row for one form name, or nothing when no such row exists.
    std::optional<db::Record> fila(const QString& formulario) {
        return sesion.base->selectOne(QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE "
                                                     "{Configuracion_Forms:Formulario} = ?"),
                                      {formulario});
    }
    int filas() { return sesion.base->rowCount(database::tables::Configuracion_Forms); }

    testing_support::TempFolder carpeta;
    board::EstadoPrograma estado;
    Sesion sesion;
    Ventanas ventanas;
    QStringList registro;
};

}  // namespace

TEST_F(CierreTest, StoresTheMainWindowsRowThenClosesItsWindowsInOrder) {
    const int antes = filas();
    VentanaColocada principal(registro);

    descargarPrincipal(sesion, estado, ventanas, &principal);

    // The main window is hidden, its state read and then set to 0, and its bounds read. The row
    // still stores state 2, the value read before the reset. Options and print close while the
    // table is open; listacompo closes after it.
    EXPECT_EQ(registro, QStringList({"ocultar", "estado?", "estado=0", "limites?", "Opciones (tabla abierta)",
                                     "Imprimir (tabla abierta)", "listacompo (tabla cerrada)"}));
    // The existing row is updated in place; no row is added.
    EXPECT_EQ(filas(), antes);
    const auto r = fila(QStringLiteral("VORTELIN"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->integer("Estado"), 2);
    EXPECT_EQ(r->integer("Izquierda"), 150);
    EXPECT_EQ(r->integer("Arriba"), 300);
    EXPECT_EQ(r->integer("Anchura"), 9000);
    EXPECT_EQ(r->integer("Altura"), 6000);
    EXPECT_EQ(estado.rs_configuracion, nullptr);
    EXPECT_EQ(sesion.rs_configuracion, nullptr);
    EXPECT_NE(sesion.base, nullptr);   // the database stays open until the program ends
}

// With the main window's row deleted first, the unload never touches the main window, not even to
// hide it.
TEST_F(CierreTest, WithoutItsRowTheMainWindowStoresNothingAndCreatesNoRow) {
    sesion.base->exec(QStringLiteral("DELETE FROM {Configuracion_Forms} WHERE {Configuracion_Forms:Formulario} = ?"),
                      {QStringLiteral("VORTELIN")});
    const auto antes = sesion.base->rows(database::tables::Configuracion_Forms);
    VentanaColocada principal(registro);

    descargarPrincipal(sesion, estado, ventanas, &principal);

    EXPECT_EQ(sesion.base->rows(database::tables::Configuracion_Forms).size(), antes.size());
    EXPECT_FALSE(fila(QStringLiteral("VORTELIN")).has_value());
    // No setWindowState call was made, so the default state is unchanged.
    EXPECT_EQ(principal.estado, 2);   // left as it was
    EXPECT_EQ(registro, QStringList({"Opciones (tabla abierta)", "Imprimir (tabla abierta)",
                                     "listacompo (tabla cerrada)"}));
}

// Both a database error and a plain std::exception are swallowed, and the unload carries on with
// the next window.
TEST_F(CierreTest, AFailingStepIsSkippedAndTheNextRuns) {
    ventanas.opciones.descargar = [this] {
        registro << "Opciones falla";
        throw db::Error(db::ErrorCode::Other, "fallo");
    };
    ventanas.imprimir.descargar = [this] {
        registro << "Imprimir falla";
        throw std::runtime_error("fallo");
    };
    VentanaColocada principal(registro);
    descargarPrincipal(sesion, estado, ventanas, &principal);
    // mid(4) skips the four entries the main window's placement writes: hide, state read, state
    // set and bounds read.
    EXPECT_EQ(registro.mid(4), QStringList({"Opciones falla", "Imprimir falla", "listacompo (tabla cerrada)"}));
}

// With the table already closed and both pointers cleared, nothing is logged for the main window.
// Only the options window, which has no loaded flag here, is unloaded.
TEST_F(CierreTest, WindowsNeverLoadedAreNotUnloaded) {
    sesion.imprimirCargado = false;
    sesion.listacompoCargado = false;
    sesion.rs_configuracion.reset();
    estado.rs_configuracion = nullptr;
    VentanaColocada principal(registro);

    descargarPrincipal(sesion, estado, ventanas, &principal);
    EXPECT_EQ(registro, QStringList({"Opciones (tabla cerrada)"}));
}
