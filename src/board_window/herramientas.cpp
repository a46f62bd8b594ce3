#include "board_window/herramientas.h"

#include <algorithm>
#include <cmath>

#include "board/board_model.h"
#include "board/column_ops.h"
#include "board/layout_ops.h"
#include "board/program_state.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "platform/prompts/prompts.h"
#include "platform/text/numeros.h"

namespace board_window {

namespace {

// A column number as the hidden boxes hold it: the text's leading number, rounded.
int columnaDe(const QString& texto) {
    return int(std::clamp<long long>(text::redondearEntero(text::val(texto)), -32768, 32767));
}

// A point in whole board millimetres, rounded with halves to the even neighbour.
int enteroDe(double mm) { return int(std::clamp<long long>(text::redondearEntero(mm), -32768, 32767)); }

}  // namespace

void Herramientas::Imagen_MouseDown(Pizarra&, int, int, int, double, double) {}
void Herramientas::Imagen_Click(Pizarra&, int) {}
void Herramientas::Imagen_DblClick(Pizarra&, int) {}
void Herramientas::Imagen_MouseMove(Pizarra&, int, int, int) {}

void Herramientas::Form_MouseDown(Pizarra& pizarra, int boton, int, double, double) {
    if (boton == 2) pizarra.principal().mostrarContext1(pizarra.ultimoPuntoGlobal());
}

void Herramientas::Form_MouseMove(Pizarra& pizarra, int, int, double x, double y) {
    pizarra.modelo().raton_x = enteroDe(x);
    pizarra.modelo().raton_y = enteroDe(y);
}

void Herramientas::Form_Click(Pizarra&) {}

void Herramientas::Form_DblClick(Pizarra& pizarra) { pizarra.form_dblclick(); }

void Herramientas::Form_KeyDown(Pizarra&, int, int) {}
void Herramientas::Text1_KeyDown(Pizarra&, int, int, int) {}
void Herramientas::Command_Click(Pizarra&, int) {}

// Delete a column of a board laid out automatically: the column of the grid, after the
// question, then the board is laid out again.
void Herramientas::borrar_columna_pizarra(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    if (!e.automatico[0]) return;   // a board laid out by hand has its own column tools
    try {
        const int c = columnaDe(m.origen_text[1]);
        if (c > m.rejilla.num_columnas) {
            prompts::aviso(kColumnaInexistente);
            return;
        }
        if (prompts::current().ask(kBorrarColumna, kTituloSelvane, prompts::Buttons::YesNo, prompts::Button::No,
                                   prompts::Icon::Question) != prompts::Button::Yes)
            return;
        if (!board::borrar_columna(m, c)) {
            prompts::aviso(kErrorMuyGrave);
            return;
        }
        m.guardado = false;
        if (!board::ordenar_cajas(m, e)) prompts::aviso(kErrorMuyGrave);
    } catch (const std::exception& ex) {
        prompts::aviso(kErrorMuyGrave + board::textoFallo(ex));
    }
}

// Copy a column of a board laid out automatically into a new column of the grid; the zoom
// run inside the copy keeps the sizes and lays the board out again.
void Herramientas::copiar_columna_pizarra(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    if (!e.automatico[0]) return;   // a board laid out by hand has its own column tools
    try {
        const int c = columnaDe(m.origen_text[1]);
        if (c > m.rejilla.num_columnas) {
            prompts::aviso(kColumnaInexistente);
            return;
        }
        int destino = columnaDe(m.origen_text[2]);
        {
            board::CopiaDeColumna copia(e);
            if (!board::copiar_columna(m, e, pizarra.base(), c, destino)) {
                prompts::aviso(kErrorMuyGrave);
                return;
            }
            m.guardado = false;
            if (!board::aplicar_zoom(m, e, pizarra.base(), pizarra.conmutadores())) {
                prompts::aviso(kErrorMuyGrave);
                return;
            }
        }
        e.escalar_old = e.escalar;
    } catch (const std::exception& ex) {
        prompts::aviso(kErrorMuyGrave + board::textoFallo(ex));
    }
}

// Insert the component waiting in the template box (its code in Imagen(0)'s tag).
void Herramientas::insertar_elemento(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    try {
        if (pizarra.principal().textoComponente().isEmpty()) return;
        if (!e.automatico[0]) m.origen_text[1] = QStringLiteral("0");
        int nuevo = 0;
        int columna = columnaDe(m.origen_text[1]);
        if (!board::insertar_caja(m, e, pizarra.base(), nuevo, columna)) {
            prompts::aviso(kErrorInsertando);
            return;
        }
        m.guardado = false;
        if (nuevo < 1) return;   // refused, with its own message
        if (e.automatico[0]) {
            if (!board::ordenar_cajas(m, e)) {
                prompts::aviso(kErrorInsertando);
                return;
            }
        } else {
            m.imagen(nuevo).left = 145;
            m.imagen(nuevo).top = 15;
        }
        m.imagen(nuevo).visible = true;
        m.marcar_cambio();
    } catch (const std::exception&) {
        prompts::aviso(kErrorInsertando);
    }
}

// The outline of the selected box at the last mouse point, while the outline switch is on;
// removed otherwise.
void Herramientas::dibujar_marco(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    if (m.elemento_sel > 0 && pizarra.estado().mos_ocu) {
        m.marco_x = m.raton_x;
        m.marco_y = m.raton_y;
        m.marco_dibujado = true;
    } else if (m.marco_dibujado) {
        m.marco_dibujado = false;
    } else {
        return;
    }
    m.marcar_cambio();
}

}  // namespace board_window
