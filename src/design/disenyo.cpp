#include "design/disenyo.h"

#include <cmath>
#include <set>
#include <vector>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/column_ops.h"
#include "board/grid_ops.h"
#include "board/layout_ops.h"
#include "board/numero_texto.h"
#include "platform/pasos/pasos.h"
#include "board/program_state.h"
#include "design/norma.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/text/numeros.h"

namespace design {

using board::BoardModel;
using board::EstadoPrograma;
using board::Fallo;

namespace {

// A whole number field that must hold a value.
int entero(const db::Record& fila, const char* campo) {
    const QString nombre = QString::fromLatin1(campo);
    if (fila.isNull(nombre)) throw Fallo(QStringLiteral("Uso no válido de Null"));
    return fila.integer(nombre);
}

// A meter count as the design dialog writes it: a whole number.
int contar(const QString& texto) {
    double v = 0;
    if (!board::es_numero(texto, &v) || v != std::floor(v) || v < -32768 || v > 32767)
        throw Fallo(QStringLiteral("No coinciden los tipos"));
    return static_cast<int>(v);
}

// A design group: which of the three counts it takes, and its capacity addend.
struct Grupo {
    bool monofasicos;
    bool trifasicos;
    bool activa_reactiva;
    int sumando;
};

std::vector<Grupo> grupos(const db::Record& compania) {
    if (compania.yes(QStringLiteral("P_Mo_y_Tri_Juntos"))) return {{true, true, true, kSumandoGeneral}};
    const bool tri_ar = compania.yes(QStringLiteral("P_TriAr_Juntos"));
    std::vector<Grupo> g{{false, true, tri_ar, kSumandoGeneral}};
    if (!tri_ar) g.push_back({false, false, true, kSumandoGeneral});
    g.push_back({true, false, false, kSumandoMonofasicos});
    return g;
}

// One group designed on columns of its own. False when its placement reached the grid's limit;
// every other failure throws.
bool disenyar_grupo(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base, const db::Record& compania,
                    const std::optional<db::Record>& fusible, Candidatos& candidatos, const Grupo& grupo) {
    if (!fusible) throw Fallo(QStringLiteral("No hay ningún registro activo"));
    const int capacidad = altura_util(compania) - entero(*fusible, "Altura") + grupo.sumando;
    const bool reloj = compania.yes(QStringLiteral("Incluir_Reloj"));

    int n = 0;
    int previa = 0;
    bool reintento = false;
    // Estimates met so far: an estimate that comes back after another one would repeat for
    // ever, so the design ends there instead.
    std::set<int> estimadas{0};
    for (;;) {
        const int m = grupo.monofasicos ? contar(pizarra.elementos[0]) : 0;
        const int t = grupo.trifasicos ? contar(pizarra.elementos[1]) : 0;
        const int a = grupo.activa_reactiva ? contar(pizarra.elementos[2]) : 0;

        TablaCajas tabla;
        qint32 altura_total = 0;
        if (!seleccionar_cajas(compania, candidatos, n, m, t, a, tabla, altura_total))
            throw Fallo(QStringLiteral("Caja no encontrada"));

        if (!reintento) {
            if (capacidad == 0 || (capacidad < 0 && altura_total > 0))
                throw Fallo(QStringLiteral("Capacidad de columna no válida"));
            n = static_cast<int>(std::ceil(static_cast<double>(altura_total) / capacidad));
            if (reloj && n != previa) {
                if (estimadas.count(n)) throw Fallo(QStringLiteral("La estimación de columnas no converge"));
                estimadas.insert(n);
                previa = n;
                continue;
            }
        }

        switch (colocar_cajas(pizarra, estado, base, compania, n, tabla)) {
        case Colocacion::Hecha: return true;
        case Colocacion::Limite: return false;
        case Colocacion::OtraColumna: reintento = true; break;
        }
    }
}

}  // namespace

Colocacion colocar_cajas(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base,
                         const db::Record& compania, int& n, const TablaCajas& tabla) {
    if (n == 0) return Colocacion::Hecha;
    if (n < 0) throw Fallo(QStringLiteral("Número de columnas no válido"));

    board::Rejilla& g = pizarra.rejilla;
    const int base_columnas = g.num_columnas;
    std::vector<int> altura(n + 1, 0);   // running height of new column k, 1..n
    int indice = board::primer_imagen_libre(pizarra) - 1;
    const db::Record fusible = board::componente(base, pizarra.unidad_fusibles);
    const int util = altura_util(compania);

    // A component as its boxes are made: its picture, its size at the previous zoom and its
    // code, worked out when its first box is made (in the same order and with the same
    // failures as for every box) and kept for its other boxes of this placement.
    struct Pieza {
        explicit Pieza(const db::Record& f) : fila(f) {}
        const db::Record& fila;
        bool lista = false;
        QString imagen;
        QString codigo;
        double alto = 0;
        double ancho = 0;
    };

    // A box on top of column c: row and column limits first, then a new box element with the
    // component's size, code and picture, hidden at the template's place.
    auto poner = [&](Pieza& pieza, int columna) {
        const int fila = columna <= board::kColumnas ? g.filas_columna(columna) + 1 : 1;
        if (fila > board::kFilas) {
            prompts::aviso(kMaximoFilas);
            return false;
        }
        if (columna > board::kColumnas) {
            prompts::aviso(kMaximoColumnas);
            return false;
        }
        if (!pieza.lista) {
            pieza.imagen = board::imagen_componente(estado.ruta_app, pieza.fila.text(QStringLiteral("Directorio")));
            pieza.alto = board::a_escala_anterior(estado, entero(pieza.fila, "Altura"));
            pieza.ancho = board::a_escala_anterior(estado, entero(pieza.fila, "Anchura"));
            pieza.codigo = pieza.fila.text(QStringLiteral("Codigo"));
            pieza.lista = true;
        }
        indice += 1;
        const board::Caja& plantilla = pizarra.imagen(0);
        board::Caja& caja = pizarra.crear_imagen(indice);
        caja.left = plantilla.left;
        caja.top = plantilla.top;
        caja.visible = false;
        caja.height = pieza.alto;
        caja.width = pieza.ancho;
        caja.tag = pieza.codigo;
        caja.imagen = pieza.imagen;
        g.matriz(fila, columna) = indice;
        g.filas_columna(columna) += 1;
        pizarra.marcar_cambio();
        return true;
    };
    auto crecer = [](int& running, int alto) {
        const long long s = static_cast<long long>(running) + alto;
        if (s < -32768 || s > 32767) throw Fallo(QStringLiteral("Desbordamiento"));
        running = static_cast<int>(s);
    };

    // A fuse unit at the bottom of every new column.
    const int alto_fusible = entero(fusible, "Altura");
    Pieza pieza_fusible{fusible};
    for (int k = 1; k <= n; ++k) {
        crecer(altura[k], alto_fusible);
        if (!poner(pieza_fusible, base_columnas + k)) return Colocacion::Limite;
    }

    // The boxes dealt out in turn, each to the next column where it fits.
    int k = 0;
    for (int hueco : kOrdenReparto) {
        const CajaElegida& elegida = tabla[hueco];
        const auto componente = board::buscar_componente(base, elegida.codigo);
        if (!componente) continue;
        const int alto = entero(*componente, "Altura");
        const double dos_tercios = text::redondear(alto * 2.0 / 3.0);
        Pieza pieza{*componente};
        for (int i = 0; i < elegida.cantidad; ++i) {
            k += 1;
            while (altura[k] + dos_tercios > util) {
                if (k == n) {
                    board::quitar_columnas(pizarra, base_columnas + n, base_columnas);
                    n += 1;
                    return Colocacion::OtraColumna;
                }
                k += 1;
            }
            crecer(altura[k], alto);
            if (!poner(pieza, base_columnas + k)) return Colocacion::Limite;
            if (k == n) k = 0;
        }
    }

    // A terminal unit on top of every new column.
    const db::Record bornes = board::componente(base, pizarra.unidad_bornes);
    Pieza pieza_bornes{bornes};
    for (int c = 1; c <= n; ++c)
        if (!poner(pieza_bornes, base_columnas + c)) return Colocacion::Limite;

    g.num_columnas = base_columnas + n;
    QString texto;
    comprobar_norma(pizarra, estado, base, texto, 2);
    return Colocacion::Hecha;
}

bool disenyo_automatico(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base,
                        board::Conmutadores& conmutadores) {
    prompts::CursorEspera espera;   // the hourglass for as long as the design runs
    const board::LecturaCatalogo lectura(base);
    try {
        Candidatos candidatos = Candidatos::abrir(base, estado.cia);
        // A failed unit choice has shown its messages; the design goes on and fails below
        // only when it lacks what it places (the company, the fuse or the terminal unit).
        std::optional<db::Record> compania;
        seleccionar_unidades(pizarra, base, estado.cia, candidatos, &compania);
        const std::optional<db::Record> fusible = board::buscar_componente(base, pizarra.unidad_fusibles);
        pizarra.rejilla.num_columnas = 0;
        pizarra.marcar_cambio();
        if (!compania) throw Fallo(QStringLiteral("No hay ningún registro activo"));

        for (const Grupo& grupo : grupos(*compania)) {
            // A placement that reached the grid's limit ends the design here, once.
            if (!disenyar_grupo(pizarra, estado, base, *compania, fusible, candidatos, grupo))
                throw Fallo(QStringLiteral("Límite de la pizarra"));
        }

        const double total =
            text::val(pizarra.elementos[0]) + text::val(pizarra.elementos[1]) + text::val(pizarra.elementos[2]);
        if (total != 0 && estado.disenyo_previo) {
            if (!board::aplicar_zoom(pizarra, estado, base, conmutadores)) throw Fallo(QStringLiteral("Zoom"));
        }
        estado.disenyo_previo = true;
        return true;
    } catch (const db::Error& e) {
        // The catalogue could not be read (whole): that, not a missing element, is the cause.
        pasos::avisarLectura(e);
        return false;
    } catch (const std::exception&) {
    }
    prompts::aviso(kFalloDisenyo);
    return false;
}

}  // namespace design
