#pragma once
// Where a group of rectangles drawn on a sheet goes so that it lies wholly on the page and
// clear of the frames printed there.
//
// colocar_grupo() answers the move, and when no move is enough the shrinking, that brings a
// group whole onto the free part of the page (the page less the frames) keeping the group's
// arrangement: a group whose rectangles all lie on the page clear of every frame stays where
// it is; any other goes, as one piece, to the free place where it needs the least shrinking
// and then the shortest move. One unit throughout (twips for the board sheet).

#include <QPointF>
#include <QRectF>
#include <QVector>

namespace printing {

// A move and scale of a group: a point p of the group goes to destino + (p - origen) * escala.
struct Traslado {
    QPointF origen;
    QPointF destino;
    double escala = 1;

    QPointF punto(QPointF p) const { return destino + (p - origen) * escala; }
};

// `grupo`: the group's rectangles; `marcos`: the rectangles to keep clear of, already widened
// by the blank to leave around them; `pagina`: the page. An empty group or page, or a page
// with no free place at all, stays where it is.
Traslado colocar_grupo(const QVector<QRectF>& grupo, const QVector<QRectF>& marcos, const QRectF& pagina);

}  // namespace printing
