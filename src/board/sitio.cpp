#include "board/sitio.h"

#include <QRectF>
#include <algorithm>
#include <optional>

#include "board/board_model.h"

namespace board {

namespace {

// The place of a shown box of the board; none for a box it does not hold or does not show.
std::optional<QRectF> lugar(const BoardModel& pizarra, int i) {
    if (!pizarra.existe_imagen(i)) return std::nullopt;
    const Caja& c = pizarra.imagen(i);
    if (!c.visible) return std::nullopt;
    return QRectF(c.left, c.top, c.width, c.height);
}

bool fuera(const QRectF& r) { return r.left() <= -kHolguraSitio || r.top() <= -kHolguraSitio; }

bool se_solapan(const QRectF& a, const QRectF& b) {
    const double ancho = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double alto = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return ancho > kHolguraSitio && alto > kHolguraSitio;
}

}  // namespace

bool en_sitio(const BoardModel& antes, const BoardModel& despues, const std::vector<int>& cajas) {
    for (int i : cajas) {
        const auto ahora = lugar(despues, i);
        if (!ahora) continue;
        const auto antes_i = lugar(antes, i);
        if (fuera(*ahora) && !(antes_i && fuera(*antes_i))) return false;
        for (int j : despues.indices_imagen()) {
            if (j == i) continue;
            const auto otra = lugar(despues, j);
            if (!otra || !se_solapan(*ahora, *otra)) continue;
            const auto antes_j = lugar(antes, j);
            if (!(antes_i && antes_j && se_solapan(*antes_i, *antes_j))) return false;
        }
    }
    return true;
}

namespace {

// Moves the boxes `grupo` together onto the board, then rightwards past every shown box of the
// board one of them lies over. A box in the way is passed for good (the group only moves
// right), and any shift smaller than the one that passes it leaves the group over it, so the
// group stops at the first free place at its height.
void mover_libre(BoardModel& pizarra, const std::vector<int>& grupo) {
    if (grupo.empty()) return;
    const auto mover = [&](double dx, double dy) {
        for (int i : grupo) {
            pizarra.imagen(i).left += dx;
            pizarra.imagen(i).top += dy;
        }
    };
    double izquierda = pizarra.imagen(grupo.front()).left, arriba = pizarra.imagen(grupo.front()).top;
    for (int i : grupo) {
        izquierda = std::min(izquierda, pizarra.imagen(i).left);
        arriba = std::min(arriba, pizarra.imagen(i).top);
    }
    mover(std::max(-izquierda, 0.0), std::max(-arriba, 0.0));
    const auto del_grupo = [&](int j) { return std::find(grupo.begin(), grupo.end(), j) != grupo.end(); };
    for (bool libre = false; !libre;) {
        libre = true;
        for (int i : grupo) {
            const Caja& c = pizarra.imagen(i);
            for (int j : pizarra.indices_imagen()) {
                const auto otra = lugar(pizarra, j);
                if (del_grupo(j) || !otra || !se_solapan(QRectF(c.left, c.top, c.width, c.height), *otra)) continue;
                mover(otra->right() - c.left, 0);
                libre = false;
            }
        }
    }
    pizarra.marcar_cambio();
}

}  // namespace

void apartar(BoardModel& pizarra, int caja) { mover_libre(pizarra, {caja}); }

void apartar_columna(BoardModel& pizarra, const std::vector<int>& cajas) {
    // From the bottom box up (the lowest lower edge first, then the lowest top; boxes level
    // with each other in the order given).
    std::vector<int> orden = cajas;
    const auto abajo = [&](int i) { return pizarra.imagen(i).top + pizarra.imagen(i).height; };
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        if (abajo(a) != abajo(b)) return abajo(a) > abajo(b);
        return pizarra.imagen(a).top > pizarra.imagen(b).top;
    });
    for (size_t k = 1; k < orden.size(); ++k) {
        Caja& c = pizarra.imagen(orden[k]);
        c.top = std::min(c.top, pizarra.imagen(orden[k - 1]).top - c.height);
    }
    mover_libre(pizarra, cajas);
}

}  // namespace board
