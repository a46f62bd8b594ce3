/*
 * Edits the board's grid of box indices, with columns numbered from 1 and rows from 1 at the
 * bottom, and counts the meters its boxes' components carry. The edit helpers work on a copy of
 * the grid and write it back only at the end, so one that throws leaves the grid as it was. For a
 * drop, medir_caida turns the position into a case and hacer_sitio opens the cell for it; the
 * caller then writes the box index there. contar_pizarra reads each component under one
 * LecturaCatalogo and groups the boxes it cannot count by code and reason, which lineas_sin_contar
 * turns into message lines.
 */
#include "board/grid_ops.h"

#include <algorithm>
#include <vector>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/numero_texto.h"
#include "database/codes.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"

namespace board {

namespace {

const Caja& caja_en(const BoardModel& pizarra, int fila, int columna) { return pizarra.caja_en(fila, columna); }

// What a drop at (x, y) means for the grid, measured without changing anything.
struct Medida {
    // NuevaPrimera and NuevaUltima open a new column, Encima adds a row above the top box, and
    // EnLugarDe inserts at a row and lifts the boxes from there up.
    enum class Caso { NuevaPrimera, NuevaUltima, Encima, EnLugarDe } caso;
    int columna = 0;
    int fila = 0;
};

Medida medir_caida(const BoardModel& pizarra, int x, int y) {
    const Rejilla& g = pizarra.rejilla;
    const int n = g.num_columnas;
    const Caja& primera = caja_en(pizarra, 1, 1);
    const Caja& ultima = caja_en(pizarra, 1, n);
    const int borde_izq = redondear16(primera.left);
    // The board's right edge is taken 2 units inside the right edge of the last column's bottom
    // box.
    const int borde_der = redondear16(ultima.left + ultima.width - 2);
    if (x < borde_izq) return {Medida::Caso::NuevaPrimera, 1, 1};
    if (x > borde_der) return {Medida::Caso::NuevaUltima, n + 1, 1};

    // The column under x; a gap between two bottom boxes counts as the last column.
    int columna = n;
    for (int k = 1; k <= n; ++k) {
        const Caja& abajo = caja_en(pizarra, 1, k);
        const int l = redondear16(abajo.left);
        // The right edge is rounded from the already rounded left edge plus the width.
        const int r = redondear16(l + abajo.width);
        if (l <= x && x < r) {
            columna = k;
            break;
        }
    }
    const int cuenta = g.filas_columna(columna);
    // The top box is compared with its rounded top edge here as in the search below, so that
    // every drop onto a column gets a row: at or above that edge it goes on top, below it it
    // takes the place of the first box (from the bottom) whose rounded top edge is above y.
    const Caja& arriba = caja_en(pizarra, cuenta, columna);
    if (y <= redondear16(arriba.top)) return {Medida::Caso::Encima, columna, cuenta + 1};
    for (int fila = 1; fila <= cuenta; ++fila) {
        // Rows run up from the bottom, whose tops lie lowest on screen: with tops at 200 for row 1
        // and 100 for row 2, y = 150 takes row 2 and y = 250 takes row 1.
        if (redondear16(caja_en(pizarra, fila, columna).top) < y) return {Medida::Caso::EnLugarDe, columna, fila};
    }
    throw Fallo(QStringLiteral("No se encuentra la fila de destino"));
}

}  // namespace

bool quitar_de_columna(Rejilla& rejilla, int columna, int n, int primera) {
    Rejilla g = rejilla;
    int cuenta = g.filas_columna(columna);
    // A column with no boxes, or a removal of none, leaves the grid as it is and still answers
    // true.
    if (cuenta <= 0 || n == 0) return true;
    if (n < 0) throw Fallo(QStringLiteral("Número de cajas no válido"));
    cuenta -= n;
    g.filas_columna(columna) = cuenta;
    // Removing as many boxes as the column holds, or more, deletes the whole column.
    if (cuenta <= 0) {
        suprimir_columna(g, columna);
    } else {
        // Rows from primera shift down by n: a count of 4 less one box at row 2 leaves 3, with
        // rows 2 and 3 taking what rows 3 and 4 held.
        for (int fila = primera; fila <= cuenta; ++fila) g.matriz(fila, columna) = g.matriz(fila + n, columna);
    }
    rejilla = g;
    return true;
}

bool suprimir_columna(Rejilla& rejilla, int columna) {
    Rejilla g = rejilla;
    if (columna < 1 || columna > g.num_columnas) throw Fallo(QStringLiteral("Columna Inexistente"));
    g.num_columnas -= 1;
    for (int k = columna; k <= g.num_columnas; ++k) {
        const int cuenta = g.filas_columna(k + 1);
        for (int fila = 1; fila <= cuenta; ++fila) g.matriz(fila, k) = g.matriz(fila, k + 1);
        g.filas_columna(k) = cuenta;
        // The boxes without a cell move with their column.
        g.sin_celda(k) = std::move(g.sin_celda(k + 1));
    }
    // The boxes without a cell of the column deleted go with it; the place the last column
    // leaves holds none.
    g.sin_celda(g.num_columnas + 1).clear();
    rejilla = g;
    return true;
}

bool insertar_en_columna(Rejilla& rejilla, int columna, int fila, int n) {
    Rejilla g = rejilla;
    const int cuenta = g.filas_columna(columna);
    if (n < 0 || cuenta + n > kFilas) throw Fallo(QStringLiteral("El subíndice está fuera del intervalo"));
    // Adding at a row beyond the count only raises the count; the new cells are left for the
    // caller to write.
    if (fila > cuenta) {
        g.filas_columna(columna) = cuenta + n;
    } else {
        std::vector<int> apartadas;
        for (int r = fila; r <= cuenta; ++r) apartadas.push_back(g.matriz(r, columna));
        g.filas_columna(columna) = cuenta + n;
        for (int r = fila; r <= fila + n - 1; ++r) g.matriz(r, columna) = 0;
        // A count of 3 with one cell added at row 2: rows 2 and 3 are set aside, row 2 becomes 0,
        // and the set-aside boxes return as rows 3 and 4.
        for (size_t i = 0; i < apartadas.size(); ++i) g.matriz(fila + n + static_cast<int>(i), columna) = apartadas[i];
    }
    rejilla = g;
    return true;
}

bool insertar_columna(Rejilla& rejilla, int& columna) {
    Rejilla g = rejilla;
    int usada = columna;
    if (usada > g.num_columnas) {
        g.num_columnas += 1;
        usada = g.num_columnas;
        g.filas_columna(usada) = 0;
    } else {
        // A position of 0 or less inserts before column 1.
        if (usada < 1) usada = 1;
        // Columns move right starting from the last one, so none is overwritten before it has been
        // copied.
        for (int k = g.num_columnas; k >= usada; --k) {
            const int cuenta = g.filas_columna(k);
            for (int fila = 1; fila <= cuenta; ++fila) g.matriz(fila, k + 1) = g.matriz(fila, k);
            g.filas_columna(k + 1) = cuenta;
            g.sin_celda(k + 1) = std::move(g.sin_celda(k));
        }
        g.num_columnas += 1;
        g.filas_columna(usada) = 0;
    }
    // The new column starts with no boxes without a cell.
    g.sin_celda(usada).clear();
    rejilla = g;
    columna = usada;
    return true;
}

Caida hacer_sitio(BoardModel& pizarra, int x, int y, Celda& destino) {
    Medida m = medir_caida(pizarra, x, y);
    Rejilla g = pizarra.rejilla;
    switch (m.caso) {
    case Medida::Caso::NuevaPrimera:
    case Medida::Caso::NuevaUltima:
        // A new column is refused once the grid holds kColumnas columns; nothing has been changed
        // at that point.
        if (g.num_columnas >= kColumnas) {
            prompts::aviso(kNoMasColumnas);
            return Caida::Rehusada;
        }
        if (m.caso == Medida::Caso::NuevaPrimera) {
            int columna = 1;
            insertar_columna(g, columna);
            // The new first column gets one row, matching m.fila 1; the cell itself is written by
            // the caller.
            g.filas_columna(1) = 1;
        } else {
            g.num_columnas += 1;
            g.filas_columna(g.num_columnas) = 1;
            m.columna = g.num_columnas;
        }
        break;
    case Medida::Caso::Encima:
    case Medida::Caso::EnLugarDe:
        if (g.filas_columna(m.columna) >= kFilas) {
            prompts::aviso(kNoMasFilas);
            return Caida::Rehusada;
        }
        // For Encima, m.fila already holds count plus one, so only the count rises; EnLugarDe
        // opens a cell at m.fila and lifts the boxes above it.
        if (m.caso == Medida::Caso::Encima)
            g.filas_columna(m.columna) += 1;
        else
            insertar_en_columna(g, m.columna, m.fila, 1);
        break;
    }
    pizarra.rejilla = g;
    pizarra.marcar_cambio();
    destino = {m.fila, m.columna};
    return Caida::Hecha;
}

bool soltar_caja(BoardModel& pizarra, int x, int y, Celda& destino) {
    try {
        // A refusal and a failure both answer false; only a refusal shows its message.
        return hacer_sitio(pizarra, x, y, destino) == Caida::Hecha;
    } catch (const std::exception&) {
        return false;
    }
}

Traslado elegir_traslado(const BoardModel& pizarra, int indice, int x, int y) {
    Traslado t;
    t.caja = indice;
    Celda origen;
    // A box that holds no cell gives back a Traslado with only its index set.
    if (!buscar_caja(pizarra, indice, origen)) return t;
    // The choice is made on a copy: the board keeps every box and cell until the caller puts
    // the answer in place.
    BoardModel prueba = pizarra;
    // The box leaves its own cell first, so the drop is measured against the grid without it.
    quitar_de_columna(prueba.rejilla, origen.columna, 1, origen.fila);
    // When it was the board's only box, the grid is now empty and the box gets a new column 1 of
    // its own.
    if (prueba.rejilla.num_columnas == 0) {
        int columna = 1;
        insertar_columna(prueba.rejilla, columna);
        prueba.rejilla.filas_columna(1) = 1;
        t.destino = {1, 1};
    } else if (hacer_sitio(prueba, x, y, t.destino) == Caida::Rehusada) {
        t.resultado = Traslado::Resultado::Rehusada;
        return t;
    }
    prueba.rejilla.matriz(t.destino.fila, t.destino.columna) = indice;
    t.rejilla = prueba.rejilla;
    t.resultado = Traslado::Resultado::Elegida;
    return t;
}

bool posicion_destino(const BoardModel& pizarra, int x, int y, Celda& destino) {
    try {
        const Medida m = medir_caida(pizarra, x, y);
        // A drop left of the board answers column 0, and one right of it answers the column past
        // the last; the grid is not changed.
        destino = {m.fila, m.caso == Medida::Caso::NuevaPrimera ? 0 : m.columna};
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool buscar_caja(const BoardModel& pizarra, int indice, Celda& celda) {
    try {
        const Rejilla& g = pizarra.rejilla;
        // The first cell holding the index is found column by column, each from the bottom row; an
        // error while reading the grid answers false.
        for (int c = 1; c <= g.num_columnas; ++c) {
            const int cuenta = g.filas_columna(c);
            for (int r = 1; r <= cuenta; ++r) {
                if (g.matriz(r, c) == indice) {
                    celda = {r, c};
                    return true;
                }
            }
        }
    } catch (const std::exception&) {
    }
    return false;
}

// True for the reasons where a box is on the board but holds no cell.
bool sin_celda(MotivoSinContar motivo) {
    return motivo == MotivoSinContar::ColumnaLlena || motivo == MotivoSinContar::PizarraLlena;
}

void GruposSinContar::poner(const QString& codigo, MotivoSinContar motivo, int cajas) {
    // A blank code is grouped under a placeholder text of its own.
    const QString c = codigo.trimmed().isEmpty() ? QStringLiteral("(sin código)") : codigo;
    auto g = lugar_.find({c, int(motivo)});
    if (g == lugar_.end()) {
        // Groups keep the order in which each code-and-reason pair first appears; a repeated pair
        // only adds to its count.
        g = lugar_.insert({c, int(motivo)}, grupos_.size());
        grupos_.push_back({c, motivo, 0});
    }
    grupos_[*g].cajas += cajas;
}

CuentaPizarra contar_pizarra(const db::Database& base, const BoardModel& pizarra) {
    // Each component is read once, however many boxes name it.
    const LecturaCatalogo lectura(base);
    CuentaPizarra cuenta;
    GruposSinContar sin_contar;
    TotalesContadores& t = cuenta.totales;
    const Rejilla& g = pizarra.rejilla;
    for (int c = 1; c <= g.num_columnas && c <= kColumnas; ++c) {
        for (int r = 1; r <= g.filas_columna(c) && r <= kFilas; ++r) {
            const int k = g.matriz(r, c);
            // Empty cells and indices with no box are skipped without being reported.
            if (k < 1 || !pizarra.existe_imagen(k)) continue;
            const QString& codigo = pizarra.imagen(k).tag;
            std::optional<db::Record> fila;
            try {
                // A look-up that throws and an absent row are reported under different reasons.
                fila = buscar_componente(base, codigo);
            } catch (const std::exception&) {
                sin_contar.poner(codigo, MotivoSinContar::CatalogoIlegible);
                continue;
            }
            if (!fila) {
                sin_contar.poner(codigo, MotivoSinContar::NoEnCatalogo);
                continue;
            }
            try {
                t.monofasicos += fila->integer(QStringLiteral("N_Conta_Monofasicos"));
                t.trifasicos += fila->integer(QStringLiteral("N_Conta_Trifasicos"));
                // Each ActReactiva box counts one, whatever its meter fields hold.
                if (database::esTipo(fila->text(QStringLiteral("Tipo_Componente")), database::tipo::ActReactiva))
                    t.activa_reactiva += 1;
            } catch (const std::exception&) {
                // A field that cannot be read adds nothing; the counting goes on.
            }
        }
        // Boxes without a cell are only reported and are never added to the totals.
        for (const CajaSinCelda& sin : g.sin_celda(c)) sin_contar.poner(sin.caja.tag, MotivoSinContar::ColumnaLlena);
    }
    for (const auto& columna : pizarra.columnas_sin_sitio)
        for (const CajaSinCelda& sin : columna) sin_contar.poner(sin.caja.tag, MotivoSinContar::PizarraLlena);
    cuenta.sin_contar = sin_contar.grupos();
    return cuenta;
}

bool contar_contadores(const db::Database& base, const BoardModel& pizarra, TotalesContadores& totales) {
    // The totals are added to what the caller already holds, the groups left out are dropped, and
    // the answer is always true.
    const TotalesContadores t = contar_pizarra(base, pizarra).totales;
    totales.monofasicos += t.monofasicos;
    totales.trifasicos += t.trifasicos;
    totales.activa_reactiva += t.activa_reactiva;
    return true;
}

namespace {

// A reason in words, as the line of the boxes left out gives it in brackets.
QString motivoEnPalabras(MotivoSinContar motivo) {
    switch (motivo) {
    case MotivoSinContar::NoEnCatalogo: return motivo_sin_componente(SinComponente::Motivo::NoEnCatalogo);
    case MotivoSinContar::CatalogoIlegible: return motivo_sin_componente(SinComponente::Motivo::CatalogoIlegible);
    case MotivoSinContar::ColumnaLlena: return QStringLiteral("no caben en su columna, que ya tiene %1 cajas").arg(kFilas);
    case MotivoSinContar::PizarraLlena:
        return QStringLiteral("no caben en la pizarra, que ya tiene %1 columnas").arg(kColumnas);
    }
    // Reached only for a value outside the four reasons.
    return {};
}

}  // namespace

QStringList lineas_sin_contar(const std::vector<CajasSinContar>& grupos) {
    std::vector<MotivoSinContar> motivos;
    // One line is made per reason, in the order the reasons first appear: groups A and C not in
    // the catalogue, with 2 and 1 boxes, give "Cajas sin contar (su componente no está en el
    // catálogo): A (2), C (1)".
    for (const CajasSinContar& x : grupos)
        if (std::find(motivos.begin(), motivos.end(), x.motivo) == motivos.end()) motivos.push_back(x.motivo);
    QStringList lineas;
    for (const MotivoSinContar motivo : motivos) {
        QStringList codigos;
        for (const CajasSinContar& x : grupos)
            if (x.motivo == motivo) codigos << QStringLiteral("%1 (%2)").arg(x.codigo).arg(x.cajas);
        lineas << QStringLiteral("Cajas sin contar (%1): %2").arg(motivoEnPalabras(motivo), codigos.join(QStringLiteral(", ")));
    }
    return lineas;
}

// Forwards to the board's own search for its first free index.
int primer_imagen_libre(const BoardModel& pizarra) { return pizarra.primera_imagen_libre(); }

int primer_texto_libre(const BoardModel& pizarra) { return pizarra.primer_texto_libre(); }

}  // namespace board
