// The border of every window of the program as its window manager is asked for it: the fixed
// dialogs show no minimise or maximise box, and the close box only where they have one, and
// their size cannot be changed; the main window keeps the sizable frame with all its boxes.

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

#include "board/board_model.h"
#include "catalogue/listacompo.h"
#include "common/fixture.h"
#include "platform/prompts/qt_prompts.h"
#include "platform/prompts/scripted_prompts.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/intro.h"
#include "shell/principal.h"
#include "shell_fixture.h"

using namespace shell;
using testing_support::TempFolder;

namespace {

struct Borde {
    bool visto = false;
    bool minimizar = false, maximizar = false, cerrar = false;
    bool tamanyoFijo = false;
};

std::ostream& operator<<(std::ostream& o, const Borde& b) {
    if (!b.visto) return o << "(no se abrió)";
    return o << (b.minimizar ? "minimizar " : "") << (b.maximizar ? "maximizar " : "") << (b.cerrar ? "cerrar " : "")
             << (b.tamanyoFijo ? "tamaño fijo" : "tamaño libre");
}

QWidget* ventanaTitulada(const QString& titulo) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == titulo) return w;
    return nullptr;
}

Borde bordeDe(const QWidget& w) {
    const Qt::WindowFlags f = w.windowFlags();
    Borde b;
    b.visto = true;
    b.minimizar = f.testFlag(Qt::WindowMinimizeButtonHint);
    b.maximizar = f.testFlag(Qt::WindowMaximizeButtonHint);
    b.cerrar = f.testFlag(Qt::WindowCloseButtonHint);
    b.tamanyoFijo = w.minimumSize() == w.maximumSize() && w.size() == w.minimumSize();
    return b;
}

// Closes a window, or hides one that closes only through a button of its own.
void quitar(QWidget* w) {
    w->close();
    if (w->isVisible()) w->hide();
}

// Opens a window through `abrir` and reads its border once it is shown; a window shown
// modally is read and closed from inside its own event loop. The window is closed afterwards.
Borde abrirYLeer(const QString& titulo, const std::function<void()>& abrir) {
    Borde b;
    QTimer mirar;
    mirar.setInterval(5);
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        if (QWidget* w = ventanaTitulada(titulo)) {
            b = bordeDe(*w);
            quitar(w);
        }
    });
    mirar.start();
    abrir();
    QApplication::processEvents();
    if (QWidget* w = ventanaTitulada(titulo)) {
        b = bordeDe(*w);
        quitar(w);
    }
    return b;
}

bool operator==(const Borde& a, const Borde& b) {
    return a.visto == b.visto && a.minimizar == b.minimizar && a.maximizar == b.maximizar && a.cerrar == b.cerrar &&
           a.tamanyoFijo == b.tamanyoFijo;
}

TEST(Bordes, EachWindowHasTheBorderOfItsKind) {
    TempFolder carpeta, otros;
    prompts::ScriptedPrompts guionizadas;
    AplicacionVortelin app;
    Conexiones conexiones(app);
    ASSERT_TRUE(app.iniciar(shell_test::programaDeMuestra(carpeta.path(), otros.path())));
    QApplication::processEvents();   // the put-off loads (listings dialog, picker)
    Principal& principal = app.ventanaPrincipal();
    app.intro().close();
    // A board, for the windows that work on one.
    ASSERT_NE(app.entrada_Aceptar_Click(), nullptr) << guionizadas.messages().join("|").toStdString();
    app.opciones().ponerNomArchivo(QStringLiteral("obra"));
    // The boxes of the prompts are the real ones.
    prompts::QtPrompts cajas;
    prompts::Prompts& qt = cajas;

    const Borde fijoConCierre{true, false, false, true, true};
    const Borde fijoSinCierre{true, false, false, false, true};
    const struct {
        const char* titulo;
        std::function<void()> abrir;
        Borde esperado;
    } casos[] = {
        {"VORTELIN", [] {}, Borde{true, true, true, true, false}},
        {"Debe introducir", [&] { qt.input(QStringLiteral("Debe introducir"), QStringLiteral("Debe introducir")); },
         fijoConCierre},
        {"Un aviso", [&] { qt.message(QStringLiteral("Texto"), QStringLiteral("Un aviso")); }, fijoConCierre},
        {"Una pregunta",
         [&] {
             qt.ask(QStringLiteral("¿Sí o no?"), QStringLiteral("Una pregunta"), prompts::Buttons::YesNo,
                    prompts::Button::Yes);
         },
         fijoConCierre},
        {"Entrada de Datos", [&] { principal.accion(QStringLiteral("Mn_Automatico"))->trigger(); }, fijoConCierre},
        {"Gestor de Proyectos", [&] { principal.accion(QStringLiteral("Mn_Project"))->trigger(); }, fijoConCierre},
        {"Proyecto Selvane (Archivar Pizarra)", [&] { principal.Toolbar1_ButtonClick(5); }, fijoSinCierre},
        {"Componentes SELVANE", [&] { principal.accion(QStringLiteral("Mn_Componentes"))->trigger(); },
         fijoConCierre},
        {"Componentes Adicionales", [&] { principal.accion(QStringLiteral("Mn_Compo_Adicionales"))->trigger(); },
         fijoConCierre},
        {"Componentes Variables", [&] { principal.accion(QStringLiteral("mnuCompVariables"))->trigger(); },
         fijoConCierre},
        {"Componentes", [] { catalogue::listacompo::instancia()->mostrar(); }, fijoSinCierre},
        {"Opciones Pizarra", [&] { app.opciones().mostrar(); }, fijoConCierre},
        {"Listados", [&] { app.imprimir().mostrar(); }, fijoConCierre},
        {"Compañías Eléctricas", [&] { app.ventanas().ciasEle.mostrar(); }, fijoConCierre},
        {"Tipos De Componentes", [&] { app.ventanas().tipos.mostrar(); }, fijoConCierre},
        {"Instalar", [&] { app.ventanas().instalar.mostrar(); }, fijoConCierre},
        {"Vortelin 2", [&] { principal.Acerca_deMn_Click(); }, fijoSinCierre},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        if (QStringLiteral("VORTELIN") == QLatin1String(c.titulo)) {
            EXPECT_EQ(bordeDe(principal), c.esperado);
            continue;
        }
        EXPECT_EQ(abrirYLeer(QString::fromUtf8(c.titulo), c.abrir), c.esperado);
    }
}

}  // namespace
