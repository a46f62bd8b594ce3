// Alignment and joining of the boxes of the multi-selection (hidden buttons Command6 to
// Command13, pressed by the toolbar's align and join buttons while a board is laid out by
// hand).

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "board/board_model.h"
#include "board/column_edges.h"
#include "board/program_state.h"
#include "board/sitio.h"
#include "board_window/herramientas.h"
#include "board_window/herramientas_comun.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"

namespace board_window {

using detalle::saltando;
using detalle::simple;

namespace {

// The boxes of the multi-selection, in the order of the list.
class Lista {
public:
    Lista(board::BoardModel& m, board::EstadoPrograma& e)
        : m_(m), e_(e), n_(std::clamp(e.num_seleccion, 0, board::kSeleccionMaxima)) {}
    int cuenta() const { return n_; }
    // The boxes listed, by index.
    std::vector<int> indices() const {
        return std::vector<int>(e_.lista_seleccion.begin(), e_.lista_seleccion.begin() + n_);
    }
    board::Caja& caja(int i) { return m_.imagen(e_.lista_seleccion[i]); }
    double L(int i) { return caja(i).left; }
    double T(int i) { return caja(i).top; }
    double W(int i) { return caja(i).width; }
    double H(int i) { return caja(i).height; }
    void intercambiar(int i, int k) { std::swap(e_.lista_seleccion[i], e_.lista_seleccion[k]); }

private:
    board::BoardModel& m_;
    board::EstadoPrograma& e_;
    int n_;
};

// Sets a position; true when it changed. A box already where the command puts it stays
// there untouched: the sums of sizes and places in double precision miss a place kept in
// single precision by a few millionths of a millimetre, which is no move (and no change of the
// board).
bool poner(double& posicion, double valor) {
    const double nuevo = simple(valor);
    if (std::abs(posicion - nuevo) <= board::kHolguraSitio) return false;
    posicion = nuevo;
    return true;
}

}  // namespace

// The entries keep their order; the anchor is the entry with the extreme edge, the earliest
// one on a tie, and every entry takes its edge. Only one coordinate changes.
void Herramientas::alinear(Pizarra& pizarra, int n) {
    board::BoardModel& m = pizarra.modelo();
    Lista s(m, pizarra.estado());
    const int cuenta = s.cuenta();
    if (cuenta == 0) return;

    int a = 0;
    double valor = 0;
    switch (n) {
    case 6: valor = s.L(0); break;   // left edges, on the leftmost
    case 7: valor = s.T(0); break;   // bottom edges, on the lowest
    case 8: valor = s.T(0); break;   // top edges, on the highest
    case 9: valor = s.L(0); break;   // right edges, on the rightmost
    default: return;
    }
    for (int i = 0; i < cuenta; ++i) {
        double borde = 0;
        bool gana = false;
        switch (n) {
        case 6: borde = s.L(i), gana = borde < valor; break;
        case 7: borde = simple(s.T(i) + s.H(i)), gana = borde > valor; break;
        case 8: borde = s.T(i), gana = borde < valor; break;
        case 9: borde = simple(s.L(i) + s.W(i)), gana = borde > valor; break;
        }
        if (gana) {
            a = i;
            valor = borde;
        }
    }

    const board::BoardModel antes = m;
    std::vector<int> movidas;
    for (int i = 0; i < cuenta; ++i) {
        bool movida = false;
        switch (n) {
        case 6: movida = poner(s.caja(i).left, s.L(a)); break;
        case 7: movida = poner(s.caja(i).top, (s.H(a) + s.T(a)) - s.H(i)); break;
        case 8: movida = poner(s.caja(i).top, s.T(a)); break;
        case 9: movida = poner(s.caja(i).left, (s.W(a) + s.L(a)) - s.W(i)); break;
        }
        if (movida) movidas.push_back(s.indices()[i]);
    }
    if (movidas.empty()) return;
    if (!detalle::quedanEnSitio(m, antes, movidas)) return;
    m.guardado = false;
    m.marcar_cambio();
}

// The entries are ordered by their left or top edge; the first one stays and the others are
// put edge to edge after it. Then the multi-selection is emptied, the selection dropped and
// the column edges rebuilt.
void Herramientas::unir(Pizarra& pizarra, int n) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    Lista s(m, e);
    const int cuenta = s.cuenta();
    if (n < 10 || n > 13) return;

    // The place after the entries holds 0; a full list has none.
    const int v = cuenta < board::kSeleccionMaxima ? e.lista_seleccion[cuenta] : 0;
    const board::BoardModel antes = m;
    const auto lista_antes = e.lista_seleccion;

    for (int k = 0; k < cuenta; ++k) {
        for (int i = 0; i < cuenta; ++i) {
            bool cambiar = false;
            switch (n) {
            case 10: cambiar = s.L(k) < s.L(i); break;   // ascending left edges
            case 11: cambiar = s.T(i) < s.T(k); break;   // descending top edges
            case 12: cambiar = s.L(i) < s.L(k); break;   // descending left edges
            case 13: cambiar = s.T(k) < s.T(i); break;   // ascending top edges
            }
            if (cambiar) s.intercambiar(i, k);
        }
    }

    std::vector<int> movidas;
    const auto mover = [&](int k, double& posicion, double valor) {
        if (poner(posicion, valor)) movidas.push_back(s.indices()[k]);
    };
    double suma = 0;
    switch (n) {
    case 10:   // each box starts at the right edge of the one before it
        for (int k = 0; k < cuenta; ++k) {
            if (k > 0) suma += s.W(k - 1);
            mover(k, s.caja(k).left, s.L(0) + suma);
        }
        break;
    case 11:   // each box stands on top of the one before it
        for (int k = 1; k < cuenta; ++k) {
            suma += s.H(k);
            mover(k, s.caja(k).top, s.T(0) - suma);
        }
        break;
    case 12:   // each box ends at the left edge of the one before it
        for (int k = 1; k < cuenta; ++k) {
            suma += s.W(k);
            mover(k, s.caja(k).left, s.L(0) - suma);
        }
        break;
    case 13:   // each box hangs under the one before it
        for (int k = 1; k < cuenta; ++k) {
            suma += s.H(k - 1);
            mover(k, s.caja(k).top, s.T(0) + suma);
        }
        break;
    }
    // Refused, the command leaves the list as it found it, to be joined otherwise.
    if (!movidas.empty() && !detalle::quedanEnSitio(m, antes, movidas)) {
        e.lista_seleccion = lista_antes;
        return;
    }
    if (!movidas.empty()) m.guardado = false;

    for (int p = std::min(cuenta, board::kSeleccionMaxima - 1); p >= 0; --p) {
        const int i = e.lista_seleccion[p];
        saltando([&] { m.imagen(i).borde = false; });
        e.lista_seleccion[p] = 0;
    }
    e.num_seleccion = 0;
    m.marcar_cambio();

    Imagen_Click(pizarra, v);
    Form_Click(pizarra);
    board::calcular_limites_columna(m, e);
}

}  // namespace board_window
