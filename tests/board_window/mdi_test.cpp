// The boards inside a QMdiArea, as the program's main window holds them: each board follows
// its own activation in the area and closes through its MDI child window.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board_window/textos.h"
#include "prueba_ventanas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;

// A main window keeping its boards in a QMdiArea.
class PrincipalMdi : public PrincipalPrueba {
public:
    QMdiArea area;

    PrincipalMdi() { area.resize(900, 700); }

    board::VentanaPizarra* pizarraActiva() override {
        QMdiSubWindow* sub = area.currentSubWindow();
        return sub ? dynamic_cast<Pizarra*>(sub->widget()) : nullptr;
    }
    QList<board::VentanaPizarra*> pizarras() override {
        QList<board::VentanaPizarra*> r;
        for (QMdiSubWindow* sub : area.subWindowList())
            if (auto* p = dynamic_cast<Pizarra*>(sub->widget()); p && !p->estaCerrada()) r << p;
        return r;
    }
    void anyadirPizarra(board::VentanaPizarra* p) override {
        QMdiSubWindow* sub = area.addSubWindow(p->ventana());
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    void activarPizarra(board::VentanaPizarra* p) override {
        for (QMdiSubWindow* sub : area.subWindowList())
            if (sub->widget() == p->ventana()) {
                sub->show();
                area.setActiveSubWindow(sub);
            }
    }
};

class Mdi : public ::testing::Test {
protected:
    void SetUp() override {
        app.otra_principal = &principal;
        principal.app = &app;
        principal.area.show();
        app.arrancar();
    }
    void TearDown() override {
        for (board::VentanaPizarra* p : principal.pizarras()) p->modelo().guardado = true;
        principal.area.closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    prompts::ScriptedPrompts prompts;
    LineaEstado linea;
    AppPrueba app;
    PrincipalMdi principal;
};

TEST_F(Mdi, CadaPizarraSigueSuActivacionEnElArea) {
    Pizarra* a = app.disenyar(QStringLiteral("ENX"), "8", "2", "1");
    ASSERT_NE(a, nullptr);
    auto* sub_a = qobject_cast<QMdiSubWindow*>(a->parentWidget());
    ASSERT_NE(sub_a, nullptr);
    EXPECT_TRUE(sub_a->isMaximized());
    EXPECT_EQ(principal.pizarraActiva(), a);

    Pizarra* b = app.disenyar(QStringLiteral("IBX"), "8", "2", "1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(principal.pizarraActiva(), b);
    EXPECT_EQ(app.estado_.cia, QStringLiteral("IBX"));

    // The user activates the first board in the area: its company comes back.
    a->modelo().elemento_sel = 0;
    b->modelo().elemento_sel = 2;
    b->modelo().control_sel = 2;
    principal.area.setActiveSubWindow(sub_a);
    EXPECT_EQ(principal.pizarraActiva(), a);
    EXPECT_EQ(app.estado_.cia, QStringLiteral("ENX"));
    EXPECT_EQ(app.estado_.nombre_proyecto, a->caption());
    EXPECT_EQ(b->modelo().elemento_sel, 0) << "the board left dropped its selection";
}

// Closing the MDI child window runs the board's close question; a cancelled close keeps both.
TEST_F(Mdi, CerrarLaVentanaHijaPreguntaAntes) {
    Pizarra* a = app.disenyar(QStringLiteral("ENX"), "8", "2", "1");
    QPointer<QMdiSubWindow> sub(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    prompts.answer(prompts::Button::Cancel);
    sub->close();
    EXPECT_EQ(prompts.questions(), QStringList{board_window::kGuardarCambios});
    EXPECT_FALSE(a->estaCerrada());
    EXPECT_TRUE(sub->isVisible());

    prompts.answer(prompts::Button::No);
    EXPECT_TRUE(a->cerrar());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(principal.pizarras().isEmpty());
}

}  // namespace
}  // namespace bw_test
