#include "projects/filas_proyecto.h"

#include <QHash>
#include <QMetaType>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "board/board_model.h"
#include "board/column_edges.h"
#include "board/numero_texto.h"
#include "board/program_state.h"
#include "projects/filas_anotacion.h"
#include "projects/filas_caja.h"
#include "projects/filas_comun.h"
#include "projects/filas_formato.h"

namespace projects {

using filas::entero16;

QStringView codigo_sin_blancos(QStringView codigo) {
    while (!codigo.isEmpty() && codigo.back() == u' ') codigo.chop(1);
    return codigo;
}

QString zoom_pizarra(const board::BoardModel& pizarra) {
    const QString zoom = pizarra.v_zoom.trimmed();
    return zoom.isEmpty() ? QStringLiteral("100") : zoom;
}

std::vector<QString> trozos_texto(const QString& texto) {
    std::vector<QString> trozos;
    qsizetype pos = 0;
    do {
        QString trozo = texto.mid(pos, kTrozoTexto);
        if (trozo.size() == kTrozoTexto && trozo.back().isHighSurrogate()) trozo.chop(1);
        trozos.push_back(trozo);
        pos += trozo.size();
    } while (pos < texto.size());
    return trozos;
}

void pizarra_a_filas(const board::BoardModel& pizarra, const DatosGrabacion& datos, const BuscarComponente& buscar,
                     const std::function<void(FilaProyecto&&)>& cada) {
    int linea = 0;
    filas::escribirCajas(pizarra, datos, buscar, linea, cada);
    filas::escribirAjustes(pizarra, datos, linea, cada);
    filas::escribirAnotaciones(pizarra, datos, linea, cada);
}

std::vector<FilaProyecto> pizarra_a_filas(const board::BoardModel& pizarra, const DatosGrabacion& datos,
                                          const BuscarComponente& buscar) {
    std::vector<FilaProyecto> filas;
    pizarra_a_filas(pizarra, datos, buscar, [&filas](FilaProyecto&& f) { filas.push_back(std::move(f)); });
    return filas;
}

namespace {

// The zoom of a project: the Escalar of its line 1, where that holds a zoom a box can be drawn at.
std::optional<QString> zoomDeLineaUno(const std::vector<FilaProyecto>& filas) {
    const auto uno = std::find_if(filas.begin(), filas.end(), [](const FilaProyecto& f) { return f.linea == 1; });
    if (uno == filas.end() || !uno->escalar) return std::nullopt;
    const QString zoom = QString::number(*uno->escalar);
    if (!board::zoom_valido(zoom)) return std::nullopt;
    return zoom;
}

// The rows passed over, counted under their codes in the order codes first come.
class Pasadas {
public:
    explicit Pasadas(std::vector<std::pair<QString, int>>& cuentas) : cuentas_(cuentas) {}
    void pasar(const QString& codigo) {
        auto c = lugar_.find(codigo);
        if (c == lugar_.end()) {
            c = lugar_.insert(codigo, cuentas_.size());
            cuentas_.emplace_back(codigo, 0);
        }
        ++cuentas_[*c].second;
    }

private:
    std::vector<std::pair<QString, int>>& cuentas_;
    QHash<QString, size_t> lugar_;   // a foreign file may hold thousands of codes
};

}  // namespace

ResultadoCarga filas_a_pizarra(const std::vector<FilaProyecto>& filas, board::BoardModel& pizarra,
                               board::EstadoPrograma& estado, const BuscarComponente& buscar) {
    return filas_a_pizarra(std::make_shared<const std::vector<FilaProyecto>>(filas), pizarra, estado, buscar);
}

ResultadoCarga filas_a_pizarra(std::shared_ptr<const std::vector<FilaProyecto>> compartidas, board::BoardModel& pizarra,
                               board::EstadoPrograma& estado, const BuscarComponente& buscar) {
    const std::vector<FilaProyecto>& filas = *compartidas;
    ResultadoCarga resultado;

    // The zoom of the project, at which its boxes are drawn.
    const std::optional<QString> zoom = zoomDeLineaUno(filas);
    if (zoom) {
        estado.escalar = *zoom;
        estado.escalar_old = estado.escalar;
    }

    // Every row, as what it is: a box, the settings, an annotation; what is none of them is
    // passed over and told. The rows that continue an element (an annotation's text, format
    // rows) are taken by the element's reader.
    filas::LectorCajas cajas(buscar, compartidas);
    filas::Recorrido recorrido(filas);
    Pasadas desconocidas(resultado.filas_desconocidas);
    Pasadas largos(resultado.codigos_largos);
    for (; !recorrido.fin(); recorrido.avanzar()) {
        const FilaProyecto& f = recorrido.actual();
        // A row that holds nothing else by which to tell it is a box when its code is a
        // component's: the look-up is kept for the box's reader.
        const auto esComponente = [&cajas, &f](QStringView) { return cajas.esComponente(f); };
        const filas::ClaseFila clase = filas::claseDeFila(f, esComponente);
        switch (clase) {
        case filas::ClaseFila::Caja: cajas.leer(recorrido); break;
        case filas::ClaseFila::CajaSinCodigo:
        case filas::ClaseFila::CajaCodigoLargo: {
            // No component can be coded so: the box row is passed over with the format rows
            // that follow it.
            QString formato;
            const int seguidas = 1 + recorrido.seguir(kCodigoFormato, 0, formato);
            if (clase == filas::ClaseFila::CajaCodigoLargo) {
                largos.pasar(filas::textoCodigo(f));
                resultado.filas_cajas_codigo_largo += seguidas;
            } else {
                ++resultado.cajas_sin_codigo;
                resultado.filas_cajas_sin_codigo += seguidas;
            }
            break;
        }
        case filas::ClaseFila::Ajustes: filas::leerAjustes(f, pizarra, resultado); break;
        case filas::ClaseFila::Anotacion: filas::leerAnotacion(recorrido, pizarra, resultado); break;
        case filas::ClaseFila::Continuacion: ++resultado.continuaciones_sueltas; break;
        case filas::ClaseFila::Formato: ++resultado.formatos_sueltos; break;
        case filas::ClaseFila::Desconocida: desconocidas.pasar(filas::textoCodigo(f)); break;
        }
    }

    // A board without boxes keeps its zoom in its settings row only: new boxes are drawn at the
    // board's own zoom whether it has boxes or not.
    if (!zoom && resultado.texto_zoom) {
        estado.escalar = *resultado.texto_zoom;
        estado.escalar_old = estado.escalar;
    }

    cajas.colocar(pizarra, estado);

    // What the board derives from its boxes and zoom, as any change of them leaves it: the zoom
    // before the last change is the zoom the board opens at, and the column edges of its boxes.
    if (!pizarra.v_zoom.isEmpty()) pizarra.v_zoom_old = pizarra.v_zoom;
    board::calcular_limites_columna(pizarra, estado);
    pizarra.marcar_cambio();
    return resultado;
}

namespace {

bool vacio(const QVariant& v) { return !v.isValid() || v.isNull(); }

std::optional<QString> textoDe(const QVariant& v) {
    if (vacio(v)) return std::nullopt;
    return v.toString();
}

std::optional<double> numeroDe(const QVariant& v) {
    if (vacio(v)) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<int> enteroDe(const QVariant& v) {
    const auto d = numeroDe(v);
    if (!d) return std::nullopt;
    return filas::entero16(*d);
}

}  // namespace

const QStringList& campos_fila() {
    static const QStringList campos{QStringLiteral("Nombre"),   QStringLiteral("Linea"),    QStringLiteral("Empresa"),
                                    QStringLiteral("Codigo"),   QStringLiteral("Pos_x"),    QStringLiteral("Pos_y"),
                                    QStringLiteral("Fecha"),    QStringLiteral("Fila"),     QStringLiteral("Columna"),
                                    QStringLiteral("Escalar"),  QStringLiteral("Escalar1"), QStringLiteral("Descripcion"),
                                    QStringLiteral("Tipo"),     QStringLiteral("Cantidad"), QStringLiteral("Coste")};
    return campos;
}

std::array<QVariant, kCamposFila> valores_fila(const FilaProyecto& f) {
    auto v = [](const auto& opt) { return opt ? QVariant::fromValue(*opt) : QVariant(); };
    return {f.nombre,     f.linea,     v(f.empresa),     v(f.codigo), v(f.pos_x),    v(f.pos_y),
            v(f.fecha),   v(f.fila),   v(f.columna),     v(f.escalar), v(f.escalar1), v(f.descripcion),
            v(f.tipo),    v(f.cantidad), v(f.coste)};
}

void poner_valor(FilaProyecto& f, int campo, const QVariant& v) {
    switch (campo) {
    case kCampoNombre: f.nombre = vacio(v) ? QString() : v.toString(); break;
    case kCampoLinea: f.linea = enteroDe(v).value_or(0); break;
    case kCampoEmpresa: f.empresa = textoDe(v); break;
    case kCampoCodigo: f.codigo = textoDe(v); break;
    case kCampoPosX: f.pos_x = enteroDe(v); break;
    case kCampoPosY: f.pos_y = enteroDe(v); break;
    case kCampoFecha:
        if (const QDateTime fecha = db::dateFromStored(v); fecha.isValid())
            f.fecha = fecha;
        else
            f.fecha.reset();
        break;
    case kCampoFila: f.fila = enteroDe(v); break;
    case kCampoColumna: f.columna = enteroDe(v); break;
    case kCampoEscalar: f.escalar = enteroDe(v); break;
    case kCampoEscalar1: f.escalar1 = numeroDe(v); break;
    case kCampoDescripcion: f.descripcion = textoDe(v); break;
    case kCampoTipo: f.tipo = textoDe(v); break;
    case kCampoCantidad: f.cantidad = numeroDe(v); break;
    case kCampoCoste: f.coste = numeroDe(v); break;
    default: break;
    }
}

void poner_entero(FilaProyecto& f, int campo, qint64 v) {
    // A whole number reads in a number field as the number it is.
    const double d = static_cast<double>(v);
    switch (campo) {
    case kCampoLinea: f.linea = entero16(d).value_or(0); break;
    case kCampoPosX: f.pos_x = entero16(d); break;
    case kCampoPosY: f.pos_y = entero16(d); break;
    case kCampoFila: f.fila = entero16(d); break;
    case kCampoColumna: f.columna = entero16(d); break;
    case kCampoEscalar: f.escalar = entero16(d); break;
    case kCampoEscalar1: f.escalar1 = d; break;
    case kCampoCantidad: f.cantidad = d; break;
    case kCampoCoste: f.coste = d; break;
    default: poner_valor(f, campo, QVariant(qlonglong(v))); break;
    }
}

void poner_numero(FilaProyecto& f, int campo, double v) {
    const std::optional<double> d = std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    const auto entero = [&d] { return d ? entero16(*d) : std::nullopt; };
    switch (campo) {
    case kCampoLinea: f.linea = entero().value_or(0); break;
    case kCampoPosX: f.pos_x = entero(); break;
    case kCampoPosY: f.pos_y = entero(); break;
    case kCampoFila: f.fila = entero(); break;
    case kCampoColumna: f.columna = entero(); break;
    case kCampoEscalar: f.escalar = entero(); break;
    case kCampoEscalar1: f.escalar1 = d; break;
    case kCampoCantidad: f.cantidad = d; break;
    case kCampoCoste: f.coste = d; break;
    default: poner_valor(f, campo, QVariant(v)); break;
    }
}

void poner_texto(FilaProyecto& f, int campo, QString&& v) {
    switch (campo) {
    case kCampoNombre: f.nombre = std::move(v); break;
    case kCampoEmpresa: f.empresa = std::move(v); break;
    case kCampoCodigo: f.codigo = std::move(v); break;
    case kCampoDescripcion: f.descripcion = std::move(v); break;
    case kCampoTipo: f.tipo = std::move(v); break;
    default: poner_valor(f, campo, QVariant(std::move(v))); break;
    }
}

FilaProyecto de_valores(std::span<const QVariant, kCamposFila> v) {
    FilaProyecto f;
    for (int i = 0; i < kCamposFila; ++i) poner_valor(f, i, v[i]);
    return f;
}

db::Record a_registro(const FilaProyecto& f) {
    const auto valores = valores_fila(f);
    return db::Record(campos_fila(), QVariantList(valores.begin(), valores.end()));
}

FilaProyecto de_registro(const db::Record& r) {
    const QStringList& campos = campos_fila();
    std::array<QVariant, kCamposFila> valores;
    // The name must be there (an error as any missing field read); a missing other field is empty.
    valores[kCampoNombre] = r.value(campos[kCampoNombre]);
    for (int i = kCampoNombre + 1; i < kCamposFila; ++i)
        if (r.contains(campos[i])) valores[i] = r.value(campos[i]);
    return de_valores(valores);
}

}  // namespace projects
