/*
 * Each operation checks its refusals first, then copies the whole board and restores that copy
 * when any std::exception escapes, so a failure half-way leaves no new column and no stray box.
 * Grid changes go through the grid_ops helpers, and new boxes come from crear_caja, after which
 * the caller here writes each new index into its cell. quitar_columnas alone passes the failure on
 * to its caller instead of answering false.
 */
#include "board/column_ops.h"

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/grid_ops.h"
#include "board/program_state.h"
#include "board/sin_celda.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"

namespace board {

bool copiar_columna(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base, int origen,
                    int& destino) {
    Rejilla& g = pizarra.rejilla;
    if (g.num_columnas <= 0) {
        // A negative count is set back to 0 on the way to the refusal.
        if (g.num_columnas < 0) g.num_columnas = 0;
        prompts::aviso(kNadaQueCopiar);
        return true;
    }
    if (origen > g.num_columnas) {
        prompts::aviso(kColumnaNoExiste);
        return true;
    }
    if (destino == origen) {
        prompts::aviso(kOrigenIgualDestino);
        return true;
    }
    // Refused one column short of the grid's limit, since the copy adds a column.
    if (g.num_columnas + 1 >= kColumnas) {
        prompts::aviso(kNoTantasColumnas);
        return true;
    }
    // No copy can be made of a box whose component the catalogue lacks: the column is refused
    // before anything changes. A cell that names no box fails below, as before.
    try {
        // Any error raised during this check, such as a cell naming no box, is swallowed here, so
        // the copy below meets it again and is taken back.
        for (int r = 1; r <= g.filas_columna(origen); ++r) {
            const QString& codigo = pizarra.caja_en(r, origen).tag;
            if (const auto motivo = falta_componente(base, codigo)) {
                prompts::aviso(texto_columna_no_copiable(origen, codigo, *motivo));
                return true;
            }
        }
    } catch (const std::exception&) {
    }

    // A copy that fails part-way is taken back whole: no empty column, no stray box.
    const BoardModel antes = pizarra;
    const int destino_pedido = destino;
    try {
        int d = destino;
        insertar_columna(g, d);
        destino = d;
        // Inserting at or left of the source moves the source one place right: column 3 copied to
        // 2 is read from column 4.
        const int o = d <= origen ? origen + 1 : origen;
        const int cuenta = g.filas_columna(o);
        for (int r = 1; r <= cuenta; ++r) {
            // Each component is looked up again; a missing one throws and undoes the whole copy.
            const db::Record fila = componente(base, pizarra.caja_en(r, o).tag);
            const int n = crear_caja(pizarra, estado, fila);
            g.matriz(r, d) = n;
            g.filas_columna(d) += 1;
        }
    } catch (const std::exception&) {
        pizarra = antes;
        // The requested destination is given back, because insertar_columna may have moved it.
        destino = destino_pedido;
        return false;
    }
    pizarra.marcar_cambio();
    return true;
}

bool borrar_columna(BoardModel& pizarra, int columna) {
    if (columna < 1 || columna > pizarra.rejilla.num_columnas) return false;
    const BoardModel antes = pizarra;
    try {
        const int cuenta = pizarra.rejilla.filas_columna(columna);
        for (int r = 1; r <= cuenta; ++r) {
            const int indice = pizarra.rejilla.matriz(r, columna);
            // A cell without a box throws before the column is removed, and the board is set back
            // to its copy.
            if (indice < 1) throw Fallo(QStringLiteral("La celda no tiene caja"));
            pizarra.descargar_imagen(indice);
        }
        suprimir_columna(pizarra.rejilla, columna);
        // The column's boxes without a cell have gone with it; a column waiting for room on
        // the board comes now.
        traer_cajas_sin_celda(pizarra);
    } catch (const std::exception&) {
        pizarra = antes;
        return false;
    }
    pizarra.marcar_cambio();
    return true;
}

bool insertar_caja(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base, int& nuevo,
                   int& columna) {
    // The component and its picture are found first: a missing one fails before the grid
    // changes.
    try {
        // Both look-ups are repeated below; this pass only makes a missing component or picture
        // fail before any copy is taken.
        const db::Record fila = componente(base, pizarra.imagen(0).tag);
        imagen_componente(estado.ruta_app, fila.text(QStringLiteral("Directorio")));
    } catch (const std::exception&) {
        return false;
    }

    const BoardModel antes = pizarra;
    // The grid is changed on a copy and written back only after the box exists, so a refusal
    // returns true with the board untouched.
    Rejilla g = pizarra.rejilla;
    int c = columna;
    int fila_nueva = 1;
    try {
        if (c > g.num_columnas || c <= 0) {
            if (g.num_columnas >= kColumnas - 1) {
                prompts::aviso(kNoUnaColumnaMas);
                return true;
            }
            if (c > g.num_columnas) {
                g.num_columnas += 1;
                g.filas_columna(g.num_columnas) = 1;
                c = g.num_columnas;
            } else {
                c = 1;
                insertar_columna(g, c);
                g.filas_columna(1) = 1;
            }
        } else {
            if (g.filas_columna(c) >= kFilas - 1) {
                prompts::aviso(kNoApilar);
                return true;
            }
            fila_nueva = g.filas_columna(c) + 1;
            // The new row lies past the count, so this call only raises the count; the cell is
            // written below.
            insertar_en_columna(g, c, fila_nueva, 1);
        }
        const db::Record fila = componente(base, pizarra.imagen(0).tag);
        const int n = crear_caja(pizarra, estado, fila);
        g.matriz(fila_nueva, c) = n;
        pizarra.rejilla = g;
        nuevo = n;
        columna = c;
    } catch (const std::exception&) {
        pizarra = antes;
        return false;
    }
    pizarra.marcar_cambio();
    return true;
}

bool quitar_columnas(BoardModel& pizarra, int ultima, int conservar) {
    const BoardModel antes = pizarra;
    try {
        for (int col = conservar + 1; col <= ultima; ++col) {
            const int cuenta = pizarra.rejilla.filas_columna(col);
            for (int r = 1; r <= cuenta; ++r) {
                const int indice = pizarra.rejilla.matriz(r, col);
                if (indice < 1) throw Fallo(QStringLiteral("La celda no tiene caja"));
                pizarra.descargar_imagen(indice);
                pizarra.rejilla.matriz(r, col) = 0;
            }
            pizarra.rejilla.filas_columna(col) = 0;
        }
    } catch (...) {
        pizarra = antes;
        throw;
    }
    // The board is marked changed only when some column lay in the range.
    if (ultima > conservar) pizarra.marcar_cambio();
    return false;
}

}  // namespace board
