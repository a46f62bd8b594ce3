// The listings dialog and the component picker are loaded once the main window has been painted,
// and the palette's window is made when something first needs it. What the user sees and what
// the program stores must not tell: the listings' work label is there at their first use right
// after the start, the status line keeps its text, a program closed before they loaded stores
// the same placements as one closed after, and the palette shows, acts and stores as one made
// at the start.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "board_window/opciones.h"
#include "board_window/ventanas.h"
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

namespace {

// The whole program started on the sample database; with `paletaAlArrancar` its palette's
// window is made before the start, as the splash's first use made it before its window waited.
struct ConPaleta {
    explicit ConPaleta(bool paletaAlArrancar) {
        if (paletaAlArrancar) conexiones.pizarras().opciones();
        iniciado = app.iniciar(shell_test::programaDeMuestra(carpeta.path(), otros.path()));
    }
    TempFolder carpeta, otros;
    testing_support::PromptsConAccion prompts;
    AplicacionVortelin app;
    Conexiones conexiones{app};
    bool iniciado = false;
};

// What the user sees of the palette and of what it drives.
QStringList vistaPaleta(AplicacionVortelin& app, board_window::Opciones& o) {
    const Principal& pr = app.ventanaPrincipal();
    return {QStringLiteral("visible=%1").arg(o.isVisible()),
            QStringLiteral("sitio=%1,%2").arg(o.pos().x()).arg(o.pos().y()),
            QStringLiteral("auto=%1").arg(o.findChild<QCheckBox*>(QStringLiteral("Automatico0"))->isChecked()),
            QStringLiteral("centrar=%1").arg(o.findChild<QCheckBox*>(QStringLiteral("Automatico1"))->isChecked()),
            QStringLiteral("ignorar=%1").arg(o.ignorarClics()),
            QStringLiteral("escalar=") + o.escalar()->text(),
            QStringLiteral("origen=") + o.origenText(1)->text() + QLatin1Char('|') + o.origenText(2)->text(),
            QStringLiteral("filas=%1").arg(o.rejilla()->rowCount()),
            QStringLiteral("elemento=") + o.codElemento(),
            QStringLiteral("btnCentrar=%1").arg(pr.btnCentrar()),
            QStringLiteral("estado=") + prompts::textoEstado()};
}

}  // namespace

TEST(CargaDiferida, LaPaletaHechaAlNecesitarlaSeVeActuaYGuardaComoLaHechaAlArrancar) {
    // The same run on a program whose palette window was made at the start and on one whose
    // window waits: a board opened, the palette shown by it, its Centrar clicked by the user,
    // the program closed.
    QStringList vistas[2], guardadas[2];
    for (bool alArrancar : {true, false}) {
        SCOPED_TRACE(alArrancar ? "made at the start" : "made when needed");
        ConPaleta p(alArrancar);
        ASSERT_TRUE(p.iniciado);
        AplicacionVortelin& app = p.app;
        shell_test::hastaTrasPintar(app);
        const auto ventanas = [&] { return app.ventanaPrincipal().findChildren<board_window::Opciones*>(); };
        EXPECT_EQ(ventanas().size(), alArrancar ? 1 : 0);
        EXPECT_EQ(app.estado().automatico, (std::array<bool, 2>{true, true}));

        board::VentanaPizarra* pizarra = app.entrada_Aceptar_Click();
        ASSERT_NE(pizarra, nullptr) << p.prompts.messages().join("|").toStdString();
        app.ventanaPrincipal().config_Click();
        ASSERT_EQ(ventanas().size(), 1);
        board_window::Opciones& o = *ventanas().first();
        EXPECT_TRUE(o.isVisible());
        QStringList& vista = vistas[alArrancar];
        vista << vistaPaleta(app, o);
        o.findChild<QCheckBox*>(QStringLiteral("Automatico1"))->click();
        vista << vistaPaleta(app, o);

        p.prompts.answer(prompts::Button::No);
        EXPECT_TRUE(app.ventanaPrincipal().close());
        guardadas[alArrancar] = colocaciones(app.base_datos());
        EXPECT_TRUE(p.prompts.messages().isEmpty()) << p.prompts.messages().join("|").toStdString();
    }
    EXPECT_EQ(vistas[false], vistas[true]);
    EXPECT_EQ(guardadas[false], guardadas[true]);
    EXPECT_TRUE(vistas[true].contains(QStringLiteral("centrar=0")));
}

TEST(CargaDiferida, LaPaletaSinVentanaGuardaAlCerrarComoLaHechaAlArrancar) {
    // Programs closed right after the start, one palette's window made then and one never
    // needed, store the same palette settings.
    QStringList guardadas[2];
    for (bool alArrancar : {true, false}) {
        ConPaleta p(alArrancar);
        ASSERT_TRUE(p.iniciado);
        shell_test::hastaTrasPintar(p.app);
        EXPECT_TRUE(p.app.ventanaPrincipal().close());
        guardadas[alArrancar] = colocaciones(p.app.base_datos());
    }
    EXPECT_FALSE(guardadas[true].filter(QStringLiteral("Opciones Pizarra")).isEmpty());
    EXPECT_EQ(guardadas[false], guardadas[true]);
}

TEST(CargaDiferida, LasListasDeLaBarraSeLlenanTrasPintarOAlPrimerUso) {
    // The same key typed into each list of the toolbar once the main window has been painted
    // and right after the start, before the list was filled: the same items, the same text.
    struct Caso {
        const char* lista;
        Qt::Key tecla;
        const char* texto;
        int elementos;   // -1: one per component of the catalogue
    } casos[] = {{"lstComponentes", Qt::Key_S, "S", -1}, {"lstZoom", Qt::Key_1, "1", 11}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        QStringList vistas[2];
        for (bool antes : {false, true}) {
            SCOPED_TRACE(antes ? "before the paint" : "after the paint");
            Arrancado a;
            ASSERT_TRUE(a.iniciado);
            Principal& pr = a.app.ventanaPrincipal();
            // Looked at without asking for its items.
            QComboBox* lista = pr.findChild<QComboBox*>(QString::fromLatin1(c.lista));
            ASSERT_NE(lista, nullptr);
            if (antes)
                EXPECT_EQ(lista->count(), 0);
            else
                shell_test::hastaTrasPintar(a.app);
            lista->lineEdit()->setFocus();
            QKeyEvent tecla(QEvent::KeyPress, c.tecla, Qt::NoModifier, QString::fromLatin1(c.texto));
            QApplication::sendEvent(lista->lineEdit(), &tecla);
            QStringList vista;
            for (int i = 0; i < lista->count(); ++i) vista << lista->itemText(i);
            vista << QStringLiteral("texto=") + lista->currentText();
            vistas[antes] = vista;
            EXPECT_EQ(lista->count(),
                      c.elementos >= 0 ? c.elementos : a.app.base_datos().rowCount(QStringLiteral("Componentes")));
            EXPECT_TRUE(pr.close());
        }
        EXPECT_EQ(vistas[true], vistas[false]);
    }
}
