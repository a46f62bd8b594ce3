#pragma once
// What the tests of the board's tools share: a running program in small whose tools do their
// work, boards laid out automatically or by hand, boxes made as the board makes them, the
// grid read back as columns, and mouse and key events sent to a board in millimetres.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <vector>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/layout_ops.h"
#include "board/program_state.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "prueba_ventanas.h"

namespace bw_test {

// The grid as columns of box indexes, each from the bottom up.
using Columnas = std::vector<std::vector<int>>;

inline Columnas columnasDe(const board::BoardModel& m) {
    Columnas r;
    for (int c = 1; c <= m.rejilla.num_columnas; ++c) {
        std::vector<int> col;
        for (int f = 1; f <= m.rejilla.filas_columna(c); ++f) col.push_back(m.rejilla.matriz(f, c));
        r.push_back(col);
    }
    return r;
}

class PruebaHerramientas : public ::testing::Test {
protected:
    void SetUp() override {
        app.arrancar();
        app.paleta().ponerCia(QStringLiteral("ENX"));
        app.herramientas().reenviar = true;
    }

    board_window::Herramientas& h() { return app.herramientas(); }
    board::EstadoPrograma& estado() { return app.estado_; }

    // An empty board laid out automatically.
    board_window::Pizarra* pizarra() {
        board_window::Pizarra* p = app.nuevaPizarra();
        p->resize(900, 700);
        estado().automatico[0] = true;
        return p;
    }

    // An empty board laid out by hand: the palette's Auto switch off (its click not run) and
    // the board's own flag "Falso".
    board_window::Pizarra* pizarraManual() {
        board_window::Pizarra* p = app.nuevaPizarra();
        p->resize(900, 700);
        p->modelo().label4 = board_window::kFalso;
        estado().automatico[0] = false;
        return p;
    }

    // A box of component `codigo` made as the board makes one (its picture, its catalogue
    // size at the previous zoom), with its corner at (left, top), shown.
    int caja(board_window::Pizarra* p, const QString& codigo, double left, double top) {
        auto& m = p->modelo();
        const int n = board::crear_caja(m, estado(), board::componente(app.muestra.db(), codigo));
        m.imagen(n).left = left;
        m.imagen(n).top = top;
        m.imagen(n).visible = true;
        return n;
    }

    // A box of a given place and size, of component SL540/4K.
    int cajaEn(board_window::Pizarra* p, double left, double top, double width, double height) {
        const int n = caja(p, QStringLiteral("SL540/4K"), left, top);
        p->modelo().imagen(n).width = width;
        p->modelo().imagen(n).height = height;
        return n;
    }

    // Columns of boxes put into the grid, each listed from the bottom up, placed side by side
    // (60 mm apart, stacked upward from 200 mm); with `ordenar` the board is then arranged.
    Columnas columnas(board_window::Pizarra* p, const std::vector<QStringList>& codigos, bool ordenar = true) {
        auto& m = p->modelo();
        Columnas r;
        for (size_t c = 0; c < codigos.size(); ++c) {
            std::vector<int> col;
            double top = 200;
            for (const QString& codigo : codigos[c]) {
                const int n = caja(p, codigo, 5 + 60.0 * c, 0);
                top -= m.imagen(n).height;
                m.imagen(n).top = top;
                col.push_back(n);
                m.rejilla.matriz(int(col.size()), int(c) + 1) = n;
            }
            m.rejilla.filas_columna(int(c) + 1) = int(col.size());
            r.push_back(col);
        }
        m.rejilla.num_columnas = int(codigos.size());
        if (ordenar) board::ordenar_cajas(m, estado());
        p->refrescar();
        return r;
    }

    // A point of the board in millimetres as a pixel of its drawing surface.
    static QPoint px(board_window::Pizarra* p, double x, double y) { return p->enPixeles(x, y).toPoint(); }

    static void raton(QWidget* w, QEvent::Type tipo, const QPoint& punto, Qt::MouseButton boton = Qt::LeftButton,
                      Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Qt::MouseButtons botones = Qt::NoButton;
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick) botones = boton;
        if (tipo == QEvent::MouseMove) botones = boton == Qt::NoButton ? Qt::NoButton : Qt::MouseButtons(boton);
        QMouseEvent e(tipo, QPointF(punto), QPointF(w->mapToGlobal(punto)), tipo == QEvent::MouseMove ? Qt::NoButton : boton,
                      botones, mods);
        QApplication::sendEvent(w, &e);
    }

    // Moves the mouse over the board's surface to (x, y) millimetres, no button held.
    void moverA(board_window::Pizarra* p, double x, double y) {
        raton(p->lienzo(), QEvent::MouseMove, px(p, x, y), Qt::NoButton);
    }

    static void tecla(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = {}) {
        QKeyEvent e(QEvent::KeyPress, key, mods, texto);
        QApplication::sendEvent(w, &e);
    }

    prompts::ScriptedPrompts prompts;
    LineaEstado linea;
    AppPrueba app;
};

}  // namespace bw_test
