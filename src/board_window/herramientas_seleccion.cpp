// Picking boxes on a board: the selected box and the multi-selection, the mouse point and the
// column read-out, the board menu, and the element information.

#include <optional>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/column_edges.h"
#include "board/grid_ops.h"
#include "board/layout_ops.h"
#include "board/numero_texto.h"
#include "board/program_state.h"
#include "board_window/herramientas.h"
#include "board_window/herramientas_comun.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "database/codes.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"
#include "platform/text/formato.h"

namespace board_window {

using detalle::enteroDe;
using detalle::saltando;

// ---- selection ----

void Herramientas::seleccionar_caja(Pizarra& pizarra, int indice) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    saltando([&] { m.imagen(indice).borde = true; });
    m.elemento_sel = indice;
    m.control_sel = indice;
    saltando([&] {
        // The outline takes the catalogue size; a box whose component the catalogue lacks, or
        // cannot give, takes its own, so that it is placed and dragged as any other.
        const board::Caja& caja = m.imagen(indice);
        std::optional<db::Record> c;
        saltando([&] { c = board::buscar_componente(pizarra.base(), caja.tag); });
        m.alto_sel = board::redondear16(c ? board::a_escala_anterior(e, c->number(QStringLiteral("Altura"))) : caja.height);
        m.ancho_sel = board::redondear16(c ? board::a_escala_anterior(e, c->number(QStringLiteral("Anchura"))) : caja.width);
    });
    m.marco_x = 3000;
    m.marco_y = 3000;
    m.marcar_cambio();
}

void Herramientas::soltar_seleccion(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    saltando([&] { m.imagen(m.control_sel).borde = false; });
    m.elemento_sel = 0;
    dibujar_marco(pizarra);
    m.marcar_cambio();
}

void Herramientas::marcar_seleccion_multiple(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    const board::EstadoPrograma& e = pizarra.estado();
    for (int k = 0; k < e.num_seleccion && k < board::kSeleccionMaxima; ++k) {
        const int i = e.lista_seleccion[k];
        saltando([&] {
            board::Caja& c = m.imagen(i);
            if (!c.borde) {
                c.borde = true;
                m.marcar_cambio();
            }
        });
    }
}

void Herramientas::mostrar_componente(Pizarra& pizarra, int indice) {
    saltando([&] {
        const db::Record c = board::componente(pizarra.base(), pizarra.modelo().imagen(indice).tag);
        pizarra.principal().ponerTextoComponente(c.text(QStringLiteral("Codigo")));
    });
}

// ---- boxes ----

void Herramientas::Imagen_MouseDown(Pizarra& pizarra, int indice, int boton, int shift, double x, double y) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    if (boton == 1 && shift == 1) {
        // Shift alone adds an unmarked box to the multi-selection, while it has room.
        bool marcada = false;
        saltando([&] { marcada = m.imagen(indice).borde; });
        if (marcada) return;
        if (e.num_seleccion < board::kSeleccionMaxima) {
            e.lista_seleccion[e.num_seleccion] = indice;
            e.num_seleccion += 1;
        }
        marcar_seleccion_multiple(pizarra);
    } else if (boton == 1 && shift == 0) {
        saltando([&] { pizarra.vaciar_seleccion_multiple(); });
        if (e.automatico[0] && m.imagen_maxima() == 1) return;
        mostrar_componente(pizarra, indice);
        if (indice == m.elemento_sel) {
            soltar_seleccion(pizarra);
        } else {
            // The box selected before loses its border; a standing outline stays.
            if (m.elemento_sel > 0) saltando([&] { m.imagen(m.elemento_sel).borde = false; });
            m.elemento_sel = 0;
            seleccionar_caja(pizarra, indice);
        }
        m.desplaz_x = detalle::milimetrosDeTwips(x);
        m.desplaz_y = detalle::milimetrosDeTwips(y);
        pizarra.empezarArrastre(Arrastrado{Arrastrado::Tipo::Caja, indice});
        if (e.cuadro_actual > 0) saltando([&] { Text1_LostFocus(pizarra, e.cuadro_actual); });
    }
    marcar_seleccion_multiple(pizarra);
}

void Herramientas::Imagen_Click(Pizarra& pizarra, int indice) {
    board::BoardModel& m = pizarra.modelo();
    board::EstadoPrograma& e = pizarra.estado();
    mostrar_componente(pizarra, indice);
    if (indice == m.elemento_sel) {
        soltar_seleccion(pizarra);
    } else {
        if (m.elemento_sel > 0) {
            const int previa = m.elemento_sel;
            m.elemento_sel = 0;
            saltando([&] { m.imagen(previa).borde = false; });
            saltando([&] { dibujar_marco(pizarra); });
        }
        seleccionar_caja(pizarra, indice);
    }
    if (e.cuadro_actual > 0) saltando([&] { Text1_LostFocus(pizarra, e.cuadro_actual); });
}

void Herramientas::Imagen_MouseMove(Pizarra& pizarra, int, int, int) { marcar_seleccion_multiple(pizarra); }

// ---- the empty board ----

void Herramientas::Form_MouseDown(Pizarra& pizarra, int boton, int, double, double) {
    if (boton == 2) pizarra.principal().mostrarContext1(pizarra.ultimoPuntoGlobal());
}

void Herramientas::Form_MouseMove(Pizarra& pizarra, int, int, double x, double y) {
    board::BoardModel& m = pizarra.modelo();
    const board::EstadoPrograma& e = pizarra.estado();
    marcar_seleccion_multiple(pizarra);
    m.raton_x = enteroDe(x);
    m.raton_y = enteroDe(y);

    // Where a box dropped here would land; on a board laid out by hand the column comes from
    // the column edges instead (0 left of the first column, the next new column right of the
    // last box).
    board::Celda celda;
    board::posicion_destino(m, m.raton_x, m.raton_y, celda);
    try {
        int columna = celda.columna;
        if (!e.automatico[0]) {
            const int tope = m.imagen_maxima();
            for (int k = 0; k <= tope; ++k) {
                if (m.raton_x <= m.limite(k)) {
                    columna = k;
                    break;
                }
            }
            if (m.raton_x > e.borde_ultima_columna) columna = board::redondear16(e.num_columnas_manual);
        }
        pizarra.ponerLecturaXy(kLecturaColumna + QString::number(columna) + kLecturaFila +
                               QString::number(celda.fila));
    } catch (const std::exception&) {
        // The read-out keeps what it showed.
    }
}

// ---- element information ----

QString Herramientas::informacion_caja(Pizarra& pizarra, int indice) {
    board::BoardModel& m = pizarra.modelo();
    const board::EstadoPrograma& e = pizarra.estado();
    const db::Database& base = pizarra.base();

    // A box whose component the catalogue lacks, or cannot give, shows its own code and why.
    QString codigo;
    std::optional<board::SinComponente::Motivo> sin_componente;
    std::optional<db::Record> componente;
    saltando([&] {
        codigo = m.imagen(indice).tag;
        sin_componente = board::falta_componente(base, codigo);
        if (!sin_componente) componente = board::buscar_componente(base, codigo);
    });
    std::optional<db::Record> linea;
    saltando([&] {
        if (!componente) return;
        linea = base.selectOne(QStringLiteral("SELECT * FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = ? "
                                              "AND {Componentes_Lineas.Companyia} = ?"),
                               {componente->value(QStringLiteral("Codigo")), e.cia});
    });

    // A line whose value cannot be read (no catalogue row, no line for the company) is left
    // out whole.
    QString texto;
    auto poner = [&](const QString& etiqueta, auto valor) {
        saltando([&] { texto += etiqueta + valor() + kInfoFinLinea; });
    };
    auto campo = [&](const QString& nombre) {
        return [&, nombre] {
            if (!componente) throw board::Fallo(QStringLiteral("No hay ningún registro activo"));
            return componente->text(nombre);
        };
    };
    if (sin_componente)
        poner(kInfoCodigo, [&] { return codigo; });
    else
        poner(kInfoCodigo, campo(QStringLiteral("Codigo")));
    poner(kInfoDescripcion, campo(QStringLiteral("Descripcion")));
    poner(kInfoAltura, campo(QStringLiteral("Altura")));
    poner(kInfoAnchura, campo(QStringLiteral("Anchura")));
    // The row of the grid; the column as the column commands number it, the column in sight
    // on a board laid out by hand (left out for a box in none).
    board::Celda celda;
    if (board::buscar_caja(m, indice, celda)) {
        poner(kInfoFila, [&] { return QString::number(celda.fila); });
        poner(kInfoColumna, [&] {
            const int columna = board::columna_de_caja(m, pizarra.estado(), indice);
            if (columna < 1) throw board::Fallo(QStringLiteral("La caja no está en ninguna columna"));
            return QString::number(columna);
        });
    }
    texto += kInfoFinLinea;
    poner(kInfoCodigoQZ, campo(QStringLiteral("Codigo_QZ")));
    poner(kInfoPrecio, [&] {
        if (!componente) throw board::Fallo(QStringLiteral("No hay ningún registro activo"));
        return text::formato(componente->value(QStringLiteral("Coste")), text::kCifraCatalogo);
    });
    poner(kInfoObservaciones, [&] {
        if (sin_componente) {
            const QString motivo = board::motivo_sin_componente(*sin_componente);
            return motivo.left(1).toUpper() + motivo.mid(1) + QLatin1Char('.');
        }
        if (!linea) throw board::Fallo(QStringLiteral("No hay ningún registro activo"));
        return database::textoOpcion(linea->integer(QStringLiteral("Opcion")));
    });
    return texto;
}

void Herramientas::Imagen_DblClick(Pizarra& pizarra, int indice) {
    const QString texto = informacion_caja(pizarra, indice);
    prompts::current().message(texto, kTituloInformacion, prompts::Icon::Information);
    soltar_seleccion(pizarra);
}

}  // namespace board_window
