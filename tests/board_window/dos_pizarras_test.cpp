// Several boards open at once: each keeps its own company, project names and zoom, and what is
// done on one never uses another's.

#include <QLineEdit>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board_window/entrada.h"
#include "board_window/textos.h"
#include "design/disenyo.h"
#include "prueba_ventanas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;

class DosPizarras : public ::testing::Test {
protected:
    void SetUp() override { app.arrancar(); }

    Pizarra* disenyar(const QString& cia, const QString& mono, const QString& tri, const QString& ar) {
        return app.disenyar(cia, mono, tri, ar);
    }

    // What the project manager does to open a project on a new board.
    Pizarra* abrirProyecto(const QString& nombre, const QString& cia) {
        auto* p = dynamic_cast<Pizarra*>(app.entrada_Aceptar_Click());
        app.paleta().ponerNomArchivo(nombre);
        app.estado_.nom_archiold = nombre;
        app.paleta().ponerCia(cia);
        p->escribirActuar(QStringLiteral("2"));
        p->ponerCaption(nombre);
        return p;
    }

    prompts::ScriptedPrompts prompts;
    LineaEstado linea;
    AppPrueba app;
};

// Activating a board puts its own company, names and zoom into the palette.
TEST_F(DosPizarras, CadaPizarraLlevaSuCompaniaYSuNombreALaPaleta) {
    Pizarra* a = abrirProyecto(QStringLiteral("Obra A"), QStringLiteral("ENX"));
    Pizarra* b = disenyar(QStringLiteral("IBX"), "8", "2", "1");
    ASSERT_EQ(app.principal_.activa, b);
    EXPECT_EQ(app.estado_.cia, QStringLiteral("IBX"));
    EXPECT_EQ(app.estado_.nom_archivo(), b->caption());
    EXPECT_TRUE(app.estado_.nom_archiold.isEmpty());

    app.principal_.activarPizarra(a);
    EXPECT_EQ(app.estado_.cia, QStringLiteral("ENX"));
    EXPECT_EQ(app.estado_.nom_archivo(), QStringLiteral("Obra A"));
    EXPECT_EQ(app.estado_.nom_archiold, QStringLiteral("Obra A"));
    EXPECT_EQ(app.estado_.nombre_archivo, QStringLiteral("Obra A"));
    EXPECT_EQ(app.paleta().ciaCargada(), QStringLiteral("ENX"));

    // The commands of the active board see its company.
    app.cias_vistas.clear();
    a->escribirActuar(QStringLiteral("0"));
    a->escribirActuar(QStringLiteral("4"));
    app.principal_.activarPizarra(b);
    b->escribirActuar(QStringLiteral("0"));
    b->escribirActuar(QStringLiteral("99"));
    EXPECT_EQ(app.cias_vistas, (QStringList{"ENX", "IBX"}));
}

// A board loaded from a project and changed stays named after another design was made: its
// close question saves it under its own name, for its own company; the palette keeps the
// active board's values.
TEST_F(DosPizarras, GuardarAlCerrarUsaLosDatosDeSuPizarra) {
    Pizarra* a = abrirProyecto(QStringLiteral("Obra A"), QStringLiteral("ENX"));
    Pizarra* b = disenyar(QStringLiteral("IBX"), "8", "2", "1");
    ASSERT_EQ(app.principal_.activa, b);
    a->modelo().guardado = false;
    app.almacen.clear();
    prompts.answer(prompts::Button::Yes);
    EXPECT_TRUE(a->cerrar());
    ASSERT_EQ(app.almacen.size(), 1u);
    EXPECT_EQ(app.almacen[0].modo, 2);
    EXPECT_EQ(app.almacen[0].cia, QStringLiteral("ENX"));
    EXPECT_EQ(app.almacen[0].nom_archivo, QStringLiteral("Obra A"));
    EXPECT_EQ(app.almacen[0].caption, QStringLiteral("Obra A"));
    ASSERT_EQ(prompts.calls().size(), 1);
    EXPECT_EQ(prompts.calls()[0].title, QStringLiteral("Obra A"));

    EXPECT_EQ(app.principal_.activa, b);
    EXPECT_EQ(app.estado_.cia, QStringLiteral("IBX"));
    EXPECT_EQ(app.estado_.nom_archivo(), b->caption());
}

// The save of the save dialog names only the board it was written to.
TEST_F(DosPizarras, GrabarNombraSoloSuPizarra) {
    Pizarra* a = disenyar(QStringLiteral("ENX"), "8", "2", "1");
    Pizarra* b = disenyar(QStringLiteral("IBX"), "8", "2", "1");
    app.principal_.activarPizarra(a);
    // The save dialog: the names, "0" and "3" into the active board, its caption.
    app.paleta().ponerNomArchivo(QStringLiteral("Obra Guardada"));
    app.estado_.nom_archiold = QStringLiteral("Obra Guardada");
    a->escribirActuar(QStringLiteral("0"));
    a->escribirActuar(QStringLiteral("3"));
    a->ponerCaption(QStringLiteral("Obra Guardada"));
    EXPECT_EQ(a->datosPropios().nom_archivo, QStringLiteral("Obra Guardada"));

    app.principal_.activarPizarra(b);
    EXPECT_EQ(app.estado_.nom_archivo(), b->caption());
    EXPECT_TRUE(app.estado_.nom_archiold.isEmpty());
    // b is unnamed: its close question opens the save dialog.
    prompts.answer(prompts::Button::Yes);
    app.servicios_llamados.clear();
    EXPECT_FALSE(b->cerrar());
    EXPECT_EQ(app.servicios_llamados, QStringList{QStringLiteral("grabar_sn")});
    // a is named: its close question saves it under its name.
    a->modelo().guardado = false;
    prompts.answer(prompts::Button::Yes);
    app.servicios_llamados.clear();
    EXPECT_TRUE(a->cerrar());
    EXPECT_EQ(app.servicios_llamados, QStringList{QStringLiteral("grabar")});
}

// Each board keeps its zoom: coming back to a board zoomed to 120 shows 120 in the palette,
// and the zoom button then sends nothing (the board is not zoomed twice).
TEST_F(DosPizarras, CadaPizarraGuardaSuZoom) {
    Pizarra* a = disenyar(QStringLiteral("ENX"), "8", "2", "1");
    app.principal_.zoom = QStringLiteral(" 120");
    app.principal_.lstZoom_Click();
    ASSERT_EQ(a->modelo().v_zoom, QStringLiteral("120"));
    const double ancho = a->modelo().imagen(1).width;

    Pizarra* b = disenyar(QStringLiteral("IBX"), "8", "2", "1");
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("100"));
    EXPECT_EQ(app.principal_.zoom, QStringLiteral("100"));

    app.principal_.activarPizarra(a);
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("120"));
    EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("120"));
    EXPECT_EQ(app.principal_.zoom, QStringLiteral("120"));
    app.paleta().refrescarControles();
    EXPECT_EQ(app.paleta().escalar()->text(), QStringLiteral("120"));
    app.paleta().Boton_Zoom_Click();
    EXPECT_NEAR(a->modelo().imagen(1).width, ancho, 1e-9);

    app.principal_.activarPizarra(b);
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("100"));
}

// A failed automatic design touches no other open board: not its boxes, its zoom, its
// company or its names.
TEST_F(DosPizarras, UnDisenyoFallidoNoTocaOtraPizarra) {
    Pizarra* a = disenyar(QStringLiteral("ENX"), "8", "2", "1");
    app.principal_.zoom = QStringLiteral("130");
    app.principal_.lstZoom_Click();
    std::vector<board::Caja> cajas;
    for (int i : a->modelo().indices_imagen()) cajas.push_back(a->modelo().imagen(i));
    const board_window::DatosPropios datos = a->datosPropios();
    const QString v_zoom = a->modelo().v_zoom;

    Pizarra* fallida = disenyar(QStringLiteral("VLT"), "4", "0", "0");
    ASSERT_NE(fallida, nullptr);
    ASSERT_NE(fallida, a);
    EXPECT_TRUE(prompts.messages().contains(design::kFalloDisenyo));
    EXPECT_EQ(app.principal_.activa, fallida);
    EXPECT_EQ(fallida->datosPropios().cia, QStringLiteral("VLT"));

    std::vector<board::Caja> despues;
    for (int i : a->modelo().indices_imagen()) despues.push_back(a->modelo().imagen(i));
    EXPECT_EQ(despues, cajas);
    EXPECT_EQ(a->modelo().v_zoom, v_zoom);
    EXPECT_EQ(a->datosPropios(), datos);
    EXPECT_EQ(a->caption(), datos.nom_archivo);
}

}  // namespace
}  // namespace bw_test
