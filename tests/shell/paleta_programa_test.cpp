// The palette in the whole program: the status line as the windows it opens come and go, and
// its settings row over several runs of the program.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "board/board_model.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "board_window/ventanas.h"
#include "common/eventos.h"
#include "common/fixture.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "projects/grabar_sn.h"
#include "reports/imprimir.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/principal.h"
#include "shell_fixture.h"

using namespace shell;
using board_window::Opciones;
using testing_support::TempFolder;

namespace {

const QString kModoPizarra = board_window::kEstadoPizarra;

// One run of the program on the files of `carpeta` and `otros`.
struct Ejecucion {
    AplicacionVortelin app;
    Conexiones conexiones{app};

    Principal& principal() { return app.ventanaPrincipal(); }
    Opciones& paleta() { return conexiones.pizarras().opciones(); }

    // A board as the design dialog makes one, with a company and nothing on it.
    board_window::Pizarra* pizarra() {
        app.opciones().ponerCia(QStringLiteral("ENX"));
        app.opciones().ponerNomArchivo(QStringLiteral("Obra"));
        board_window::Pizarra* p = conexiones.pizarras().nuevaPizarra();
        QApplication::processEvents();
        return p;
    }

    // The palette opened from the active board ("Configuración pizarra ...") and active.
    void abrirPaleta() {
        principal().config_Click();
        QApplication::setActiveWindow(&paleta());
        QApplication::processEvents();
    }

    // "&Salir", "Sí": the boards have nothing to save.
    void salir(prompts::ScriptedPrompts& prompts) {
        for (board::VentanaPizarra* p : principal().pizarras()) p->modelo().guardado = true;
        prompts.answer(prompts::Button::Yes);
        principal().mn_Salir2_Click();
        QApplication::processEvents();
    }
};

class PaletaPrograma : public ::testing::Test {
protected:
    void SetUp() override { opciones = shell_test::programaDeMuestra(carpeta.path(), otros.path()); }

    Ejecucion& arrancar() {
        ejecucion = std::make_unique<Ejecucion>();
        EXPECT_TRUE(ejecucion->app.iniciar(opciones));
        ejecucion->principal().showMaximized();
        QApplication::setActiveWindow(&ejecucion->principal());
        QApplication::processEvents();
        return *ejecucion;
    }

    std::optional<db::Record> filaPaleta() {
        auto base = db::Database::open(carpeta.file("Vane.mdb"), database::layout());
        return base->selectOne(QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms:Formulario} = ?"),
                               {board_window::kCaptionOpciones});
    }

    static reports::Imprimir* listados() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<reports::Imprimir*>(w)) return d;
        return nullptr;
    }

    TempFolder carpeta, otros;
    AplicacionVortelin::Opciones opciones;
    prompts::ScriptedPrompts prompts;
    std::unique_ptr<Ejecucion> ejecucion;
};

}  // namespace

// Each window the palette opens leaves its own text on the status line while it is up: the
// palette leaves first (the board's mode), then the window opened writes its texts. "Listados"
// reads "Introduzca Opción" and, once left, "Listo"; the save dialog reads "Introduzca el
// Nombre del Proyecto" and, once closed, "Listo ".
TEST_F(PaletaPrograma, CadaVentanaQueAbreLaPaletaDejaSuTextoEnLaLineaDeEstado) {
    Ejecucion& e = arrancar();
    board_window::Pizarra* p = e.pizarra();
    e.abrirPaleta();
    ASSERT_TRUE(e.paleta().isVisible());
    ASSERT_TRUE(p->modelo().paleta_abierta);

    // "Imprimir": the listings dialog.
    testing_support::clic(e.paleta().findChild<QPushButton*>(QStringLiteral("Imp_Pizarra")));
    reports::Imprimir* dlg = listados();
    ASSERT_NE(dlg, nullptr);
    // The window system makes it active, then the events of that activation run.
    for (int i = 0; i < 10 && QApplication::activeWindow() != dlg; ++i) QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), dlg);
    EXPECT_FALSE(e.paleta().isVisible());
    EXPECT_FALSE(p->modelo().paleta_abierta) << "the board was told the palette closed";
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Introduzca Opción"));
    testing_support::clic(dlg->Opciones(2));   // "Salir"
    QApplication::processEvents();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Listo"));

    // "Archivar": the save dialog, modal; what the status line reads while it is up.
    e.abrirPaleta();
    ASSERT_TRUE(e.paleta().isVisible());
    QString mientras;
    bool paletaVisible = true, abierta = true;
    QTimer mirar;
    mirar.setInterval(0);
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        auto* d = qobject_cast<projects::Grabar_SN*>(QApplication::activeModalWidget());
        if (!d || !d->isActiveWindow()) return;
        mirar.stop();
        QApplication::processEvents();
        mientras = prompts::textoEstado();
        paletaVisible = e.paleta().isVisible();
        abierta = p->modelo().paleta_abierta;
        testing_support::clic(d->Opcion(3));   // "Cancelar"
    });
    mirar.start();
    testing_support::clic(e.paleta().findChild<QPushButton*>(QStringLiteral("Boton_Archivar")));
    mirar.stop();
    EXPECT_EQ(mientras, QStringLiteral("Introduzca el Nombre del Proyecto"));
    EXPECT_FALSE(paletaVisible);
    EXPECT_FALSE(abierta) << "the board was told the palette closed";
    QApplication::processEvents();
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Listo "));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();

    e.salir(prompts);
}

// The palette's row: a run that never shows the palette writes its settings and leaves its
// place as stored; a run that shows it and closes it without moving it stores where it stood,
// and the next such run leaves the row as it was.
TEST_F(PaletaPrograma, SuFilaGuardaLosAjustesYSoloElSitioDondeEstuvo) {
    {
        Ejecucion& e = arrancar();
        e.app.opciones().ponerAutomatico(0, false);   // a setting changed in the run
        e.salir(prompts);
    }
    auto fila = filaPaleta();
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->integer(QStringLiteral("Izquierda")), 9000) << "the sample's place";
    EXPECT_EQ(fila->integer(QStringLiteral("Arriba")), 1200);
    EXPECT_EQ(fila->integer(QStringLiteral("Altura")), 0) << "Auto off, stored";
    EXPECT_EQ(fila->integer(QStringLiteral("Centrar")), -1);

    QList<QVariantList> filas;
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ejecucion.reset();
        Ejecucion& e = arrancar();
        e.pizarra();
        e.abrirPaleta();
        ASSERT_TRUE(e.paleta().isVisible());
        const QPoint esquina = e.paleta().frameGeometry().topLeft();
        const QPoint enTwips(sheet::aTwips(esquina.x(), &e.paleta()), sheet::aTwips(esquina.y(), &e.paleta(), true));
        testing_support::clic(e.paleta().findChild<QPushButton*>(QStringLiteral("Command1")));   // "&Cerrar"
        ASSERT_FALSE(e.paleta().isVisible());
        e.salir(prompts);
        fila = filaPaleta();
        ASSERT_TRUE(fila.has_value());
        EXPECT_EQ(fila->integer(QStringLiteral("Izquierda")), enTwips.x());
        EXPECT_EQ(fila->integer(QStringLiteral("Arriba")), enTwips.y());
        filas << fila->values();
    }
    EXPECT_EQ(filas[0], filas[1]) << "shown and closed again without moving it: the row unchanged";
    ejecucion.reset();
}
