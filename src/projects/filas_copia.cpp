#include "projects/filas_copia.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "database/layout.h"
#include "platform/db/error.h"
#include "projects/filas_comun.h"
#include "projects/filas_formato.h"

namespace projects {

namespace {

using filas::ClaseFila;

const QString kNombre = QStringLiteral("Nombre");
const QString kLinea = QStringLiteral("Linea");
const QString kCodigo = QStringLiteral("Codigo");
const QString kDescripcion = QStringLiteral("Descripcion");
const QString kClaveFin = QStringLiteral("fin");
const QString kTipo = QStringLiteral("Tipo");

// The fields of a box row a copy carries where the destination cannot hold them, in the order
// of their pairs.
struct Llevado {
    QString clave;
    QString campo;
    bool texto;
};
const Llevado kLlevados[] = {{QStringLiteral("nota"), QStringLiteral("Descripcion"), true},
                             {QStringLiteral("tipo"), QStringLiteral("Tipo"), true},
                             {QStringLiteral("escalar1"), QStringLiteral("Escalar1"), false},
                             {QStringLiteral("cantidad"), QStringLiteral("Cantidad"), false},
                             {QStringLiteral("coste"), QStringLiteral("Coste"), false}};

// What the rows of one element carry: all of the above for a box; for an annotation its font's
// name (Tipo) alone, the only field of its "TEXT" row the program writes longer than the
// export file holds.
std::span<const Llevado> llevados(bool anotacion) {
    return anotacion ? std::span<const Llevado>(kLlevados).subspan(1, 1) : std::span<const Llevado>(kLlevados);
}

// A text as a pair's value: "%" and ";" written "%25" and "%3B"; and back, nothing for a text
// no copy wrote.
QString escapar(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (const QChar c : t) {
        if (c == u'%') r += QStringLiteral("%25");
        else if (c == u';') r += QStringLiteral("%3B");
        else r += c;
    }
    return r;
}

std::optional<QString> desescapar(QStringView t) {
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'%') {
            r += t[i];
            continue;
        }
        const QStringView e = t.mid(i, 3);
        if (e == u"%25") r += u'%';
        else if (e == u"%3B") r += u';';
        else return std::nullopt;
        i += 2;
    }
    return r;
}

// Characters of a text as the database counts them: one for a character of two code units.
qsizetype caracteres(QStringView t) {
    qsizetype n = t.size();
    for (qsizetype i = 0; i + 1 < t.size(); ++i)
        if (t[i].isHighSurrogate() && t[i + 1].isLowSurrogate()) {
            --n;
            ++i;
        }
    return n;
}

// Whether a table laid out as `t` holds `v` in its field `campo` as it is.
bool cabe(const db::TableDef& t, const QString& campo, const QVariant& v) {
    const db::FieldDef* f = t.field(campo);
    if (!f) return false;
    bool numero = false;
    const double d = v.toDouble(&numero);
    switch (f->kind) {
    case db::Kind::Text: return f->size <= 0 || caracteres(v.toString()) <= f->size;
    case db::Kind::Byte:
    case db::Kind::Integer: {
        const auto rango = db::rangeOf(f->kind);
        return numero && d == std::trunc(d) && (!rango || (d >= rango->min && d <= rango->max));
    }
    case db::Kind::Double:
    case db::Kind::Currency: return numero && std::isfinite(d);
    default: return false;
    }
}

const db::TableDef& tablaPrincipal() {
    static const db::TableDef t = *database::layout().table(QString::fromLatin1(database::tables::Project));
    return t;
}

filas::EsComponente esComponenteDe(const BuscarComponente& buscar) {
    if (!buscar) return {};
    return [buscar](QStringView codigo) {
        try {
            return buscar(codigo.toString()).has_value();
        } catch (const std::exception&) {
            return true;   // as the load: a box all the same
        }
    };
}

// A box row or an annotation's "TEXT" row among the rows of a project, how many rows continue
// its text (an annotation's "TEXT1" ...), and how many format rows follow those.
struct ElementoEnFilas {
    size_t fila;
    size_t texto;
    size_t formato;
    bool anotacion;
    // Where its format rows begin.
    size_t primerFormato() const { return fila + 1 + texto; }
};

// The box and annotation rows of a project, walked as the load walks them: each element takes
// the rows that continue it.
std::vector<ElementoEnFilas> elementosDe(const std::vector<FilaProyecto>& filas,
                                         const filas::EsComponente& esComponente) {
    std::vector<ElementoEnFilas> elementos;
    filas::Recorrido recorrido(filas);
    QString texto;
    for (; !recorrido.fin(); recorrido.avanzar()) {
        const size_t i = recorrido.posicion();
        switch (filas::claseDeFila(filas[i], esComponente)) {
        case ClaseFila::Caja: elementos.push_back({i, 0, size_t(recorrido.seguir(kCodigoFormato, 0, texto)), false}); break;
        case ClaseFila::CajaSinCodigo:
        case ClaseFila::CajaCodigoLargo: recorrido.seguir(kCodigoFormato, 0, texto); break;
        case ClaseFila::Anotacion: {
            const auto continuaciones = size_t(recorrido.seguir(kCodigoTexto, 1, texto));
            elementos.push_back({i, continuaciones, size_t(recorrido.seguir(kCodigoFormato, 0, texto)), true});
            break;
        }
        default: break;
        }
        texto.clear();
    }
    return elementos;
}

// What a run of rows a copy wrote after a box holds: the values it carried, how many rows it
// takes, and how many of the box's own format rows follow it.
struct Llevados {
    std::vector<std::pair<QString, QVariant>> valores;   // field, value
    size_t filas = 0;
    size_t propias = 0;
};

// The run a copy wrote at the head of an element's `n` format rows from `desde`, carrying
// fields of `claves`: nothing when they do not begin with a whole and well made one.
std::optional<Llevados> leerLlevados(const std::vector<FilaProyecto>& filas, size_t desde, size_t n,
                                     std::span<const Llevado> claves) {
    if (n == 0) return std::nullopt;
    QString texto;
    std::vector<qsizetype> finales;   // where each row's text ends
    for (size_t j = 0; j < n; ++j) {
        texto += filas[desde + j].descripcion.value_or(QString());
        finales.push_back(texto.size());
    }
    Llevados l;
    qsizetype pos = 0;
    while (true) {
        const qsizetype fin = texto.indexOf(u';', pos);
        if (fin < 0) return std::nullopt;
        const QStringView par = QStringView(texto).mid(pos, fin - pos);
        pos = fin + 1;
        const qsizetype igual = par.indexOf(u'=');
        if (igual < 0) return std::nullopt;
        const QStringView clave = par.left(igual);
        const QStringView valor = par.mid(igual + 1);
        if (clave == kClaveFin) {
            const auto fila = std::find(finales.begin(), finales.end(), pos);
            const auto propias = filas::leerEntero(valor);
            if (!propias || valor != QString::number(*propias) || l.valores.empty() || fila == finales.end())
                return std::nullopt;
            l.filas = size_t(fila - finales.begin()) + 1;
            if (*propias < 0 || size_t(*propias) > n - l.filas) return std::nullopt;
            l.propias = size_t(*propias);
            return l;
        }
        const auto llevado =
            std::find_if(claves.begin(), claves.end(), [&clave](const Llevado& k) { return clave == k.clave; });
        if (llevado == claves.end()) return std::nullopt;
        const bool repetido = std::any_of(l.valores.begin(), l.valores.end(),
                                          [&llevado](const auto& v) { return v.first == llevado->campo; });
        if (repetido) return std::nullopt;
        if (llevado->texto) {
            auto t = desescapar(valor);
            if (!t) return std::nullopt;
            l.valores.emplace_back(llevado->campo, *t);
        } else {
            const auto x = filas::leerNumeroExacto(valor);
            if (!x || valor.trimmed() != valor) return std::nullopt;
            l.valores.emplace_back(llevado->campo, *x);
        }
    }
}

bool vacio(const db::Record& r, const QString& campo) { return !r.contains(campo) || r.isNull(campo); }

// An annotation's font name as its own format rows keep it: the save writes it there
// ("fuente") whenever it is longer than the export file's Tipo holds.
std::optional<QString> fuenteDeFormato(const std::vector<FilaProyecto>& leidas, const ElementoEnFilas& c) {
    if (!c.anotacion) return std::nullopt;
    QString texto;
    for (size_t j = 0; j < c.formato; ++j) texto += leidas[c.primerFormato() + j].descripcion.value_or(QString());
    return filas::leerFormato(texto).fuente;
}

db::Error sinLineas(const FilaProyecto& fila, bool anotacion, const BuscarComponente& buscar) {
    return db::Error(db::ErrorCode::OutOfRange,
                     lugar_de_fila(fila, buscar) +
                         QStringLiteral(": lo que guarda %1 no cabe en los campos del archivo de destino, y el "
                                        "proyecto no tiene líneas para llevarlo en las filas que la siguen (%2 como "
                                        "mucho).")
                             .arg(anotacion ? QStringLiteral("la anotación") : QStringLiteral("la caja"))
                             .arg(kLineasMaximas));
}

// The rows of a project written anew element by element: every other row as it was, at its
// line moved by the rows put in or taken out before it.
class Reescritura {
public:
    Reescritura(const QVector<db::Record>& filas, const std::vector<FilaProyecto>& leidas, const BuscarComponente& buscar)
        : filas_(filas), leidas_(leidas), buscar_(buscar) {
        salida_.reserve(filas.size());
    }
    // Row i of the rows read (or what it became), at its line moved.
    void poner(db::Record r, size_t i) {
        anyadir(std::move(r), desplazamiento_ == 0 ? std::nullopt : std::optional(linea(i)));
    }
    // A row at `linea` (at the line it holds, for none).
    void anyadir(db::Record r, std::optional<int> linea) {
        if (linea) {
            if (*linea > kLineasMaximas) throw sinLineas(leidas_[causa_->fila], causa_->anotacion, buscar_);
            r.set(kLinea, *linea);
        }
        salida_.push_back(std::move(r));
    }
    // Every row from here on `n` lines further on (back, for a negative `n`), for the element
    // `c`.
    void mover(int n, const ElementoEnFilas& c) {
        desplazamiento_ += n;
        causa_ = &c;
    }
    int linea(size_t i) const { return leidas_[i].linea + desplazamiento_; }
    // The rows that continue an element's text, as they are.
    void ponerTexto(const ElementoEnFilas& c) {
        for (size_t j = c.fila + 1; j < c.primerFormato(); ++j) poner(filas_[j], j);
    }
    // An element's format rows from the `desde`-th up to the `hasta`-th, each numbered
    // `cambio` further on in its run.
    void ponerFormato(const ElementoEnFilas& c, size_t desde, size_t hasta, std::ptrdiff_t cambio) {
        for (size_t j = desde; j < hasta; ++j) {
            db::Record f = filas_[c.primerFormato() + j];
            if (cambio != 0) f.set(kCodigo, filas::codigoContinuacion(kCodigoFormato, size_t(std::ptrdiff_t(j) + cambio)));
            poner(std::move(f), c.primerFormato() + j);
        }
    }
    QVector<db::Record> hecho() && { return std::move(salida_); }

private:
    const QVector<db::Record>& filas_;
    const std::vector<FilaProyecto>& leidas_;
    const BuscarComponente& buscar_;
    QVector<db::Record> salida_;
    int desplazamiento_ = 0;
    const ElementoEnFilas* causa_ = nullptr;
};

// The rows written anew: `porElemento` writes each element's row with the rows that continue
// its text and its format rows.
template <typename PorElemento>
QVector<db::Record> reescribir(const QVector<db::Record>& filas, const std::vector<FilaProyecto>& leidas,
                               const std::vector<ElementoEnFilas>& elementos, const BuscarComponente& buscar,
                               PorElemento&& porElemento) {
    Reescritura r(filas, leidas, buscar);
    size_t k = 0;
    for (size_t i = 0; i < size_t(filas.size());) {
        if (k < elementos.size() && elementos[k].fila == i) {
            porElemento(r, elementos[k]);
            i = elementos[k].primerFormato() + elementos[k].formato;
            ++k;
        } else {
            r.poner(filas[i], i);
            ++i;
        }
    }
    return std::move(r).hecho();
}

// The rows with an element's carried values put back into its row, and the runs that carried
// them taken away.
QVector<db::Record> devolver(const QVector<db::Record>& filas, const std::vector<FilaProyecto>& leidas,
                             const std::vector<ElementoEnFilas>& elementos, const BuscarComponente& buscar) {
    return reescribir(filas, leidas, elementos, buscar, [&](Reescritura& r, const ElementoEnFilas& c) {
        db::Record elemento = filas[c.fila];
        std::optional<Llevados> l = leerLlevados(leidas, c.primerFormato(), c.formato, llevados(c.anotacion));
        const auto vacios = [&elemento](const Llevados& l) {
            return std::all_of(l.valores.begin(), l.valores.end(),
                               [&elemento](const auto& v) { return vacio(elemento, v.first); });
        };
        if (!l || !vacios(*l)) {
            // An annotation's name that its own format rows keep, where its row lost it on the
            // way (an export file's Tipo cannot hold it), goes back into its row as the save
            // writes it there.
            if (!l && vacio(elemento, kTipo))
                if (const auto fuente = fuenteDeFormato(leidas, c); fuente && fuente->size() > filas::kTamTipoExportacion)
                    if (const auto tipo = filas::campoTexto(*fuente, filas::kTamTipo)) elemento.set(kTipo, *tipo);
            r.poner(std::move(elemento), c.fila);
            r.ponerTexto(c);
            r.ponerFormato(c, 0, c.formato, 0);
            return;
        }
        for (const auto& [campo, valor] : l->valores) elemento.set(campo, valor);
        r.poner(std::move(elemento), c.fila);
        r.ponerTexto(c);
        r.mover(-int(l->filas), c);
        // The element's own format rows numbered as they were; rows after them that joined its
        // run only in the copy's numbering keep theirs.
        const size_t propias = l->filas + l->propias;
        r.ponerFormato(c, l->filas, propias, -std::ptrdiff_t(l->filas));
        r.ponerFormato(c, propias, c.formato, 0);
    });
}

// The rows with what `destino` cannot hold of each element's row carried in a run of rows of
// its own ahead of the element's format rows (after the rows that continue its text).
QVector<db::Record> llevar(const QVector<db::Record>& filas, const std::vector<FilaProyecto>& leidas,
                           const std::vector<ElementoEnFilas>& elementos, const db::TableDef& destino,
                           const BuscarComponente& buscar) {
    return reescribir(filas, leidas, elementos, buscar, [&](Reescritura& r, const ElementoEnFilas& c) {
        db::Record elemento = filas[c.fila];
        QString texto;
        for (const Llevado& l : llevados(c.anotacion)) {
            if (vacio(elemento, l.campo)) continue;
            const QVariant v = elemento.value(l.campo);
            // What the destination holds goes as it is; what the main table cannot hold either
            // could never come back, and the copy refuses it. An annotation's font name that its
            // own format rows keep already goes there alone, so that the rows the program writes
            // go to an export file as they always went.
            if (cabe(destino, l.campo, v) || !cabe(tablaPrincipal(), l.campo, v)) continue;
            if (fuenteDeFormato(leidas, c) == v.toString()) continue;
            texto += l.clave + u'=' + (l.texto ? escapar(v.toString()) : filas::numeroExacto(v.toDouble())) + u';';
            elemento.set(l.campo, QVariant());
        }
        r.poner(elemento, c.fila);
        r.ponerTexto(c);
        if (texto.isEmpty()) {
            r.ponerFormato(c, 0, c.formato, 0);
            return;
        }
        // The run's rows: the element's name and company, a format row's code and its piece of
        // text, after the last of its own rows.
        const std::vector<QString> trozos =
            trozos_texto(texto + kClaveFin + u'=' + QString::number(c.formato) + u';');
        const int lineaAntes = r.linea(c.primerFormato() - 1);
        r.mover(int(trozos.size()), c);
        for (size_t t = 0; t < trozos.size(); ++t) {
            db::Record fila = elemento;
            for (const QString& campo : elemento.names())
                if (!db::sameName(campo, kNombre) && !db::sameName(campo, QStringLiteral("Empresa"))) fila.set(campo, QVariant());
            fila.set(kCodigo, filas::codigoContinuacion(kCodigoFormato, t));
            fila.set(kDescripcion, trozos[t]);
            r.anyadir(std::move(fila), lineaAntes + 1 + int(t));
        }
        r.ponerFormato(c, 0, c.formato, std::ptrdiff_t(trozos.size()));
    });
}

// Whether a table's Descripcion holds a format row's piece of text.
bool llevaFilasDeFormato(const db::TableDef& t) {
    const db::FieldDef* f = t.field(kDescripcion);
    return f && f->kind == db::Kind::Text && (f->size <= 0 || f->size >= kTrozoTexto);
}

std::vector<FilaProyecto> comoFilas(const QVector<db::Record>& filas) {
    std::vector<FilaProyecto> l;
    l.reserve(size_t(filas.size()));
    for (const db::Record& r : filas) l.push_back(de_registro(r));
    return l;
}

}  // namespace

QString lugar_de_fila(const FilaProyecto& fila, const BuscarComponente& buscar) {
    const QString proyecto = QStringLiteral("El proyecto \"%1\"").arg(fila.nombre);
    if (filas::claseDeFila(fila, esComponenteDe(buscar)) == ClaseFila::Caja) {
        const QString caja = proyecto + QStringLiteral(", caja ") + filas::textoCodigo(fila);
        if (fila.columna && fila.fila) return caja + QStringLiteral(" (columna %1, fila %2)").arg(*fila.columna).arg(*fila.fila);
        return caja + QStringLiteral(" (línea %1)").arg(fila.linea);
    }
    if (filas::codigoDe(fila).isEmpty()) return proyecto + QStringLiteral(", línea %1 (sin código)").arg(fila.linea);
    return proyecto + QStringLiteral(", línea %1 (\"%2\")").arg(fila.linea).arg(*fila.codigo);
}

QVector<db::Record> filas_para_copia(const QVector<db::Record>& filas, const db::TableDef& destino,
                                     const BuscarComponente& buscar) {
    if (filas.isEmpty()) return filas;
    const filas::EsComponente esComponente = esComponenteDe(buscar);
    std::vector<FilaProyecto> leidas = comoFilas(filas);
    const QVector<db::Record> puestas = devolver(filas, leidas, elementosDe(leidas, esComponente), buscar);
    if (!llevaFilasDeFormato(destino)) return puestas;
    leidas = comoFilas(puestas);
    return llevar(puestas, leidas, elementosDe(leidas, esComponente), destino, buscar);
}

}  // namespace projects
