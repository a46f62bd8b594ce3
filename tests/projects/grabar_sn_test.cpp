// The save dialog: the name it proposes, the replace question, the names it records, the board
// it saves, renames and closes, and what it leaves when it does not save.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include "common/eventos.h"
#include "fakes.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "projects/almacen.h"
#include "projects/ventanas.h"

using namespace projects_test;
using projects::Grabar_SN;

namespace {

// Each test builds a fresh fake application and scripted prompts; `prompts` is declared before
// `app`, so it is built first and destroyed last.
class GrabarSN : public ::testing::Test {
protected:
    db::Database& base() { return app.base_datos(); }
    board::EstadoPrograma& estado() { return app.estado(); }

    // Stores the example board as project `nombre`.
    void guardarProyecto(const QString& nombre) {
        // The example data is copied and only its name is replaced, so every project stored here
        // holds the same rows.
        projects::DatosGrabacion d = datosEjemplo();
        d.nombre = nombre;
        // ASSERT_TRUE in a void helper returns from the helper only; the calling test goes on
        // after a failed store.
        ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), d));
    }

    void variables(const QString& proyecto, int linea, const QString& codigo) {
        // The row is added to the variables table of `proyecto`; the tests read such rows back
        // with `codigos("*" + name)`, so variables of "A" show up under "*A".
        anyadirFila(base(), projects::nombre_variables(proyecto), linea, codigo,
                    {{"Descripcion", "Obra " + codigo}, {"Cantidad", 2}, {"Coste", 7.5}});
    }

    // A board loaded as project `nombre`: its caption and the palette's names are that name.
    PizarraFalsa& pizarraDe(const QString& nombre) {
        PizarraFalsa& p = app.nuevaPizarra(nombre);
        board::BoardModel& m = p.modelo();
        // One image box with tag "SLT540/2K" gives the board its first stored code; the saved
        // project then reads "SLT540/2K", "FORMATO", "ALINEAR": the box, its format row and the
        // settings row.
        board::Caja& c = m.crear_imagen(1);
        c.tag = QStringLiteral("SLT540/2K");
        c.left = 11;
        c.top = 22;
        // A one-column grid holding box 1, so the box has a place in the layout the save writes.
        m.rejilla.matriz(1, 1) = 1;
        m.rejilla.filas_columna(1) = 1;
        m.rejilla.num_columnas = 1;
        // Both the file name and the old file name are set, so the board counts as already stored
        // under `nombre` and saving it under that name asks nothing.
        estado().poner_nom_archivo(nombre);
        estado().nom_archiold = nombre;
        return p;
    }

    // Closes what the dialog scheduled for deletion.
    static void vaciarBorrados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList codigos(const QString& nombre) {
        QStringList c;
        // Column 3 of each dumped row is the component code, listed in the order `volcado` returns
        // the rows.
        for (const auto& f : volcado(base(), nombre)) c << f[3];
        return c;
    }

    prompts::ScriptedPrompts prompts;
    AplicacionFalsa app;
};

}  // namespace

TEST_F(GrabarSN, ElMismoNombreSeGuardaSinPreguntar) {
    guardarProyecto(QStringLiteral("A"));
    PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
    // A QPointer, so the test can tell when the dialog has been deleted.
    QPointer<Grabar_SN> d = Grabar_SN::mostrar(app, &p, false);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Proyecto Selvane (Archivar Pizarra)"));
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("A"));
    // Opening the dialog records the name the board had before any edit.
    EXPECT_EQ(estado().nombre_proyecto_anterior, QStringLiteral("A"));
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Introduzca el Nombre del Proyecto"));

    // Button 1 is "&Archivar"; click() goes through the signal, where the other tests call
    // Opcion_Click directly.
    d->Opcion(1)->click();
    // The typed name equals the stored one, so no replace question is asked.
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_EQ(codigos(QStringLiteral("A")), QStringList({"SLT540/2K", "FORMATO", "ALINEAR"}));
    // "3" is the command the keyboard test below takes as the sign of a save.
    EXPECT_EQ(p.comandos, QStringList({"0", "3"}));
    EXPECT_TRUE(p.modelo().guardado);
    EXPECT_EQ(p.caption(), QStringLiteral("A"));
    EXPECT_FALSE(p.cerrada);
    // The save leaves the board open, and its close flag reads "Falso".
    EXPECT_EQ(p.modelo().salir, QStringLiteral("Falso"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Listo "));
    vaciarBorrados();
    // The dialog is gone only once the deferred deletes are run.
    EXPECT_FALSE(d);
}

TEST_F(GrabarSN, UnNombreNuevoRenombraLaPizarraYLlevaLasVariables) {
    guardarProyecto(QStringLiteral("A"));
    variables(QStringLiteral("A"), 1, QStringLiteral("V1"));
    PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
    Grabar_SN* d = Grabar_SN::mostrar(app, &p, false);
    d->Text1()->setText(QStringLiteral("B"));
    // Saving under a new name moves every name in the state to "B", and the caption follows.
    d->Opcion_Click(1);
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_EQ(estado().nom_archivo(), QStringLiteral("B"));
    EXPECT_EQ(estado().nom_archiold, QStringLiteral("B"));
    EXPECT_EQ(estado().nombre_proyecto, QStringLiteral("B"));
    EXPECT_EQ(p.caption(), QStringLiteral("B"));
    EXPECT_EQ(codigos(QStringLiteral("B")), QStringList({"SLT540/2K", "FORMATO", "ALINEAR"}));
    // The variables are copied to the new project, and the old project keeps its own copy.
    EXPECT_EQ(codigos(QStringLiteral("*B")), QStringList({"V1"}));
    EXPECT_EQ(codigos(QStringLiteral("*A")), QStringList({"V1"}));
    // The old project keeps all its example rows.
    EXPECT_EQ(volcado(base(), QStringLiteral("A")).size(), filasEjemplo());   // the old project stays
}

TEST_F(GrabarSN, OtroProyectoExistentePreguntaAntesDeReemplazarlo) {
    guardarProyecto(QStringLiteral("A"));
    guardarProyecto(QStringLiteral("C"));
    variables(QStringLiteral("A"), 1, QStringLiteral("VA"));
    variables(QStringLiteral("C"), 1, QStringLiteral("VC1"));
    variables(QStringLiteral("C"), 2, QStringLiteral("VC2"));
    PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
    const auto filasC = volcado(base(), QStringLiteral("C"));
    QPointer<Grabar_SN> d = Grabar_SN::mostrar(app, &p, false);

    // No: the dialog stays open with the name; nothing is stored, no name changes.
    d->Text1()->setText(QStringLiteral("C"));
    // The answer is queued before the click that asks the question.
    prompts.answer(prompts::Button::No);
    d->Opcion_Click(1);
    ASSERT_EQ(prompts.calls().size(), 1);
    const prompts::PromptCall& q = prompts.calls()[0];
    EXPECT_EQ(q.kind, prompts::PromptCall::Kind::Ask);
    EXPECT_EQ(q.text, QStringLiteral("El Proyecto Ya Existe. ¿Reemplazarlo?"));
    EXPECT_EQ(q.title, QStringLiteral("C"));
    EXPECT_EQ(q.buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, prompts::Button::Yes);
    EXPECT_EQ(q.icon, prompts::Icon::Question);
    EXPECT_TRUE(d && d->isVisible());
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("C"));
    EXPECT_EQ(volcado(base(), QStringLiteral("C")), filasC);
    EXPECT_EQ(estado().nom_archivo(), QStringLiteral("A"));
    // After "No", nombre_proyecto already holds "C", while the file name stays "A".
    EXPECT_EQ(estado().nombre_proyecto, QStringLiteral("C"));
    EXPECT_TRUE(p.comandos.isEmpty());

    // Returning to the dialog from its own question proposes nothing new.
    QEvent activar(QEvent::WindowActivate);
    // The dialog gets activated again once its own question closes; that activation must not
    // replace the typed name with the board's name.
    QApplication::sendEvent(d, &activar);
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("C"));
    EXPECT_EQ(estado().nombre_proyecto_anterior, QStringLiteral("A"));

    // Yes: project C becomes the board, and C's variable components all give way to A's.
    prompts.answer(prompts::Button::Yes);
    d->Opcion_Click(1);
    EXPECT_EQ(codigos(QStringLiteral("C")), QStringList({"SLT540/2K", "FORMATO", "ALINEAR"}));
    EXPECT_EQ(codigos(QStringLiteral("*C")), QStringList({"VA"}));
    EXPECT_EQ(p.caption(), QStringLiteral("C"));
}

TEST_F(GrabarSN, ElMismoProyectoEnOtrasLetrasPreguntaYConservaSusVariables) {
    guardarProyecto(QStringLiteral("ABC"));
    variables(QStringLiteral("ABC"), 1, QStringLiteral("V1"));
    variables(QStringLiteral("ABC"), 2, QStringLiteral("V2"));
    // Opened from the manager with the name typed in small letters: the caption is "abc".
    PizarraFalsa& p = pizarraDe(QStringLiteral("ABC"));
    // The caption differs from the stored name "ABC" only in case.
    p.ponerCaption(QStringLiteral("abc"));
    app.principalFalsa().activarPizarra(&p);
    Grabar_SN* d = Grabar_SN::mostrar(app, &p, false);
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("abc"));
    prompts.answer(prompts::Button::Yes);
    d->Opcion_Click(1);
    // Names that differ only in case still bring up the replace question.
    EXPECT_EQ(prompts.questions(), QStringList{QStringLiteral("El Proyecto Ya Existe. ¿Reemplazarlo?")});
    EXPECT_EQ(codigos(QStringLiteral("abc")), QStringList({"SLT540/2K", "FORMATO", "ALINEAR"}));
    // The variables stay under "*ABC" as they were.
    EXPECT_EQ(codigos(QStringLiteral("*ABC")), QStringList({"V1", "V2"}));
}

TEST_F(GrabarSN, NombreEnBlancoCierraSinTocarNada) {
    guardarProyecto(QStringLiteral("A"));
    PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
    p.modelo().salir = QStringLiteral("Verdadero");
    const auto filas = volcado(base(), QStringLiteral("A"));
    QPointer<Grabar_SN> d = Grabar_SN::mostrar(app, &p, false);
    // Only spaces: the name is taken as blank.
    d->Text1()->setText(QStringLiteral("   "));
    d->Opcion_Click(1);
    // A blank name shows a message and hides the dialog, unlike the rejected names below, which
    // keep it open.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Necesita darle un nombre al Proyecto")});
    EXPECT_FALSE(d->isVisible());
    // nombre_proyecto takes the blank text, but the file name and the stored rows stay as they
    // were.
    EXPECT_EQ(estado().nombre_proyecto, QStringLiteral("   "));
    EXPECT_EQ(estado().nom_archivo(), QStringLiteral("A"));
    EXPECT_EQ(volcado(base(), QStringLiteral("A")), filas);
    EXPECT_FALSE(p.cerrada);
    // The close did not happen: the board no longer counts as closing.
    EXPECT_EQ(p.modelo().salir, QStringLiteral("Falso"));
}

TEST_F(GrabarSN, NombresQueNoCabenSeRechazanYElDialogoSigue) {
    PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
    p.modelo().salir = QStringLiteral("Verdadero");
    QPointer<Grabar_SN> d = Grabar_SN::mostrar(app, &p, false);
    const struct {
        QString nombre;
        QString mensaje;
    } casos[] = {{QStringLiteral("X").repeated(30), QStringLiteral("El nombre del Proyecto no puede tener más de 29 caracteres.")},
                 {QStringLiteral("*A"), QStringLiteral("El nombre del Proyecto no puede empezar por \"*\".")}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre.toStdString());
        // Each case starts with an empty list of prompts, so only that case's message is checked.
        prompts.clear();
        d->Text1()->setText(caso.nombre);
        d->Opcion_Click(1);
        EXPECT_EQ(prompts.messages(), QStringList{caso.mensaje});
        EXPECT_TRUE(d->isVisible());
        // No project exists in this test, so no row at all proves nothing was stored.
        EXPECT_EQ(base().rowCount(QStringLiteral("Project")), 0);
        EXPECT_EQ(estado().nom_archivo(), QStringLiteral("A"));
        EXPECT_TRUE(p.comandos.isEmpty());
        // The board still counts as closing, so a later good name closes it, as the end of this
        // test shows.
        EXPECT_EQ(p.modelo().salir, QStringLiteral("Verdadero"));
    }
    // 29 characters are accepted.
    d->Text1()->setText(QStringLiteral("X").repeated(29));
    // The accepted name is saved, and the board, whose close flag is "Verdadero", closes.
    d->Opcion_Click(1);
    // The box, its format row and the settings row.
    EXPECT_EQ(volcado(base(), QStringLiteral("X").repeated(29)).size(), 3);
    EXPECT_TRUE(p.cerrada);
}

TEST_F(GrabarSN, LosTresBotonesConUnaPizarraQueSeCierra) {
    struct Caso {
        int boton;
        bool cerrada;
        int filas;
    } casos[] = {{1, true, 1}, {2, true, 0}, {3, false, 0}};   // an empty board is its settings row
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        // Every case saves under the same name, so the table is emptied first to count only this
        // case's rows.
        base().exec(QStringLiteral("DELETE FROM {Project}"));
        PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("proyecto 05/03/2024 09:07:00"));
        p.cerrar_sin_salir = false;
        // Blank names make the board look never stored, as a new board is.
        estado().poner_nom_archivo(QString());
        estado().nom_archiold.clear();
        p.modelo().salir = QStringLiteral("Verdadero");
        // The dialog is opened the way a closing board asks for it, and returned for the test to
        // drive.
        Grabar_SN* d = projects::grabar_al_cerrar_pizarra(app, p);
        d->Text1()->setText(QStringLiteral("Obra nueva"));
        d->Opcion_Click(caso.boton);
        EXPECT_EQ(p.cerrada, caso.cerrada);
        EXPECT_EQ(volcado(base(), QStringLiteral("Obra nueva")).size(), caso.filas);
        if (!caso.cerrada) {
            EXPECT_EQ(p.modelo().salir, QStringLiteral("Falso"));
        }
        if (caso.boton != 1) {
            // "No" and "Cancelar" leave every name as it was.
            EXPECT_EQ(estado().nom_archivo(), QString());
            EXPECT_EQ(estado().nombre_proyecto, QStringLiteral("proyecto 05/03/2024 09:07:00"));
        }
        EXPECT_FALSE(d->isVisible());
        vaciarBorrados();
    }
}

// The dialog keeps the board it was opened for, whatever board is made afterwards.
TEST_F(GrabarSN, ActuaSobreLaPizarraQuePidioAunqueOtraEsteActiva) {
    PizarraFalsa& x = app.nuevaPizarra(QStringLiteral("proyecto 1"));
    x.modelo().crear_texto(1).texto = QStringLiteral("de la pizarra x");
    x.modelo().cuadros_usados(1) = 1;
    x.modelo().salir = QStringLiteral("Verdadero");
    Grabar_SN* d = projects::grabar_al_cerrar_pizarra(app, x);
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("proyecto 1"));

    // A second board is made while the dialog is open.
    PizarraFalsa& y = app.nuevaPizarra(QStringLiteral("Y"));
    y.modelo().crear_texto(1).texto = QStringLiteral("de la pizarra y");
    y.modelo().cuadros_usados(1) = 1;
    // Back in the dialog, it proposes the name of its own board.
    QEvent activar(QEvent::WindowActivate);
    // Activation proposes the name of the dialog's own board, not the newest board's name.
    QApplication::sendEvent(d, &activar);
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("proyecto 1"));

    d->Text1()->setText(QStringLiteral("Equis"));
    d->Opcion_Click(1);
    const auto filas = volcado(base(), QStringLiteral("Equis"));
    // The settings row and the annotation's row.
    ASSERT_EQ(filas.size(), 2);
    // Column 11 of the annotation's row holds its text, which shows the rows came from board x.
    EXPECT_EQ(filas[1][11], QStringLiteral("de la pizarra x"));
    EXPECT_EQ(x.caption(), QStringLiteral("Equis"));
    EXPECT_TRUE(x.cerrada);
    EXPECT_EQ(y.caption(), QStringLiteral("Y"));
    EXPECT_TRUE(y.comandos.isEmpty());
    EXPECT_FALSE(y.cerrada);
    EXPECT_EQ(y.modelo().salir, QStringLiteral("Falso"));
}

TEST_F(GrabarSN, UnaGrabacionFallidaNoCierraLaPizarra) {
    PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
    p.modelo().salir = QStringLiteral("Verdadero");
    // "Roto" already exists, so saving under it asks to replace it, and the replace has to write
    // rows again.
    guardarProyecto(QStringLiteral("Roto"));
    const auto antes = volcado(base(), QStringLiteral("Roto"));
    QSqlQuery q(base().connection());
    // The temporary trigger aborts the insert of row 2 of "Roto", so the save fails after it has
    // begun.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TEMP TRIGGER romper BEFORE INSERT ON \"Project\" WHEN NEW.\"Nombre\" = 'Roto' "
                                      "AND NEW.\"Linea\" = 2 BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")))
        << q.lastError().text().toStdString();

    Grabar_SN* d = Grabar_SN::mostrar(app, &p, false);
    d->Text1()->setText(QStringLiteral("Roto"));
    prompts.answer(prompts::Button::Yes);
    d->Opcion_Click(1);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(QStringLiteral("Error : ")));
    // The failed save leaves the old rows exactly as they were, none gone and none half-written.
    EXPECT_EQ(volcado(base(), QStringLiteral("Roto")), antes);
    EXPECT_FALSE(p.cerrada);
    // Nothing is marked saved, the board stays open, its close flag is reset, and no name moves.
    EXPECT_FALSE(p.modelo().guardado);
    EXPECT_EQ(p.modelo().salir, QStringLiteral("Falso"));
    EXPECT_EQ(p.caption(), QStringLiteral("A"));
    EXPECT_EQ(estado().nom_archivo(), QStringLiteral("A"));
    EXPECT_EQ(estado().nom_archiold, QStringLiteral("A"));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(GrabarSN, SinPizarraNoFingeGuardar) {
    estado().poner_nom_archivo(QStringLiteral("Ultimo"));
    estado().nom_archiold = QStringLiteral("Ultimo");
    // Without a board, the dialog only reports it and touches neither the names nor the database.
    Grabar_SN* d = Grabar_SN::mostrar(app, nullptr, false);
    d->Text1()->setText(QStringLiteral("Otro"));
    d->Opcion_Click(1);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No tiene ninguna pizarra activa")});
    EXPECT_EQ(estado().nom_archivo(), QStringLiteral("Ultimo"));
    EXPECT_EQ(estado().nom_archiold, QStringLiteral("Ultimo"));
    EXPECT_EQ(base().rowCount(QStringLiteral("Project")), 0);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(GrabarSN, ColocacionGuardadaYRestaurada) {
    const QString clave = QStringLiteral("Proyecto Selvane (Archivar Pizarra)");
    auto fila = [&] {
        // The placement row is found by the form's key, which is the dialog's window title.
        return base().selectOne(
            QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"), {clave});
    };
    ASSERT_FALSE(fila());
    PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
    Grabar_SN* d = Grabar_SN::mostrar(app, &p, false);
    // The first opening stores the row.
    ASSERT_TRUE(fila());
    // The first opening adds the row; the dialog, of fixed border, opens at its own size
    // instead of maximised, and is stored so.
    EXPECT_FALSE(d->windowState() & Qt::WindowMaximized);
    const QSize disenyo = d->size();
    d->Opcion_Click(3);
    ASSERT_TRUE(fila());
    // On cancel the placement is stored with state 0 (not maximised) and the width in twips.
    EXPECT_EQ(fila()->integer(QStringLiteral("Estado")), 0);
    EXPECT_EQ(fila()->integer(QStringLiteral("Anchura")), sheet::aTwips(disenyo.width(), d));
    vaciarBorrados();

    // A row stored normal gives its bounds back.
    base().exec(QStringLiteral("UPDATE {Configuracion_Forms} SET {Configuracion_Forms:Estado} = 0, "
                               "{Configuracion_Forms:Izquierda} = 1500, {Configuracion_Forms:Arriba} = 3000, "
                               "{Configuracion_Forms:Anchura} = 6000, {Configuracion_Forms:Altura} = 2400 "
                               "WHERE {Configuracion_Forms.Formulario} = ?"),
                {clave});
    Grabar_SN* otra = Grabar_SN::mostrar(app, &p, false);
    EXPECT_FALSE(otra->windowState() & Qt::WindowMaximized);
    // Left and top are the window's outer corner, width and height its inside.
    const QRect esperado = sheet::aPixeles(QRect(1500, 3000, 6000, 2400), otra);
    EXPECT_EQ(otra->pos(), esperado.topLeft());
    EXPECT_EQ(otra->size(), esperado.size());
    otra->Opcion_Click(3);
}

TEST_F(GrabarSN, LaBarraNoSeEscribe) {
    PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
    Grabar_SN* d = Grabar_SN::mostrar(app, &p, false);
    d->Text1()->setText(QStringLiteral("ab"));
    d->Text1()->setCursorPosition(2);
    for (const QString& t : {QStringLiteral("|"), QStringLiteral("c")}) {
        // The key events carry text only, as typed characters do; the name box drops "|" and takes
        // "c".
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, t);
        QApplication::sendEvent(d->Text1(), &tecla);
    }
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("abc"));
    d->Opcion_Click(3);
}

TEST_F(GrabarSN, BotonGuardarProyectoDeLaBarra) {
    // With no board, the toolbar action only shows the message.
    projects::guardar_proyecto(app);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No tiene ninguna pizarra activa")});

    PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
    bool visto = false;
    // The dialog runs modally, so the check is queued to run inside its event loop; pressing
    // "&Archivar" ends that loop and guardar_proyecto returns.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Grabar_SN*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        EXPECT_EQ(d->pizarra(), &p);
        d->Opcion_Click(1);
    });
    projects::guardar_proyecto(app);
    // `visto` proves the queued check ran and found the dialog.
    EXPECT_TRUE(visto);
    EXPECT_EQ(codigos(QStringLiteral("A")), QStringList({"SLT540/2K", "FORMATO", "ALINEAR"}));
}

// The dialog from the keyboard alone: Tab goes from the name box through the three buttons,
// Enter presses the focused button ("&Archivar" from the name box), Space presses the focused
// button, Alt and a button's underlined letter presses that button, Escape is "&Cancelar".
TEST_F(GrabarSN, SeManejaConElTecladoSolo) {
    using testing_support::tecla;
    auto abierto = [&](PizarraFalsa& p) {
        Grabar_SN* d = Grabar_SN::mostrar(app, &p, false);
        // The dialog is made the active window and the name box gets focus, so the key events
        // reach it as typed keys would.
        QApplication::setActiveWindow(d);
        d->Text1()->setFocus(Qt::OtherFocusReason);
        return d;
    };
    {
        QPointer<Grabar_SN> d = abierto(pizarraDe(QStringLiteral("A")));
        const QList<QWidget*> orden = {d->Opcion(1), d->Opcion(2), d->Opcion(3), d->Text1()};
        // Tab goes through the three buttons and comes back to the name box.
        for (QWidget* w : orden) EXPECT_EQ(tecla(d, Qt::Key_Tab), w);
        d->Opcion_Click(3);
        vaciarBorrados();
    }

    struct Caso {
        const char* nombre;
        int boton;   // the button that has the focus; 0 the name box
        int tecla;
        bool guarda, cierraLaPizarra;
        bool conAlt = false;
    };
    const Caso casos[] = {
        {"Intro en el nombre", 0, Qt::Key_Return, true, true},
        {"Intro en Archivar", 1, Qt::Key_Return, true, true},
        {"Espacio en No", 2, Qt::Key_Space, false, true},
        {"Intro en Cancelar", 3, Qt::Key_Return, false, false},
        {"Escape", 0, Qt::Key_Escape, false, false},
        {"Alt+A", 0, Qt::Key_A, true, true, true},
        {"Alt+N", 0, Qt::Key_N, false, true, true},
        {"Alt+C", 0, Qt::Key_C, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A board that asked to close and handed the decision to the dialog.
        PizarraFalsa& p = pizarraDe(QStringLiteral("A"));
        p.modelo().salir = QStringLiteral("Verdadero");
        QPointer<Grabar_SN> d = abierto(p);
        // Button 0 means the focus stays in the name box.
        if (c.boton) d->Opcion(c.boton)->setFocus(Qt::TabFocusReason);
        if (c.conAlt)
            testing_support::atajo(d->focusWidget(), c.tecla);
        else
            tecla(d, c.tecla);
        // Command "3" is taken as the save.
        EXPECT_EQ(p.comandos.contains(QStringLiteral("3")), c.guarda);
        EXPECT_EQ(p.cerrada, c.cierraLaPizarra);
        if (!c.cierraLaPizarra) {
            EXPECT_EQ(p.modelo().salir, QStringLiteral("Falso"));
        }
        // A button that closes may already have scheduled the dialog's deletion, so a null pointer
        // passes as well as a hidden dialog.
        EXPECT_TRUE(d.isNull() || !d->isVisible());
        vaciarBorrados();
    }
}
