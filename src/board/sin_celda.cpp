#include "board/sin_celda.h"

#include <algorithm>

#include "board/board_model.h"
#include "board/sitio.h"

namespace board {

namespace {

// Box `sin` on the board, in the cell above the last of column c, shown.
int traer(BoardModel& pizarra, int c, CajaSinCelda&& sin) {
    Rejilla& g = pizarra.rejilla;
    const int n = pizarra.primera_imagen_libre();
    Caja& caja = pizarra.crear_imagen(n);
    caja = std::move(sin.caja);
    // Its box row is the row it was stored with, kept once while it waited.
    if (!caja.fila_guardada && !sin.filas.empty()) caja.fila_guardada = sin.filas.front();
    caja.visible = true;
    caja.borde = false;
    const int fila = ++g.filas_columna(c);
    g.matriz(fila, c) = n;
    try {
        poner_en_su_columna(pizarra, {fila, c});
    } catch (const std::exception&) {
        // A column under it that names no box gives no place to take: the box keeps the one
        // it was made with, and an automatic board lays it out all the same.
    }
    return n;
}

}  // namespace

std::vector<int> traer_cajas_sin_celda(BoardModel& pizarra) {
    std::vector<int> traidas;
    Rejilla& g = pizarra.rejilla;
    for (int c = 1; c <= g.num_columnas && c <= kColumnas; ++c) {
        std::vector<CajaSinCelda>& sin = g.sin_celda(c);
        size_t k = 0;
        for (; k < sin.size() && g.filas_columna(c) < kFilas; ++k) traidas.push_back(traer(pizarra, c, std::move(sin[k])));
        sin.erase(sin.begin(), sin.begin() + ptrdiff_t(k));
    }
    while (!pizarra.columnas_sin_sitio.empty() && g.num_columnas < kColumnas) {
        std::vector<CajaSinCelda> cajas = std::move(pizarra.columnas_sin_sitio.front());
        pizarra.columnas_sin_sitio.erase(pizarra.columnas_sin_sitio.begin());
        if (cajas.empty()) continue;
        const int c = ++g.num_columnas;
        g.filas_columna(c) = 0;
        g.sin_celda(c).clear();
        for (CajaSinCelda& sin : cajas) {
            if (g.filas_columna(c) < kFilas)
                traidas.push_back(traer(pizarra, c, std::move(sin)));
            else
                g.sin_celda(c).push_back(std::move(sin));
        }
    }
    if (!traidas.empty()) pizarra.marcar_cambio();
    return traidas;
}

void poner_en_su_columna(BoardModel& pizarra, const Celda& celda) {
    Caja& caja = pizarra.caja_en(celda.fila, celda.columna);
    if (celda.fila > 1) {
        const Caja& debajo = pizarra.caja_en(celda.fila - 1, celda.columna);
        caja.left = debajo.left;
        caja.top = debajo.top - caja.height;
    } else if (celda.columna > 1) {
        const int antes = celda.columna - 1;
        const Caja& abajo = pizarra.caja_en(1, antes);
        double derecha = abajo.left + abajo.width;
        for (int r = 2; r <= pizarra.rejilla.filas_columna(antes); ++r) {
            const Caja& otra = pizarra.caja_en(r, antes);
            derecha = std::max(derecha, otra.left + otra.width);
        }
        caja.left = derecha;
        caja.top = abajo.top + abajo.height - caja.height;
    }
    // A column that reaches the board's top, or a box the user moved there, leaves no room at
    // that place: the box goes onto the board and just right of what stands in the way.
    apartar(pizarra, pizarra.rejilla.matriz(celda.fila, celda.columna));
    pizarra.marcar_cambio();
}

void escalar_cajas_sin_celda(BoardModel& pizarra, double f) {
    const auto escalar = [f](std::vector<CajaSinCelda>& cajas) {
        for (CajaSinCelda& sin : cajas) {
            sin.caja.width *= f;
            sin.caja.height *= f;
        }
    };
    for (int c = 1; c <= kColumnas; ++c) escalar(pizarra.rejilla.sin_celda(c));
    for (auto& cajas : pizarra.columnas_sin_sitio) escalar(cajas);
}

std::vector<CajasSinContar> cajas_sin_celda_de(const BoardModel& pizarra, const std::vector<int>& columnas) {
    GruposSinContar grupos;
    for (int c : columnas)
        if (c >= 1 && c <= kColumnas)
            for (const CajaSinCelda& sin : pizarra.rejilla.sin_celda(c)) grupos.poner(sin.caja.tag, MotivoSinContar::ColumnaLlena);
    return grupos.grupos();
}

}  // namespace board
