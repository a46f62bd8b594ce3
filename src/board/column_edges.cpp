/*
 * Builds the column edges of a hand-laid board from its boxes and answers which of those columns a
 * box stands in. The edges are kept on the board and the edge count in the program state, so the
 * column queries rely on calcular_limites_columna having run first, as columna_de_caja ensures on
 * each call.
 */
#include "board/column_edges.h"

#include <algorithm>
#include <vector>

#include "board/board_model.h"
#include "board/grid_ops.h"
#include "board/program_state.h"
#include "board/numero_texto.h"

namespace board {

void calcular_limites_columna(BoardModel& pizarra, EstadoPrograma& estado) {
    // The boxes, in index order (1-based positions below).
    std::vector<const Caja*> b{nullptr};
    for (int k : pizarra.indices_imagen()) b.push_back(&pizarra.imagen(k));
    const int n = static_cast<int>(b.size()) - 1;
    if (n == 0) return;

    auto left = [&](int i) { return b[i]->left; };
    auto width = [&](int i) { return b[i]->width; };

    int first = 1;
    for (int i = 1; i <= n; ++i) {
        if (left(first) > left(i)) first = i;
        // The width test follows the left-edge test, so among boxes sharing one left edge the
        // widest wins, and the earliest keeps the place on equal widths.
        if (left(i) == left(first) && width(first) < width(i)) first = i;
    }
    int last = 1;
    for (int i = 1; i <= n; ++i) {
        if (left(last) < left(i)) last = i;
        if (left(i) == left(last) && width(last) < width(i)) last = i;
    }

    pizarra.limite(0) = left(first);
    pizarra.limite(1) = left(first) + width(first);
    int j = 2;
    int cur = first;
    // For boxes at left 0, 50 and 100, each 50 wide, the edges are 0 and 50, then 100, then 150;
    // the loop stops with j at 4 because 100 + 1.9 is not below 100, which gives three columns.
    while (j <= n && left(cur) + 1.9 < left(last)) {
        const int prev = cur;
        double best = 1000.0;
        for (int i = 1; i <= n; ++i) {
            const double d = left(i) - left(prev);
            // A candidate must start past the previous column's right edge less 1 mm, and the
            // nearest such box wins.
            if (best > d && left(i) > left(prev) + width(prev) - 1) {
                best = d;
                cur = i;
            }
        }
        // The edge array ends at entry 100: a board that needs more keeps what was written.
        if (j >= kLimites) {
            pizarra.marcar_cambio();
            return;
        }
        pizarra.limite(j) = left(cur) + width(cur);
        ++j;
    }
    estado.borde_ultima_columna = left(last) + width(last);
    estado.num_columnas_manual = j;
    pizarra.marcar_cambio();
}

int columnas_a_mano(const BoardModel& pizarra, const EstadoPrograma& estado) {
    if (pizarra.imagen_maxima() == 0) return 0;
    // num_columnas_manual counts edges, which is one more than the columns.
    return std::max(redondear16(estado.num_columnas_manual) - 1, 0);
}

bool en_columna_a_mano(const BoardModel& pizarra, int columna, double left) {
    // The edges as found, not rounded to whole millimetres: a right edge rounded up by 0.2 mm
    // or more would reach the boxes of the next column standing against it.
    const double izquierda = pizarra.limite(columna - 1);
    const double derecha = pizarra.limite(columna);
    // Column 2 with edges 50 and 100 holds left edges from 49.8 up to 99.8; a box at 100 belongs
    // to column 3.
    return left + 0.2 >= izquierda && left <= derecha - 0.2;
}

int columna_a_mano(const BoardModel& pizarra, const EstadoPrograma& estado, int indice) {
    if (!pizarra.existe_imagen(indice)) return 0;
    const double left = pizarra.imagen(indice).left;
    // Capped so that limite(c) never reads past the edge array.
    const int columnas = std::min(columnas_a_mano(pizarra, estado), kLimites - 1);
    for (int c = 1; c <= columnas; ++c)
        if (en_columna_a_mano(pizarra, c, left)) return c;
    return 0;
}

int columna_de_caja(BoardModel& pizarra, EstadoPrograma& estado, int indice) {
    if (!estado.automatico[0]) {
        // The edges are rebuilt on every call, which also marks the board as changed.
        calcular_limites_columna(pizarra, estado);
        return columna_a_mano(pizarra, estado, indice);
    }
    Celda celda;
    return buscar_caja(pizarra, indice, celda) ? celda.columna : 0;
}

}  // namespace board
