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

void apartar(BoardModel& pizarra, int caja) {
    Caja& c = pizarra.imagen(caja);
    c.left = std::max(c.left, 0.0);
    c.top = std::max(c.top, 0.0);
    // Each turn takes the box past one box for good (it only moves right), so the boxes of the
    // board bound the turns.
    for (bool libre = false; !libre;) {
        libre = true;
        for (int j : pizarra.indices_imagen()) {
            const auto otra = lugar(pizarra, j);
            if (j == caja || !otra || !se_solapan(QRectF(c.left, c.top, c.width, c.height), *otra)) continue;
            c.left = otra->right();
            libre = false;
        }
    }
    pizarra.marcar_cambio();
}

}  // namespace board
