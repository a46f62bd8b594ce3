#include "printing/sitio_en_hoja.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace printing {

namespace {

bool libre(const QRectF& r, const QVector<QRectF>& marcos) {
    return std::none_of(marcos.begin(), marcos.end(), [&](const QRectF& m) { return r.intersects(m); });
}

bool en_su_sitio(const QVector<QRectF>& grupo, const QVector<QRectF>& marcos, const QRectF& pagina) {
    return std::all_of(grupo.begin(), grupo.end(),
                       [&](const QRectF& r) { return pagina.contains(r) && libre(r, marcos); });
}

// The free places of the page: every rectangle whose sides lie on the page's edges or the
// frames' sides and that overlaps no frame. The largest free places are among them.
QVector<QRectF> sitios_libres(const QVector<QRectF>& marcos, const QRectF& pagina) {
    QVector<double> xs{pagina.left(), pagina.right()}, ys{pagina.top(), pagina.bottom()};
    for (const QRectF& m : marcos) {
        xs << std::clamp(m.left(), pagina.left(), pagina.right()) << std::clamp(m.right(), pagina.left(), pagina.right());
        ys << std::clamp(m.top(), pagina.top(), pagina.bottom()) << std::clamp(m.bottom(), pagina.top(), pagina.bottom());
    }
    for (QVector<double>* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    QVector<QRectF> sitios;
    for (int a = 0; a < xs.size(); ++a)
        for (int b = a + 1; b < xs.size(); ++b)
            for (int c = 0; c < ys.size(); ++c)
                for (int d = c + 1; d < ys.size(); ++d) {
                    const QRectF r(QPointF(xs[a], ys[c]), QPointF(xs[b], ys[d]));
                    if (libre(r, marcos)) sitios << r;
                }
    return sitios;
}

// A whole number of twips, away from zero.
double entero_fuera(double v) { return v > 0 ? std::ceil(v) : std::floor(v); }

double proporcion(double sitio, double tamanyo) {
    return tamanyo > 0 ? sitio / tamanyo : std::numeric_limits<double>::infinity();
}

}  // namespace

Traslado colocar_grupo(const QVector<QRectF>& grupo, const QVector<QRectF>& marcos, const QRectF& pagina) {
    if (grupo.isEmpty() || pagina.isEmpty() || en_su_sitio(grupo, marcos, pagina)) return {};

    QRectF todo = grupo.first();
    for (const QRectF& r : grupo) todo = todo.united(r);

    Traslado mejor;
    double mejor_distancia = std::numeric_limits<double>::infinity();
    bool hallado = false;
    for (const QRectF& sitio : sitios_libres(marcos, pagina)) {
        // A group made smaller keeps a twip to spare, for the rounding of its places.
        double escala = std::min(proporcion(sitio.width(), todo.width()), proporcion(sitio.height(), todo.height()));
        if (escala < 1)
            escala = std::min(proporcion(sitio.width() - 1, todo.width()), proporcion(sitio.height() - 1, todo.height()));
        escala = std::clamp(escala, 0.0, 1.0);
        if (escala <= 0) continue;
        const QSizeF tamanyo = todo.size() * escala;
        QPointF destino(std::clamp(todo.left(), sitio.left(), sitio.right() - tamanyo.width()),
                        std::clamp(todo.top(), sitio.top(), sitio.bottom() - tamanyo.height()));
        // A group that keeps its size moves by whole twips, a little further rather than short,
        // so that its places, rounded as the layout rounds them, keep it in the free place.
        if (escala == 1) destino = todo.topLeft() + QPointF(entero_fuera(destino.x() - todo.left()),
                                                            entero_fuera(destino.y() - todo.top()));
        const double distancia = std::hypot(destino.x() - todo.left(), destino.y() - todo.top());
        const bool mayor = escala > mejor.escala + 1e-9;
        const bool igual = std::fabs(escala - mejor.escala) <= 1e-9;
        if (!hallado || mayor || (igual && distancia < mejor_distancia)) {
            mejor = Traslado{todo.topLeft(), destino, escala};
            mejor_distancia = distancia;
            hallado = true;
        }
    }
    return hallado ? mejor : Traslado{};
}

}  // namespace printing
