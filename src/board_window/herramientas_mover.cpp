// Changing the boxes of a board by hand: the click-to-move, the drop of a dragged element,
// and the keys that drop the selection, copy the selected box or delete it.

#include <QChar>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/column_edges.h"
#include "board/grid_ops.h"
#include "board/layout_ops.h"
#include "board/program_state.h"
#include "board/sin_celda.h"
#include "board/sitio.h"
#include "board_window/herramientas.h"
#include "board_window/herramientas_comun.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "platform/db/record.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"

namespace board_window {

using detalle::enteroDe;
using detalle::saltando;

namespace {

void error() { prompts::aviso(kErrorPrefijo); }
void error(const std::exception& ex) { prompts::aviso(kErrorPrefijo + board::textoFallo(ex)); }

}  // namespace

// The box goes into the cell chosen for it beforehand (board::elegir_traslado), with
// its corner at the last mouse point; with automatic layout on the board is laid out again. A
// refused target has changed nothing: the refusal's own message says why, and the box keeps
// its cell, its place, its border and the selection. On a board laid out by hand the box stays
// at the mouse point, flush against a neighbour or the board's edge that point misses by a
// fraction of a millimetre; it is refused so when it would lie further over another box or
// off the board.
Herramientas::Movimiento Herramientas::mover_a_celda(Pizarra& pizarra, const board::Traslado& traslado) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    switch (traslado.resultado) {
    case board::Traslado::Resultado::NoEncontrada: return Movimiento::NoEncontrada;
    case board::Traslado::Resultado::Rehusada: return Movimiento::Fallida;
    case board::Traslado::Resultado::Elegida: break;
    }
    QPointF donde(m.raton_x, m.raton_y);
    if (!e.automatico[0]) {
        const auto sitio = board::sitio_a_mano(m, m, traslado.caja, m.raton_x, m.raton_y);
        if (!sitio) {
            prompts::aviso(kCajaNoCabe);
            return Movimiento::Fallida;
        }
        donde = *sitio;
    }
    board::Caja& c = m.imagen(traslado.caja);
    m.rejilla = traslado.rejilla;
    c.borde = false;
    c.left = donde.x();
    c.top = donde.y();
    c.visible = true;
    // A column the box left with room now takes its boxes without a cell.
    board::traer_cajas_sin_celda(m);
    // The move is made: the board has changed even when the arrangement below fails.
    m.guardado = false;
    m.marcar_cambio();
    if (e.automatico[0] && !board::ordenar_cajas(m, e)) {
        error();
        return Movimiento::Fallida;
    }
    return Movimiento::Movida;
}

// ---- click on the board ----

void Herramientas::Form_Click(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    saltando([&] { Text1_LostFocus(pizarra, e.cuadro_actual); });
    if (e.num_seleccion > 0) {
        // Boxes listed: the click only empties the list; the selected box stays.
        saltando([&] { pizarra.vaciar_seleccion_multiple(); });
        return;
    }
    if (m.imagen_maxima() < 2) return;
    try {
        if (m.elemento_sel > 0 &&
            mover_a_celda(pizarra, board::elegir_traslado(m, m.elemento_sel, m.raton_x, m.raton_y)) == Movimiento::Fallida)
            return;
        m.elemento_sel = 0;
        dibujar_marco(pizarra);
    } catch (const std::exception& ex) {
        error(ex);
    }
}

// ---- drop on the board ----

void Herramientas::mover_arrastrado(Pizarra& pizarra, const Arrastrado& origen, double x, double y) {
    board::BoardModel& m = pizarra.modelo();
    const double left = detalle::simple(x - m.desplaz_x);
    const double top = detalle::simple(y - m.desplaz_y);
    switch (origen.tipo) {
    case Arrastrado::Tipo::Caja: {
        board::Caja& c = m.imagen(origen.indice);
        c.left = left;
        c.top = top;
        break;
    }
    case Arrastrado::Tipo::Anotacion: {
        board::Anotacion& a = m.texto(origen.indice);
        a.left = left;
        a.top = top;
        break;
    }
    case Arrastrado::Tipo::MarcoDatos: pizarra.moverMarcoDatos(left, top); break;
    }
    m.marcar_cambio();
}

// A box dragged on a board laid out by hand goes where it was dropped, less its grab offset,
// flush against what that place misses by a fraction of a millimetre (board::sitio_a_mano);
// where it would lie further over another box or off the board it stays where it was, and the
// user is told why. An annotation or the data frame goes where it was dropped.
bool Herramientas::dejar_a_mano(Pizarra& pizarra, const Arrastrado& origen, double x, double y) {
    board::BoardModel& m = pizarra.modelo();
    if (origen.tipo != Arrastrado::Tipo::Caja) {
        mover_arrastrado(pizarra, origen, x, y);
        return true;
    }
    const auto sitio = board::sitio_a_mano(m, m, origen.indice, detalle::simple(x - m.desplaz_x),
                                           detalle::simple(y - m.desplaz_y));
    if (!sitio) {
        prompts::aviso(kCajaNoCabe);
        return false;
    }
    board::Caja& c = m.imagen(origen.indice);
    c.left = sitio->x();
    c.top = sitio->y();
    m.marcar_cambio();
    return true;
}

void Herramientas::Form_DragDrop(Pizarra& pizarra, const Arrastrado& origen, double x, double y) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    const auto dejar_arrastrado = [&] { saltando([&] { mover_arrastrado(pizarra, origen, x, y); }); };

    if (!e.automatico[0]) {
        // A board laid out by hand: the element stays where it was dropped, the column edges
        // follow the boxes, and the selection is dropped. A box refused there has moved
        // nothing: the board, its selection and its changed mark stay as they were.
        bool dejado = true;
        saltando([&] { dejado = dejar_a_mano(pizarra, origen, x, y); });
        if (!dejado) return;
        m.guardado = false;
        saltando([&] { board::calcular_limites_columna(m, e); });
        saltando([&] { Imagen_Click(pizarra, m.elemento_sel); });
        return;
    }

    try {
        m.raton_x = enteroDe(x);
        m.raton_y = enteroDe(y);
        // The first drop after the palette was opened from this board only clears that mark.
        // Otherwise a box moves into the cell under the drop point: the box dragged (the box
        // under the user's hand, also when the press that began the drag dropped its
        // selection), or, when an annotation or the data frame is dragged, the selected box.
        // That cell is chosen before anything moves, so that a drop the grid refuses leaves
        // every box where it was, and the board unchanged. An annotation or the data frame
        // dragged goes where it was dropped all the same, as every drop puts what was dragged.
        // A box dragged moves only into a cell: with the palette's mark it stays where it was,
        // in its place of the arrangement, and covers no other.
        const int caja = origen.tipo == Arrastrado::Tipo::Caja ? origen.indice : m.elemento_sel;
        const bool mueve_caja = !m.paleta_abierta && caja > 0;
        board::Traslado traslado;
        if (mueve_caja) {
            traslado = board::elegir_traslado(m, caja, m.raton_x, m.raton_y);
            if (traslado.resultado == board::Traslado::Resultado::Rehusada) {
                if (origen.tipo != Arrastrado::Tipo::Caja) {
                    m.guardado = false;
                    dejar_arrastrado();
                }
                return;
            }
        }
        m.guardado = false;
        if (origen.tipo != Arrastrado::Tipo::Caja) dejar_arrastrado();
        if (m.paleta_abierta) {
            m.paleta_abierta = false;
            return;
        }
        if (mueve_caja && mover_a_celda(pizarra, traslado) == Movimiento::Fallida) return;
        m.elemento_sel = 0;
        dibujar_marco(pizarra);
    } catch (const std::exception& ex) {
        error(ex);
    }
}

// ---- the technical-data frame ----

void Herramientas::Frame3_MouseDown(Pizarra& pizarra, int, int, double x, double y) {
    board::BoardModel& m = pizarra.modelo();
    m.desplaz_x = x;
    m.desplaz_y = y;
    pizarra.empezarArrastre(Arrastrado{Arrastrado::Tipo::MarcoDatos, 0});
}

void Herramientas::Frame3_DragDrop(Pizarra& pizarra, const Arrastrado& origen, double x, double y) {
    saltando([&] {
        // On an automatic board a box moves only into a cell; on a board laid out by hand, only
        // where it lies over no other and on the board.
        if (origen.tipo == Arrastrado::Tipo::Caja && pizarra.estado().automatico[0]) return;
        if (dejar_a_mano(pizarra, origen, x, y) && origen.tipo != Arrastrado::Tipo::MarcoDatos)
            pizarra.modelo().guardado = false;
    });
}

// ---- keys ----

void Herramientas::Form_KeyDown(Pizarra& pizarra, int codigo, int shift) {
    board::BoardModel& m = pizarra.modelo();
    if (shift == 1 || m.elemento_sel < 1) return;
    try {
        const bool letra_c = codigo >= 0 && codigo <= 0xFFFF && QChar(char16_t(codigo)).toUpper() == QLatin1Char('C');
        if (codigo == 27) {
            soltar_seleccion(pizarra);
        } else if (letra_c || (codigo == 45 && shift == 0)) {
            if (!copiar_caja(pizarra)) return;
        } else if (codigo == 46 && shift == 0) {
            if (!borrar_caja(pizarra)) return;
        }
        m.guardado = false;
        prompts::mensaje_estado(kEstadoPizarra);
    } catch (const std::exception& ex) {
        error(ex);
    }
}

// The selected box is copied at the last mouse point into the cell chosen there. The
// component, its picture and the cell are found before anything changes, so that a copy
// refused at any step leaves the board and the grid as they were, the selected box with its
// border; a refused cell is told by its own message alone, and so is a box whose component
// the catalogue lacks.
bool Herramientas::copiar_caja(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    prompts::mensaje_estado(kEstadoCopiar);
    const int seleccionada = m.elemento_sel;
    // No copy can be made of a box whose component the catalogue lacks (or cannot give).
    const QString& codigo = m.imagen(seleccionada).tag;
    if (const auto motivo = board::falta_componente(pizarra.base(), codigo)) {
        prompts::aviso(board::texto_caja_no_copiable(codigo, *motivo));
        return false;
    }
    const auto componente = board::buscar_componente(pizarra.base(), codigo);
    if (!componente) {
        error();
        return false;
    }
    board::imagen_componente(e.ruta_app, componente->text(QStringLiteral("Directorio")));

    const board::BoardModel antes = m;
    board::Celda destino;
    if (board::hacer_sitio(m, m.raton_x, m.raton_y, destino) == board::Caida::Rehusada) return false;
    try {
        m.imagen(seleccionada).borde = false;
        const int n = board::crear_caja(m, e, *componente);
        board::Caja& copia = m.imagen(n);
        copia.left = m.raton_x;
        copia.top = m.raton_y;
        copia.tag = m.imagen(seleccionada).tag;
        m.rejilla.matriz(destino.fila, destino.columna) = n;
        m.elemento_sel = 0;
        dibujar_marco(pizarra);
        m.imagen(n).visible = true;
        // On a board laid out by hand the copy stays at the mouse point, flush against what
        // that point misses by a fraction of a millimetre; not over another box, nor off the
        // board.
        if (!e.automatico[0]) {
            const auto sitio = board::sitio_a_mano(antes, m, n, m.raton_x, m.raton_y);
            if (!sitio) {
                m = antes;
                m.marcar_cambio();
                prompts::aviso(kCopiaNoCabe);
                return false;
            }
            m.imagen(n).left = sitio->x();
            m.imagen(n).top = sitio->y();
        }
    } catch (...) {
        m = antes;
        throw;
    }
    m.guardado = false;
    m.marcar_cambio();
    if (e.automatico[0] && !board::ordenar_cajas(m, e)) {
        error();
        return false;
    }
    return true;
}

// After the question, the selected box goes from the board and from the grid; the selection
// is dropped whatever the answer.
bool Herramientas::borrar_caja(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    prompts::mensaje_estado(kEstadoBorrar);
    const prompts::Button respuesta = prompts::current().ask(kBorrarElemento, kTituloSelvane, prompts::Buttons::YesNo,
                                                             prompts::Button::No, prompts::Icon::Question);
    if (respuesta == prompts::Button::Yes) {
        const int seleccionada = m.elemento_sel;
        try {
            const bool en_rejilla = detalle::quitarCaja(m, e, seleccionada);
            m.guardado = false;
            // Its column has room now for a box of it without a cell.
            if (en_rejilla) board::traer_cajas_sin_celda(m);
            if (en_rejilla && e.automatico[0] && !board::ordenar_cajas(m, e)) {
                error();
                m.elemento_sel = 0;
                saltando([&] { dibujar_marco(pizarra); });
                return false;
            }
        } catch (...) {
            if (!m.existe_imagen(seleccionada)) {
                m.elemento_sel = 0;
                saltando([&] { dibujar_marco(pizarra); });
            }
            throw;
        }
    }
    m.elemento_sel = 0;
    dibujar_marco(pizarra);
    m.marcar_cambio();
    return true;
}

}  // namespace board_window
