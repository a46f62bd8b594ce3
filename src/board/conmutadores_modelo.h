#pragma once
// The palette's Auto switch and the toolbar's centre button as they act on the board, for use
// without windows: setting a switch to another value runs what its click does to the board.
//  - Auto: the board's `label4` takes "Verdadero" or "Falso" and the board is re-arranged
//    (boxes placed, then the column edges rebuilt), as the board's rearrange command does.
//  - centre button: the palette's Centrar switch takes the button's value; when that changes
//    the switch, the board is re-arranged the same way.
// The window layer has its own implementation, which also updates the toolbar and the status
// line.

#include "board/layout_ops.h"

namespace board {

class ConmutadoresModelo : public Conmutadores {
public:
    // The centre button starts as the palette's Centrar switch.
    ConmutadoresModelo(BoardModel& pizarra, EstadoPrograma& estado);

    void poner_automatico(bool encendido) override;
    void poner_btn_centrar(bool encendido) override;

    bool btn_centrar() const { return btn_centrar_; }
    // Re-arrangements run so far.
    int reordenaciones() const { return reordenaciones_; }

private:
    void reordenar();

    BoardModel& pizarra_;
    EstadoPrograma& estado_;
    bool btn_centrar_;
    int reordenaciones_ = 0;
};

}  // namespace board
