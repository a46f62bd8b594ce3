#pragma once
// Boards, a board window and a status line for the technical-data and printout tests.

#include <QStringList>
#include <QWidget>
#include <memory>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "common/fixture.h"
#include "platform/prompts/status.h"

namespace printing_test {

// A board window without widgets of its own: the model, the command channel (its writes
// recorded; a changed text runs the handler, which only writes the status line) and,
// optionally, a plain widget standing for the window.
class PizarraPrueba : public board::VentanaPizarra {
public:
    board::BoardModel modelo_;
    QStringList escritos;                 // texts written into Actuar
    std::unique_ptr<QWidget> widget;      // null: a board without a window

    board::BoardModel& modelo() override { return modelo_; }
    void escribirActuar(const QString& texto) override;
    void pulsarCommand(int) override {}
    QString caption() const override { return modelo_.caption; }
    void ponerCaption(const QString& c) override { modelo_.caption = c; }
    bool cerrar() override { return true; }
    QWidget* ventana() override { return widget.get(); }
};

using testing_support::LineaEstado;

// The sample catalogue with its pictures in a temporary application folder, and a program
// state for it (company "ENX", zoom 100, automatic layout on).
class Entorno {
public:
    Entorno();
    db::Database& db() { return base_.db(); }
    QString carpeta() const { return base_.folder(); }
    board::EstadoPrograma estado;

    // A new board designed automatically for the state's company and the counts given,
    // laid out and shown, with `cap_element` the meter total. Fails the test when the design
    // fails. `alto` and `ancho` are the inner height and width of the board window, in board
    // millimetres: the columns stand on its foot.
    board::BoardModel disenyar(int mono, int tri, int ar, double alto = 150, double ancho = 300);

    // Adds a box of component `codigo` with its picture at the given place and size (board
    // millimetres); answers its index.
    int poner_caja(board::BoardModel& p, const QString& codigo, double left, double top, double width,
                   double height);

    // Writes a project row (Linea 1) with the given date; an invalid date stores none.
    void guardar_proyecto(const QString& nombre, const QDateTime& fecha);

private:
    testing_support::SampleDatabase base_;
};

// A hand-drawn board: two boxes of components of the sample catalogue side by side, at zoom
// 100 (a catalogue millimetre is 0.036 board millimetres), `cap_element` "0", in one column
// each. SL540/4K (540 x 300) at (10, 50) and SLT540/2K (540 x 360) right of it, bottoms level.
board::BoardModel pizarra_a_mano(Entorno& e);

}  // namespace printing_test
