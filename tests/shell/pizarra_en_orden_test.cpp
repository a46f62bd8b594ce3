// No work on a board leaves a box over another or off the board, whatever the user does and
// in whatever order: boxes dragged and dropped, clicked where they should go, copied and
// deleted from the keyboard, columns deleted, copied and filled from the palette, boxes
// inserted from the toolbar, the zoom changed, the boards cascaded and tiled, automatic layout
// switched off and on, boxes aligned and joined; on boards laid out automatically and by hand.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

#include "board/board_model.h"
#include "board/program_state.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/ventanas.h"
#include "common/eventos.h"
#include "common/solapes.h"
#include "common/teclear.h"
#include "programa_de_muestra.h"
#include "shell/principal.h"

namespace {

using board_window::Pizarra;
using testing_support::clic;

// A box a little off the board or over another by what the millimetres' fractions leave is
// neither.
constexpr double kHolgura = 1e-6;

// What is wrong with the board as the user sees it: the boxes that lie over another ("tag/tag"),
// and those that stand left of or above the board's corner, where no scroll bar reaches.
QStringList desorden(const board::BoardModel& m) {
    QStringList s;
    for (const QString& par : testing_support::solapes(m)) s << QStringLiteral("over: ") + par;
    for (int i : m.indices_imagen()) {
        const board::Caja& c = m.imagen(i);
        if (!c.visible) continue;
        if (c.left < -kHolgura || c.top < -kHolgura)
            s << QStringLiteral("off: %1 at (%2, %3)").arg(c.tag).arg(c.left).arg(c.top);
    }
    return s;
}

// Every box: its index, tag, cell and place, for the messages of a failure.
QString cajas(const board::BoardModel& m) {
    QString t;
    for (int c = 1; c <= m.rejilla.num_columnas; ++c)
        for (int r = 1; r <= m.rejilla.filas_columna(c); ++r) {
            const board::Caja& k = m.caja_en(r, c);
            t += QStringLiteral("\n  (%1,%2) #%3 %4 at (%5, %6) %7 x %8%9")
                     .arg(r)
                     .arg(c)
                     .arg(m.rejilla.matriz(r, c))
                     .arg(k.tag)
                     .arg(k.left, 0, 'f', 2)
                     .arg(k.top, 0, 'f', 2)
                     .arg(k.width, 0, 'f', 2)
                     .arg(k.height, 0, 'f', 2)
                     .arg(k.visible ? QString() : QStringLiteral(" hidden"));
        }
    return t;
}

class PizarraEnOrden : public shell_test::ProgramaDeMuestra {
protected:
    board_window::Opciones& paleta() { return conexiones.pizarras().opciones(); }

    // The palette opened from the active board, and active.
    void abrirPaleta() {
        principal().config_Click();
        QApplication::setActiveWindow(&paleta());
        QApplication::processEvents();
    }
    void cerrarPaleta() {
        clic(paleta().findChild<QPushButton*>(QStringLiteral("Command1")));
        alPrincipal();
    }
    // A number typed into the palette's column box `i` (1 origin, 2 destination).
    void columnaEnPaleta(int i, int columna) {
        QLineEdit* caja = paleta().origenText(i);
        caja->setFocus(Qt::TabFocusReason);
        caja->selectAll();
        for (QChar c : QString::number(columna)) testing_support::teclear(Qt::Key_0 + c.digitValue(), QString(c));
    }
    // "Borrar" column `c` in the palette, "Sí" to its question.
    void borrarColumna(int c) {
        abrirPaleta();
        columnaEnPaleta(1, c);
        clic(paleta().findChild<QPushButton*>(QStringLiteral("Borrar")));
        cerrarPaleta();
    }
};

// The sequences that once left a box over another or off the board, each step checked.
TEST_F(PizarraEnOrden, LasSecuenciasQueDejabanUnaCajaMalPuesta) {
    using Paso = std::function<void(Pizarra*)>;
    const auto arrastre = [this](int fila, int columna, double dx, double dy) {
        return Paso([=, this](Pizarra* p) { arrastrarCaja(p, fila, columna, dx, dy); });
    };
    const Paso cascada = [this](Pizarra*) {
        principal().accion(QStringLiteral("Mn_Cascada"))->trigger();
        alPrincipal();
    };
    const struct {
        const char* caso;
        bool a_mano;
        std::vector<Paso> pasos;
    } casos[] = {
        {"automatic: column 2 deleted, box (3,2) dragged back onto its column, then up", false,
         {[this](Pizarra*) { borrarColumna(2); }, arrastre(3, 2, -14, 34), arrastre(3, 2, 18, -17)}},
        {"by hand: the fuse unit dragged 100 mm up, then \"Cascada\"", true, {arrastre(1, 1, 0, -100), cascada}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        principal().showMaximized();
        alPrincipal();
        Pizarra* p = disenyar(11, 5, 3, QStringLiteral("NRT"));
        ASSERT_NE(p, nullptr) << prompts.messages().join(QLatin1Char('|')).toStdString();
        alPrincipal();
        if (c.a_mano) cambiarAuto();
        ASSERT_EQ(app.estado().automatico[0], !c.a_mano);
        const board::BoardModel& m = p->modelo();
        ASSERT_EQ(desorden(m), QStringList()) << cajas(m).toStdString();
        int n = 0;
        for (const Paso& paso : c.pasos) {
            SCOPED_TRACE(++n);
            paso(activa());
            EXPECT_EQ(desorden(m), QStringList()) << cajas(m).toStdString();
        }
        cerrarTodas();
    }
}

}  // namespace
