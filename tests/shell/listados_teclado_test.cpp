// The keyboard in the program's windows as the whole program opens them: from the palette,
// from the main window's menus and tool bar, the splash at the start. Each window opens with its
// focus shown, Tab follows the screen, Escape leaves it as its way out does, and Alt with a
// letter that no control takes types nothing.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "board_window/entrada.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/ventanas.h"
#include "catalogue/compo.h"
#include "common/eventos.h"
#include "common/fixture.h"
#include "common/foco.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/report/preview.h"
#include "platform/sheet/system_printers.h"
#include "projects/comp_variables.h"
#include "projects/gestor_proyectos.h"
#include "projects/grabar_sn.h"
#include "reports/imprimir.h"
#include "reports/printer_setup.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/intro.h"
#include "shell/principal.h"
#include "shell_fixture.h"

using namespace shell;
using testing_support::tecla;

namespace {

class TecladoPrograma : public ::testing::Test {
protected:
    void SetUp() override {
        sheet::sustituirListaSistema(sheet::ListaImpresoras{{"Laser A"}, "Laser A"});
        app = std::make_unique<AplicacionVortelin>();
        conexiones = std::make_unique<Conexiones>(*app);
        ASSERT_TRUE(app->iniciar(shell_test::programaDeMuestra(carpeta.path(), otros.path())));
        principal().showMaximized();
        QApplication::setActiveWindow(&principal());
        QApplication::processEvents();
    }
    void TearDown() override {
        if (app) {
            for (board::VentanaPizarra* p : principal().pizarras()) p->modelo().guardado = true;
            prompts.answer(prompts::Button::Yes);
            principal().mn_Salir2_Click();
            QApplication::processEvents();
        }
        conexiones.reset();
        app.reset();
        sheet::sustituirListaSistema(std::nullopt);
    }

    Principal& principal() { return app->ventanaPrincipal(); }
    board_window::Opciones& paleta() { return conexiones->pizarras().opciones(); }

    // A board as the design dialog makes one, with a company and a name, and nothing on it.
    board_window::Pizarra* pizarra() {
        app->opciones().ponerCia(QStringLiteral("ENX"));
        app->opciones().ponerNomArchivo(QStringLiteral("Obra"));
        board_window::Pizarra* p = conexiones->pizarras().nuevaPizarra();
        QApplication::processEvents();
        return p;
    }

    // The first shown window of the kind among the program's windows; nullptr when none is.
    template <class Ventana>
    static Ventana* mostrada() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<Ventana*>(w); v && v->isVisible()) return v;
        return nullptr;
    }

    // The window that has come to the front, once the window system has made it active.
    template <class Ventana>
    static Ventana* alFrente() {
        for (int i = 0; i < 10; ++i) {
            if (auto* v = qobject_cast<Ventana*>(QApplication::activeWindow())) {
                QApplication::processEvents();
                return v;
            }
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<Ventana*>(w); v && v->isVisible()) QApplication::setActiveWindow(v);
            QApplication::processEvents();
        }
        return nullptr;
    }

    testing_support::TempFolder carpeta, otros;
    prompts::ScriptedPrompts prompts;
    std::unique_ptr<AplicacionVortelin> app;
    std::unique_ptr<Conexiones> conexiones;
};

}  // namespace

// "Listados" from the palette's "Imprimir", pressed from the keyboard: the focus shows on the
// marked option, Tab goes to the buttons after it and comes back to it, and Esc leaves.
TEST_F(TecladoPrograma, ListadosDesdeLaPaleta) {
    app->opciones().ponerCia(QStringLiteral("ENX"));
    app->opciones().ponerNomArchivo(QStringLiteral("Obra"));
    conexiones->pizarras().nuevaPizarra();
    QApplication::processEvents();
    principal().config_Click();
    board_window::Opciones& paleta = conexiones->pizarras().opciones();
    QApplication::setActiveWindow(&paleta);
    QApplication::processEvents();

    auto* imprimir = paleta.findChild<QPushButton*>(QStringLiteral("Imp_Pizarra"));
    ASSERT_NE(imprimir, nullptr);
    imprimir->setFocus(Qt::TabFocusReason);
    tecla(&paleta, Qt::Key_Space);
    auto* dlg = alFrente<reports::Imprimir>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(testing_support::focoVisible(*dlg), dlg->Int_imprimir(1));
    const QList<QWidget*> vuelta{dlg->Opciones(1), dlg->Opciones(3), dlg->Opciones(0), dlg->Opciones(2),
                                 dlg->Int_imprimir(1)};
    for (QWidget* esperado : vuelta) EXPECT_EQ(tecla(dlg, Qt::Key_Tab), esperado) << esperado->objectName().toStdString();
    tecla(dlg, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

// "Configurar impresora" of the "&Listados" menu: the set-up opens with the focus shown on the
// marked orientation, and Esc leaves it as "Cancelar" does.
TEST_F(TecladoPrograma, ConfigurarImpresoraDesdeElMenu) {
    QWidget* foco = nullptr;
    bool abierta = false;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* f = qobject_cast<reports::Form1*>(QApplication::activeModalWidget());
        if (!f) return;
        vigia.stop();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        abierta = true;
        foco = testing_support::focoVisible(*f);
        EXPECT_EQ(foco, f->Option1(0));
        tecla(f, Qt::Key_Escape);
    });
    vigia.start();
    principal().mn_listado_click(7);
    vigia.stop();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(app->estado().orientacion_vertical, 1);
}

// "Com&ponentes SELVANE": the window opens with its focus shown, and Esc while browsing closes
// it as "&Salir" does, clearing the menu's mark.
TEST_F(TecladoPrograma, ComponentesDesdeElMenu) {
    principal().Mn_Componentes_Click();
    QPointer<catalogue::Compo> w = alFrente<catalogue::Compo>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(principal().marca(board::VentanaPrincipal::Marca::Componentes));
    EXPECT_EQ(testing_support::focoVisible(*w), w->Modificar());
    tecla(w, Qt::Key_Escape);
    // Closed, it goes once the events of the moment have run.
    EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_FALSE(principal().marca(board::VentanaPrincipal::Marca::Componentes));
}

namespace {

// A window of the program as the user opens it, and what the keyboard finds in it: the control
// the focus starts on and every control Tab goes to after it, round to the start again; what
// Escape has done.
struct VentanaConTeclado {
    const char* nombre;
    // Opens the window; returns once a modal window has closed again.
    std::function<void()> abrir;
    // The window, once it shows.
    std::function<QWidget*()> ventana;
    std::function<QList<QWidget*>(QWidget*)> vuelta;
    std::function<void(const QPointer<QWidget>&)> trasEscape;
};

}  // namespace

// Every window the user reaches, opened as the program opens it: the focus shows from the
// opening on the control the window starts on, Tab goes round the controls as they stand on the
// screen, and Escape leaves the window (or, in the palette, hides it).
TEST_F(TecladoPrograma, CadaVentanaAbreConElFocoVisibleTabSigueLaPantallaYEscapeSale) {
    auto nombrado = [](QWidget* w, const char* nombre) { return w->findChild<QWidget*>(QString::fromUtf8(nombre)); };
    auto boton = [](QWidget* w, const char* texto) -> QWidget* {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (QString(b->text()).remove(QLatin1Char('&')) == QString::fromUtf8(texto) && b->isVisibleTo(w)) return b;
        return nullptr;
    };
    board_window::Pizarra* pizarra = nullptr;
    const VentanaConTeclado casos[] = {
        {"Entrada de Datos", [&] { principal().Mn_Automatico_Click(); },
         [] { return mostrada<board_window::Entrada>(); },
         [&](QWidget* w) {
             auto* d = static_cast<board_window::Entrada*>(w);
             QList<QWidget*> l{d->companyia()};
             for (int i = 0; i < 3; ++i)
                 if (d->filaVisible(i)) l << d->campo(i);
             return l << nombrado(w, "Aceptar") << nombrado(w, "Cancelar") << d->companyia();
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(!w || !w->isVisible());
             EXPECT_FALSE(principal().marca(board::VentanaPrincipal::Marca::Automatico));
         }},
        {"Gestor de Proyectos", [&] { principal().Mn_Project_Click(); },
         [] { return static_cast<QWidget*>(projects::Project::instancia()); },
         [](QWidget* w) {
             auto* g = static_cast<projects::Project*>(w);
             return QList<QWidget*>{g->Text1(), g->Grid1(), g->Command3D1(0), g->Command3D1(1), g->Command3D1(3),
                                    g->Text1()};
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(!w || !w->isVisible());
             EXPECT_FALSE(principal().marca(board::VentanaPrincipal::Marca::Proyecto));
         }},
        {"Opciones Pizarra", [&] { pizarra = this->pizarra(); principal().config_Click(); },
         [&] { return paleta().isVisible() ? static_cast<QWidget*>(&paleta()) : nullptr; },
         [&](QWidget* w) {
             QList<QWidget*> l;
             for (const char* n : {"Boton_Archivar", "Imp_Pizarra", "Boton_Cancel", "Automatico0", "Copiar", "Borrar",
                                   "Insertar", "Automatico1", "Origen_Text1", "Origen_Text2", "Boton_Zoom", "Escalar",
                                   "Spin1Arriba", "Spin1Abajo", "Grid1", "Command1", "Boton_Archivar"})
                 l << nombrado(w, n);
             return l;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_FALSE(w->isVisible());
             ASSERT_NE(pizarra, nullptr);
             EXPECT_FALSE(pizarra->modelo().paleta_abierta) << "the board was told";
         }},
        {"Proyecto Selvane (Archivar Pizarra)", [&] { this->pizarra(); principal().Toolbar1_ButtonClick(5); },
         [] { return static_cast<QWidget*>(qobject_cast<projects::Grabar_SN*>(QApplication::activeModalWidget())); },
         [](QWidget* w) {
             auto* d = static_cast<projects::Grabar_SN*>(w);
             return QList<QWidget*>{d->Text1(), d->Opcion(1), d->Opcion(2), d->Opcion(3), d->Text1()};
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(!w || !w->isVisible());
             EXPECT_EQ(app->base_datos().scalar(QStringLiteral("SELECT COUNT(*) FROM {Project} WHERE {Project.Nombre} = ?"),
                                                {QStringLiteral("Obra")}).toInt(), 0)
                 << "nothing was saved";
         }},
        {"Componentes Variables", [&] { this->pizarra(); principal().mnuCompVariables_Click(); },
         [] { return static_cast<QWidget*>(qobject_cast<projects::FrmCompVariables*>(QApplication::activeModalWidget())); },
         [](QWidget* w) {
             auto* e = static_cast<projects::FrmCompVariables*>(w);
             return QList<QWidget*>{e->txtNombre(), e->Modificar(), e->Encontrar(), e->Anyadir(), e->Borrar(),
                                    e->Salir(), e->Direc(1), e->Direc(0), e->Direc(3), e->Direc(2), e->txtNombre()};
         },
         [](const QPointer<QWidget>& w) { EXPECT_TRUE(!w || !w->isVisible()); }},
        {"Vista Previa", [&] { principal().mn_listado_click(1); },
         [] { return static_cast<QWidget*>(mostrada<report::PreviewWindow>()); },
         [&](QWidget* w) {
             QWidget* zoom = w->findChild<QComboBox*>();
             return QList<QWidget*>{zoom, boton(w, "Imprimir"), boton(w, "Cerrar"), w->findChild<QScrollArea*>(), zoom};
         },
         [](const QPointer<QWidget>& w) {
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             EXPECT_TRUE(w.isNull());
         }},
        {"presentación", [&] { shell_test::hastaTrasPintar(*app); },
         [&] { return app->intro().isVisible() ? static_cast<QWidget*>(&app->intro()) : nullptr; },
         [](QWidget* w) {
             QWidget* aceptar = static_cast<Intro*>(w)->Command1();
             return QList<QWidget*>{aceptar, aceptar};
         },
         [](const QPointer<QWidget>& w) { EXPECT_FALSE(w->isVisible()); }},
    };
    for (const VentanaConTeclado& c : casos) {
        SCOPED_TRACE(c.nombre);
        bool recorrida = false;
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* ventana = c.ventana();
            if (!ventana) return;
            vigia.stop();
            QPointer<QWidget> w(ventana);
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
            const QList<QWidget*> vuelta = c.vuelta(w);
            ASSERT_FALSE(vuelta.contains(nullptr));
            EXPECT_EQ(QApplication::focusWidget(), vuelta.first()) << "where the window starts";
            EXPECT_EQ(testing_support::focoVisible(*w), vuelta.first()) << "the focus shows from the opening";
            for (QWidget* siguiente : vuelta.mid(1)) {
                EXPECT_EQ(testing_support::tecla(w, Qt::Key_Tab), siguiente)
                    << "Tab to " << siguiente->objectName().toStdString() << " "
                    << siguiente->metaObject()->className();
                EXPECT_EQ(testing_support::focoVisible(*w), siguiente);
            }
            testing_support::tecla(w, Qt::Key_Escape);
            c.trasEscape(w);
            recorrida = true;
            // A modal window that Escape left open would hold the test.
            if (w && w->isVisible() && w->isModal()) w->close();
        });
        vigia.start();
        c.abrir();
        testing_support::hasta([&recorrida] { return recorrida; });
        vigia.stop();
        EXPECT_TRUE(recorrida);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    }
}

namespace {

// Alt and a letter pressed in `caja` as the window system delivers it: with the letter as its
// text.
void altConLetra(QWidget* caja, int tecla, const QString& letra) {
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(tipo, tecla, Qt::AltModifier, letra);
        QApplication::sendEvent(caja, &e);
    }
    QApplication::processEvents();
}

// A box of a window, as the user comes to it, and the letter of the window's way out.
struct CajaConAlt {
    const char* nombre;
    std::function<QWidget*()> abrir;   // opens the window and answers the box, focused
    std::function<QString(QWidget*)> texto;
    int salida;   // Alt and this letter leave the window; none: the box is the main window's
};

}  // namespace

// Alt with a letter that no control of the window takes types nothing into the box that has the
// focus, whichever box it is (a catalogue window's code box while browsing, a name box, a count
// box that refuses letters, the main window's component list), and no message comes; Alt with
// a letter that a control takes still presses it.
TEST_F(TecladoPrograma, AltConUnaLetraQueNadieTomaNoEscribe) {
    auto lineaDe = [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); };
    const CajaConAlt casos[] = {
        {"Componentes SELVANE, código",
         [&]() -> QWidget* {
             principal().Mn_Componentes_Click();
             auto* w = alFrente<catalogue::Compo>();
             if (!w) return nullptr;
             w->Campo0(0)->setFocus(Qt::TabFocusReason);
             return w->Campo0(0);
         },
         lineaDe, Qt::Key_S},
        {"Gestor de Proyectos, nombre",
         [&]() -> QWidget* {
             principal().Mn_Project_Click();
             auto* g = alFrente<projects::Project>();
             if (!g) return nullptr;
             g->Text1()->setFocus(Qt::TabFocusReason);
             g->Text1()->setText(QStringLiteral("Obra"));
             return g->Text1();
         },
         lineaDe, Qt::Key_C},
        {"Entrada de Datos, monofásicos",
         [&]() -> QWidget* {
             principal().Mn_Automatico_Click();
             auto* d = alFrente<board_window::Entrada>();
             if (!d) return nullptr;
             d->campo(0)->setFocus(Qt::TabFocusReason);
             return d->campo(0);
         },
         lineaDe, Qt::Key_C},
        {"lista de componentes de la barra",
         [&]() -> QWidget* {
             QApplication::setActiveWindow(&principal());
             principal().lstComponentes()->setFocus(Qt::TabFocusReason);
             QApplication::processEvents();
             return principal().lstComponentes();
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }, 0},
    };
    for (const CajaConAlt& c : casos) {
        SCOPED_TRACE(c.nombre);
        prompts.clear();
        QWidget* caja = c.abrir();
        ASSERT_NE(caja, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), caja);
        const QString antes = c.texto(caja);
        altConLetra(caja, Qt::Key_X, QStringLiteral("x"));
        altConLetra(caja, Qt::Key_Q, QStringLiteral("q"));
        EXPECT_EQ(c.texto(caja), antes);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        if (c.salida) {
            QPointer<QWidget> ventana(caja->window());
            testing_support::atajo(caja, c.salida);
            EXPECT_TRUE(!ventana || !ventana->isVisible()) << "its letter still leaves the window";
        }
    }
}
