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
#include <QTableWidget>
#include <gtest/gtest.h>
#include <functional>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "board/board_model.h"
#include "board/program_state.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/ventanas.h"
#include "common/eventos.h"
#include "common/teclear.h"
#include "programa_de_muestra.h"
#include "shell/principal.h"

namespace {

using board_window::Pizarra;
using testing_support::clic;

// A box off the board or over another by less than a thousandth of a millimetre (what the
// single precision of the boxes' places leaves between boxes put edge to edge) is neither.
constexpr double kHolgura = 1e-3;

// What is wrong with the board as the user sees it: the boxes that lie over another ("tag/tag"),
// and those that stand left of or above the board's corner, where no scroll bar reaches.
QStringList desorden(const board::BoardModel& m) {
    QStringList s;
    const std::vector<int> indices = m.indices_imagen();
    for (size_t a = 0; a < indices.size(); ++a) {
        const board::Caja& x = m.imagen(indices[a]);
        if (!x.visible) continue;
        if (x.left < -kHolgura || x.top < -kHolgura)
            s << QStringLiteral("off: %1 at (%2, %3)").arg(x.tag).arg(x.left).arg(x.top);
        for (size_t b = a + 1; b < indices.size(); ++b) {
            const board::Caja& y = m.imagen(indices[b]);
            if (!y.visible) continue;
            const double ancho = std::min(x.left + x.width, y.left + y.width) - std::max(x.left, y.left);
            const double alto = std::min(x.top + x.height, y.top + y.height) - std::max(x.top, y.top);
            if (ancho > kHolgura && alto > kHolgura) s << QStringLiteral("over: %1/%2").arg(x.tag, y.tag);
        }
    }
    return s;
}

// Where every box stands, by index.
std::map<int, QPointF> lugares(const board::BoardModel& m) {
    std::map<int, QPointF> r;
    for (int i : m.indices_imagen()) r.emplace(i, QPointF(m.imagen(i).left, m.imagen(i).top));
    return r;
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
    // "Copiar" column `o` to column `d` in the palette.
    void copiarColumna(int o, int d) {
        abrirPaleta();
        columnaEnPaleta(1, o);
        columnaEnPaleta(2, d);
        clic(paleta().findChild<QPushButton*>(QStringLiteral("Copiar")));
        cerrarPaleta();
    }
    // The component `codigo` chosen in the palette's list, and "Insertar" into column `c`.
    void insertarDesdePaleta(const QString& codigo, int c) {
        abrirPaleta();
        for (int r = 0; r < paleta().rejilla()->rowCount(); ++r) {
            const QTableWidgetItem* item = paleta().rejilla()->item(r, 1);
            if (item && item->text() == codigo) {
                paleta().rejilla()->setCurrentCell(r, 1);
                paleta().Grid1_DblClick(r);
            }
        }
        columnaEnPaleta(1, c);
        clic(paleta().findChild<QPushButton*>(QStringLiteral("Insertar")));
        cerrarPaleta();
    }

    // The mouse on the board's surface at (x, y) millimetres: moved there, pressed and let go
    // (`pulsar`), or only moved.
    static void raton(Pizarra* p, QEvent::Type tipo, double x, double y,
                      Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QPoint punto = p->enPixeles(x, y).toPoint();
        const Qt::MouseButton boton = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons botones = tipo == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        QMouseEvent e(tipo, QPointF(punto), QPointF(p->lienzo()->mapToGlobal(punto)), boton, botones, mods);
        QApplication::sendEvent(p->lienzo(), &e);
    }
    void clicEn(Pizarra* p, double x, double y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        raton(p, QEvent::MouseMove, x, y);
        raton(p, QEvent::MouseButtonPress, x, y, mods);
        raton(p, QEvent::MouseButtonRelease, x, y, mods);
        alPrincipal();
    }
    void teclaEnPizarra(Pizarra* p, int tecla) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(p->lienzo(), &e);
        alPrincipal();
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

// Random work on random boards, half of them laid out by hand, every step checked: no box
// over another, none off the board. A board is designed for a company and counts drawn at
// random, then worked thirty steps: boxes dragged to a point or by a distance, pressed,
// moved by a click on the board, copied with C and deleted with Del; columns deleted and
// copied and boxes inserted from the palette, boxes inserted from the toolbar; the zoom
// changed; "Cascada" and "Mosaico"; "Auto" switched; boxes marked with Shift and aligned or
// joined. Each sequence is drawn from its own seed, so that a failure names the seed, the
// steps that led to it and the boxes as they stood.
TEST_F(PizarraEnOrden, NadaDejaUnaCajaSobreOtraNiFueraDeLaPizarra) {
    const QString companyias[] = {QStringLiteral("ENX"), QStringLiteral("NRT"), QStringLiteral("IBX"), QStringLiteral("OLV")};
    const QString componentes[] = {QStringLiteral("SL315/2K"), QStringLiteral("SL540/4K"), QStringLiteral("SLF540"),
                                   QStringLiteral("SLT720/3K"), QStringLiteral("SLB720"), QStringLiteral("SLAR315")};
    const int zooms[] = {50, 75, 100, 120, 150};
    principal().showMaximized();
    alPrincipal();
    QStringList fallos;
    int disenyadas = 0;
    const quint32 semillas = 100;
    for (quint32 semilla = 1; semilla <= semillas; ++semilla) {
        QRandomGenerator azar(semilla);
        const auto entre = [&azar](int desde, int hasta) { return int(azar.bounded(desde, hasta + 1)); };
        const QString cia = companyias[entre(0, 3)];
        const int mono = entre(1, 24), tri = entre(0, 6), ar = entre(0, 3);
        Pizarra* p = disenyar(mono, tri, ar, cia);
        if (!p) {
            prompts.clear();
            continue;
        }
        ++disenyadas;
        alPrincipal();
        const bool a_mano = semilla % 2 == 0;
        if (a_mano) cambiarAuto();
        QStringList pasos{QStringLiteral("%1 %2/%3/%4%5").arg(cia).arg(mono).arg(tri).arg(ar).arg(a_mano ? " by hand" : "")};
        const auto fallo = [&] {
            return QStringLiteral("seed %1: %2%3\nmessages: %4")
                .arg(semilla)
                .arg(pasos.join(QStringLiteral(" > ")), cajas(activa()->modelo()), prompts.messages().join(QLatin1Char('|')))
                .toStdString();
        };
        ASSERT_EQ(desorden(p->modelo()), QStringList()) << fallo();
        for (int paso = 0; paso < 30; ++paso) {
            p = activa();
            ASSERT_NE(p, nullptr);
            const board::BoardModel& m = p->modelo();
            // What a move by hand on a board laid out by hand is judged against: a move refused
            // changes nothing, the changed mark included, and a drag that moves nothing says why.
            const bool a_mano_ahora = !app.estado().automatico[0];
            const bool guardado_antes = m.guardado;
            const auto lugares_antes = lugares(m);
            const qsizetype mensajes_antes = prompts.messages().size();
            bool de_mano = false;
            int arrastrada = 0;
            const int columnas = m.rejilla.num_columnas;
            // A box of the board, by its cell; a point of the board.
            const int c = entre(1, std::max(columnas, 1));
            const int r = columnas > 0 ? entre(1, m.rejilla.filas_columna(c)) : 0;
            const double x = azar.bounded(m.ancho_interior), y = azar.bounded(m.alto_interior);
            switch (entre(0, 15)) {
            case 0:
            case 1:
            case 2:
                if (!r) continue;
                pasos << QStringLiteral("drag (%1,%2) to (%3, %4)").arg(r).arg(c).arg(x, 0, 'f', 1).arg(y, 0, 'f', 1);
                {
                    const board::Caja& k = m.caja_en(r, c);
                    const double dx = x - (k.left + k.width / 2), dy = y - (k.top + k.height / 2);
                    de_mano = true;
                    if (std::hypot(dx, dy) >= 1) arrastrada = m.rejilla.matriz(r, c);
                    arrastrarCaja(p, r, c, dx, dy);
                }
                break;
            case 3:
            case 4: {
                if (!r) continue;
                const double dx = entre(-40, 40), dy = entre(-40, 40);
                pasos << QStringLiteral("drag (%1,%2) by (%3, %4)").arg(r).arg(c).arg(dx).arg(dy);
                de_mano = true;
                if (std::hypot(dx, dy) >= 1) arrastrada = m.rejilla.matriz(r, c);
                arrastrarCaja(p, r, c, dx, dy);
                break;
            }
            case 5: {
                if (!r) continue;
                const board::Caja& k = m.caja_en(r, c);
                pasos << QStringLiteral("press (%1,%2)").arg(r).arg(c);
                de_mano = true;
                clicEn(p, k.left + k.width / 2, k.top + k.height / 2);
                break;
            }
            case 6:
                pasos << QStringLiteral("click (%1, %2)").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1);
                de_mano = true;
                clicEn(p, x, y);
                break;
            case 7:
                pasos << QStringLiteral("C at (%1, %2)").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1);
                de_mano = true;
                raton(p, QEvent::MouseMove, x, y);
                teclaEnPizarra(p, Qt::Key_C);
                break;
            case 8:
                pasos << QStringLiteral("Del");
                teclaEnPizarra(p, Qt::Key_Delete);
                break;
            case 9: {
                const int k = entre(0, columnas + 1);
                pasos << QStringLiteral("palette: delete column %1").arg(k);
                borrarColumna(k);
                break;
            }
            case 10: {
                const int o = entre(1, columnas + 1), d = entre(1, columnas + 2);
                pasos << QStringLiteral("palette: copy column %1 to %2").arg(o).arg(d);
                copiarColumna(o, d);
                break;
            }
            case 11: {
                const QString codigo = componentes[entre(0, 5)];
                const int k = entre(0, columnas + 1);
                if (entre(0, 1)) {
                    pasos << QStringLiteral("palette: insert %1 into column %2").arg(codigo).arg(k);
                    insertarDesdePaleta(codigo, k);
                } else {
                    pasos << QStringLiteral("toolbar: insert %1").arg(codigo);
                    principal().ponerTextoComponente(codigo);
                    principal().lstComponentes_Click();
                    alPrincipal();
                }
                break;
            }
            case 12: {
                const int z = zooms[entre(0, 4)];
                pasos << QStringLiteral("zoom %1").arg(z);
                zoom(z);
                alPrincipal();
                break;
            }
            case 13: {
                const QString accion = entre(0, 1) ? QStringLiteral("Mn_Cascada") : QStringLiteral("Mn_Mosaico");
                pasos << accion;
                principal().accion(accion)->trigger();
                alPrincipal();
                break;
            }
            case 14:
                pasos << QStringLiteral("Auto");
                cambiarAuto();
                break;
            case 15: {
                // Boxes picked with Shift, then a toolbar button to align or join them.
                if (app.estado().automatico[0] || !r) continue;
                QString elegidas;
                for (int n = entre(2, 4); n > 0; --n) {
                    const int cc = entre(1, columnas);
                    const int rr = entre(1, m.rejilla.filas_columna(cc));
                    const board::Caja& k = m.caja_en(rr, cc);
                    elegidas += QStringLiteral(" (%1,%2)").arg(rr).arg(cc);
                    raton(p, QEvent::MouseButtonPress, k.left + k.width / 2, k.top + k.height / 2, Qt::ShiftModifier);
                    raton(p, QEvent::MouseButtonRelease, k.left + k.width / 2, k.top + k.height / 2, Qt::ShiftModifier);
                }
                const int boton = entre(0, 1) ? entre(11, 14) : entre(16, 19);
                pasos << QStringLiteral("Shift on%1, button %2").arg(elegidas).arg(boton);
                principal().Toolbar1_ButtonClick(boton);
                alPrincipal();
                break;
            }
            }
            ASSERT_NE(activa(), nullptr) << fallo();
            if (a_mano_ahora && de_mano && activa() == p) {
                const QStringList nuevos = prompts.messages().mid(mensajes_antes);
                const bool rehusado = std::any_of(nuevos.begin(), nuevos.end(), [](const QString& t) {
                    return t.startsWith(QStringLiteral("La caja no cabe ahí")) || t.startsWith(QStringLiteral("La copia no cabe ahí"));
                });
                const auto lugares_ahora = lugares(m);
                QString mal;
                if (rehusado && (m.guardado != guardado_antes || lugares_ahora != lugares_antes))
                    mal = QStringLiteral("a move refused changed the board (or its changed mark)");
                else if (arrastrada && nuevos.isEmpty() && lugares_ahora == lugares_antes)
                    mal = QStringLiteral("a drag moved nothing and said nothing");
                if (!mal.isEmpty()) {
                    fallos << mal + QLatin1Char('\n') + QString::fromStdString(fallo());
                    break;
                }
            }
            // The first step that leaves a board wrong ends its sequence.
            const QStringList mal = desorden(activa()->modelo());
            if (!mal.isEmpty()) {
                fallos << QStringLiteral("%1 (%2)\n").arg(mal.join(QLatin1Char(' ')), app.estado().automatico[0] ? "automatic" : "by hand") +
                              QString::fromStdString(fallo());
                break;
            }
        }
        prompts.clear();
        cerrarTodas();
    }
    EXPECT_GE(disenyadas, int(semillas) * 3 / 4) << "the random designs mostly succeed";
    EXPECT_EQ(fallos, QStringList());
}

}  // namespace
