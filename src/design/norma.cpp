#include "design/norma.h"

#include <array>
#include <cmath>
#include <limits>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/program_state.h"
#include "database/codes.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/text/numeros.h"

namespace design {

using board::BoardModel;
using board::EstadoPrograma;
namespace tipo = database::tipo;

namespace {

const QString kCampoTipo = QStringLiteral("Tipo_Componente");

bool en16(long long v) { return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max(); }

// The component code of the box in a cell; empty when the cell lies outside the grid or names
// no box, so that the check reports it as an element that is not found.
QString codigo_en(const BoardModel& pizarra, int fila, int columna) {
    try {
        return pizarra.caja_en(fila, columna).tag;
    } catch (const std::exception&) {
        return {};
    }
}

// Boxes of a column; 0 for a column outside the grid.
int filas_de(const BoardModel& pizarra, int columna) {
    try {
        return pizarra.rejilla.filas_columna(columna);
    } catch (const std::exception&) {
        return 0;
    }
}

// Fuse unit, meter boxes and active/reactive units: what makes up the body of a meter column.
bool es_caja_contadores(const QString& t) {
    for (const QString& c : {tipo::Mono, tipo::MonoReloj, tipo::Tri, tipo::TriReloj, tipo::MonoTri})
        if (database::esTipo(t, c)) return true;
    return false;
}

bool es_cuerpo(const QString& t) {
    return es_caja_contadores(t) || database::esTipo(t, tipo::ActReactiva) || database::esTipo(t, tipo::Fusibles);
}

// The component of a box, or nothing when it is missing or cannot be read.
std::optional<db::Record> componente_de(const db::Database& base, const QString& codigo) {
    try {
        return board::buscar_componente(base, codigo);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool romper(QString& texto, const QString& regla) {
    texto = regla;
    return false;
}

// ---- mode 1 ----

bool norma(const BoardModel& pizarra, const EstadoPrograma& estado, const db::Database& base, QString& texto) {
    std::optional<db::Record> compania;
    try {
        compania = buscar_compania(base, estado.cia);
    } catch (const std::exception&) {
        compania.reset();
    }
    if (!compania) return false;

    // A company whose heights cannot be read leaves the usable height at 0.
    int util = 0;
    try {
        util = altura_util(*compania);
    } catch (const std::exception&) {
        util = 0;
    }
    const bool mezclar = compania->yes(QStringLiteral("P_Mo_y_Tri_Juntos"));
    const bool tri_ar = compania->yes(QStringLiteral("P_TriAr_Juntos"));
    const bool reloj = compania->yes(QStringLiteral("Incluir_Reloj"));
    const bool pide_auxiliar = compania->yes(QStringLiteral("Incluir_Uni_Auxiliar"));
    const bool pide_doble = compania->yes(QStringLiteral("Incluir_Uni_doble_Tarifa"));

    bool auxiliar_pizarra = false;
    bool doble_pizarra = false;

    const int columnas = pizarra.rejilla.num_columnas;
    for (int c = 1; c <= columnas; ++c) {
        int altura_cuerpo = 0;
        int mono = 0;
        int tri = 0;
        int relojes = 0;
        bool fusible = false, bornes = false, doble = false, ar = false;
        bool contadores = false, cuerpo = false, reloj_ultimo = false;
        QString tipo_arriba;

        const int filas = filas_de(pizarra, c);
        for (int r = 1; r <= filas; ++r) {
            const QString k = codigo_en(pizarra, r, c);

            // Rule 1: a component the company does not accept. Without an acceptance row the
            // component is not refused.
            try {
                const auto linea = base.selectOne(
                    QStringLiteral("SELECT {Componentes_Lineas:Opcion} FROM {Componentes_Lineas} "
                                   "WHERE {Componentes_Lineas.Codigo} = ? AND {Componentes_Lineas.Companyia} = ?"),
                    {k, estado.cia});
                if (linea && !linea->isNull(QStringLiteral("Opcion")) && linea->integer(QStringLiteral("Opcion")) == 0)
                    return romper(texto, kNoRecomendado);
            } catch (const std::exception&) {
                return romper(texto, kNoRecomendado);
            }

            // Rule 2: the component must be in the catalogue.
            const auto fila = componente_de(base, k);
            if (!fila) return romper(texto, texto_no_encontrado(c, r));

            const QString t = fila->text(kCampoTipo);
            tipo_arriba = t;
            if (database::esTipo(t, tipo::Auxiliar)) auxiliar_pizarra = true;
            if (database::esTipo(t, tipo::DobleTarifa)) {
                doble_pizarra = true;
                doble = true;
            }
            if (database::esTipo(t, tipo::Fusibles)) fusible = true;
            if (database::esTipo(t, tipo::Bornes)) bornes = true;

            if (!es_cuerpo(t)) continue;

            reloj_ultimo = false;
            if (es_caja_contadores(t)) contadores = true;

            // Rule 3: a fuse unit below every body element, and no terminal or double-tariff
            // unit under one.
            if (!fusible || bornes || doble) return romper(texto, kFaltaFusibles);

            // Rule 4: the body may stick out above the usable height by a third of its top box.
            const int altura = fila->integer(QStringLiteral("Altura"));
            if (en16(static_cast<long long>(altura_cuerpo) + altura)) altura_cuerpo += altura;
            if (altura_cuerpo - altura / 3.0 > util) return romper(texto, kSobrepasaAltura);

            // Rules 5 to 7: meter kinds kept apart.
            if (!mezclar) {
                mono += fila->integer(QStringLiteral("N_Conta_Monofasicos"));
                tri += fila->integer(QStringLiteral("N_Conta_Trifasicos"));
                if (mono > 0 && tri > 0) return romper(texto, kMonoYTriJuntos);
                if (database::esTipo(t, tipo::ActReactiva)) ar = true;
                if (mono > 0 && ar) return romper(texto, kFaltaAR);
                if (!tri_ar && tri > 0 && ar) return romper(texto, kFaltaAR);
            }

            // Rules 8 and 9: clocks.
            if (database::esReloj(t)) {
                relojes += 1;
                reloj_ultimo = true;
                if (reloj && relojes > 1) return romper(texto, kMasDeUnReloj);
                if (!reloj) return romper(texto, kProhibidoReloj);
            }
            cuerpo = true;
        }

        // Rules 10 to 12: how a column with a body ends.
        if (cuerpo) {
            if (!fusible || !bornes) return romper(texto, kFaltaFusiblesYBornes);
            if (!database::esTipo(tipo_arriba, tipo::Bornes)) return romper(texto, kUltimoNoBornes);
            if (reloj && contadores && !reloj_ultimo) return romper(texto, kFaltaRelojColumna);
        }
    }

    // Rules 13 and 14: units the board must hold.
    if (pide_auxiliar && !auxiliar_pizarra) return romper(texto, kFaltaAuxiliar);
    if (pide_doble && !doble_pizarra) return romper(texto, kFaltaDobleTarifa);
    return true;
}

// ---- mode 2 ----

void redistribuir_relojes(BoardModel& pizarra, const EstadoPrograma& estado, const db::Database& base) {
    int columna_a = 0;   // rightmost column holding more than one clock box
    int columna_b = 0;   // rightmost column holding none
    // Whether a code names a clock box, each code looked up once: a panel repeats a handful of
    // components over many boxes. A code that cannot be read counts as no clock box.
    board::ComponentesPorCodigo componentes(base);
    auto reloj = [&componentes](const QString& codigo) {
        try {
            const auto& fila = componentes(codigo);
            return fila && database::esReloj(fila->text(kCampoTipo));
        } catch (const std::exception&) {
            return false;
        }
    };
    const int columnas = pizarra.rejilla.num_columnas;
    for (int c = 1; c <= columnas; ++c) {
        int relojes = 0;
        const int filas = filas_de(pizarra, c);
        for (int r = 1; r <= filas; ++r)
            if (reloj(codigo_en(pizarra, r, c))) relojes += 1;
        if (relojes > 1) columna_a = c;
        if (relojes == 0) columna_b = c;
    }
    if (columna_a == 0 || columna_b == 0) return;

    // Two rows below the top of A, the row just below the top of B. A column too short to hold
    // that row gives no exchange.
    const int fila_x = filas_de(pizarra, columna_a) - 2;
    const int fila_y = filas_de(pizarra, columna_b) - 1;
    if (fila_x < 1 || fila_y < 1) return;

    board::Caja* x = nullptr;
    board::Caja* y = nullptr;
    try {
        x = &pizarra.caja_en(fila_x, columna_a);
        y = &pizarra.caja_en(fila_y, columna_b);
    } catch (const std::exception&) {
        return;
    }
    std::swap(x->tag, y->tag);
    // Each box shows the picture of its new component; a picture that cannot be loaded leaves
    // the old one.
    for (board::Caja* caja : {x, y}) {
        try {
            const db::Record fila = board::componente(base, caja->tag);
            caja->imagen = board::imagen_componente(estado.ruta_app, fila.text(QStringLiteral("Directorio")));
        } catch (const std::exception&) {
        }
    }
    pizarra.marcar_cambio();
}

}  // namespace

QString texto_no_encontrado(int columna, int fila) {
    return QStringLiteral("Elemento columna: ") + text::str(columna) + QStringLiteral(" fila :") + text::str(fila) +
           QStringLiteral(" no encontrado.");
}

int altura_util(const db::Record& compania) {
    long long suma = 0;
    const std::array<std::pair<const char*, int>, 3> campos{
        {{"Alt_Max_Columna", 1}, {"Alt_Min_Suelo", -1}, {"Tol_Contador", 1}}};
    for (const auto& [campo, signo] : campos) {
        const QString nombre = QString::fromLatin1(campo);
        if (compania.isNull(nombre)) throw board::Fallo(QStringLiteral("Uso no válido de Null"));
        suma += signo * static_cast<long long>(compania.integer(nombre));
    }
    if (!en16(suma)) throw board::Fallo(QStringLiteral("Desbordamiento"));
    return static_cast<int>(suma);
}

std::optional<db::Record> buscar_compania(const db::Database& base, const QString& codigo) {
    return base.selectOne(QStringLiteral("SELECT * FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = ?"),
                          {codigo});
}

bool comprobar_norma(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base, QString& texto,
                     int modo) {
    const board::LecturaCatalogo lectura(base);
    if (modo == 1) return norma(pizarra, estado, base, texto);
    if (modo == 2) redistribuir_relojes(pizarra, estado, base);
    return false;
}

bool falta_doble_tarifa(const BoardModel& pizarra, const EstadoPrograma& estado, const db::Database& base) {
    const board::LecturaCatalogo lectura(base);
    try {
        const auto compania = buscar_compania(base, estado.cia);
        if (!compania) return false;
        if (!compania->yes(QStringLiteral("Incluir_Uni_doble_Tarifa"))) return false;
        const int columnas = pizarra.rejilla.num_columnas;
        for (int c = 1; c <= columnas; ++c) {
            const int filas = pizarra.rejilla.filas_columna(c);
            for (int r = 1; r <= filas; ++r) {
                // A box that cannot be read ends the test as a unit found would.
                const auto fila = board::buscar_componente(base, pizarra.caja_en(r, c).tag);
                if (!fila || database::esTipo(fila->text(kCampoTipo), tipo::DobleTarifa)) return false;
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool medidas_centralizacion(const BoardModel& pizarra, const EstadoPrograma& estado, const db::Database& base,
                            int& alto, int& ancho) {
    const board::LecturaCatalogo lectura(base);
    // A database without the company table is the caller's failure.
    base.table(QString::fromLatin1(database::tables::Companyias_Electricas));

    auto entero = [](const db::Record& fila, const char* campo) {
        const QString nombre = QString::fromLatin1(campo);
        if (fila.isNull(nombre)) throw board::Fallo(QStringLiteral("Uso no válido de Null"));
        return fila.integer(nombre);
    };
    auto sumar = [](int a, int b) {
        const long long s = static_cast<long long>(a) + b;
        if (!en16(s)) throw board::Fallo(QStringLiteral("Desbordamiento"));
        return static_cast<int>(s);
    };

    // A box whose component the catalogue lacks counts with its own size.
    board::LongitudesCatalogo longitudes(base, pizarra);
    auto longitud = [](const std::optional<double>& l) {
        if (!l) throw board::Fallo(QStringLiteral("Uso no válido de Null"));
        const double r = text::redondear(*l);
        if (!std::isfinite(r) || r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
            throw board::Fallo(QStringLiteral("Desbordamiento"));
        return static_cast<int>(r);
    };

    try {
        std::array<int, board::kFilas + 1> anchura_fila{};
        int filas_max = 0;
        int a = alto;
        int w = ancho;
        const int columnas = pizarra.rejilla.num_columnas;
        for (int c = 1; c <= columnas; ++c) {
            int altura_columna = 0;
            const int filas = pizarra.rejilla.filas_columna(c);
            for (int r = 1; r <= filas; ++r) {
                if (r > board::kFilas) throw board::Fallo(QStringLiteral("El subíndice está fuera del intervalo"));
                const int i = pizarra.rejilla.matriz(r, c);
                pizarra.caja_en(r, c);   // a cell naming no box fails
                altura_columna = sumar(altura_columna, longitud(longitudes.altura(i)));
                anchura_fila[r] = sumar(anchura_fila[r], longitud(longitudes.anchura(i)));
                if (r > filas_max) filas_max = r;
            }
            if (altura_columna > a) a = altura_columna;
        }
        for (int r = 1; r <= filas_max; ++r)
            if (anchura_fila[r] > w) w = anchura_fila[r];

        const auto compania = buscar_compania(base, estado.cia);
        if (compania) a = sumar(a, entero(*compania, "Alt_Min_Suelo"));
        alto = a;
        ancho = w;
    } catch (const std::exception&) {
        alto = 0;
        ancho = 0;
        return false;
    }
    return true;
}

}  // namespace design
