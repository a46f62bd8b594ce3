// The boards, their palette and their annotations in the whole program, from the keyboard: the
// palette's own accelerator against the main window's menus, the keys of the document windows
// in the main window's board area, and an annotation of several lines through its project.

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "board_window/ventanas.h"
#include "common/eventos.h"
#include "common/fixture.h"
#include "common/foco.h"
#include "common/prompts_con_accion.h"
#include "platform/db/database.h"
#include "projects/filas_proyecto.h"
#include "projects/gestor_proyectos.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"
#include "shell/intro.h"
#include "shell/principal.h"
#include "shell_fixture.h"

using namespace shell;
using board_window::Pizarra;
using testing_support::TempFolder;

namespace {

class PizarrasTeclado : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.iniciar(shell_test::programaDeMuestra(carpeta.path(), otros.path())));
        app.opciones().ponerCia(QStringLiteral("ENX"));
        principal().showMaximized();
        QApplication::setActiveWindow(&principal());
        QApplication::processEvents();
    }
    void TearDown() override {
        for (board::VentanaPizarra* p : principal().pizarras()) p->modelo().guardado = true;
    }

    Principal& principal() { return app.ventanaPrincipal(); }

    // A board as the design dialog makes one, named.
    Pizarra* nueva(const QString& nombre) {
        app.opciones().ponerNomArchivo(nombre);
        Pizarra* p = conexiones.pizarras().nuevaPizarra();
        QApplication::processEvents();
        return p;
    }

    // A key pressed and released where the focus is (or on `w`), as the window system delivers
    // it (the shortcuts first).
    static void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texto = {},
                      QWidget* w = QApplication::focusWidget()) {
        ASSERT_NE(w, nullptr);
        for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(tipo, k, m, texto);
            QApplication::sendEvent(w, &e);
        }
        QApplication::processEvents();
    }

    TempFolder carpeta, otros;
    testing_support::PromptsConAccion prompts;
    AplicacionVortelin app;
    Conexiones conexiones{app};
};

// Alt+C in the palette is its "&Cerrar", not the main window's "&Componentes" menu.
TEST_F(PizarrasTeclado, ElAtajoDeLaPaletaGanaAlMenuDeLaVentanaPrincipal) {
    nueva(QStringLiteral("Uno"));
    principal().config_Click();   // "Configuración pizarra ..."
    board_window::Opciones& paleta = conexiones.pizarras().opciones();
    ASSERT_TRUE(paleta.isVisible());
    QApplication::setActiveWindow(&paleta);
    paleta.escalar()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    testing_support::atajo(paleta.escalar(), Qt::Key_C);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
    EXPECT_FALSE(paleta.isVisible());
}

// Three boards in the main window's area: Ctrl+F6 and Ctrl+Shift+F6 go round them, the menu
// key opens the board's pop-up menu, and Ctrl+F4 closes the active board through its question.
TEST_F(PizarrasTeclado, LasTeclasDeLasPizarrasEnLaVentanaPrincipal) {
    Pizarra* a = nueva(QStringLiteral("Uno"));
    Pizarra* b = nueva(QStringLiteral("Dos"));
    Pizarra* c = nueva(QStringLiteral("Tres"));
    ASSERT_EQ(principal().pizarraActiva(), c);
    EXPECT_EQ(QApplication::focusWidget(), c->lienzo()) << "a board opened takes the keys";
    auto enfocar = [&] {
        auto* p = dynamic_cast<Pizarra*>(principal().pizarraActiva());
        ASSERT_NE(p, nullptr);
        p->lienzo()->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    };
    enfocar();
    tecla(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(principal().pizarraActiva(), a);
    enfocar();
    tecla(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(principal().pizarraActiva(), b);
    enfocar();
    tecla(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(principal().pizarraActiva(), a);

    // With the focus on the board's child window itself.
    qobject_cast<QMdiSubWindow*>(a->parentWidget())->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    tecla(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(principal().pizarraActiva(), b);

    enfocar();
    tecla(Qt::Key_Menu);
    EXPECT_TRUE(principal().context1()->isVisible());
    principal().context1()->hide();
    QApplication::processEvents();

    b->modelo().guardado = false;
    prompts.answer(prompts::Button::No);
    enfocar();
    tecla(Qt::Key_F4, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(prompts.questions(), QStringList{board_window::kGuardarCambios});
    EXPECT_EQ(principal().pizarras().size(), 2);
    EXPECT_FALSE(principal().pizarras().contains(static_cast<board::VentanaPizarra*>(b)));
}

// The board's pop-up menu from the keyboard: Shift+F10 opens it on its first entry, and each
// entry answers to its underlined letter; "&Configuración pizarra ..." shows the palette with its
// focus shown.
TEST_F(PizarrasTeclado, ElMenuDeLaPizarraDesdeElTeclado) {
    Pizarra* p = nueva(QStringLiteral("Uno"));
    app.intro().Command1_Click();   // the splash dismissed
    QApplication::setActiveWindow(&principal());
    p->lienzo()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    tecla(Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = principal().context1();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->activeAction(), principal().accion(QStringLiteral("af_cuadro")));
    QStringList letras;
    for (QAction* a : menu->actions()) letras << QKeySequence::mnemonic(a->text()).toString();
    EXPECT_EQ(letras, QStringList({"Alt+A", "Alt+C"}));

    tecla(Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), menu);
    EXPECT_FALSE(menu->isVisible());
    board_window::Opciones& paleta = conexiones.pizarras().opciones();
    ASSERT_TRUE(paleta.isVisible());
    QApplication::setActiveWindow(&paleta);
    QApplication::processEvents();
    EXPECT_NE(testing_support::focoVisible(paleta), nullptr);
    paleta.hide();
}

// An annotation of several lines typed on a board is stored with its lines apart by CR LF;
// its project opened again shows the same lines and closes at once without the question.
TEST_F(PizarrasTeclado, UnaAnotacionDeVariasLineasPasaPorSuProyecto) {
    Pizarra* p = nueva(QStringLiteral("Notas"));
    p->modelo().elementos = {QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("1")};
    p->escribirActuar(QStringLiteral("1"));
    p->modelo().raton_x = 20;
    p->modelo().raton_y = 30;
    principal().af_cuadro_Click();   // "Añadir cuadro de texto"
    ASSERT_EQ(p->modelo().indices_texto().size(), 1u);
    const int i = p->modelo().indices_texto().front();
    QPlainTextEdit* e = p->cuadroTexto(i);
    ASSERT_NE(e, nullptr);
    e->setFocus(Qt::MouseFocusReason);
    for (QChar ch : QStringLiteral("Hola\rMundo")) {
        if (ch == QLatin1Char('\r'))
            tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), e);
        else
            tecla(ch.toUpper().unicode(), Qt::NoModifier, QString(ch), e);
    }
    ASSERT_EQ(p->modelo().texto(i).texto, QStringLiteral("Hola\r\nMundo"));

    // Saved under its name, then closed.
    app.estado().nom_archiold = QStringLiteral("Notas");
    p->escribirActuar(QStringLiteral("0"));
    p->escribirActuar(QStringLiteral("3"));
    const auto fila = app.base_datos().selectOne(
        QStringLiteral("SELECT {Project.Descripcion} AS d FROM {Project} WHERE {Project.Nombre} = ? AND "
                       "{Project.Codigo} = ?"),
        {QStringLiteral("Notas"), projects::kCodigoTexto});
    ASSERT_TRUE(fila.has_value()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(fila->text(QStringLiteral("d")), QStringLiteral("Hola\r\nMundo"));
    ASSERT_TRUE(p->cerrar());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened again from the project manager, and closed at once.
    prompts.clear();
    principal().accion(QStringLiteral("Mn_Project"))->trigger();
    projects::Project* gestor = projects::Project::instancia();
    ASSERT_NE(gestor, nullptr);
    gestor->Text1()->setText(QStringLiteral("Notas"));
    testing_support::clic(gestor->Command3D1(0));
    QApplication::processEvents();
    auto* abierta = dynamic_cast<Pizarra*>(principal().pizarraActiva());
    ASSERT_NE(abierta, nullptr) << prompts.messages().join("|").toStdString();
    ASSERT_EQ(abierta->modelo().indices_texto().size(), 1u);
    QPlainTextEdit* mostrada = abierta->cuadroTexto(abierta->modelo().indices_texto().front());
    ASSERT_NE(mostrada, nullptr);
    EXPECT_EQ(mostrada->toPlainText(), QStringLiteral("Hola\nMundo"));
    EXPECT_TRUE(abierta->modelo().guardado);
    EXPECT_TRUE(abierta->cerrar());
    EXPECT_TRUE(prompts.questions().isEmpty());
}

}  // namespace
