#include "printing/datos_tecnicos.h"

#include <QPointer>
#include <QWidget>
#include <cmath>
#include <limits>
#include <vector>

#include "board/catalogo.h"
#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "design/norma.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"
#include "platform/text/formato.h"
#include "platform/text/numeros.h"

namespace printing {

using board::BoardModel;
using board::EstadoPrograma;

namespace {

// The separator of the summary's lines: a line feed and one blank.
const QString S = QStringLiteral("\n ");

// The labels, padded with blanks so that their colons line up in the message box.
const QString kEtCompania = QStringLiteral("Compañía Electrica       :     ");
const QString kEtProyecto = QStringLiteral("Nombre Proyecto          :     ");
const QString kEtFecha = QStringLiteral("Fecha                            :     ");
const QString kEtHora = QStringLiteral("Hora                              :     ");
const QString kEtAnchura = QStringLiteral("Anchura           :     ");
const QString kEtAltura = QStringLiteral("Altura               :     ");
const QString kEtMono = QStringLiteral("Nº de Monofásicos        :     ");
const QString kEtTri = QStringLiteral("Nº de Trifásicos             :     ");
const QString kEtActRea = QStringLiteral("Nº de Activa / Reactiva  :     ");
const QString kEtEspTecnicas = QStringLiteral("Esp. Técnicas                :     ");

bool en16(double v) {
    return std::isfinite(v) && v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
}

// Positions and sizes of a box as the window holds them: single precision.
double simple(double v) { return static_cast<double>(static_cast<float>(v)); }
double suma_simple(double a, double b) {
    return static_cast<double>(static_cast<float>(static_cast<float>(a) + static_cast<float>(b)));
}

// One dimension of the panel: `span` board millimetres, scaled by the catalogue length
// `catalogo` of a box drawn `dibujado` board millimetres long. 0 on any failure.
int dimension(double span, const std::optional<double>& catalogo, double dibujado) {
    try {
        if (!catalogo || dibujado == 0) return 0;
        const double medida = text::redondear(span * *catalogo / dibujado);
        if (!en16(medida)) return 0;
        const double cinco = redondear_cinco(medida);
        if (!en16(cinco)) return 0;
        return static_cast<int>(cinco);
    } catch (const std::exception&) {
        return 0;
    }
}

QString cifra(double valor) { return text::formato(valor, text::kCifraCatalogo); }

// The first row of a project, as the board's project table stands on it after the board's
// own load or save: nothing when the project has no such row; an invalid date when the row
// carries none.
std::optional<QDateTime> fecha_proyecto(const db::Database& base, const QString& nombre) {
    try {
        const auto fila = base.selectOne(QStringLiteral("SELECT {Project:Fecha} FROM {Project} WHERE "
                                                        "{Project.Nombre} = ? AND {Project.Linea} = 1"),
                                         {nombre});
        if (!fila) return std::nullopt;
        return fila->date(QStringLiteral("Fecha"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

double redondear_cinco(double x) {
    const double r = text::redondear(x);
    const long long resto = text::redondearEntero(r) % 5;
    if (resto > 3) return x + 1;
    return x - static_cast<double>(resto);
}

Medidas medir_dibujo(const BoardModel& pizarra, const db::Database& base) {
    Medidas m;
    const std::vector<int> lista = pizarra.indices_imagen();
    if (lista.empty()) return m;

    auto caja = [&](int i) -> const board::Caja& { return pizarra.imagen(i); };
    int izquierda = lista.front(), derecha = lista.front(), arriba = lista.front(), abajo = lista.front();
    for (int i : lista) {
        const board::Caja& c = caja(i);
        if (simple(c.left) < simple(caja(izquierda).left)) izquierda = i;
        if (suma_simple(c.left, c.width) > suma_simple(caja(derecha).left, caja(derecha).width)) derecha = i;
        if (simple(c.top) < simple(caja(arriba).top)) arriba = i;
        if (suma_simple(c.top, c.height) > suma_simple(caja(abajo).top, caja(abajo).height)) abajo = i;
    }

    board::LongitudesCatalogo longitudes(base, pizarra);
    const board::Caja& ci = caja(izquierda);
    const double ancho_span = suma_simple(caja(derecha).left, caja(derecha).width) - simple(ci.left);
    m.ancho = dimension(ancho_span, longitudes.anchura(izquierda), simple(ci.width));

    const board::Caja& ca = caja(arriba);
    const double alto_span = suma_simple(caja(abajo).top, caja(abajo).height) - simple(ca.top);
    m.alto = dimension(alto_span, longitudes.altura(arriba), simple(ca.height));
    return m;
}

std::optional<QString> descripcion_compania(const BoardModel& pizarra, const EstadoPrograma& estado,
                                            const db::Database& base) {
    const QString codigo = pizarra.compania.isEmpty() ? estado.cia : pizarra.compania;
    try {
        const auto fila = design::buscar_compania(base, codigo);
        if (!fila) return std::nullopt;
        return fila->text(QStringLiteral("Descripcion"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Veredicto comprobar_veredicto(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base) {
    Veredicto v;
    try {
        v.segun_norma = design::comprobar_norma(pizarra, estado, base, v.razon, 1);
    } catch (const std::exception&) {
        v.segun_norma = false;
    }
    // The check seeks the palette's company: the board's company table now stands there.
    try {
        pizarra.compania = design::buscar_compania(base, estado.cia) ? estado.cia : QString();
    } catch (const std::exception&) {
        pizarra.compania.clear();
    }
    if (!v.segun_norma) {
        try {
            v.falta_doble_tarifa = design::falta_doble_tarifa(pizarra, estado, base);
        } catch (const std::exception&) {
            v.falta_doble_tarifa = false;
        }
    }
    return v;
}

bool tiene_contadores(const BoardModel& pizarra) { return text::val(pizarra.cap_element) > 0; }

ResumenTecnico resumen_tecnico(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base,
                               const QDateTime& ahora) {
    const board::LecturaCatalogo lectura(base);
    ResumenTecnico r;
    const bool contadores = tiene_contadores(pizarra);
    QString& t = r.texto;

    // Company (read before the norm check moves the board's company table).
    if (contadores)
        t += kEtCompania + descripcion_compania(pizarra, estado, base).value_or(QString()) + S;
    else
        t += S + S;

    t += kEtProyecto + estado.nombre_proyecto + S;

    if (contadores) {
        QDateTime momento = ahora;
        if (!estado.nom_archiold.trimmed().isEmpty()) {
            if (const auto guardado = fecha_proyecto(base, pizarra.caption)) momento = *guardado;
        }
        t += kEtFecha + text::fecha(momento) + S + kEtHora + text::hora(momento) + S;
    }

    r.medidas = medir_dibujo(pizarra, base);
    t += S + kEtAnchura + cifra(r.medidas.ancho) + S + kEtAltura + cifra(r.medidas.alto) + S;

    // The boxes a count leaves out are named, so that no figure leaves a box out without a word:
    // under the counts, or on a board drawn by hand, which counts nothing, under the measures.
    const board::CuentaPizarra cuenta = board::contar_pizarra(base, pizarra);
    r.sin_contar = cuenta.sin_contar;
    const QStringList lineas_sin_contar = board::lineas_sin_contar(r.sin_contar);
    if (contadores) {
        r.totales = cuenta.totales;
        QString sin_contar;
        for (const QString& linea : lineas_sin_contar) sin_contar += S + linea;
        const Veredicto v = comprobar_veredicto(pizarra, estado, base);
        QString veredicto;
        if (v.segun_norma)
            veredicto = kEtEspTecnicas + QStringLiteral("Según Norma") + S;
        else if (v.falta_doble_tarifa)
            veredicto = kEtEspTecnicas + QStringLiteral("Fuera de Norma. (Falta DT) ") + S;
        else
            veredicto = kEtEspTecnicas + QStringLiteral("Fuera de Norma.") + S + v.razon;
        t += S + kEtMono + cifra(r.totales.monofasicos) + S + kEtTri + cifra(r.totales.trifasicos) + S + kEtActRea +
             cifra(r.totales.activa_reactiva) + sin_contar + S + veredicto + S;
    } else {
        t += S;
        for (const QString& linea : lineas_sin_contar) t += linea + S;
    }
    return r;
}

ResumenTecnico datos_tecnicos(BoardModel& pizarra, EstadoPrograma& estado, const db::Database& base, bool silencioso) {
    ResumenTecnico r = resumen_tecnico(pizarra, estado, base, QDateTime::currentDateTime());
    if (silencioso) {
        estado.total_monofasicos = r.totales.monofasicos;
        estado.total_trifasicos = r.totales.trifasicos;
        estado.total_activa_reactiva = r.totales.activa_reactiva;
        estado.altura_total = r.medidas.alto;
    } else {
        prompts::current().message(r.texto, kTituloDatos, prompts::Icon::Information);
    }
    return r;
}

void form_dblclick(board::VentanaPizarra& ventana, EstadoPrograma& estado, const db::Database& base) {
    BoardModel& pizarra = ventana.modelo();
    const bool orden = text::val(pizarra.actuar) == kOrdenDatos;

    // The double click that follows the palette's opening from the board is swallowed.
    if (!orden && pizarra.paleta_abierta) {
        pizarra.paleta_abierta = false;
        return;
    }

    // The board may close while a box is up; after that nothing of it is touched.
    QPointer<QWidget> widget(ventana.ventana());
    const bool con_ventana = !widget.isNull();
    auto sigue_abierta = [&] { return !con_ventana || !widget.isNull(); };

    datos_tecnicos(pizarra, estado, base, orden);
    if (orden && sigue_abierta()) ventana.escribirActuar(QStringLiteral("0"));
    if (!sigue_abierta()) return;

    // The board forgets its selected box; with none selected its outline is erased.
    pizarra.elemento_sel = 0;
    if (pizarra.marco_dibujado) {
        pizarra.marco_dibujado = false;
        pizarra.marcar_cambio();
    }
}

void form_dblclick(board::VentanaPizarra& ventana, board::Aplicacion& aplicacion) {
    form_dblclick(ventana, aplicacion.estado(), aplicacion.base_datos());
}

}  // namespace printing
