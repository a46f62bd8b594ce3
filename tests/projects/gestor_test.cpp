// The project manager on its open face: the list, "Abrir", "Borrar", its work-table tag and its
// closing.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

#include "common/eventos.h"
#include "fakes.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"
#include "projects/almacen.h"
#include "projects/ventanas.h"

using namespace projects_test;
using projects::Project;

namespace {

// Each test starts from two saved projects, Alfa with company XYZ and Beta with company ENX, and
// two starred rows: "*Alfa", which matches a saved project, and "*Huerfano", which matches none.
// Tests rely on the difference between the two starred rows to see what is filtered out and what
// is deleted.
class Gestor : public ::testing::Test {
protected:
    void SetUp() override {
        guardar(QStringLiteral("Alfa"), QStringLiteral("XYZ"));
        guardar(QStringLiteral("Beta"), QStringLiteral("ENX"));
        anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("VA"), {{"Descripcion", "Obra"}});
        anyadirFila(base(), QStringLiteral("*Huerfano"), 1, QStringLiteral("VH"));
    }
    // This runs after every test, including tests that have already closed the manager, so the
    // next test always starts without an open instance.
    void TearDown() override { projects::cerrar_gestor(); }

    db::Database& base() { return app.base_datos(); }
    board::EstadoPrograma& estado() { return app.estado(); }

    // Only the name and the company change from the sample data, so every saved project has the
    // same number of rows, filasEjemplo(). An ASSERT failure inside this void helper only returns
    // from the helper, so the calling test keeps running.
    void guardar(const QString& nombre, const QString& empresa) {
        projects::DatosGrabacion d = datosEjemplo();
        d.nombre = nombre;
        d.empresa = empresa;
        ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), d));
    }

    // Reads column 0 of every row, including the trailing empty row the manager keeps, so two
    // projects read as {"Alfa","Beta",""}. Every row must have an item in column 0, because it is
    // used without a null check.
    static QStringList lista(Project* g) {
        QStringList l;
        for (int r = 0; r < g->Grid1()->rowCount(); ++r) l << g->Grid1()->item(r, 0)->text();
        return l;
    }

    // Counts the ImpExp_Project rows whose Usuario equals the given tag, which is bound as a query
    // parameter. Tests use it to see which rows the manager removes when it closes.
    int filasEtiqueta(const QString& etiqueta) {
        return base()
            .scalar(QStringLiteral("SELECT count(*) FROM {ImpExp_Project} WHERE {ImpExp_Project.Usuario} = ?"),
                    {etiqueta})
            .toInt();
    }

    // Opens the manager through the menu entry with its mark turned on, as a user would. The
    // returned instance is null if loading failed.
    Project* abrirGestor() {
        projects::Mn_Project_Click(app, true);
        return Project::instancia();
    }

    // Members are built in declaration order, so the scripted prompts are constructed before app
    // and destroyed after it.
    prompts::ScriptedPrompts prompts;
    AplicacionFalsa app;
};

}  // namespace

// The list shows saved projects only, not the starred rows, and ends with one empty row.
TEST_F(Gestor, LaListaMuestraLosProyectosSinLasFilasDeVariables) {
    Project* g = abrirGestor();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Gestor de Proyectos"));
    EXPECT_EQ(g->Grid1()->horizontalHeaderItem(0)->text(), QStringLiteral("Código de Proyecto"));
    EXPECT_EQ(lista(g), QStringList({"Alfa", "Beta", ""}));
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Cargando el Formulario Gestor de Proyectos, Espere Por Favor ..."));
    // Each load gives the manager a work-table tag that starts with "Us_".
    EXPECT_TRUE(g->usuario_temporal().startsWith(QStringLiteral("Us_")));

    // This leaves only the starred rows in the table. The list then shows just its empty row,
    // which proves starred rows are filtered out rather than simply absent.
    base().exec(QStringLiteral("DELETE FROM {Project} WHERE {Project.Nombre} NOT LIKE '*%'"));
    g->llenar_rejilla(1);
    EXPECT_EQ(lista(g), QStringList({""}));
    // The selection list of the import face, with no file chosen to read, shows its empty row
    // alone.
    g->llenar_rejilla(2);
    EXPECT_EQ(lista(g), QStringList({""}));
}

TEST_F(Gestor, AbrirLoQueNoEstaGuardado) {
    Project* g = abrirGestor();
    // The four names are empty text, a name never saved, a starred row's own name, and the
    // orphan's name without its star. Each must be reported as not found.
    for (const QString& nombre : {QString(), QStringLiteral("Nada"), QStringLiteral("*Alfa"), QStringLiteral("Huerfano")}) {
        SCOPED_TRACE(nombre.toStdString());
        prompts.clear();
        g->Text1()->setText(nombre);
        // Command3D1(0) is "Abrir". A name it rejects leaves the manager open, makes no board and
        // never accepts the design dialog.
        g->Command3D1(0)->click();
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Proyecto no Encotrado.")});
        EXPECT_EQ(Project::instancia(), g);
        EXPECT_EQ(app.pizarrasProyecto, 0);
        EXPECT_EQ(app.aceptaciones, 0);
    }
}

TEST_F(Gestor, AbrirLlevaElProyectoAUnaPizarraNueva) {
    PizarraFalsa& otra = app.nuevaPizarra(QStringLiteral("Trabajo en curso"));
    Project* g = abrirGestor();
    const QString etiqueta = g->usuario_temporal();
    // One work-table row carries this manager's tag and one carries another tag. Only the first
    // should be removed when the manager closes.
    base().insert(QStringLiteral("ImpExp_Project"),
                  db::Record({"Usuario", "Nombre", "Activa"}, {etiqueta, QStringLiteral("Alfa"), QStringLiteral("No")}));
    base().insert(QStringLiteral("ImpExp_Project"),
                  db::Record({"Usuario", "Nombre", "Activa"}, {QStringLiteral("Us_otro"), QStringLiteral("Alfa"),
                                                               QStringLiteral("No")}));
    // The QPointer keeps a handle on the window, so its visibility can still be checked after
    // Project::instancia() is cleared.
    QPointer<Project> vigilado = g;

    // The lowercase "alfa" still finds Alfa. The palette and the program state get the stored
    // spelling, while the new board's caption keeps the text as typed.
    g->Text1()->setText(QStringLiteral("alfa"));
    g->Command3D1(0)->click();

    EXPECT_TRUE(prompts.messages().isEmpty());
    // A board made for the project, never designed: the design dialog's Aceptar does not run.
    ASSERT_EQ(app.pizarrasProyecto, 1);
    EXPECT_EQ(app.aceptaciones, 0);
    auto* nueva = static_cast<PizarraFalsa*>(app.principal().pizarraActiva());
    ASSERT_NE(nueva, &otra);
    // The stored name into the palette, then the company; "2" alone into the new board.
    EXPECT_EQ(app.paleta().nombres.last(), QStringLiteral("Alfa"));
    EXPECT_EQ(estado().nom_archivo(), QStringLiteral("Alfa"));
    EXPECT_EQ(estado().nom_archiold, QStringLiteral("Alfa"));
    EXPECT_EQ(estado().cia, QStringLiteral("XYZ"));
    EXPECT_EQ(nueva->comandos, QStringList{QStringLiteral("2")});
    EXPECT_TRUE(nueva->modelo().guardado);
    EXPECT_EQ(nueva->modelo().rejilla.num_columnas, 2);
    // These values must match what ejemplo() saved, so they show that the grid and the images were
    // loaded into the new board.
    EXPECT_EQ(nueva->modelo().indices_imagen(), (std::vector<int>{2, 4, 7}));
    EXPECT_EQ(nueva->caption(), QStringLiteral("alfa"));
    // The board the user was working on is untouched.
    EXPECT_TRUE(otra.comandos.isEmpty());
    EXPECT_EQ(otra.caption(), QStringLiteral("Trabajo en curso"));
    EXPECT_EQ(otra.modelo().imagen_maxima(), 0);
    // The manager has closed: mark cleared, its work-table rows gone, others kept.
    EXPECT_EQ(Project::instancia(), nullptr);
    EXPECT_FALSE(vigilado->isVisible());
    EXPECT_FALSE(app.principal().marca(board::VentanaPrincipal::Marca::Proyecto));
    EXPECT_EQ(filasEtiqueta(etiqueta), 0);
    EXPECT_EQ(filasEtiqueta(QStringLiteral("Us_otro")), 1);
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Listo"));
}

// The design step can fail to give a fresh board in two ways: it returns null, or it returns the
// board already open. Both must give the same message and change nothing.
TEST_F(Gestor, AbrirSinPizarraNuevaSeDetiene) {
    PizarraFalsa& otra = app.nuevaPizarra(QStringLiteral("Trabajo en curso"));
    // The state names are set beforehand so the test can see that a failed open does not overwrite
    // them.
    estado().poner_nom_archivo(QStringLiteral("Trabajo en curso"));
    estado().nom_archiold = QStringLiteral("Trabajo en curso");
    struct Caso {
        const char* nombre;
        std::function<board::VentanaPizarra*()> hacer;
    } casos[] = {
        {"el dialogo de diseno no hace ninguna", [] { return nullptr; }},
        {"el dialogo de diseno devuelve una que ya estaba abierta", [&] { return &otra; }},
    };
    Project* g = abrirGestor();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        prompts.clear();
        // paraProyecto replaces what the fake design dialog hands back for this case.
        app.paraProyecto = caso.hacer;
        g->Text1()->setText(QStringLiteral("Alfa"));
        g->Command3D1(0)->click();
        EXPECT_EQ(prompts.messages(),
                  QStringList{QStringLiteral("No se ha podido crear una pizarra nueva para abrir el Proyecto.")});
        EXPECT_TRUE(otra.comandos.isEmpty());
        EXPECT_EQ(otra.caption(), QStringLiteral("Trabajo en curso"));
        EXPECT_EQ(otra.modelo().imagen_maxima(), 0);
        EXPECT_EQ(estado().nom_archivo(), QStringLiteral("Trabajo en curso"));
        EXPECT_EQ(estado().nom_archiold, QStringLiteral("Trabajo en curso"));
        EXPECT_EQ(Project::instancia(), g);
    }
}

// Command3D1(1) is "Borrar". An unknown name gets the not-found message and no question is asked.
TEST_F(Gestor, Borrar) {
    Project* g = abrirGestor();

    g->Text1()->setText(QStringLiteral("Nada"));
    g->Command3D1(1)->click();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Proyecto no Encotrado.")});
    EXPECT_TRUE(prompts.questions().isEmpty());

    // No: nothing changes.
    prompts.clear();
    // The answer is queued before the click, because the question is asked inside the click.
    prompts.answer(prompts::Button::No);
    // The uppercase "ALFA" matches Alfa, so the question is asked and the match ignores case.
    g->Text1()->setText(QStringLiteral("ALFA"));
    g->Command3D1(1)->click();
    // Exactly one prompt is shown, and it is the question. Its default button is No, so a plain
    // Enter would not delete anything.
    ASSERT_EQ(prompts.calls().size(), 1);
    const prompts::PromptCall& q = prompts.calls()[0];
    EXPECT_EQ(q.text, QStringLiteral("¿Desea Borrar el Proyecto Seleccionado?"));
    EXPECT_EQ(q.title, QStringLiteral("Proyectos SELVANE"));
    EXPECT_EQ(q.buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, prompts::Button::No);
    EXPECT_EQ(q.icon, prompts::Icon::Question);
    // With No, every row of Alfa is still there and the name box keeps its text.
    EXPECT_EQ(volcado(base(), QStringLiteral("Alfa")).size(), filasEjemplo());
    EXPECT_EQ(g->Text1()->text(), QStringLiteral("ALFA"));

    // Yes: every row of the project and of its variable components goes; nothing else does.
    prompts.answer(prompts::Button::Yes);
    g->Command3D1(1)->click();
    // Yes removes the project and its "*Alfa" rows. Beta and the orphan "*Huerfano" stay.
    EXPECT_TRUE(volcado(base(), QStringLiteral("Alfa")).isEmpty());
    EXPECT_TRUE(volcado(base(), QStringLiteral("*Alfa")).isEmpty());
    EXPECT_EQ(volcado(base(), QStringLiteral("Beta")).size(), filasEjemplo());
    EXPECT_EQ(volcado(base(), QStringLiteral("*Huerfano")).size(), 1);
    // After a deletion the name box is emptied and the list is refilled, so only Beta and the
    // empty row remain.
    EXPECT_EQ(g->Text1()->text(), QString());
    EXPECT_EQ(lista(g), QStringList({"Beta", ""}));
    EXPECT_EQ(Project::instancia(), g);
}

// The apostrophe must pass through the lookup and the deletion intact. Afterwards the list is back
// to the three rows from SetUp.
TEST_F(Gestor, BorrarUnNombreConApostrofe) {
    guardar(QStringLiteral("Sant Pere d'Osor"), QStringLiteral("ENX"));
    Project* g = abrirGestor();
    EXPECT_TRUE(lista(g).contains(QStringLiteral("Sant Pere d'Osor")));
    g->Text1()->setText(QStringLiteral("Sant Pere d'Osor"));
    prompts.answer(prompts::Button::Yes);
    g->Command3D1(1)->click();
    EXPECT_TRUE(volcado(base(), QStringLiteral("Sant Pere d'Osor")).isEmpty());
    EXPECT_EQ(lista(g), QStringList({"Alfa", "Beta", ""}));
}

TEST_F(Gestor, CerrarBorraSusFilasDeTrabajoYGuardaLaColocacion) {
    // A placement row for this form already exists before the test. After closing, a row for the
    // form holds Estado 0 and a positive width.
    base().insert(QStringLiteral("Configuracion_Forms"), db::Record({"Formulario"}, {QStringLiteral("Gestor de Proyectos")}));
    // The mark is turned on first, so the test can see that closing turns it off.
    app.principal().ponerMarca(board::VentanaPrincipal::Marca::Proyecto, true);
    Project* g = abrirGestor();
    const QString primera = g->usuario_temporal();
    base().insert(QStringLiteral("ImpExp_Project"), db::Record({"Usuario", "Nombre"}, {primera, QStringLiteral("Alfa")}));
    base().insert(QStringLiteral("ImpExp_Project"),
                  db::Record({"Usuario", "Nombre"}, {QStringLiteral("Us_otro"), QStringLiteral("Alfa")}));
    // Closing through Cancelar, like opening a project, removes only this manager's own work-table
    // rows.
    g->Command3D1(3)->click();   // "Cancelar"
    EXPECT_EQ(Project::instancia(), nullptr);
    EXPECT_FALSE(app.principal().marca(board::VentanaPrincipal::Marca::Proyecto));
    EXPECT_EQ(filasEtiqueta(primera), 0);
    EXPECT_EQ(filasEtiqueta(QStringLiteral("Us_otro")), 1);
    const auto fila = base().selectOne(
        QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"),
        {QStringLiteral("Gestor de Proyectos")});
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->integer(QStringLiteral("Estado")), 0);
    EXPECT_GT(fila->integer(QStringLiteral("Anchura")), 0);

    // Each load makes its own tag.
    Project* otra = abrirGestor();
    ASSERT_NE(otra, nullptr);
    EXPECT_NE(otra->usuario_temporal(), primera);
}

TEST_F(Gestor, UnaCargaFallidaAvisaYNoQuedaAbierto) {
    // The query goes straight to the connection to drop Project, so the manager's load fails.
    QSqlQuery q(base().connection());
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE \"Project\"")));
    // The mark is set before the failed load, to show that a failure clears it as well as showing
    // the error message.
    app.principal().ponerMarca(board::VentanaPrincipal::Marca::Proyecto, true);
    projects::Mn_Project_Click(app, true);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Ha habido un error.")});
    EXPECT_EQ(Project::instancia(), nullptr);
    EXPECT_FALSE(app.principal().marca(board::VentanaPrincipal::Marca::Proyecto));
}

TEST_F(Gestor, LasEntradasDeLaVentanaPrincipal) {
    // Project::cargar builds the manager without going through the menu. The test then leaves its
    // widgets arranged as another face.
    Project* g = Project::cargar(app);
    ASSERT_NE(g, nullptr);
    // Left on another face.
    g->Label2()->hide();
    g->Text1()->hide();
    g->Label3()->show();
    g->Frame3D1(0)->hide();
    g->Frame3D1(1)->show();

    // The toolbar's "Abrir proyecto" shows it as it was.
    projects::abrir_proyecto(app);
    EXPECT_EQ(Project::instancia(), g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(g->Label2()->isVisible());
    EXPECT_TRUE(g->Frame3D1(1)->isVisible());

    // "Recuperar &Proyecto" puts it on the open face.
    projects::Mn_Project_Click(app, true);
    EXPECT_EQ(Project::instancia(), g);
    EXPECT_TRUE(g->Label2()->isVisible());
    EXPECT_TRUE(g->Text1()->isVisible());
    EXPECT_FALSE(g->Label3()->isVisible());
    EXPECT_TRUE(g->Frame3D1(0)->isVisible());
    EXPECT_FALSE(g->Frame3D1(1)->isVisible());
    EXPECT_FALSE(g->Command3D1(2)->isVisible());
    EXPECT_FALSE(g->botonExport()->isVisible());
    EXPECT_FALSE(g->botonImport()->isVisible());

    // Taking the mark away closes it.
    projects::Mn_Project_Click(app, false);
    EXPECT_EQ(Project::instancia(), nullptr);
}

TEST_F(Gestor, LaRejillaYLasPistas) {
    Project* g = abrirGestor();
    // Double-clicking row 1 copies "Beta" into the name box, and double-clicking the trailing
    // empty row clears it.
    g->Grid1()->setCurrentCell(1, 0);
    g->Grid1_DblClick();
    EXPECT_EQ(g->Text1()->text(), QStringLiteral("Beta"));
    g->Grid1()->setCurrentCell(2, 0);
    g->Grid1_DblClick();
    EXPECT_EQ(g->Text1()->text(), QString());

    // Column 0 gives the hint for the project name. Columns 1 and 4 both give the import and
    // export hint.
    g->Grid1_RowColChange(0);
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Nombre del Proyecto SELVANE."));
    g->Grid1_RowColChange(1);
    EXPECT_EQ(prompts::textoEstado(),
              QStringLiteral("Haga click con el ratón para indicar si desea o no Imp. / Exp. el proyecto. "));
    g->Grid1_RowColChange(4);
    EXPECT_EQ(prompts::textoEstado(),
              QStringLiteral("Haga click con el ratón para indicar si desea o no Imp. / Exp. el proyecto. "));
    QFocusEvent foco(QEvent::FocusIn);
    // The event is sent directly to the name box, so the hint is checked without the window
    // needing to be active.
    QCoreApplication::sendEvent(g->Text1(), &foco);
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Nombre del Proyecto a tratar. "));
}

// The manager from the keyboard alone: Tab reaches every shown control in the order on the
// screen and leaves the list, Enter presses the focused button ("Abrir" from the name box and
// the list), Space presses the focused button, Alt and a button's underlined letter presses that
// button, Escape closes.
TEST_F(Gestor, SeManejaConElTecladoSolo) {
    using testing_support::tecla;
    // Opens the manager, shows it, makes it the active window and focuses the name box. Key
    // presses then reach the focused widget, and the first Tab leaves the name box.
    auto abiertoConFoco = [&] {
        Project* g = abrirGestor();
        g->show();
        QApplication::setActiveWindow(g);
        g->Text1()->setFocus(Qt::OtherFocusReason);
        return g;
    };
    Project* g = abiertoConFoco();
    // Starting from the name box, Tab goes through the list and Abrir, Borrar and Cancelar, then
    // wraps back to the name box. Command3D1(2) is hidden on this face, so it is skipped.
    const QList<QWidget*> orden = {g->Grid1(), g->Command3D1(0), g->Command3D1(1), g->Command3D1(3), g->Text1()};
    for (QWidget* w : orden) EXPECT_EQ(tecla(g, Qt::Key_Tab), w) << w->metaObject()->className();
    // After the forward loop the focus is on the name box. Backtab therefore starts at
    // orden[size-2], which is Cancelar, and walks back to the list.
    for (int i = orden.size() - 2; i >= 0; --i) EXPECT_EQ(tecla(g, Qt::Key_Backtab, Qt::ShiftModifier), orden[i]);
    // Alt and the letter its caption underlines take the focus to the name box.
    testing_support::atajo(g->Grid1(), Qt::Key_N);
    EXPECT_EQ(QApplication::focusWidget(), g->Text1());

    struct Caso {
        const char* nombre;
        std::function<QWidget*(Project*)> foco;   // where the key is pressed
        int tecla;
        QString nombreEscrito;
        // What follows: the project opened, the delete question asked, the window closed.
        bool abre, pregunta, cierra;
        bool conAlt = false;
    };
    // In "Intro en la lista" the name box is empty and row 1 is current, so the project that opens
    // comes from the list row. The Borrar cases ask the question but keep the window open.
    const Caso casos[] = {
        {"Intro en el nombre", [](Project* p) { return p->Text1(); }, Qt::Key_Return, "Beta", true, false, true},
        {"Intro en la lista", [](Project* p) { p->Grid1()->setCurrentCell(1, 0); return p->Grid1(); }, Qt::Key_Return,
         "", true, false, true},
        {"Intro en Borrar", [](Project* p) { return p->Command3D1(1); }, Qt::Key_Return, "Beta", false, true, false},
        {"Espacio en Borrar", [](Project* p) { return p->Command3D1(1); }, Qt::Key_Space, "Beta", false, true, false},
        {"Intro en Cancelar", [](Project* p) { return p->Command3D1(3); }, Qt::Key_Return, "Beta", false, false, true},
        {"Espacio en Cancelar", [](Project* p) { return p->Command3D1(3); }, Qt::Key_Space, "Beta", false, false,
         true},
        {"Escape", [](Project* p) { return p->Text1(); }, Qt::Key_Escape, "Beta", false, false, true},
        {"Alt+A en la lista", [](Project* p) { return p->Grid1(); }, Qt::Key_A, "Beta", true, false, true, true},
        {"Alt+B en el nombre", [](Project* p) { return p->Text1(); }, Qt::Key_B, "Beta", false, true, false, true},
        {"Alt+C en el nombre", [](Project* p) { return p->Text1(); }, Qt::Key_C, "Beta", false, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prompts.clear();
        // The board counter is reset, because each case checks whether exactly one board was made.
        app.pizarrasProyecto = 0;
        Project* p = abiertoConFoco();
        p->Text1()->setText(c.nombreEscrito);
        c.foco(p)->setFocus(Qt::TabFocusReason);
        // Every delete question is answered No, so Beta stays saved for the cases that follow.
        prompts.answer(prompts::Button::No);
        if (c.conAlt)
            testing_support::atajo(p->focusWidget(), c.tecla);
        else
            tecla(p, c.tecla);
        EXPECT_EQ(app.pizarrasProyecto, c.abre ? 1 : 0) << prompts.messages().join("|").toStdString();
        EXPECT_EQ(prompts.questions().size(), c.pregunta ? 1 : 0);
        EXPECT_EQ(Project::instancia() == nullptr, c.cierra);
        // The manager is closed after each case, so the next abiertoConFoco builds a fresh one.
        projects::cerrar_gestor();
    }
}

TEST_F(Gestor, LaCaraDeExportarSeManejaConElTecladoSolo) {
    using testing_support::tecla;
    // pulsar_export opens the manager on its export face. There, Tab goes through Command3D1(6),
    // Command3D1(7) and then back to the list.
    projects::pulsar_export(app);
    Project* g = Project::instancia();
    ASSERT_NE(g, nullptr);
    QApplication::setActiveWindow(g);
    g->Grid1()->setFocus(Qt::OtherFocusReason);
    const QList<QWidget*> orden = {g->Command3D1(6), g->Command3D1(7), g->Grid1()};
    for (QWidget* w : orden) EXPECT_EQ(tecla(g, Qt::Key_Tab), w);

    // The arrows reach the column "Exp." of a project, and Space marks it.
    ASSERT_EQ(g->Grid1()->item(0, 0)->text(), QStringLiteral("Alfa"));
    g->Grid1()->setCurrentCell(0, 0);
    // Right moves to column 1, the "Exp." column. Each Space toggles that cell between "Sí" and
    // "No".
    tecla(g, Qt::Key_Right);
    EXPECT_EQ(g->Grid1()->currentColumn(), 1);
    tecla(g, Qt::Key_Space);
    EXPECT_EQ(g->Grid1()->item(0, 1)->text(), QStringLiteral("Sí"));
    tecla(g, Qt::Key_Space);
    EXPECT_EQ(g->Grid1()->item(0, 1)->text(), QStringLiteral("No"));
}
