/*
 * Chooses, from one company's candidate component rows, which meter boxes hold a board's meters
 * and which terminal, fuse, auxiliar and double-tariff units the board uses. Candidatos::abrir
 * loads the rows once. Each search helper scans them, recommended rows before accepted ones, and
 * marks the match as the current row. seleccionar_cajas and seleccionar_unidades then read that
 * row through actual(), so each read must come after a search that answered true. Boxes go into
 * the eleven-slot table clock boxes first, because the meters they take are not boxed again; units
 * are written straight into the board model.
 */
#include "design/seleccion.h"

#include <algorithm>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "database/codes.h"
#include "design/norma.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"

namespace design {

namespace tipo = database::tipo;

namespace {

// Column aliases from the SELECT in Candidatos::abrir; renaming one there breaks every search that
// reads it here.
const QString kMono = QStringLiteral("N_Conta_Monofasicos");
const QString kTri = QStringLiteral("N_Conta_Trifasicos");
const QString kCodigo = QStringLiteral("Codigo");

bool mismo_tipo(const db::Record& fila, const QString& tipo) {
    return database::esTipo(fila.text(QStringLiteral("Tipo_Componente")), tipo);
}

// A missing or null field never matches, not even numero 0, so a row with no count can never be
// chosen by a count search.
bool vale(const db::Record& fila, const QString& campo, int numero) {
    const QVariant v = fila.value(campo);   // found once: the searches run over every candidate
    return v.isValid() && !v.isNull() && v.toInt() == numero;
}

// The first row of the type meeting `cumple`, recommended before accepted.
template <class Condicion>
bool buscar(Candidatos& candidatos, const QString& tipo, Condicion cumple) {
    const auto& filas = candidatos.filas();
    // The option loop is outside the row loop, so any Recomendado row wins over an Aceptado one
    // that sorts earlier: with rows A (Aceptado) then B (Recomendado), B is chosen.
    for (int opcion : {database::Recomendado, database::Aceptado}) {
        for (int i = 0; i < filas.size(); ++i) {
            const db::Record& fila = filas[i];
            if (mismo_tipo(fila, tipo) && vale(fila, QStringLiteral("Opcion"), opcion) && cumple(fila)) {
                candidatos.poner_actual(i);
                return true;
            }
        }
    }
    // On no match actual_ is left untouched, so whatever row an earlier search set stays current.
    return false;
}

// The company name goes in as given; seleccionar_unidades trims it before passing it.
QString no_encuentro(const QString& unidad, const QString& compania) {
    return QStringLiteral("No Encuentro la ") + unidad + QStringLiteral(" para ") + compania + QStringLiteral(".");
}

}  // namespace

// ---- candidate list ----

Candidatos Candidatos::abrir(const db::Database& base, const QString& cia) {
    // Opcion > 0 keeps only the company's recommended and accepted lines. ORDER BY Codigo makes
    // buscar's first match within an option the lowest code. The company is bound as a parameter,
    // not spliced into the text.
    return Candidatos(base.select(
        QStringLiteral(
            "SELECT DISTINCT {Componentes.Codigo} AS Codigo, {Componentes.Descripcion} AS Descripcion, "
            "{Componentes.Tipo_Componente} AS Tipo_Componente, {Componentes.Anchura} AS Anchura, "
            "{Componentes.Altura} AS Altura, {Componentes.N_Conta_Monofasicos} AS N_Conta_Monofasicos, "
            "{Componentes.N_Conta_Trifasicos} AS N_Conta_Trifasicos, {Componentes.Coste} AS Coste, "
            "{Componentes.Codigo_QZ} AS Codigo_QZ, {Componentes.Directorio} AS Directorio, "
            "{Componentes_Lineas.Opcion} AS Opcion, {Tipos_De_Componentes.Descripcion} AS Des_Tipo_Com, "
            "{Tipos_De_Componentes.N_De_Relojes} AS N_De_Relojes "
            "FROM {Componentes} INNER JOIN {Componentes_Lineas} ON {Componentes.Codigo} = {Componentes_Lineas.Codigo} "
            "INNER JOIN {Tipos_De_Componentes} ON {Componentes.Tipo_Componente} = {Tipos_De_Componentes.Codigo} "
            "WHERE {Componentes_Lineas.Companyia} = ? AND {Componentes_Lineas.Opcion} > 0 "
            "ORDER BY {Componentes.Codigo}"),
        {cia}));
}

const db::Record& Candidatos::actual() const {
    // actual_ starts at -1 and only poner_actual changes it, so this throws until a search has
    // found a row.
    if (actual_ < 0 || actual_ >= filas_.size()) throw board::Fallo(QStringLiteral("No hay ningún registro activo"));
    return filas_[actual_];
}

bool buscar_por_campo(Candidatos& candidatos, const QString& tipo, int numero, const QString& campo) {
    return buscar(candidatos, tipo, [&](const db::Record& fila) { return vale(fila, campo, numero); });
}

// Both counts must equal the ones given; a row whose three-phase count is null never qualifies,
// even for a box meant for single-phase meters only.
bool buscar_por_contadores(Candidatos& candidatos, const QString& tipo, int monofasicos, int trifasicos) {
    return buscar(candidatos, tipo,
                  [&](const db::Record& fila) { return vale(fila, kMono, monofasicos) && vale(fila, kTri, trifasicos); });
}

bool buscar_por_tipo(Candidatos& candidatos, const QString& tipo) {
    // No further condition, so the result is the lowest-coded recommended row of the type, else
    // the lowest-coded accepted one.
    return buscar(candidatos, tipo, [](const db::Record&) { return true; });
}

// ---- box table ----

CajaElegida& TablaCajas::operator[](int hueco) {
    // Slots are numbered 1 to 11 as in the header's table, stored at hueco - 1.
    if (hueco < 1 || hueco > kHuecos) throw board::Fallo(QStringLiteral("El subíndice está fuera del intervalo"));
    return huecos_[hueco - 1];
}

const CajaElegida& TablaCajas::operator[](int hueco) const {
    if (hueco < 1 || hueco > kHuecos) throw board::Fallo(QStringLiteral("El subíndice está fuera del intervalo"));
    return huecos_[hueco - 1];
}

// ---- box choice ----

bool seleccionar_cajas(const db::Record& compania, Candidatos& candidatos, int relojes, int m, int t, int a,
                       TablaCajas& tabla, qint32& altura_total) {
    // Cleared first so that no slot from an earlier call survives; on any false return
    // altura_total stays 0.
    tabla.vaciar();
    altura_total = 0;
    const bool reloj = compania.yes(QStringLiteral("Incluir_Reloj"));
    // Each clock box uses one of `relojes`, whatever number of meters it holds.
    int libres = relojes;

    // The row just found goes into a slot.
    auto elegir = [&](int hueco, int cantidad) {
        const db::Record& fila = candidatos.actual();
        if (fila.isNull(QStringLiteral("Altura")))
            throw board::Fallo(QStringLiteral("El componente ") + fila.text(kCodigo) + QStringLiteral(" no tiene altura"));
        CajaElegida& caja = tabla[hueco];
        caja.codigo = fila.text(kCodigo);
        caja.cantidad = cantidad;
        caja.altura = fila.integer(QStringLiteral("Altura"));
        caja.anchura = fila.integer(QStringLiteral("Anchura"));
    };

    // Single-phase clock boxes of three, two and one; a size the company lacks is passed over.
    if (reloj && libres > 0 && m > 0) {
        // Largest first. For m = 5 and relojes = 3 with every size present: the 3-box takes q =
        // min(1,3) = 1, leaving m = 2 and libres = 2; the 2-box takes 1, leaving m = 0 and libres
        // = 1; the 1-box is skipped because m < 1.
        const int capacidades[] = {3, 2, 1};
        for (int i = 0; i < 3; ++i) {
            const int capacidad = capacidades[i];
            // Index i maps capacity 3, 2, 1 to slot 1, 2, 3. A size the company lacks is skipped
            // rather than failing the choice.
            if (m >= capacidad && buscar_por_campo(candidatos, tipo::MonoReloj, capacidad, kMono)) {
                const int q = std::min(m / capacidad, libres);
                elegir(1 + i, q);
                libres -= q;
                m -= q * capacidad;
            }
        }
    }

    // Three-phase clock boxes of two, then one for the meter left.
    if (reloj && libres > 0) {
        if (t > 1) {
            // Unlike the single-phase clock boxes, a missing three-phase clock box fails the whole
            // choice.
            if (!buscar_por_campo(candidatos, tipo::TriReloj, 2, kTri)) return false;
            const int q = std::min(t / 2, libres);
            elegir(4, q);
            libres -= q;
            t -= 2 * q;
        }
        if (t > 0 && libres > 0) {
            // By here t is 1: the pair step either boxed every pair or used up the free clock
            // boxes, and in that case this branch is not entered. For example, t = 5 with libres =
            // 3 gives two pairs in slot 4 and one meter here.
            if (!buscar_por_campo(candidatos, tipo::TriReloj, t, kTri)) return false;
            elegir(5, 1);
            libres -= 1;
            t = 0;
        }
    }

    // Single-phase boxes of four, or else of three.
    if (m >= 4 && buscar_por_campo(candidatos, tipo::Mono, 4, kMono)) {
        const int q = m / 4;
        elegir(6, q);
        m -= 4 * q;
    } else if (m > 2) {
        if (!buscar_por_campo(candidatos, tipo::Mono, 3, kMono)) return false;
        const int q = m / 3;
        elegir(6, q);
        m -= 3 * q;
    }

    // Three-phase boxes of three.
    if (t > 2) {
        // For t = 7: q = 2 boxes of three, leaving t = 1 for slot 10.
        if (!buscar_por_campo(candidatos, tipo::Tri, 3, kTri)) return false;
        const int q = t / 3;
        elegir(7, q);
        t -= 3 * q;
    }

    // What is left: a mixed box when there is one for exactly these meters, else one box of
    // each kind.
    if (m > 0 || t > 0) {
        // The mixed box is tried only when both kinds remain and there are fewer than four meters.
        // For m = 2 and t = 1 the search wants a MonoTri row with counts 2 and 1 exactly; if none
        // exists, slots 9 and 10 take them separately.
        if (m + t < 4 && m > 0 && t > 0 && buscar_por_contadores(candidatos, tipo::MonoTri, m, t)) {
            elegir(8, 1);
            m = 0;
            t = 0;
        }
        if (m > 0) {
            if (!buscar_por_campo(candidatos, tipo::Mono, m, kMono)) return false;
            elegir(9, 1);
            m = 0;
        }
        if (t > 0) {
            if (!buscar_por_campo(candidatos, tipo::Tri, t, kTri)) return false;
            elegir(10, 1);
            t = 0;
        }
    }

    // Active/reactive units.
    if (a > 0) {
        // Only the type is matched; all `a` units share slot 11 as its quantity.
        if (!buscar_por_tipo(candidatos, tipo::ActReactiva)) return false;
        elegir(11, a);
    }

    // The sum runs in 64 bits, so quantity times height cannot overflow int before the narrowing
    // cast. Unused slots add 0, because their cantidad is 0.
    qint64 total = 0;
    for (int hueco = 1; hueco <= TablaCajas::kHuecos; ++hueco)
        total += static_cast<qint64>(tabla[hueco].cantidad) * tabla[hueco].altura;
    altura_total = static_cast<qint32>(total);
    return true;
}

// ---- unit choice ----

QString texto_no_encuentro_bornes(const QString& compania) {
    return no_encuentro(QStringLiteral("Unidad de Bornes"), compania);
}
QString texto_no_encuentro_fusibles(const QString& compania) {
    return no_encuentro(QStringLiteral("Unidad de Fusibles"), compania);
}
QString texto_no_encuentro_auxiliar(const QString& compania) {
    return no_encuentro(QStringLiteral("Unidad Auxiliar"), compania);
}
QString texto_no_encuentro_doble_tarifa(const QString& compania) {
    return no_encuentro(QStringLiteral("Unidad de Doble Tarifa"), compania);
}

bool seleccionar_unidades(board::BoardModel& pizarra, const db::Database& base, const QString& cia,
                          Candidatos& candidatos, std::optional<db::Record>* salida) {
    // The company is looked up before the candidates are checked. salida receives nullopt when the
    // company is not found.
    const std::optional<db::Record> compania = buscar_compania(base, cia);
    if (salida) *salida = compania;
    if (!compania) {
        prompts::aviso(kNoEncuentroCompania);
        return false;
    }
    if (candidatos.vacio()) {
        prompts::aviso(kNoPuedoCalcular);
        return false;
    }
    const QString nombre = compania->text(QStringLiteral("Descripcion")).trimmed();

    // A unit the company names: taken by its code when the catalogue holds it, whatever the
    // company's acceptance; a missing one stops the choice when it is mandatory, and otherwise
    // counts as not named.
    enum class Nombrada { Tomada, NoTomada, Falta };
    // An empty code counts as not named, whatever the mandatory flag says. destino is written only
    // when the answer is Tomada.
    auto nombrada = [&](const char* campo_unidad, const char* campo_obligatoria, QString& destino) {
        const QString codigo = compania->text(QString::fromLatin1(campo_unidad)).trimmed();
        if (codigo.isEmpty()) return Nombrada::NoTomada;
        if (board::buscar_componente(base, codigo)) {
            destino = codigo;
            return Nombrada::Tomada;
        }
        return compania->yes(QString::fromLatin1(campo_obligatoria)) ? Nombrada::Falta : Nombrada::NoTomada;
    };
    // A unit taken from the candidates by its type.
    auto por_tipo = [&](const QString& t, QString& destino) {
        // A failed search leaves destino and the current row unchanged.
        if (!buscar_por_tipo(candidatos, t)) return false;
        destino = candidatos.actual().text(kCodigo);
        return true;
    };

    // Terminal unit.
    switch (nombrada("U_Bornes_Reco", "P_Bornes_Reco", pizarra.unidad_bornes)) {
    case Nombrada::Tomada: break;
    case Nombrada::Falta:
        // A mandatory unit that is missing shows two messages: the unit's error, then the
        // not-found text.
        prompts::aviso(kErrorBornes);
        prompts::aviso(texto_no_encuentro_bornes(nombre));
        return false;
    case Nombrada::NoTomada:
        if (!por_tipo(tipo::Bornes, pizarra.unidad_bornes)) {
            prompts::aviso(texto_no_encuentro_bornes(nombre));
            return false;
        }
        break;
    }

    // Fuse unit.
    switch (nombrada("U_Fusibles_Reco", "P_Fusibles_Reco", pizarra.unidad_fusibles)) {
    case Nombrada::Tomada: break;
    case Nombrada::Falta:
        prompts::aviso(kErrorFusibles);
        prompts::aviso(texto_no_encuentro_fusibles(nombre));
        return false;
    case Nombrada::NoTomada:
        if (!por_tipo(tipo::Fusibles, pizarra.unidad_fusibles)) {
            prompts::aviso(texto_no_encuentro_fusibles(nombre));
            return false;
        }
        break;
    }

    // Auxiliary unit: by its type only when the board must hold one.
    switch (nombrada("U_Auxiliar_Reco", "P_Auxiliar_Reco", pizarra.unidad_auxiliar)) {
    case Nombrada::Tomada: break;
    case Nombrada::Falta:
        prompts::aviso(kErrorAuxiliar);
        prompts::aviso(texto_no_encuentro_auxiliar(nombre));
        return false;
    case Nombrada::NoTomada:
        // Without Incluir_Uni_Auxiliar, a company that names no usable auxiliar unit leaves
        // unidad_auxiliar as it was; it is not cleared.
        if (compania->yes(QStringLiteral("Incluir_Uni_Auxiliar")) && !por_tipo(tipo::Auxiliar, pizarra.unidad_auxiliar)) {
            prompts::aviso(texto_no_encuentro_auxiliar(nombre));
            return false;
        }
        break;
    }

    // Double-tariff unit: never named, by its type when the board must hold one.
    if (compania->yes(QStringLiteral("Incluir_Uni_doble_Tarifa")) &&
        !por_tipo(tipo::DobleTarifa, pizarra.unidad_doble_tarifa)) {
        // Only when Incluir_Uni_doble_Tarifa is set and no candidate of the type exists; without
        // the flag, unidad_doble_tarifa is not touched.
        prompts::aviso(texto_no_encuentro_doble_tarifa(nombre));
        return false;
    }
    return true;
}

}  // namespace design
