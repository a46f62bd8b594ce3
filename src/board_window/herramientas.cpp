// The hidden buttons, the column commands (7 delete, 8 copy), the insertion (9) and the
// outline (11) of the board's tools.

#include "board_window/herramientas.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/column_edges.h"
#include "board/column_ops.h"
#include "board/grid_ops.h"
#include "board/layout_ops.h"
#include "board/program_state.h"
#include "board/sin_celda.h"
#include "board/sitio.h"
#include "board_window/herramientas_comun.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "platform/db/record.h"
#include "platform/prompts/prompts.h"

namespace board_window {

using detalle::columnaDe;
using detalle::saltando;

namespace detalle {

void quitarDeSeleccionMultiple(board::EstadoPrograma& e, int indice) {
    int n = 0;
    for (int k = 0; k < e.num_seleccion && k < board::kSeleccionMaxima; ++k)
        if (e.lista_seleccion[k] != indice) e.lista_seleccion[n++] = e.lista_seleccion[k];
    for (int k = n; k < board::kSeleccionMaxima; ++k) e.lista_seleccion[k] = 0;
    e.num_seleccion = n;
}

bool quitarCaja(board::BoardModel& m, board::EstadoPrograma& e, int indice) {
    m.descargar_imagen(indice);
    quitarDeSeleccionMultiple(e, indice);
    m.marcar_cambio();
    board::Celda celda;
    if (!board::buscar_caja(m, indice, celda)) return false;
    board::quitar_de_columna(m.rejilla, celda.columna, 1, celda.fila);
    return true;
}

bool quedanEnSitio(board::BoardModel& m, const board::BoardModel& antes, const std::vector<int>& movidas) {
    const auto estorbo = board::estorbo(antes, m, movidas);
    if (!estorbo) return true;
    const QString caja = m.imagen(estorbo->caja).tag;
    const std::optional<QString> sobre =
        estorbo->sobre > 0 ? std::optional<QString>(m.imagen(estorbo->sobre).tag) : std::nullopt;
    m = antes;
    m.marcar_cambio();
    prompts::aviso(textoCajasNoCaben(caja, sobre, estorbo->ya));
    return false;
}

}  // namespace detalle

namespace {

// The boxes that the column commands of a hand-placed board look at: every box, in index
// order, 500 at most. A box drawn as a frame (its component not in the catalogue, its picture
// missing) is one of them, as it is on the board.
std::vector<int> cajasReunidas(const board::BoardModel& m) {
    std::vector<int> lista = m.indices_imagen();
    if (lista.size() > 500) lista.resize(500);
    return lista;
}

// The question before a column goes. A column that holds boxes no cell of it can take (a
// 17th box ...) takes them with it, and the question says so, naming them.
QString preguntaBorrarColumna(const std::vector<board::CajasSinContar>& seVan) {
    if (seVan.empty()) return kBorrarColumna;
    int n = 0;
    QStringList codigos;
    for (const board::CajasSinContar& g : seVan) {
        n += g.cajas;
        codigos << QStringLiteral("%1 (%2)").arg(g.codigo).arg(g.cajas);
    }
    const QString cuales = codigos.join(QStringLiteral(", "));
    return kBorrarColumna + QStringLiteral("\n\n") +
           (n == 1 ? QStringLiteral("Con ella se borra también 1 caja suya que no cabe en la pizarra: %1.").arg(cuales)
                   : QStringLiteral("Con ella se borran también %1 cajas suyas que no caben en la pizarra: %2.")
                         .arg(n)
                         .arg(cuales));
}

bool preguntar(const QString& pregunta) {
    return prompts::current().ask(pregunta, kTituloSelvane, prompts::Buttons::YesNo, prompts::Button::No,
                                  prompts::Icon::Question) == prompts::Button::Yes;
}

}  // namespace

// ---- hidden buttons ----

void Herramientas::Command_Click(Pizarra& pizarra, int n) {
    try {
        switch (n) {
        case 2: nuevo_cuadro_texto(pizarra); break;
        case 3: fuente_texto(pizarra); break;
        case 4: color_fondo_texto(pizarra); break;
        case 5: borrar_cuadro_texto(pizarra); break;
        case 6:
        case 7:
        case 8:
        case 9: alinear(pizarra, n); break;
        case 10:
        case 11:
        case 12:
        case 13: unir(pizarra, n); break;
        default: break;
        }
    } catch (const std::exception& ex) {
        // An entry that names a box no longer on the board ends the command; what was
        // moved before stays.
        prompts::aviso(kErrorPrefijo + board::textoFallo(ex));
    }
}

void Herramientas::Form_DblClick(Pizarra& pizarra) { pizarra.form_dblclick(); }

// ---- delete a column (7) ----

void Herramientas::borrar_columna_pizarra(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    if (!e.automatico[0]) {
        borrar_columna_manual(pizarra);
        return;
    }
    // A column of the grid, after the question; then the board is laid out again.
    try {
        const int c = columnaDe(m.origen_text[1]);
        if (c > m.rejilla.num_columnas) {
            prompts::aviso(kColumnaInexistente);
            return;
        }
        if (!preguntar(preguntaBorrarColumna(board::cajas_sin_celda_de(m, {c})))) return;
        // The selected box and listed boxes of the column go with it.
        std::vector<int> cajas;
        if (c >= 1)
            for (int r = 1; r <= m.rejilla.filas_columna(c); ++r) cajas.push_back(m.rejilla.matriz(r, c));
        if (!board::borrar_columna(m, c)) {
            prompts::aviso(kErrorMuyGrave);
            return;
        }
        for (int k : cajas) {
            detalle::quitarDeSeleccionMultiple(e, k);
            if (k == m.elemento_sel) {
                m.elemento_sel = 0;
                dibujar_marco(pizarra);
            }
        }
        m.guardado = false;
        if (!board::ordenar_cajas(m, e)) prompts::aviso(kErrorMuyGrave);
    } catch (const std::exception& ex) {
        prompts::aviso(kErrorMuyGrave + board::textoFallo(ex));
    }
}

// A hand-placed board: the boxes whose left edge lies in the column's strip between two
// column edges (from 0.2 mm left of its left edge to 0.2 mm left of its right edge), numbered
// as the column edges find the columns in sight. A column that is not found, or whose strip
// holds no box, is told ("Columna Inexistente") and nothing is asked. A column of the grid
// whose every box goes takes its boxes without a cell with it, and the question says so;
// the boxes without a cell of a column that keeps some of its boxes then come to it. A failing
// step is passed over.
void Herramientas::borrar_columna_manual(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    saltando([&] { board::calcular_limites_columna(m, e); });
    std::vector<int> lista;
    saltando([&] { lista = cajasReunidas(m); });
    int c = 0;
    saltando([&] { c = columnaDe(m.origen_text[1]); });
    std::vector<int> seBorran;
    if (c >= 1 && c <= board::columnas_a_mano(m, e)) {
        for (int k : lista)
            saltando([&] {
                if (board::en_columna_a_mano(m, c, m.imagen(k).left)) seBorran.push_back(k);
            });
    }
    if (seBorran.empty()) {
        prompts::aviso(kColumnaInexistente);
        return;
    }
    // The columns of the grid left without a box.
    std::vector<int> vacias;
    for (int gc = 1; gc <= m.rejilla.num_columnas && gc <= board::kColumnas; ++gc) {
        bool todas = m.rejilla.filas_columna(gc) > 0;
        for (int r = 1; todas && r <= m.rejilla.filas_columna(gc) && r <= board::kFilas; ++r)
            todas = std::find(seBorran.begin(), seBorran.end(), m.rejilla.matriz(r, gc)) != seBorran.end();
        if (todas) vacias.push_back(gc);
    }
    if (!preguntar(preguntaBorrarColumna(board::cajas_sin_celda_de(m, vacias)))) return;
    bool seleccionada = false;
    for (int k : seBorran) {
        saltando([&] {
            detalle::quitarCaja(m, e, k);
            if (k == m.elemento_sel) seleccionada = true;
        });
    }
    saltando([&] { board::traer_cajas_sin_celda(m); });
    if (seleccionada) {
        m.elemento_sel = 0;
        saltando([&] { dibujar_marco(pizarra); });
    }
    m.guardado = false;
    m.marcar_cambio();
}

// ---- copy a column (8) ----

void Herramientas::copiar_columna_pizarra(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    if (!e.automatico[0]) {
        copiar_columna_manual(pizarra);
        return;
    }
    // A new column of the grid; the zoom run inside the copy keeps the sizes and lays the
    // board out again.
    try {
        const int c = columnaDe(m.origen_text[1]);
        if (c > m.rejilla.num_columnas) {
            prompts::aviso(kColumnaInexistente);
            return;
        }
        int destino = columnaDe(m.origen_text[2]);
        {
            board::CopiaDeColumna copia(e);
            if (!board::copiar_columna(m, e, pizarra.base(), c, destino)) {
                prompts::aviso(kErrorMuyGrave);
                return;
            }
            m.guardado = false;
            if (!board::aplicar_zoom(m, e, pizarra.base(), pizarra.conmutadores())) {
                prompts::aviso(kErrorMuyGrave);
                return;
            }
        }
        e.escalar_old = e.escalar;
    } catch (const std::exception& ex) {
        prompts::aviso(kErrorMuyGrave + board::textoFallo(ex));
    }
}

// A hand-placed board: every box whose left edge lies from 1 mm left of the column's left
// edge to 0.8 mm left of its right edge is copied, in index order, into a cell chosen from the
// last mouse point. The copies stand as one column 5 mm from the board's left edge, each at the
// height of the box it copies, where that column lies over no box; otherwise the column goes
// rightwards, as little as it takes, to the first place where it lies over none (and a copy
// drawn at its catalogue size, taller than the zoomed box it copies, goes up onto the copy
// under it rather than over it). The user moves the copies from there.
void Herramientas::copiar_columna_manual(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    double izquierda = 0, derecha = 0;
    int c = 0;
    try {
        board::calcular_limites_columna(m, e);
        c = columnaDe(m.origen_text[1]);
        // The columns in sight, numbered as the deletion numbers them: another number copies
        // nothing, and says why.
        if (c < 1 || c > board::columnas_a_mano(m, e)) {
            prompts::aviso(kColumnaInexistente);
            return;
        }
        izquierda = text::redondear(m.limite(c - 1));
        derecha = text::redondear(m.limite(c));
    } catch (const std::exception& ex) {
        prompts::aviso(kErrorMuyGrave + board::textoFallo(ex));
        return;
    }
    std::vector<int> lista;
    saltando([&] { lista = cajasReunidas(m); });
    const auto en_la_columna = [&](const board::Caja& caja) {
        return caja.left + 1 >= izquierda && caja.left <= derecha - 0.8;
    };
    if (std::none_of(lista.begin(), lista.end(), [&](int k) { return m.existe_imagen(k) && en_la_columna(m.imagen(k)); })) {
        prompts::aviso(kColumnaInexistente);
        return;
    }

    // No copy can be made of a box whose component the catalogue lacks: a column that holds
    // one is refused before anything is copied.
    for (int k : lista) {
        if (!m.existe_imagen(k) || !en_la_columna(m.imagen(k))) continue;
        const QString& codigo = m.imagen(k).tag;
        if (const auto motivo = board::falta_componente(pizarra.base(), codigo)) {
            prompts::aviso(board::texto_columna_no_copiable(c, codigo, *motivo));
            return;
        }
    }

    // A refusal, a component missing from the catalogue or any failure ends the copy; the
    // copies made before stay. The component and its picture are found before the cell is
    // opened, and a copy that fails half-way is taken back whole, so that no hidden box and
    // no empty cell are left behind. The copies are shown once they stand in their place, so
    // that none is seen over another box, not even behind a refusal's message.
    std::vector<int> copias;
    try {
        for (int k : lista) {
            const board::Caja origen = m.imagen(k);
            if (!en_la_columna(origen)) continue;
            const auto componente = board::buscar_componente(pizarra.base(), origen.tag);
            if (!componente) break;
            board::imagen_componente(e.ruta_app, componente->text(QStringLiteral("Directorio")));
            const board::BoardModel antes = m;
            try {
                board::Celda destino;
                if (!board::soltar_caja(m, m.raton_x, m.raton_y, destino)) break;   // its own message
                const int n = board::crear_caja(m, e, *componente);
                m.imagen(n).left = 5;
                m.imagen(n).top = origen.top;
                m.imagen(n).tag = origen.tag;
                m.rejilla.matriz(destino.fila, destino.columna) = n;
                m.elemento_sel = 0;
                dibujar_marco(pizarra);
                m.imagen(n).borde = false;
                copias.push_back(n);
            } catch (...) {
                m = antes;
                throw;
            }
        }
    } catch (const std::exception&) {
    }
    if (copias.empty()) return;
    board::apartar_columna(m, copias);
    for (int n : copias) m.imagen(n).visible = true;
    m.guardado = false;
    m.marcar_cambio();
}

// ---- insertion (9) ----

// Inserts the component waiting in the template box (its code in Imagen(0)'s tag).
void Herramientas::insertar_elemento(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    try {
        if (pizarra.principal().textoComponente().isEmpty()) return;
        // On a hand-placed board the new box gets a new first column of the grid.
        if (!e.automatico[0]) m.origen_text[1] = QStringLiteral("0");
        int nuevo = 0;
        int columna = columnaDe(m.origen_text[1]);
        if (!board::insertar_caja(m, e, pizarra.base(), nuevo, columna)) {
            prompts::aviso(kErrorInsertando);
            return;
        }
        m.guardado = false;
        if (nuevo < 1) return;   // refused, with its own message
        if (e.automatico[0]) {
            if (!board::ordenar_cajas(m, e)) {
                prompts::aviso(kErrorInsertando);
                return;
            }
        } else {
            // At 145, 15 mm, or, where a box stands there, at the first free place right of
            // it: a new box lies over no other.
            m.imagen(nuevo).left = 145;
            m.imagen(nuevo).top = 15;
            board::apartar(m, nuevo);
        }
        m.imagen(nuevo).visible = true;
        m.marcar_cambio();
    } catch (const std::exception&) {
        prompts::aviso(kErrorInsertando);
    }
}

// ---- outline (11) ----

// The outline of the selected box at the last mouse point, while the outline switch is on;
// removed otherwise.
void Herramientas::dibujar_marco(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    if (m.elemento_sel > 0 && pizarra.estado().mos_ocu) {
        m.marco_x = m.raton_x;
        m.marco_y = m.raton_y;
        m.marco_dibujado = true;
    } else if (m.marco_dibujado) {
        m.marco_dibujado = false;
    } else {
        return;
    }
    m.marcar_cambio();
}

}  // namespace board_window
