// A project opened from the project manager carries its own name through what follows: the
// variable components entered for it, its save and its cost listing; and its opening says only
// what concerns that project.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "board_window/entrada.h"
#include "board_window/pizarra.h"
#include "board_window/ventanas.h"
#include "common/eventos.h"
#include "common/fixture.h"
#include "common/prompts_con_accion.h"
#include "platform/db/database.h"
#include "projects/comp_variables.h"
#include "projects/gestor_proyectos.h"
#include "projects/grabar_sn.h"
#include "reports/listado_costes.h"
#include "sample.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/principal.h"
#include "shell_fixture.h"

using namespace shell;
using testing_support::TempFolder;
using testing_support::clic;

namespace {

void escribir(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
        QKeyEvent pulsada(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &soltada);
    }
}

class ProyectoAbierto : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.iniciar(shell_test::programaDeMuestra(carpeta.path(), otros.path()))); }

    int contar(const QString& nombre) {
        return int(app.base_datos()
                       .selectOne(QStringLiteral("SELECT count(*) AS n FROM {Project} WHERE {Project.Nombre} = ?"),
                                  {nombre})
                       ->integer(QStringLiteral("n")));
    }

    // A stored project of ENX designed for 8 / 2 / 1 meters, its board closed.
    void guardar(const QString& nombre) {
        app.opciones().ponerCia(QStringLiteral("ENX"));
        app.opciones().ponerNomArchivo(nombre);
        board_window::Pizarra* guardada = conexiones.pizarras().nuevaPizarra();
        guardada->modelo().elementos = {QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("1")};
        guardada->modelo().cap_element = QStringLiteral("11");
        guardada->escribirActuar(QStringLiteral("1"));
        guardada->escribirActuar(QStringLiteral("0"));
        guardada->escribirActuar(QStringLiteral("3"));
        ASSERT_GT(contar(nombre), 0) << prompts.messages().join("|").toStdString();
        prompts.answer(prompts::Button::No);
        ASSERT_TRUE(guardada->cerrar());
        app.opciones().ponerNomArchivo(QString());
    }

    // "Recuperar &Proyecto", the name typed, "Abrir" clicked.
    void abrir(const QString& nombre) {
        app.ventanaPrincipal().accion(QStringLiteral("Mn_Project"))->trigger();
        projects::Project* gestor = projects::Project::instancia();
        ASSERT_NE(gestor, nullptr);
        gestor->Text1()->setFocus(Qt::TabFocusReason);
        escribir(gestor->Text1(), nombre);
        clic(gestor->Command3D1(0));
    }

    TempFolder carpeta, otros;
    testing_support::PromptsConAccion prompts;
    AplicacionVortelin app;
    Conexiones conexiones{app};
};

TEST_F(ProyectoAbierto, ElProyectoAbiertoTrabajaConSuPropioNombre) {
    db::Database& base = app.base_datos();

    // A stored project "Beta dos", its board closed.
    guardar(QStringLiteral("Beta dos"));
    if (HasFatalFailure()) return;

    abrir(QStringLiteral("Beta dos"));
    if (HasFatalFailure()) return;
    board::VentanaPizarra* abierta = app.principal().pizarraActiva();
    ASSERT_NE(abierta, nullptr) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(abierta->caption(), QStringLiteral("Beta dos"));
    EXPECT_EQ(app.estado().nombre_proyecto, QStringLiteral("Beta dos"));

    // A variable component entered for it.
    {
        projects::FrmCompVariables editor(app);
        ASSERT_TRUE(editor.Form_Load());
        editor.show();
        QApplication::setActiveWindow(&editor);
        clic(editor.Anyadir());
        clic(editor.txtNombre());
        escribir(editor.txtNombre(), QStringLiteral("VAR1"));
        clic(editor.actualiza());
        editor.close();
    }
    EXPECT_EQ(contar(QStringLiteral("*Beta dos")), 1);

    // The save proposes the project's name and keeps its variable components.
    prompts.answer(prompts::Button::Yes);
    {
        projects::Grabar_SN guardar(app, abierta);
        guardar.show();
        QApplication::setActiveWindow(&guardar);
        QApplication::processEvents();
        guardar.Form_Activate();
        EXPECT_EQ(guardar.Text1()->text(), QStringLiteral("Beta dos"));
        clic(guardar.Opcion(1));
    }
    EXPECT_EQ(contar(QStringLiteral("*Beta dos")), 1);
    EXPECT_EQ(contar(QStringLiteral("*") + abierta->caption()), 1);

    // The cost listing of "Beta dos" holds its variable component.
    const QString etiqueta = app.imprimir().etiqueta();
    ASSERT_TRUE(reports::construir_listado_costes(base, app.estado(), *abierta, etiqueta, [](const QString&) {}))
        << prompts.messages().join("|").toStdString() << " cajas " << abierta->modelo().indices_imagen().size();
    const auto variables = base.select(
        QStringLiteral("SELECT * FROM {Imprimir_Empresas} WHERE {Imprimir_Empresas.Usuario} = ? AND "
                       "{Imprimir_Empresas.Grupo_componente} = ?"),
        {etiqueta, reports::kGrupoVariables});
    ASSERT_EQ(variables.size(), 1);
    // The reference box shows an empty field as a blank, which the typing follows.
    EXPECT_EQ(variables.front().text(QStringLiteral("Codigo")).trimmed(), QStringLiteral("VAR1"));
}

// Opening a project designs nothing on the way: with the company's fuse unit gone from the
// catalogue (so that a design for that company fails with its own messages), opening a stored
// project of that company, whatever the design dialog last held, says only what concerns the
// project: the notice that names its fuse unit, drawn as a frame.
TEST_F(ProyectoAbierto, AbrirUnProyectoSoloDiceLoQueTocaAlProyecto) {
    db::Database& base = app.base_datos();
    // A stored project of ENX with its fuse unit, its board closed.
    guardar(QStringLiteral("Con fusibles"));
    if (HasFatalFailure()) return;
    ASSERT_GT(base.selectOne(QStringLiteral("SELECT count(*) AS n FROM {Project} WHERE {Project.Nombre} = ? AND "
                                            "{Project.Codigo} = ?"),
                             {QStringLiteral("Con fusibles"), QStringLiteral("SLF540")})
                  ->integer(QStringLiteral("n")),
              0);

    // The fuse unit goes from the catalogue.
    base.exec(QStringLiteral("DELETE FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = ?"),
              {QStringLiteral("SLF540")});
    base.exec(QStringLiteral("DELETE FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {QStringLiteral("SLF540")});

    // With the design dialog never opened (its first company, ENX, and no meters), and open on
    // ENX with meters.
    for (const bool dialogoAbierto : {false, true}) {
        SCOPED_TRACE(dialogoAbierto ? "dialogo abierto" : "dialogo sin abrir");
        if (dialogoAbierto) {
            conexiones.pizarras().mostrarEntrada();
            board_window::Entrada& d = conexiones.pizarras().cargarEntrada();
            d.companyia()->setEditText(QStringLiteral("ENX"));
            d.campo(0)->setText(QStringLiteral("8"));
        }
        prompts.clear();
        abrir(QStringLiteral("Con fusibles"));
        if (HasFatalFailure()) return;

        board::VentanaPizarra* abierta = app.principal().pizarraActiva();
        ASSERT_NE(abierta, nullptr);
        EXPECT_EQ(abierta->caption(), QStringLiteral("Con fusibles"));
        ASSERT_EQ(prompts.messages().size(), 1) << prompts.messages().join("|").toStdString();
        EXPECT_TRUE(prompts.messages().first().contains(QStringLiteral("SLF540")))
            << prompts.messages().first().toStdString();
        EXPECT_EQ(app.principal().pizarras().size(), 1);
        prompts.answer(prompts::Button::No);
        ASSERT_TRUE(abierta->cerrar());
    }
}

}  // namespace
