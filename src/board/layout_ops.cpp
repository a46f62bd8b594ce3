#include "board/layout_ops.h"

#include <algorithm>
#include <cmath>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/numero_texto.h"
#include "board/program_state.h"
#include "board/sin_celda.h"
#include "platform/db/database.h"

namespace board {

namespace {

const QString kCien = QStringLiteral("100");
const QString kFalso = QStringLiteral("Falso");

// Writes `nuevo` into an origin box unless the whole part of its number stays the same. A box
// that holds no number fails.
void conservar_o_sustituir(QString& caja, double nuevo) {
    if (parte_entera(numero_de(caja)) != parte_entera(nuevo)) caja = texto_de(nuevo);
}

// The origin the computations fall back to after a failure.
void origen_por_defecto(const BoardModel& pizarra, EstadoPrograma& estado) {
    estado.y1 = texto_de(pizarra.alto_interior - 5);
    estado.x1 = QStringLiteral("5");
}

}  // namespace

double a_escala(EstadoPrograma& estado, double longitud) {
    try {
        if (estado.escalar.isEmpty()) estado.escalar = kCien;
        const double z = numero_de(estado.escalar);
        const int l = redondear16(longitud);
        return (z - 10) * (l / 25.0 / 100.0);
    } catch (const std::exception&) {
        return 0;
    }
}

double a_escala_anterior(EstadoPrograma& estado, double longitud) {
    try {
        if (estado.escalar_old.isEmpty()) estado.escalar_old = kCien;
        const double z = numero_de(estado.escalar_old);
        return (z - 10) * (longitud / 25.0 / 100.0);
    } catch (const std::exception&) {
        return 0;
    }
}

std::optional<double> longitud_a_zoom(const QString& zoom, double dibujada) {
    if (!zoom_valido(zoom)) return std::nullopt;
    const double z = zoom.trimmed().isEmpty() ? 100.0 : numero_de(zoom);
    return dibujada * 25.0 * 100.0 / (z - 10);
}

bool distintos(double a, double b) {
    return (a - 0.5 >= b || a + 0.5 <= b) && (b - 0.5 >= a || b + 0.5 <= a);
}

bool calcular_origen(BoardModel& pizarra, EstadoPrograma& estado) {
    const double wb = pizarra.ancho_interior;
    const double hb = pizarra.alto_interior;
    const Rejilla& g = pizarra.rejilla;
    try {
        if (estado.automatico[0]) {
            double w = 0;
            int hmax = 0;
            // The tallest column above the bottom line, as the arrangement stacks it on the
            // tallest bottom box.
            double hmax_exacta = 0, columna_max = 0;
            for (int c = 1; c <= g.num_columnas; ++c) {
                const Caja& b = pizarra.caja_en(1, c);
                const int h = redondear16(b.height);
                w = redondear16(w + b.width);
                hmax = std::max(hmax, h);
                hmax_exacta = std::max(hmax_exacta, b.height);
                double columna = 0;
                for (int r = 1; r <= g.filas_columna(c); ++r) columna += pizarra.caja_en(r, c).height;
                columna_max = std::max(columna_max, columna);
            }
            // The bottom line 5 mm above the board's lower edge, unless the tallest column
            // would then reach above the board's upper edge: the top of the drawing stays on
            // the board, and what does not fit lies below, where the scroll bar reaches.
            conservar_o_sustituir(estado.y1, std::max(hb - hmax - 5, std::ceil(columna_max - hmax_exacta)));
            if (estado.automatico[1])
                conservar_o_sustituir(estado.x1, std::max((wb - w) / 2, 0.0));
            else
                estado.x1 = QStringLiteral("5");
        } else {
            int bmax = 0, rmax = 0, lmin = 30000;
            double arriba = 30000, izquierda = 30000;   // the drawing's upper-left corner
            for (int c = 1; c <= g.num_columnas; ++c) {
                const int cuenta = g.filas_columna(c);
                for (int r = 1; r <= cuenta; ++r) {
                    const Caja& b = pizarra.caja_en(r, c);
                    const int w = redondear16(b.width);
                    const int h = redondear16(b.height);
                    bmax = redondear16(std::max<double>(bmax, b.top + h));
                    rmax = redondear16(std::max<double>(rmax, b.left + w));
                    lmin = redondear16(std::min<double>(lmin, b.left));
                    arriba = std::min(arriba, b.top);
                    izquierda = std::min(izquierda, b.left);
                }
            }
            // The drawing's lowest edge 5 mm above the board's lower edge, its leftmost 5 mm
            // from the left edge or the drawing centred, unless a box would then stand above
            // or left of the board: the drawing's upper-left corner stays on the board, and
            // what does not fit lies right and below, where the scroll bars reach.
            const double x = estado.automatico[1] ? parte_entera((wb - rmax + lmin) / 2 - lmin) : 5.0 - lmin;
            estado.x1 = texto_de(std::max(x, std::ceil(-izquierda)));
            estado.y1 = texto_de(std::max(parte_entera(hb - bmax - 5), std::ceil(-arriba)));
        }
    } catch (const std::exception&) {
        origen_por_defecto(pizarra, estado);
        return false;
    }
    return true;
}

bool calcular_origen_catalogo(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base) {
    const double wb = pizarra.ancho_interior;
    const double hb = pizarra.alto_interior;
    const Rejilla& g = pizarra.rejilla;
    try {
        LongitudesCatalogo longitudes(base, pizarra);
        // A box whose component the catalogue lacks counts with its own size: its catalogue
        // lengths as the board gives them back (LongitudesCatalogo), at the current zoom; drawn
        // as it is when the board gives none back (its zoom is no zoom a box can be drawn at).
        auto propia = [&](const std::optional<double>& longitud, double dibujada) {
            return longitud ? a_escala(estado, *longitud) : dibujada;
        };
        double w = 0;
        int hmax = 0;
        for (int c = 1; c <= g.num_columnas; ++c) {
            const Caja& caja = pizarra.caja_en(1, c);
            const int i = g.matriz(1, c);
            const auto fila = buscar_componente(base, caja.tag);
            const double alto = fila ? a_escala(estado, fila->number(QStringLiteral("Altura")))
                                     : propia(longitudes.altura(i), caja.height);
            const double ancho = fila ? a_escala(estado, fila->number(QStringLiteral("Anchura")))
                                      : propia(longitudes.anchura(i), caja.width);
            const int h = redondear16(alto);
            w = redondear16(w + ancho);
            hmax = std::max(hmax, h);
        }
        if (estado.automatico[1])
            conservar_o_sustituir(estado.x1, (wb - w) / 2);
        else
            estado.x1 = QStringLiteral("5");
        conservar_o_sustituir(estado.y1, hb - hmax - 5);
    } catch (const std::exception&) {
        origen_por_defecto(pizarra, estado);
    }
    return true;
}

bool ordenar_cajas(BoardModel& pizarra, EstadoPrograma& estado) {
    if (!calcular_origen(pizarra, estado)) return false;
    const BoardModel antes = pizarra;
    const Rejilla& g = pizarra.rejilla;
    try {
        if (estado.automatico[0]) {
            double x = numero_de(estado.x1);
            bool primera = true;
            double linea = 0;   // the bottom line, fixed by box (1, 1)
            for (int c = 1; c <= g.num_columnas; ++c) {
                double y = numero_de(estado.y1);
                const double xc = x;
                const int cuenta = g.filas_columna(c);
                for (int r = 1; r <= cuenta; ++r) {
                    Caja& b = pizarra.caja_en(r, c);
                    if (r > 1) y = pizarra.caja_en(r - 1, c).top - b.height;
                    // A box within half a millimetre of its place is left where it stands,
                    // unless it then lies over a box placed before it: left of the right edge
                    // of the column before, or lower than its place on the box below.
                    const bool sobre_otra = b.left < xc || (r > 1 && b.top > y);
                    if (distintos(b.top, y) || distintos(b.left, xc) || sobre_otra || primera) {
                        primera = false;
                        b.visible = false;
                        if (r == 1 && c == 1) {
                            double hmax = 0;
                            for (int k = 1; k <= g.num_columnas; ++k) hmax = std::max(hmax, pizarra.caja_en(1, k).height);
                            y = y + hmax - b.height;
                            linea = y + b.height;
                        }
                        if (r == 1 && c > 1) y = linea - b.height;
                        b.left = xc;
                        b.top = y;
                        b.visible = true;
                    }
                    // The next column starts after the right edge of the widest box, where it
                    // stands.
                    x = std::max(x, b.left + b.width);
                }
            }
        } else {
            const double dx = numero_de(estado.x1);
            const double dy = numero_de(estado.y1);
            if (dx != 0 || dy != 0) {
                for (int c = 1; c <= g.num_columnas; ++c) {
                    const int cuenta = g.filas_columna(c);
                    for (int r = 1; r <= cuenta; ++r) {
                        Caja& b = pizarra.caja_en(r, c);
                        b.visible = false;
                        b.left += dx;
                        b.top += dy;
                        b.visible = true;
                    }
                }
            }
        }
    } catch (const std::exception&) {
        pizarra = antes;
        return false;
    }
    pizarra.marcar_cambio();
    return true;
}

bool aplicar_zoom(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base, Conmutadores& conmutadores) {
    const BoardModel antes = pizarra;
    double f = 1;
    try {
        if (pizarra.v_zoom_old.isEmpty()) pizarra.v_zoom_old = kCien;
        if (pizarra.v_zoom.isEmpty()) pizarra.v_zoom = kCien;
        if (!estado.copiando) {
            const double nuevo = numero_de(pizarra.v_zoom);
            const double viejo = numero_de(pizarra.v_zoom_old);
            if (viejo == 0) throw Fallo(QStringLiteral("División por cero"));
            f = nuevo / viejo;
        }
    } catch (const std::exception&) {
        pizarra = antes;
        return false;
    }

    calcular_origen_catalogo(pizarra, estado, base);

    const BoardModel antes_de_escalar = pizarra;
    const Rejilla& g = pizarra.rejilla;
    try {
        double l0 = 0, t0 = 0, dx = 0, dy = 0;
        for (int c = 1; c <= g.num_columnas; ++c) {
            const int cuenta = g.filas_columna(c);
            for (int r = 1; r <= cuenta; ++r) {
                Caja& b = pizarra.caja_en(r, c);
                const bool esquina = r == 1 && c == 1;
                if (esquina) {
                    l0 = b.left;
                    t0 = b.top;
                }
                const double lp = f * b.left;
                const double tp = f * b.top;
                b.visible = true;
                b.height = f * b.height;
                b.width = f * b.width;
                if (esquina) {
                    dx = lp - l0;
                    dy = tp - t0;
                }
                b.left = lp - dx;
                b.top = tp - dy;
            }
        }
        escalar_cajas_sin_celda(pizarra, f);
    } catch (const std::exception&) {
        pizarra = antes_de_escalar;
        return false;
    }
    pizarra.marcar_cambio();

    if (estado.automatico[0]) {
        conmutadores.poner_automatico(false);
        conmutadores.poner_automatico(true);
    }
    const bool sin_centrar = pizarra.centrar == kFalso;
    conmutadores.poner_btn_centrar(!sin_centrar);
    conmutadores.poner_btn_centrar(sin_centrar);
    conmutadores.poner_btn_centrar(!sin_centrar);
    return true;
}

}  // namespace board
