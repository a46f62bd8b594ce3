#include "board/sitio.h"

#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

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

// The part two places share; empty (a width or height of none) where they share none.
QSizeF comun(const QRectF& a, const QRectF& b) {
    return QSizeF(std::min(a.right(), b.right()) - std::max(a.left(), b.left()),
                  std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()));
}

bool se_solapan(const QRectF& a, const QRectF& b) {
    const QSizeF c = comun(a, b);
    return c.width() > kHolguraSitio && c.height() > kHolguraSitio;
}

// True when a box standing at `ahora` stands off the board where it did not stand at `antes`
// (none: it was not on the board), or further off than it did.
bool mas_fuera(const QRectF& ahora, const std::optional<QRectF>& antes) {
    const double izquierda = antes ? std::min(antes->left(), 0.0) : 0.0;
    const double arriba = antes ? std::min(antes->top(), 0.0) : 0.0;
    return ahora.left() <= izquierda - kHolguraSitio || ahora.top() <= arriba - kHolguraSitio;
}

// True when two boxes at `a` and `b` lie one over the other where they did not at `a0` and
// `b0` (either missing: it was not on the board), or share a wider or taller part than they did.
bool mas_encima(const QRectF& a, const QRectF& b, const std::optional<QRectF>& a0, const std::optional<QRectF>& b0) {
    if (!se_solapan(a, b)) return false;
    if (!(a0 && b0 && se_solapan(*a0, *b0))) return true;
    const QSizeF ahora = comun(a, b), antes = comun(*a0, *b0);
    return ahora.width() > antes.width() + kHolguraSitio || ahora.height() > antes.height() + kHolguraSitio;
}

// A shown box of the board other than the one being judged: where it stands now and where it
// stood before the command.
struct Otra {
    int indice;
    QRectF ahora;
    std::optional<QRectF> antes;
};

std::vector<Otra> otras(const BoardModel& antes, const BoardModel& despues, int caja) {
    std::vector<Otra> r;
    for (int j : despues.indices_imagen()) {
        if (j == caja) continue;
        if (const auto ahora = lugar(despues, j)) r.push_back({j, *ahora, lugar(antes, j)});
    }
    return r;
}

// What keeps box `caja` at `ahora` (at `antes` before the command) from standing there among
// the boxes `resto`.
std::optional<Estorbo> estorbo_de(int caja, const QRectF& ahora, const std::optional<QRectF>& antes,
                                  const std::vector<Otra>& resto) {
    if (mas_fuera(ahora, antes)) {
        return Estorbo{caja, 0, antes && mas_fuera(*antes, std::nullopt)};
    }
    for (const Otra& o : resto)
        if (mas_encima(ahora, o.ahora, antes, o.antes))
            return Estorbo{caja, o.indice, antes && o.antes && se_solapan(*antes, *o.antes)};
    return std::nullopt;
}

}  // namespace

std::optional<Estorbo> estorbo(const BoardModel& antes, const BoardModel& despues, const std::vector<int>& cajas) {
    for (int i : cajas) {
        const auto ahora = lugar(despues, i);
        if (!ahora) continue;
        if (auto e = estorbo_de(i, *ahora, lugar(antes, i), otras(antes, despues, i))) return e;
    }
    return std::nullopt;
}

bool en_sitio(const BoardModel& antes, const BoardModel& despues, const std::vector<int>& cajas) {
    return !estorbo(antes, despues, cajas);
}

namespace {

// A shift of a box along one axis that puts it flush with an edge, and the side of that edge
// the box stays on (+1 past it, -1 short of it, 0 the board's edge or no edge at all), so that
// its place, kept in single precision, is rounded off the edge and not over it.
struct Arrime {
    double d = 0;
    int sentido = 0;
};

// A place along one axis in single precision, rounded to the side `sentido` gives.
double simple_hacia(double valor, int sentido) {
    float f = float(valor);
    if (sentido > 0 && double(f) < valor) f = std::nextafter(f, std::numeric_limits<float>::infinity());
    if (sentido < 0 && double(f) > valor) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}

// True when [a0, a1] and [b0, b1] share more than `margen`.
bool se_cruzan(double a0, double a1, double b0, double b1, double margen) {
    return std::min(a1, b1) - std::max(a0, b0) > margen;
}

bool al_alcance(double d) { return std::abs(d) <= kAtraccion + kHolguraSitio; }

// The shifts along one axis, each within kAtraccion, that put a box spanning [desde, hasta]
// flush with one of `bordes` (a neighbour's near and far edge on that axis), or with the
// board's edge at 0.
std::vector<Arrime> arrimes(double desde, double hasta, const std::vector<std::pair<double, double>>& bordes) {
    std::vector<Arrime> r;
    if (al_alcance(desde)) r.push_back({-desde, 0});
    for (const auto& [cerca, lejos] : bordes) {
        if (al_alcance(lejos - desde)) r.push_back({lejos - desde, +1});
        if (al_alcance(cerca - hasta)) r.push_back({cerca - hasta, -1});
    }
    return r;
}

}  // namespace

std::optional<QPointF> sitio_a_mano(const BoardModel& antes, const BoardModel& despues, int caja, double left,
                                    double top) {
    const Caja& c = despues.imagen(caja);
    const std::optional<QRectF> previo = lugar(antes, caja);
    const std::vector<Otra> resto = otras(antes, despues, caja);
    const auto en = [&](const Arrime& x, const Arrime& y) {
        return QRectF(simple_hacia(left + x.d, x.sentido), simple_hacia(top + y.d, y.sentido), c.width, c.height);
    };
    const auto cabe = [&](const QRectF& r) { return !estorbo_de(caja, r, previo, resto); };

    // Over a neighbour or off the board: the least shift, within kAtraccion across and down,
    // that puts the box flush against what it lies over and leaves it in place. The edges
    // looked at are those of the neighbours it faces, or would face after such a shift.
    Arrime dx, dy;
    const QRectF puesta = en(dx, dy);
    if (!cabe(puesta)) {
        std::vector<std::pair<double, double>> de_lado, de_arriba;
        for (const Otra& o : resto) {
            if (se_cruzan(puesta.top(), puesta.bottom(), o.ahora.top(), o.ahora.bottom(), -kAtraccion))
                de_lado.push_back({o.ahora.left(), o.ahora.right()});
            if (se_cruzan(puesta.left(), puesta.right(), o.ahora.left(), o.ahora.right(), -kAtraccion))
                de_arriba.push_back({o.ahora.top(), o.ahora.bottom()});
        }
        std::vector<Arrime> xs = arrimes(puesta.left(), puesta.right(), de_lado);
        std::vector<Arrime> ys = arrimes(puesta.top(), puesta.bottom(), de_arriba);
        xs.push_back({});
        ys.push_back({});
        std::optional<std::pair<Arrime, Arrime>> mejor;
        const auto coste = [](const Arrime& x, const Arrime& y) { return std::abs(x.d) + std::abs(y.d); };
        for (const Arrime& x : xs)
            for (const Arrime& y : ys)
                if ((!mejor || coste(x, y) < coste(mejor->first, mejor->second)) && cabe(en(x, y))) mejor = {x, y};
        if (!mejor) return std::nullopt;
        std::tie(dx, dy) = *mejor;
    }

    // A gap left short of a neighbour the box faces, or of the board's edge, closes, the
    // narrowest first, along each axis the box has not been moved along already; so does an
    // overlap too thin to count, left by rounding.
    const auto cerrar = [&](Arrime& d, bool horizontal) {
        if (d.d != 0) return;
        const QRectF r = en(dx, dy);
        const double desde = horizontal ? r.left() : r.top(), hasta = horizontal ? r.right() : r.bottom();
        std::vector<Arrime> huecos;
        const auto hueco = [&](double h, int sentido) {
            if (h != 0 && al_alcance(h)) huecos.push_back({h, sentido});
        };
        if (desde > -kHolguraSitio) hueco(-desde, 0);
        for (const Otra& o : resto) {
            const bool enfrente = horizontal
                                      ? se_cruzan(r.top(), r.bottom(), o.ahora.top(), o.ahora.bottom(), kHolguraSitio)
                                      : se_cruzan(r.left(), r.right(), o.ahora.left(), o.ahora.right(), kHolguraSitio);
            if (!enfrente) continue;
            const double cerca = horizontal ? o.ahora.left() : o.ahora.top();
            const double lejos = horizontal ? o.ahora.right() : o.ahora.bottom();
            // The neighbour lies beyond the box, or before it (over it by no more than rounding).
            if (cerca >= hasta - kHolguraSitio) hueco(cerca - hasta, -1);
            if (lejos <= desde + kHolguraSitio) hueco(lejos - desde, +1);
        }
        std::stable_sort(huecos.begin(), huecos.end(),
                         [](const Arrime& a, const Arrime& b) { return std::abs(a.d) < std::abs(b.d); });
        for (const Arrime& h : huecos)
            if (cabe(horizontal ? en(h, dy) : en(dx, h))) {
                d = h;
                return;
            }
    };
    cerrar(dx, true);
    cerrar(dy, false);
    return en(dx, dy).topLeft();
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
