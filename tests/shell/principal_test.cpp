// The main window's face and commands: menus, toolbar, lists, the centre switch, the pop-up
// menu, the window arrangement, and what its handlers write into the boards, the palette and
// the listings dialog.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "common/portapapeles.h"
#include "platform/prompts/scripted_prompts.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/principal.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_test;
using Marca = board::VentanaPrincipal::Marca;

namespace {

// True when the entry can be reached from the menu bar: it and every menu above it visible.
bool alcanzable(QAction* a, QMenuBar* barra) {
    if (!a || !a->isVisible()) return false;
    for (QObject* o : a->associatedObjects()) {
        if (o == barra) return true;
        if (auto* m = qobject_cast<QMenu*>(o)) return alcanzable(m->menuAction(), barra);
    }
    return false;
}

class PrincipalTest : public ::testing::Test {
protected:
    PrincipalTest() : paleta(app.estado()) {
        app.ventanas().listados = &listados;
        app.ventanas().paleta = &paleta;
    }

    Principal& p() { return app.ventanaPrincipal(); }

    // A board added to the main window, shown and made the active one.
    PizarraFalsa* nuevaPizarra(const QString& caption) {
        pizarrasFalsas.push_back(std::make_unique<PizarraFalsa>(caption));
        PizarraFalsa* pz = pizarrasFalsas.back().get();
        p().anyadirPizarra(pz);
        p().activarPizarra(pz);
        QApplication::processEvents();
        return pz;
    }

    void mostrarPrincipal() {
        p().show();
        p().activateWindow();
        QApplication::processEvents();
    }

    // The user opens the list's drop-down and clicks entry `fila`.
    static void elegirConElRaton(QComboBox* lista, int fila) {
        lista->showPopup();
        QApplication::processEvents();
        QAbstractItemView* vista = lista->view();
        const QPoint punto = vista->visualRect(lista->model()->index(fila, 0)).center();
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(tipo, QPointF(punto), vista->viewport()->mapToGlobal(QPointF(punto)), Qt::LeftButton,
                          tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(vista->viewport(), &e);
        }
        QApplication::processEvents();
    }

    // A key pressed and released on a widget.
    static void pulsar(QWidget* w, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& texto = {}) {
        for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(tipo, tecla, mod, texto);
            QApplication::sendEvent(w, &e);
        }
    }

    // The user opens the list's drop-down with Alt+Down, moves `pasos` entries down with the
    // arrow key and ends with `fin` (Enter picks, Escape leaves).
    static void elegirConTeclas(QComboBox* lista, int pasos, int fin = Qt::Key_Return) {
        lista->setFocus(Qt::TabFocusReason);
        pulsar(lista, Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        for (int i = 0; i < pasos; ++i) pulsar(lista->view(), Qt::Key_Down);
        pulsar(lista->view(), fin);
        QApplication::processEvents();
    }

    // Text typed into a list's box, one key at a time, as the keys come: to the widget that has
    // the focus (the list, which hands them to its box).
    static void escribir(QComboBox* lista, const QString& texto) {
        lista->lineEdit()->setFocus(Qt::MouseFocusReason);
        lista->lineEdit()->selectAll();
        for (QChar c : texto)
            pulsar(QApplication::focusWidget(), c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode(),
                   Qt::NoModifier, QString(c));
    }

    void tecla(int tecla, Qt::KeyboardModifiers mod) {
        QKeyEvent e(QEvent::KeyPress, tecla, mod);
        QApplication::sendEvent(&p(), &e);
        QKeyEvent s(QEvent::KeyRelease, tecla, mod);
        QApplication::sendEvent(&p(), &s);
        QApplication::processEvents();
    }

    prompts::ScriptedPrompts prompts_;
    AplicacionVortelin app;
    ListadosFalsos listados;
    PaletaFalsa paleta;
    std::vector<std::unique_ptr<PizarraFalsa>> pizarrasFalsas;
    QStringList registro;   // what the plugged windows did, in order

    Ventana ventanaGrabada(const QString& nombre, std::function<void()> alDescargar = {}) {
        Ventana v;
        v.mostrar = [this, nombre] { registro << nombre + ".mostrar"; };
        v.descargar = [this, nombre, alDescargar] {
            registro << nombre + ".descargar";
            if (alDescargar) alDescargar();
        };
        return v;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------
// The face

TEST_F(PrincipalTest, MenuEntriesAsDesigned) {
    struct Entrada {
        const char* nombre;
        const char* caption;
        QKeySequence atajo;
        bool alcanzable;
        bool marcable;
        bool habilitada;
    };
    const QKeySequence ninguno;
    const Entrada tabla[] = {
        {"Mn_Disenyo", "&Proyectos", ninguno, true, false, true},
        {"Mn_Automatico", "&Automático", ninguno, true, true, true},
        {"Mn_Project", "Recuperar &Proyecto", ninguno, true, true, true},
        {"mnu_Exportar", "&Exportar", ninguno, true, false, true},
        {"mnu_importar", "&Importar desde Vortelin 2000", ninguno, true, false, true},
        {"mnu_importar2", "&Importar desde Vortelin ", ninguno, true, false, true},
        {"Mn_Trabajos", "&Componentes", ninguno, true, false, true},
        {"Mn_Cias_Ele", "&Compañías Eléctricas", ninguno, false, true, true},
        {"Mn_Componentes", "Com&ponentes SELVANE", ninguno, true, true, true},
        {"Mn_Compo_Adicionales", "Componentes &Adicionales", ninguno, true, false, true},
        {"mnuCompVariables", "Componentes &Variables", ninguno, true, false, false},
        {"Mn_Tipos", "&Tipos de Componentes", ninguno, false, false, true},
        {"mn_listados", "&Listados", ninguno, true, false, true},
        {"mn_listado(0)", "Listado de compañías &eléctricas", ninguno, false, false, true},
        {"mn_listado(1)", "Listado de &componentes", ninguno, true, false, true},
        {"mn_listado(2)", "Listado de &tipos de componentes", ninguno, false, false, true},
        {"mn_listado(3)", "Listado de componentes por compañia", ninguno, false, false, true},
        {"mn_list_cia(0)", "cia", ninguno, false, false, true},
        {"mn_listado(4)", "Listado de componentes Adicionales", ninguno, true, false, true},
        {"mn_listado(5)", "Listado de costes", ninguno, true, false, true},
        {"mn_listado(6)", "Imprimir", ninguno, true, false, true},
        {"mn_listado(7)", "Configurar impresora", ninguno, true, false, true},
        {"Mn_Instalar", "&Instalar", ninguno, false, false, true},
        {"mnu_actualizar", "&Generar base de datos", ninguno, false, false, true},
        {"mnu_crear", "&Actualizar base de datos", ninguno, false, false, true},
        {"importar", "&Importar la base de datos", ninguno, false, false, true},
        {"Mn_Ventana", "&Ventana", ninguno, true, false, true},
        {"Mn_Cascada", "&Cascada", QKeySequence(Qt::SHIFT | Qt::Key_F5), true, false, true},
        {"Mn_Mosaico", "&Mosaico", QKeySequence(Qt::SHIFT | Qt::Key_F4), true, false, true},
        {"Mn_Orgiconos", "&Organizar Iconos", ninguno, true, false, true},
        {"Menu_Ayuda", "A&yuda", ninguno, false, false, true},
        {"Ayuda", "A&yuda", ninguno, false, false, true},
        {"Acerca_deMn", "Acerca de ... &SELVANE", ninguno, false, false, true},
        {"mn_Salir", "&Salir", ninguno, true, false, true},
        {"mn_Salir2", "&Salir", QKeySequence(Qt::CTRL | Qt::Key_X), true, false, true},
        {"context1", "Context1", ninguno, false, false, true},
        {"af_cuadro", "&Añadir cuadro de texto", ninguno, false, false, true},
        {"config", "&Configuración pizarra ...", ninguno, false, false, true},
    };
    QStringList nombres;
    for (const Entrada& e : tabla) {
        SCOPED_TRACE(e.nombre);
        nombres << e.nombre;
        QAction* a = p().accion(e.nombre);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(a->shortcut(), e.atajo);
        EXPECT_EQ(alcanzable(a, p().menuBar()), e.alcanzable);
        EXPECT_EQ(a->isCheckable(), e.marcable);
        EXPECT_FALSE(a->isChecked());
        // Qt also disables what it hides.
        EXPECT_EQ(a->isEnabled(), e.habilitada && a->isVisible());
    }
    EXPECT_EQ(p().nombresAcciones(), nombres);

    QStringList barra;
    for (QAction* a : p().menuBar()->actions()) barra << a->objectName();
    EXPECT_EQ(barra, QStringList({"Mn_Disenyo", "Mn_Trabajos", "mn_listados", "Mn_Instalar", "Mn_Ventana",
                                  "Menu_Ayuda", "mn_Salir"}));
    // The pop-up's entries belong to the pop-up only.
    EXPECT_TRUE(p().context1()->actions().contains(p().accion("af_cuadro")));
    EXPECT_TRUE(p().context1()->actions().contains(p().accion("config")));
}

TEST_F(PrincipalTest, TheLoadShowsInstalarButNeverTheHiddenEntries) {
    p().mostrarMenuInstalar();
    p().ocultarMenusCatalogo();
    QMenuBar* barra = p().menuBar();
    EXPECT_TRUE(alcanzable(p().accion("Mn_Instalar"), barra));
    EXPECT_TRUE(alcanzable(p().accion("importar"), barra));
    for (const char* oculta : {"mnu_actualizar", "mnu_crear", "Mn_Cias_Ele", "Mn_Tipos", "mn_listado(0)",
                               "mn_listado(2)", "mn_listado(3)", "mn_list_cia(0)", "Acerca_deMn", "Ayuda"}) {
        SCOPED_TRACE(oculta);
        EXPECT_FALSE(alcanzable(p().accion(oculta), barra));
    }
}

TEST_F(PrincipalTest, KeysReachOnlyTheVisibleEntries) {
    mostrarPrincipal();
    ASSERT_EQ(QApplication::activeWindow(), &p());

    // The hidden "A&yuda" menu does not open by its letter; a visible menu does.
    tecla(Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    tecla(Qt::Key_L, Qt::AltModifier);
    QWidget* abierto = QApplication::activePopupWidget();
    ASSERT_NE(abierto, nullptr);
    EXPECT_EQ(abierto->objectName(), QStringLiteral("mn_listados"));
    abierto->close();
    QApplication::processEvents();

    // Ctrl+X leaves through its question; no hidden entry answers to any key of the table.
    prompts_.answer(prompts::Button::No);
    tecla(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(prompts_.questions(), QStringList{QStringLiteral("¿ Desea cerrar el programa VORTELIN ?")});
    EXPECT_FALSE(p().descargado());
    for (const QString& nombre : p().nombresAcciones()) {
        QAction* a = p().accion(nombre);
        if (!alcanzable(a, p().menuBar())) {
            EXPECT_TRUE(a->shortcut().isEmpty()) << nombre.toStdString();
        }
    }
}

// The focus lands in the toolbar's lists when no board is open; Ctrl+X there is still "Salir",
// as the menus' keys come before any control's own.
TEST_F(PrincipalTest, CtrlXLeavesAlsoFromTheToolbarLists) {
    mostrarPrincipal();
    for (QComboBox* lista : {p().lstComponentes(), p().lstZoom()}) {
        SCOPED_TRACE(lista->objectName().toStdString());
        prompts_.clear();
        prompts_.answer(prompts::Button::No);
        lista->lineEdit()->setText(QStringLiteral("SL270/1K"));
        lista->lineEdit()->selectAll();
        lista->lineEdit()->setFocus();
        QKeyEvent e(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier);
        QApplication::sendEvent(lista->lineEdit(), &e);
        QApplication::processEvents();
        EXPECT_EQ(prompts_.questions(), QStringList{QStringLiteral("¿ Desea cerrar el programa VORTELIN ?")});
        EXPECT_EQ(lista->lineEdit()->text(), QStringLiteral("SL270/1K"));
        EXPECT_FALSE(p().descargado());
    }
}

TEST_F(PrincipalTest, ToolbarButtonsAsDesigned) {
    struct Boton {
        int numero;
        const char* consejo;   // nullptr: a separator
        bool visible;
    };
    const Boton tabla[] = {
        {1, nullptr, true},
        {2, nullptr, true},
        {3, "Nuevo Proyecto", true},
        {4, "Abrir proyecto", true},
        {5, "Guardar proyecto", true},
        {6, "Imprimir", true},
        {7, nullptr, true},
        {8, "Cambiar la fuente", false},
        {9, "Cambiar el color de fondo", false},
        {10, "Borrar el cuadro de texto", false},
        {11, "Alinear izquierda", false},
        {12, "Alinaer inferiormente", false},
        {13, "Alinear superiormente", false},
        {14, "alinear derecha", false},
        {15, nullptr, false},
        {16, "unir horizontalmente ", false},
        {17, "Unir verticalmente", false},
        {18, "unir horizontalmente ", false},
        {19, "Unir verticalmente", false},
    };
    for (const Boton& b : tabla) {
        SCOPED_TRACE(b.numero);
        QAction* a = p().botonToolbar(b.numero);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isSeparator(), b.consejo == nullptr);
        if (b.consejo) {
            EXPECT_EQ(a->toolTip(), QString::fromUtf8(b.consejo));
            EXPECT_FALSE(a->icon().isNull());
        }
        EXPECT_EQ(p().botonVisible(b.numero), b.visible);
    }
    p().ponerBotonVisible(11, true);
    EXPECT_TRUE(p().botonVisible(11));
    // The boards disable the annotation buttons while no annotation has the focus; a
    // disabled button stays where it is and does nothing.
    p().ponerBotonVisible(8, true);
    p().ponerBotonHabilitado(8, false);
    EXPECT_TRUE(p().botonVisible(8));
    EXPECT_FALSE(p().botonHabilitado(8));
    EXPECT_FALSE(p().botonToolbar(8)->isEnabled());
    p().ponerBotonHabilitado(8, true);
    EXPECT_TRUE(p().botonHabilitado(8));
    EXPECT_EQ(p().botonToolbar(0), nullptr);
    EXPECT_EQ(p().botonToolbar(20), nullptr);
}

TEST_F(PrincipalTest, WindowListsAndStatusPanel) {
    EXPECT_EQ(p().windowTitle(), QStringLiteral("VORTELIN"));
    EXPECT_TRUE(p().lstComponentes()->isEditable());
    EXPECT_TRUE(p().lstZoom()->isEditable());
    EXPECT_TRUE(p().btnCentrarBoton()->isCheckable());
    EXPECT_EQ(p().cMsg()->text(), QStringLiteral("Label1"));
    EXPECT_TRUE(p().cMsg()->font().bold());
    EXPECT_FALSE(p().ProgressBar1()->isVisibleTo(&p()));

    p().llenarComponentes({"SLT315/1K", "sl270/1K", "SL315/2K", "SLB540"});
    p().llenarZoom(elementosZoom());
    QStringList componentes, zoom;
    for (int i = 0; i < p().lstComponentes()->count(); ++i) componentes << p().lstComponentes()->itemText(i);
    for (int i = 0; i < p().lstZoom()->count(); ++i) zoom << p().lstZoom()->itemText(i);
    EXPECT_EQ(componentes, QStringList({"sl270/1K", "SL315/2K", "SLB540", "SLT315/1K"}));
    EXPECT_EQ(zoom, QStringList({" 50", " 60", " 70", " 80", " 90", " 100", " 110", " 120", " 130", " 140", " 150"}));
    // Filled, the lists still show no text: the boards and the palette write it.
    EXPECT_EQ(p().textoComponente(), QString());
    EXPECT_EQ(p().textoZoom(), QString());

    prompts::mensaje_estado(QStringLiteral("Cargando"), -1);
    EXPECT_EQ(p().cMsg()->text(), QStringLiteral("Cargando, Espere Por Favor ..."));
    prompts::mensaje_estado(QString(), -1);
    EXPECT_EQ(p().cMsg()->text(), QStringLiteral("Listo"));
}

// ---------------------------------------------------------------------------------------
// Check-mark entries

TEST_F(PrincipalTest, CheckMarkEntriesOpenAndCloseTheirWindows) {
    struct Caso {
        const char* nombre;
        Marca marca;
        Ventana Ventanas::*ventana;
        void (Principal::*manejador)();
    };
    const Caso casos[] = {
        {"Mn_Automatico", Marca::Automatico, &Ventanas::entrada, &Principal::Mn_Automatico_Click},
        {"Mn_Project", Marca::Proyecto, &Ventanas::proyectos, &Principal::Mn_Project_Click},
        {"Mn_Componentes", Marca::Componentes, &Ventanas::compo, &Principal::Mn_Componentes_Click},
        {"Mn_Cias_Ele", Marca::CiasEle, &Ventanas::ciasEle, &Principal::Mn_Cias_Ele_Click},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        registro.clear();
        QAction* a = p().accion(c.nombre);
        // The window clears the mark when it closes, as the real windows do.
        app.ventanas().*c.ventana = ventanaGrabada("v", [&] { p().ponerMarca(c.marca, false); });

        (p().*c.manejador)();
        EXPECT_TRUE(p().marca(c.marca));
        EXPECT_TRUE(a->isChecked());
        (p().*c.manejador)();
        EXPECT_FALSE(p().marca(c.marca));
        EXPECT_FALSE(a->isChecked());
        // Through the menu entry itself, as the user chooses it.
        a->trigger();
        EXPECT_TRUE(p().marca(c.marca));
        EXPECT_TRUE(a->isChecked());
        a->trigger();
        EXPECT_FALSE(a->isChecked());
        EXPECT_EQ(registro, QStringList({"v.mostrar", "v.descargar", "v.mostrar", "v.descargar"}));

        // A window closed by itself clears the mark: the next choice opens it again.
        a->trigger();
        p().ponerMarca(c.marca, false);
        a->trigger();
        EXPECT_TRUE(p().marca(c.marca));
        EXPECT_EQ(registro.mid(4), QStringList({"v.mostrar", "v.mostrar"}));
        p().ponerMarca(c.marca, false);
    }
}

TEST_F(PrincipalTest, EntriesWithoutTheirWindowDoNothing) {
    QAction* a = p().accion("Mn_Automatico");
    a->trigger();
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(p().marca(Marca::Automatico));
    for (int b : {3, 4, 6}) p().Toolbar1_ButtonClick(b);
    p().mnuCompVariables_Click();
    p().Mn_Compo_Adicionales_Click();
    p().importar_Click();
    EXPECT_TRUE(prompts_.calls().isEmpty());
}

TEST_F(PrincipalTest, ProjectManagerFaces) {
    app.ventanas().proyectos = ventanaGrabada("Project");
    app.ventanas().proyectosCaraAbrir = [this] { registro << "cara abrir"; };
    app.ventanas().proyectosExport = [this] { registro << "export"; };
    app.ventanas().proyectosImport = [this] {
        registro << QStringLiteral("import %1").arg(app.estado().tipo_importacion);
    };

    p().Mn_Project_Click();
    p().Toolbar1_ButtonClick(4);
    p().mnu_Exportar_Click();
    p().mnu_importar_Click();
    p().mnu_importar2_Click();

    EXPECT_EQ(registro, QStringList({"cara abrir", "Project.mostrar", "Project.mostrar", "export", "import 2",
                                     "import 1"}));
    // The toolbar shows the manager without a mark of its own.
    EXPECT_TRUE(p().marca(Marca::Proyecto));
}

TEST_F(PrincipalTest, OtherWindowsFromTheMenusAndToolbar) {
    app.ventanas().entrada = ventanaGrabada("Entrada");
    app.ventanas().tipos = ventanaGrabada("TCompo");
    app.ventanas().adicionales = ventanaGrabada("Adicionales");
    app.ventanas().compVariables = ventanaGrabada("Variables");
    app.ventanas().instalar.mostrar = [this] {
        registro << QStringLiteral("Instalar %1").arg(app.estado().modo_actualizar);
    };
    app.ventanas().importarCatalogo = [this] { registro << "importar"; };
    app.estado().modo_actualizar = 5;

    p().Toolbar1_ButtonClick(3);
    p().Mn_Tipos_Click();
    p().Mn_Compo_Adicionales_Click();
    p().mnuCompVariables_Click();
    p().mnu_actualizar_Click();
    p().mnu_crear_Click();
    p().importar_Click();

    EXPECT_EQ(registro, QStringList({"Entrada.mostrar", "TCompo.mostrar", "Adicionales.mostrar", "Variables.mostrar",
                                     "Instalar 0", "Instalar -1", "importar"}));
    EXPECT_FALSE(p().marca(Marca::Automatico));
    EXPECT_FALSE(p().marca(Marca::Tipos));
    EXPECT_FALSE(p().accion("Mn_Tipos")->isChecked());
}

TEST_F(PrincipalTest, VariableComponentsEntryFollowsTheBoards) {
    QAction* a = p().accion("mnuCompVariables");
    EXPECT_FALSE(a->isEnabled());
    p().habilitarCompVariables(true);
    EXPECT_TRUE(a->isEnabled());
    p().habilitarCompVariables(false);
    EXPECT_FALSE(a->isEnabled());
}

// ---------------------------------------------------------------------------------------
// Listings

TEST_F(PrincipalTest, ListingsMenuWritesEachEntrysCodeThenMinusOne) {
    struct Caso {
        int entrada;
        QStringList escrito;
    };
    const Caso casos[] = {
        {0, {"lblprint=0", "lblprint=-1"}},
        {1, {"lblprint=1", "lblprint=-1"}},
        {2, {"lblprint=3", "lblprint=-1"}},
        {3, {"lblprint=-1"}},
        {4, {"lblprint=6", "lblprint=-1"}},
        {5, {"preparar", "lblprint=4", "lblprint=-1"}},
        {6, {"lblprint=5", "lblprint=-1"}},
        {7, {"lblprint=7", "lblprint=-1"}},
    };
    app.ventanas().prepararExportacion = [this] { listados.escrito << "preparar"; };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        listados.escrito.clear();
        p().mn_listado_click(c.entrada);
        EXPECT_EQ(listados.escrito, c.escrito);
        listados.escrito.clear();
        // The visible entries run the same way when the user chooses them.
        QAction* a = p().accion(QStringLiteral("mn_listado(%1)").arg(c.entrada));
        if (c.entrada != 3) {
            a->trigger();
            EXPECT_EQ(listados.escrito, c.escrito);
        }
    }
    listados.escrito.clear();
    p().mn_listado_click(1);
    p().mn_listado_click(1);
    EXPECT_EQ(listados.escrito, QStringList({"lblprint=1", "lblprint=-1", "lblprint=1", "lblprint=-1"}));
    // Toolbar button 6 is the entry "Imprimir".
    listados.escrito.clear();
    p().Toolbar1_ButtonClick(6);
    EXPECT_EQ(listados.escrito, QStringList({"lblprint=5", "lblprint=-1"}));
}

TEST_F(PrincipalTest, CompanySubmenuWritesTheFirstThreeCharactersOfItsCaption) {
    p().llenarCompanyias({"ENX Enexa Distribución Eléctrica", "AB Alfa Beta", "C Cero"});
    ASSERT_EQ(p().mn_list_cia().size(), 3);
    EXPECT_EQ(p().accion("mn_list_cia(0)")->text(), QStringLiteral("ENX Enexa Distribución Eléctrica"));
    EXPECT_EQ(p().accion("mn_list_cia(2)")->text(), QStringLiteral("C Cero"));

    p().mn_list_cia_Click(0);
    p().mn_list_cia_Click(1);
    p().accion("mn_list_cia(2)")->trigger();
    EXPECT_EQ(listados.escrito, QStringList({"txtcia=ENX", "lblprint=2", "txtcia=AB ", "lblprint=2", "txtcia=C C",
                                             "lblprint=2"}));
}

// ---------------------------------------------------------------------------------------
// The toolbar, the lists and the switch on the boards

TEST_F(PrincipalTest, SaveButtonNeedsAProjectName) {
    app.ventanas().grabar = ventanaGrabada("Grabar_SN");
    p().Toolbar1_ButtonClick(5);
    EXPECT_EQ(prompts_.messages(), QStringList{QStringLiteral("No tiene ninguna pizarra activa")});
    EXPECT_EQ(prompts_.calls()[0].title, QStringLiteral("VORTELIN"));
    EXPECT_EQ(prompts_.calls()[0].icon, prompts::Icon::None);
    EXPECT_TRUE(registro.isEmpty());

    // The name of the last design stays when its board has closed.
    app.estado().poner_nom_archivo(QStringLiteral("proyecto 1"));
    prompts_.clear();
    p().Toolbar1_ButtonClick(5);
    EXPECT_TRUE(prompts_.calls().isEmpty());
    EXPECT_EQ(registro, QStringList{"Grabar_SN.mostrar"});
}

TEST_F(PrincipalTest, BoardButtonsPressTheActiveBoardsCommand) {
    const QList<QPair<int, int>> tabla = {{8, 3},   {9, 4},   {10, 5},  {11, 6},  {12, 7},  {13, 8},
                                          {14, 9},  {16, 10}, {17, 11}, {18, 12}, {19, 13}};
    mostrarPrincipal();
    PizarraFalsa* primera = nuevaPizarra("proyecto A");
    PizarraFalsa* segunda = nuevaPizarra("proyecto B");
    ASSERT_EQ(p().pizarraActiva(), segunda);
    EXPECT_EQ(p().pizarras(), (QList<board::VentanaPizarra*>{primera, segunda}));

    QList<int> esperado;
    for (const auto& [boton, comando] : tabla) {
        p().Toolbar1_ButtonClick(boton);
        esperado << comando;
    }
    p().Toolbar1_ButtonClick(15);
    p().Toolbar1_ButtonClick(7);
    p().af_cuadro_Click();
    p().config_Click();
    esperado << 2 << 1;
    EXPECT_EQ(segunda->comandos, esperado);
    EXPECT_TRUE(primera->comandos.isEmpty());

    p().activarPizarra(primera);
    QApplication::processEvents();
    p().accion("af_cuadro")->trigger();
    EXPECT_EQ(primera->comandos, QList<int>{2});
}

TEST_F(PrincipalTest, BoardCommandsWithoutABoardDoNothing) {
    for (int b = 8; b <= 19; ++b) p().Toolbar1_ButtonClick(b);
    p().af_cuadro_Click();
    p().config_Click();
    p().lstZoom_Click();
    EXPECT_TRUE(prompts_.calls().isEmpty());
}

TEST_F(PrincipalTest, ZoomListRescalesTheActiveBoard) {
    // Without a board nothing changes, the palette included.
    app.estado().escalar = QStringLiteral("100");
    app.estado().escalar_old = QStringLiteral("90");
    p().llenarZoom(elementosZoom());
    p().lstZoom()->setCurrentIndex(3);
    p().lstZoom_Click();
    EXPECT_EQ(app.estado().escalar, QStringLiteral("100"));
    EXPECT_EQ(app.estado().escalar_old, QStringLiteral("90"));

    mostrarPrincipal();
    PizarraFalsa* pz = nuevaPizarra("proyecto A");
    pz->modelo().v_zoom = QStringLiteral("100");
    elegirConElRaton(p().lstZoom(), 3);   // " 80"
    EXPECT_EQ(pz->modelo().v_zoom_old, QStringLiteral("100"));
    EXPECT_EQ(pz->modelo().v_zoom, QStringLiteral("80"));
    EXPECT_EQ(app.estado().escalar, QStringLiteral("80"));
    EXPECT_EQ(app.estado().escalar_old, QStringLiteral("80"));
    EXPECT_EQ(pz->actuar, QStringList({"0", "10"}));

    // An empty text still sends the command and copies the palette's zoom.
    pz->actuar.clear();
    p().ponerTextoZoom(QString());
    app.estado().escalar = QStringLiteral("120");
    p().lstZoom_Click();
    EXPECT_EQ(pz->modelo().v_zoom, QStringLiteral("80"));
    EXPECT_EQ(pz->actuar, QStringList({"0", "10"}));
    EXPECT_EQ(app.estado().escalar_old, QStringLiteral("120"));
}

// The zoom box takes digits only, typed or pasted: a zoom is a whole percent of at most three
// figures. Anything else typed is refused at once with a message saying so, and a fourth
// figure with one saying how many a zoom holds, as the palette's zoom box refuses them.
TEST_F(PrincipalTest, TheZoomBoxTakesDigitsOnly) {
    mostrarPrincipal();
    QLineEdit* caja = p().lstZoom()->lineEdit();
    ASSERT_NE(caja, nullptr);
    // The keys come to the list, which hands them to its box, or to the box itself.
    for (QWidget* destino : {static_cast<QWidget*>(p().lstZoom()), static_cast<QWidget*>(caja)}) {
        SCOPED_TRACE(destino->metaObject()->className());
        prompts_.clear();
        caja->setFocus();
        caja->clear();
        for (const QString t : {"a", "8", "x", "-", "0", ",", "5", "1", "e"}) {
            QKeyEvent e(QEvent::KeyPress, t.at(0).isDigit() ? Qt::Key_0 + t.toInt() : Qt::Key_A, Qt::NoModifier, t);
            QApplication::sendEvent(destino, &e);
        }
        EXPECT_EQ(caja->text(), QStringLiteral("805"));
        QStringList avisos(6, QStringLiteral("Introduzca el Zoom correctamente: sólo cifras, sin decimales."));
        avisos[4] = QStringLiteral("Introduzca el Zoom correctamente: tres cifras como mucho.");
        EXPECT_EQ(prompts_.messages(), avisos);
    }
    // Entering the box selects what it shows, so that what is typed replaces it.
    p().ponerTextoZoom(QStringLiteral(" 80"));
    p().menuBar()->setFocus(Qt::OtherFocusReason);
    p().lstZoom()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(caja->selectedText(), QStringLiteral(" 80"));
    caja->clear();
    caja->insert(QStringLiteral("9a"));
    EXPECT_EQ(caja->text(), QString());
}

// The zoom box reads the figures it shows, after the blank the list's entries begin with: a
// figure typed or pasted before that blank goes in before the figures; one beyond the three
// a zoom holds is refused with a message saying so, and nothing pasted changes nothing.
TEST_F(PrincipalTest, TheZoomBoxTakesAFigureBeforeItsBlankAndSaysWhyItRefusesOne) {
    mostrarPrincipal();
    QLineEdit* caja = p().lstZoom()->lineEdit();
    ASSERT_NE(caja, nullptr);
    const QString tresCifras = QStringLiteral("Introduzca el Zoom correctamente: tres cifras como mucho.");
    const testing_support::PortapapelesComoEstaba portapapeles;
    const struct {
        const char* antes;
        int desde, hasta;   // the selection typed or pasted over
        const char* puesto;
        bool pegado;
        const char* queda;
        bool avisa;
    } casos[] = {
        {" 80", 0, 0, "5", false, "580", false},
        {" 80", 1, 1, "5", false, "580", false},
        {" 80", 2, 2, "5", false, "850", false},
        {" 80", 0, 0, "5", true, "580", false},
        {" 80", 0, 3, "120", true, "120", false},
        {" 150", 0, 0, "5", false, " 150", true},
        {" 150", 4, 4, "5", false, " 150", true},
        {" 80", 0, 0, "15", true, " 80", true},
        {"", 0, 0, "1000", true, "", true},
        {" 80", 0, 3, "", true, " 80", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " <- " + c.puesto);
        prompts_.clear();
        p().ponerTextoZoom(QString::fromLatin1(c.antes));
        caja->setFocus();
        caja->setSelection(c.desde, c.hasta - c.desde);
        if (c.pegado) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.puesto));
            QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            QApplication::sendEvent(p().lstZoom(), &e);
        } else {
            for (QChar t : QString::fromLatin1(c.puesto)) {
                QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + t.digitValue(), Qt::NoModifier, QString(t));
                QApplication::sendEvent(p().lstZoom(), &e);
            }
        }
        EXPECT_EQ(caja->text(), QString::fromLatin1(c.queda));
        EXPECT_EQ(prompts_.messages(), c.avisa ? QStringList{tresCifras} : QStringList());
    }
}

TEST_F(PrincipalTest, ComponentListInsertsIntoTheActiveBoard) {
    mostrarPrincipal();
    PizarraFalsa* pz = nuevaPizarra("proyecto A");
    p().llenarComponentes({"SL270/1K", "SL315/2K"});
    elegirConElRaton(p().lstComponentes(), 1);
    EXPECT_EQ(pz->modelo().imagen(0).tag, QStringLiteral("SL315/2K"));
    EXPECT_EQ(pz->modelo().origen_text[1], QStringLiteral("0"));
    EXPECT_EQ(pz->modelo().origen_text[2], QStringLiteral("0"));
    EXPECT_EQ(pz->actuar, QStringList({"0", "9"}));
}

TEST_F(PrincipalTest, ComponentListWithoutABoardMakesOneFirst) {
    mostrarPrincipal();
    PizarraFalsa* hecha = nullptr;
    app.ventanas().entradaAceptar = [&]() -> board::VentanaPizarra* {
        hecha = nuevaPizarra("proyecto nuevo");
        return hecha;
    };
    p().ponerTextoComponente(QStringLiteral("SLB540"));
    p().lstComponentes_Click();
    ASSERT_NE(hecha, nullptr);
    EXPECT_EQ(hecha->modelo().imagen(0).tag, QStringLiteral("SLB540"));
    EXPECT_EQ(hecha->actuar, QStringList({"0", "9"}));

    // A design dialog that makes no board leaves everything as it was.
    pizarrasFalsas.clear();
    app.ventanas().entradaAceptar = [] { return nullptr; };
    for (QMdiSubWindow* s : p().mdi()->subWindowList()) delete s;
    p().lstComponentes_Click();
    EXPECT_TRUE(prompts_.calls().isEmpty());
}

// With no board open the component list holds the focus of the main window; an Enter that
// lands there (the end of a keystroke meant for a closed dialog or a menu) chooses nothing.
// A choice from the list still makes a board and inserts the component.
TEST_F(PrincipalTest, EnterInTheComponentListChoosesNothing) {
    mostrarPrincipal();
    int hechas = 0;
    app.ventanas().entradaAceptar = [&]() -> board::VentanaPizarra* {
        ++hechas;
        return nuevaPizarra("proyecto nuevo");
    };
    p().llenarComponentes({"SL270/1K", "SL315/2K"});
    QComboBox* lista = p().lstComponentes();
    lista->setFocus(Qt::OtherFocusReason);
    p().ponerTextoComponente(QStringLiteral("SL270/1K"));
    // The keys come to the list, which hands them to its box, or to the box itself.
    for (QWidget* destino : {static_cast<QWidget*>(lista), static_cast<QWidget*>(lista->lineEdit())}) {
        for (int tecla : {Qt::Key_Return, Qt::Key_Enter}) {
            for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(tipo, tecla, tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
                            QStringLiteral("\r"));
                QApplication::sendEvent(destino, &e);
            }
        }
    }
    QApplication::processEvents();
    EXPECT_EQ(hechas, 0);
    EXPECT_TRUE(p().pizarras().isEmpty());

    // Down in the closed list only steps its text.
    pulsar(lista, Qt::Key_Down);
    EXPECT_EQ(hechas, 0);
    EXPECT_TRUE(p().pizarras().isEmpty());

    // A pick from its drop-down makes a board and inserts the entry picked.
    elegirConTeclas(lista, 1);
    EXPECT_EQ(hechas, 1);
    ASSERT_EQ(pizarrasFalsas.size(), 1u);
    EXPECT_EQ(pizarrasFalsas.front()->modelo().imagen(0).tag, lista->itemText(lista->currentIndex()));
    EXPECT_EQ(pizarrasFalsas.front()->actuar, QStringList({"0", "9"}));
}

// The code of a box clicked on the board goes into the component list; the focus passing
// through the list and leaving it again inserts nothing, however it leaves: for the board, for
// a menu, by Tab, by Escape in its open drop-down. Only a pick from the drop-down, with the
// mouse or with the arrow keys and Enter, inserts.
TEST_F(PrincipalTest, TheComponentListInsertsOnlyWhatIsPickedFromItsDropDown) {
    mostrarPrincipal();
    QApplication::setActiveWindow(&p());
    p().llenarComponentes({"SL270/1K", "SL315/2K", "SLB540"});
    QComboBox* lista = p().lstComponentes();
    PizarraFalsa* pz = nuevaPizarra("proyecto A");
    QWidget* tablero = pz->ventana();
    tablero->setFocusPolicy(Qt::StrongFocus);
    QMenu* proyectos = p().findChild<QMenu*>(QStringLiteral("Mn_Disenyo"));
    ASSERT_NE(proyectos, nullptr);

    const std::function<void()> salidas[] = {
        [&] { tablero->setFocus(Qt::MouseFocusReason); },   // a click back on the board
        [&] { pulsar(lista->lineEdit(), Qt::Key_Tab); },
        [&] {   // the "&Proyectos" menu opened and closed again
            proyectos->popup(p().mapToGlobal(QPoint(10, 10)));
            QApplication::processEvents();
            proyectos->hide();
            tablero->setFocus(Qt::MouseFocusReason);
        },
        [&] {   // the drop-down opened, stepped through and left with Escape
            elegirConTeclas(lista, 2, Qt::Key_Escape);
            tablero->setFocus(Qt::MouseFocusReason);
        },
    };
    int n = 0;
    for (const auto& salir : salidas) {
        SCOPED_TRACE(n++);
        p().ponerTextoComponente(QStringLiteral("SL315/2K"));   // as a click on a box leaves it
        lista->lineEdit()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        salir();
        QApplication::processEvents();
        EXPECT_TRUE(pz->actuar.isEmpty()) << pz->actuar.join(',').toStdString();
    }

    elegirConElRaton(lista, 2);
    EXPECT_EQ(pz->modelo().imagen(0).tag, QStringLiteral("SLB540"));
    EXPECT_EQ(pz->actuar, QStringList({"0", "9"}));
    pz->actuar.clear();
    elegirConTeclas(lista, 1);
    EXPECT_EQ(pz->actuar, QStringList({"0", "9"}));
    EXPECT_EQ(pz->modelo().imagen(0).tag, lista->itemText(lista->currentIndex()));

    // With no board open, the focus leaving the list for a menu makes no board.
    int hechas = 0;
    app.ventanas().entradaAceptar = [&]() -> board::VentanaPizarra* {
        ++hechas;
        return nullptr;
    };
    pizarrasFalsas.clear();
    for (QMdiSubWindow* sub : p().mdi()->subWindowList()) delete sub;
    ASSERT_TRUE(p().pizarras().isEmpty());
    p().ponerTextoComponente(QStringLiteral("SL270/1K"));
    lista->lineEdit()->setFocus(Qt::MouseFocusReason);
    proyectos->popup(p().mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    proyectos->hide();
    p().menuBar()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(hechas, 0);
}

// Enter in the zoom box applies a zoom typed there as a pick does; anything else is refused
// with the zoom message, and leaving the box applies nothing.
TEST_F(PrincipalTest, EnterAppliesAZoomTypedInTheZoomBox) {
    mostrarPrincipal();
    QApplication::setActiveWindow(&p());
    p().llenarZoom(elementosZoom());
    PizarraFalsa* pz = nuevaPizarra("proyecto A");
    pz->modelo().v_zoom = QStringLiteral("100");
    QComboBox* lista = p().lstZoom();
    QWidget* tablero = pz->ventana();
    tablero->setFocusPolicy(Qt::StrongFocus);

    escribir(lista, QStringLiteral("75"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("75"));
    pulsar(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(pz->modelo().v_zoom_old, QStringLiteral("100"));
    EXPECT_EQ(pz->modelo().v_zoom, QStringLiteral("75"));
    EXPECT_EQ(app.estado().escalar, QStringLiteral("75"));
    EXPECT_EQ(app.estado().escalar_old, QStringLiteral("75"));
    EXPECT_EQ(pz->actuar, QStringList({"0", "10"}));
    EXPECT_TRUE(prompts_.messages().isEmpty());

    const char* rechazados[] = {"5", "10", "", "0"};
    for (const char* t : rechazados) {
        SCOPED_TRACE(t);
        pz->actuar.clear();
        prompts_.clear();
        escribir(lista, QString::fromUtf8(t));
        pulsar(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
        EXPECT_EQ(prompts_.messages(), QStringList{QStringLiteral("El zoom tiene que ser mayor que 10.")});
        EXPECT_TRUE(pz->actuar.isEmpty());
        EXPECT_EQ(pz->modelo().v_zoom, QStringLiteral("75"));
    }

    // The text of an entry in the box (a blank is not typed there: it is no figure), then the
    // box left: no zoom.
    pz->actuar.clear();
    prompts_.clear();
    escribir(lista, QStringLiteral(" "));
    EXPECT_EQ(prompts_.messages(),
              QStringList{QStringLiteral("Introduzca el Zoom correctamente: sólo cifras, sin decimales.")});
    prompts_.clear();
    lista->setEditText(QStringLiteral(" 80"));
    tablero->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(pz->actuar.isEmpty());
    EXPECT_EQ(pz->modelo().v_zoom, QStringLiteral("75"));
    EXPECT_TRUE(prompts_.messages().isEmpty());

    // A pick with the keys applies its zoom.
    elegirConTeclas(lista, 1);
    EXPECT_EQ(pz->actuar, QStringList({"0", "10"}));
    EXPECT_EQ(pz->modelo().v_zoom, QString::number(lista->itemText(lista->currentIndex()).trimmed().toInt()));
}

TEST_F(PrincipalTest, CentreSwitchActsThroughThePaletteOnlyWithABoardOpen) {
    p().ponerBtnCentrar(true);
    EXPECT_TRUE(p().btnCentrar());
    EXPECT_TRUE(paleta.llamadas.isEmpty());

    mostrarPrincipal();
    nuevaPizarra("proyecto A");
    p().btnCentrarBoton()->click();   // the user turns it off
    EXPECT_FALSE(p().btnCentrar());
    p().ponerBtnCentrar(true);
    p().ponerBtnCentrar(true);        // no change: no click
    EXPECT_EQ(paleta.llamadas, QStringList({"Automatico(1)=0", "Automatico(1)=1"}));
}

// ---------------------------------------------------------------------------------------
// Window arrangement

// Three boards tiled in a large main window, then the main window made smaller (restored from
// maximised): the board area shows scroll bars, and every board can be scrolled into view.
TEST_F(PrincipalTest, BoardsOutsideTheAreaAreReachedByItsScrollBars) {
    p().resize(1200, 1000);
    mostrarPrincipal();
    nuevaPizarra("proyecto A");
    nuevaPizarra("proyecto B");
    nuevaPizarra("proyecto C");
    p().Mn_Mosaico_Click();
    QApplication::processEvents();
    QMdiArea* area = p().mdi();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "everything fits";

    p().resize(700, 450);
    QApplication::processEvents();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    // Scrolled as far as they go, the bars bring each corner of the boards into view.
    auto extremos = [&] {
        QRect todo;
        for (QMdiSubWindow* t : area->subWindowList()) todo |= t->geometry();
        return todo;
    };
    const QRect vista = area->viewport()->rect();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_LE(extremos().bottom(), vista.bottom());
    EXPECT_LE(extremos().right(), vista.right());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
    QApplication::processEvents();
    EXPECT_GE(extremos().top(), vista.top());
    EXPECT_GE(extremos().left(), vista.left());
}

TEST_F(PrincipalTest, MosaicStacksTheBoardsAndTheWindowMenuListsThem) {
    p().resize(800, 600);
    mostrarPrincipal();
    PizarraFalsa* a = nuevaPizarra("proyecto A");
    PizarraFalsa* b = nuevaPizarra("proyecto B");

    tecla(Qt::Key_F4, Qt::ShiftModifier);
    const QRect area = p().mdi()->viewport()->rect();
    const QRect ga = a->ventana()->parentWidget()->geometry();
    const QRect gb = b->ventana()->parentWidget()->geometry();
    EXPECT_EQ(ga.width(), area.width());
    EXPECT_EQ(gb.width(), area.width());
    EXPECT_EQ(ga.top(), 0);
    EXPECT_EQ(gb.top(), ga.bottom() + 1);
    EXPECT_EQ(gb.bottom(), area.bottom());

    p().Mn_Cascada_Click();
    EXPECT_NE(b->ventana()->parentWidget()->geometry(), gb);

    // The "&Ventana" menu lists the boards; choosing one activates it.
    p().Mn_Ventana()->aboutToShow();
    QStringList textos;
    QAction* elegir = nullptr;
    for (QAction* x : p().Mn_Ventana()->actions()) {
        if (x->isSeparator()) continue;
        textos << x->text();
        if (x->text() == QStringLiteral("&1 proyecto A")) elegir = x;
    }
    EXPECT_EQ(textos, QStringList({"&Cascada", "&Mosaico", "&Organizar Iconos", "&1 proyecto A", "&2 proyecto B"}));
    ASSERT_NE(elegir, nullptr);
    elegir->trigger();
    QApplication::processEvents();
    EXPECT_EQ(p().pizarraActiva(), a);
}
