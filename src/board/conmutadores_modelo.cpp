/*
 * Turns switch changes into board re-arrangements. Each setter returns at once when its value is
 * unchanged, and reordenar places the boxes before rebuilding the column edges, because the edges
 * are read from the boxes' new places.
 */
#include "board/conmutadores_modelo.h"

#include "board/board_model.h"
#include "board/column_edges.h"
#include "board/program_state.h"

namespace board {

ConmutadoresModelo::ConmutadoresModelo(BoardModel& pizarra, EstadoPrograma& estado)
    : pizarra_(pizarra), estado_(estado), btn_centrar_(estado.automatico[1]) {}

void ConmutadoresModelo::poner_automatico(bool encendido) {
    if (estado_.automatico[0] == encendido) return;
    estado_.automatico[0] = encendido;
    pizarra_.label4 = encendido ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    reordenar();
}

void ConmutadoresModelo::poner_btn_centrar(bool encendido) {
    if (btn_centrar_ == encendido) return;
    btn_centrar_ = encendido;
    // The button's value is kept even when the palette switch already has it; only a change of the
    // switch re-arranges the board.
    if (estado_.automatico[1] == encendido) return;
    estado_.automatico[1] = encendido;
    reordenar();
}

void ConmutadoresModelo::reordenar() {
    ++reordenaciones_;
    ordenar_cajas(pizarra_, estado_);
    calcular_limites_columna(pizarra_, estado_);
}

}  // namespace board
