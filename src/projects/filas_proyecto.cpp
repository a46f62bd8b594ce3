#include "projects/filas_proyecto.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>
#include <map>

#include "board/board_model.h"
#include "board/numero_texto.h"
#include "board/catalogo.h"
#include "board/column_edges.h"
#include "board/grid_ops.h"
#include "board/layout_ops.h"
#include "board/program_state.h"
#include "platform/text/numeros.h"

namespace projects {

namespace {

// Sizes of the text fields the rows fill.
constexpr int kTamEmpresa = 3;
constexpr int kTamCodigo = 12;
constexpr int kTamDescripcion = 255;
constexpr int kTamTipo = 50;

// A number as a 16-bit whole number field holds it: rounded half to even; nothing when it does
// not fit.
std::optional<int> entero16(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double r = text::redondear(x);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int>(r);
}

// A text written into a whole-number field: read as the Spanish locale reads a number.
std::optional<int> entero16(const QString& s) {
    const auto n = text::numeroComa(s);
    if (!n) return std::nullopt;
    return entero16(*n);
}

// A text field: an empty text or one over the field's size stays empty.
std::optional<QString> campoTexto(const QString& s, int tamanyo) {
    if (s.isEmpty() || s.size() > tamanyo) return std::nullopt;
    return s;
}

FilaProyecto filaBase(const DatosGrabacion& datos, int linea, const QString& codigo) {
    FilaProyecto f;
    f.nombre = datos.nombre;
    f.linea = linea;
    f.empresa = campoTexto(datos.empresa, kTamEmpresa);
    f.codigo = campoTexto(codigo, kTamCodigo);
    return f;
}

// The code of row k of a run of rows that begins with `primero` ("TEXT" or "FORMATO"): for
// k = 0 `primero` itself, then `primero` followed by k. The codes of the rows a long text
// needs are made once and shared by every row that carries one.
QString codigoContinuacion(const QString& primero, size_t k) {
    static const auto hacer = [](const QString& base) {
        std::vector<QString> c{base};
        for (int i = 1; i < 128; ++i) c.push_back(base + QString::number(i));
        return c;
    };
    static const std::vector<QString> textos = hacer(kCodigoTexto);
    static const std::vector<QString> formatos = hacer(kCodigoFormato);
    const std::vector<QString>* hechos = primero == kCodigoTexto ? &textos : primero == kCodigoFormato ? &formatos : nullptr;
    if (hechos && k < hechos->size()) return (*hechos)[k];
    return k == 0 ? primero : primero + QString::number(k);
}

// A colour as the rows keep it (a number field read back as a number); nothing for a value
// that is no colour.
std::optional<qint64> colorDe(const std::optional<double>& v) {
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e12) return std::nullopt;
    return static_cast<qint64>(std::llround(*v));
}

// A number as the rows' texts keep it: "." for the decimal point and as many figures as read
// back to the very same number.
QString numeroExacto(double x) { return QString::number(x, 'g', QLocale::FloatingPointShortest); }

std::optional<double> leerNumeroExacto(QStringView texto) {
    bool ok = false;
    const double x = texto.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(x)) return std::nullopt;
    return x;
}

// An exact value, when it agrees with the whole number stored beside it (the rounding the save
// applies gives that number back); a whole number that is missing agrees with any value.
bool coincide(double exacto, const std::optional<int>& entero) { return !entero || entero16(exacto) == entero; }

// ---- format rows ----
//
// The text of an element's format rows is a run of "key=value;" pairs. The font's name goes
// last and takes the rest of the text, so that a name holding ";" or "=" is kept whole.
const QString kClaveIzquierda = QStringLiteral("izquierda");
const QString kClaveArriba = QStringLiteral("arriba");
const QString kClaveAncho = QStringLiteral("ancho");
const QString kClaveAlto = QStringLiteral("alto");
const QString kClaveNegrita = QStringLiteral("negrita");
const QString kClaveCursiva = QStringLiteral("cursiva");
const QString kClaveFondo = QStringLiteral("fondo");
const QString kClavePuntos = QStringLiteral("puntos");
const QString kClaveFuente = QStringLiteral("fuente=");

// What an element's format rows hold: each value only when the text gives one that can be read.
struct Formato {
    std::optional<double> izquierda, arriba, ancho, alto, puntos;
    std::optional<bool> negrita, cursiva;
    std::optional<qint64> fondo;
    std::optional<QString> fuente;
};

class TextoFormato {
public:
    void par(const QString& clave, const QString& valor) { t_ += clave + u'=' + valor + u';'; }
    void si_no(const QString& clave, bool valor) { par(clave, valor ? QStringLiteral("1") : QStringLiteral("0")); }
    void numero(const QString& clave, double valor) { par(clave, numeroExacto(valor)); }
    // A value the row's whole number already gives back as it is goes without a pair.
    void si_no_entero(const QString& clave, double valor) {
        if (entero16(valor) != valor) numero(clave, valor);
    }
    QString fin(const QString& fuente) && { return t_ + kClaveFuente + fuente; }
    QString fin() && {
        if (t_.endsWith(u';')) t_.chop(1);
        return std::move(t_);
    }

private:
    QString t_;
};

QString formatoDe(const board::Caja& caja) {
    // A box row holds no size: the size always goes.
    TextoFormato t;
    t.si_no_entero(kClaveIzquierda, caja.left);
    t.si_no_entero(kClaveArriba, caja.top);
    t.numero(kClaveAncho, caja.width);
    t.numero(kClaveAlto, caja.height);
    return std::move(t).fin();
}

QString formatoDe(const board::Anotacion& a) {
    TextoFormato t;
    t.si_no(kClaveNegrita, a.negrita);
    t.si_no(kClaveCursiva, a.cursiva);
    t.par(kClaveFondo, QString::number(a.color_fondo));
    t.si_no_entero(kClavePuntos, a.tamanyo);
    t.si_no_entero(kClaveIzquierda, a.left);
    t.si_no_entero(kClaveArriba, a.top);
    t.si_no_entero(kClaveAncho, a.width);
    t.si_no_entero(kClaveAlto, a.height);
    return std::move(t).fin(a.fuente);
}

std::optional<bool> leerSiNo(QStringView v) {
    if (v == u"1") return true;
    if (v == u"0") return false;
    return std::nullopt;
}

Formato leerFormato(QStringView todo) {
    Formato f;
    qsizetype desde = 0;
    while (desde < todo.size()) {
        const QStringView resto = todo.mid(desde);
        if (resto.startsWith(kClaveFuente)) {
            const QStringView nombre = resto.mid(kClaveFuente.size());
            if (!nombre.trimmed().isEmpty()) f.fuente = nombre.toString();
            break;
        }
        qsizetype fin = resto.indexOf(u';');
        if (fin < 0) fin = resto.size();
        const QStringView par = resto.left(fin);
        desde += fin + 1;
        const qsizetype igual = par.indexOf(u'=');
        if (igual < 0) continue;
        const QStringView clave = par.left(igual);
        const QStringView valor = par.mid(igual + 1);
        if (clave == kClaveIzquierda) f.izquierda = leerNumeroExacto(valor);
        else if (clave == kClaveArriba) f.arriba = leerNumeroExacto(valor);
        else if (clave == kClaveAncho) f.ancho = leerNumeroExacto(valor);
        else if (clave == kClaveAlto) f.alto = leerNumeroExacto(valor);
        else if (clave == kClavePuntos) f.puntos = leerNumeroExacto(valor);
        else if (clave == kClaveNegrita) f.negrita = leerSiNo(valor);
        else if (clave == kClaveCursiva) f.cursiva = leerSiNo(valor);
        else if (clave == kClaveFondo) f.fondo = colorDe(leerNumeroExacto(valor));
    }
    return f;
}

// `destino` takes an exact value that agrees with the whole number its row holds for it and,
// for a size, is more than 0.
void ponerExacto(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero) {
    if (exacto && coincide(*exacto, entero)) destino = *exacto;
}
void ponerTamanyo(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero) {
    if (exacto && *exacto > 0) ponerExacto(destino, exacto, entero);
}

void aplicarFormato(const Formato& f, const FilaProyecto& fila, board::Caja& caja) {
    ponerExacto(caja.left, f.izquierda, fila.pos_x);
    ponerExacto(caja.top, f.arriba, fila.pos_y);
    ponerTamanyo(caja.width, f.ancho, std::nullopt);
    ponerTamanyo(caja.height, f.alto, std::nullopt);
}

void aplicarFormato(const Formato& f, const FilaProyecto& fila, board::Anotacion& a) {
    ponerExacto(a.left, f.izquierda, fila.pos_x);
    ponerExacto(a.top, f.arriba, fila.pos_y);
    ponerTamanyo(a.width, f.ancho, fila.columna);
    ponerTamanyo(a.height, f.alto, fila.fila);
    ponerTamanyo(a.tamanyo, f.puntos, fila.escalar);
    if (f.negrita) a.negrita = *f.negrita;
    if (f.cursiva) a.cursiva = *f.cursiva;
    if (f.fondo) a.color_fondo = *f.fondo;
    if (f.fuente) a.fuente = *f.fuente;
}

std::optional<QDateTime> fechaGrabacion(const DatosGrabacion& datos) {
    if (!datos.fecha.isValid()) return std::nullopt;
    return datos.fecha;
}

}  // namespace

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

namespace {

// The format rows of the element whose row was written last: "FORMATO", "FORMATO1" ... each
// with the next 50 characters of its format text.
void filasFormato(const DatosGrabacion& datos, int& linea, const QString& formato,
                  const std::function<void(FilaProyecto&&)>& cada) {
    const std::vector<QString> trozos = trozos_texto(formato);
    for (size_t k = 0; k < trozos.size(); ++k) {
        FilaProyecto f = filaBase(datos, ++linea, codigoContinuacion(kCodigoFormato, k));
        f.descripcion = campoTexto(trozos[k], kTamDescripcion);
        cada(std::move(f));
    }
}

}  // namespace

void pizarra_a_filas(const board::BoardModel& pizarra, const DatosGrabacion& datos,
                     const std::function<void(FilaProyecto&&)>& cada) {
    int linea = 0;
    const auto fecha = fechaGrabacion(datos);

    // Box rows, column by column, each column from its bottom box up.
    const auto& rejilla = pizarra.rejilla;
    const int columnas = std::clamp(rejilla.num_columnas, 0, board::kColumnas);
    for (int c = 1; c <= columnas; ++c) {
        const int filasColumna = std::clamp(rejilla.filas_columna(c), 0, board::kFilas);
        for (int r = 1; r <= filasColumna; ++r) {
            const int k = rejilla.matriz(r, c);
            if (k < 1 || !pizarra.existe_imagen(k)) continue;
            const board::Caja& caja = pizarra.imagen(k);
            FilaProyecto f = filaBase(datos, ++linea, caja.tag);
            f.escalar = entero16(datos.zoom);
            f.fecha = fecha;
            f.pos_x = entero16(caja.left);
            f.pos_y = entero16(caja.top);
            f.fila = r;
            f.columna = c;
            cada(std::move(f));
            filasFormato(datos, linea, formatoDe(caja), cada);
        }
    }

    // The settings row.
    {
        FilaProyecto f = filaBase(datos, ++linea, kCodigoAlinear);
        f.pos_x = entero16(pizarra.cap_element);
        f.pos_y = entero16(datos.zoom);
        f.fila = pizarra.label4 == QStringLiteral("Verdadero") ? 1 : 2;
        cada(std::move(f));
    }

    // Annotations in use, each followed by the rows that carry the rest of its text.
    for (int i = 1; i <= std::min(pizarra.texto_maximo(), board::kAnotaciones); ++i) {
        if (pizarra.cuadros_usados(i) != 1 || !pizarra.existe_texto(i)) continue;
        const board::Anotacion& a = pizarra.texto(i);
        const std::vector<QString> trozos = trozos_texto(a.texto);
        FilaProyecto f = filaBase(datos, ++linea, kCodigoTexto);
        f.escalar = entero16(a.tamanyo);
        f.fecha = fecha;
        f.pos_x = entero16(a.left);
        f.pos_y = entero16(a.top);
        f.fila = entero16(a.height);
        f.columna = entero16(a.width);
        f.descripcion = campoTexto(trozos.front(), kTamDescripcion);
        f.tipo = campoTexto(a.fuente, kTamTipo);
        f.cantidad = static_cast<double>(a.color_texto);
        cada(std::move(f));
        for (size_t k = 1; k < trozos.size(); ++k) {
            FilaProyecto c = filaBase(datos, ++linea, codigoContinuacion(kCodigoTexto, k));
            c.descripcion = campoTexto(trozos[k], kTamDescripcion);
            cada(std::move(c));
        }
        filasFormato(datos, linea, formatoDe(a), cada);
    }
}

std::vector<FilaProyecto> pizarra_a_filas(const board::BoardModel& pizarra, const DatosGrabacion& datos) {
    std::vector<FilaProyecto> filas;
    pizarra_a_filas(pizarra, datos, [&filas](FilaProyecto&& f) { filas.push_back(std::move(f)); });
    return filas;
}

namespace {

// A box row that found its component, waiting for its cell.
struct CajaPendiente {
    int orden = 0;        // place among the box rows, in row order
    int fila = 0;         // stored row and column
    int columna = 0;
    db::Record componente;
    const FilaProyecto* origen = nullptr;
    Formato formato;      // from the format rows that follow its row
    int fila_destino = 0; // the cell it gets
    int columna_destino = 0;
};

bool dentroRejilla(const std::optional<int>& fila, const std::optional<int>& columna) {
    return fila && columna && *fila >= 1 && *fila <= board::kFilas && *columna >= 1 && *columna <= board::kColumnas;
}

// Places the pending boxes: within a stored column in the order of their stored rows, the
// columns that keep boxes numbered from 1 in stored order; a box that finds its column full is
// left out (fila_destino stays 0).
void colocar(std::vector<CajaPendiente>& cajas, const board::Rejilla& rejilla) {
    std::map<int, std::vector<CajaPendiente*>> porColumna;
    for (auto& c : cajas) porColumna[c.columna].push_back(&c);
    int destino = 0;
    for (auto& [columna, lista] : porColumna) {
        ++destino;
        std::stable_sort(lista.begin(), lista.end(),
                         [](const CajaPendiente* a, const CajaPendiente* b) { return a->fila < b->fila; });
        int ocupadas = rejilla.filas_columna(destino);
        for (CajaPendiente* c : lista) {
            if (ocupadas >= board::kFilas) break;
            c->fila_destino = ++ocupadas;
            c->columna_destino = destino;
        }
    }
}

}  // namespace

ResultadoCarga filas_a_pizarra(const std::vector<FilaProyecto>& filas, board::BoardModel& pizarra,
                               board::EstadoPrograma& estado, const BuscarComponente& buscar) {
    ResultadoCarga resultado;

    // The zoom of the project, from its first row.
    // A stored zoom that no box could be drawn with is passed over, as a missing one.
    if (!filas.empty() && filas.front().linea == 1 && filas.front().escalar &&
        board::zoom_valido(QString::number(*filas.front().escalar))) {
        estado.escalar = QString::number(*filas.front().escalar);
        estado.escalar_old = estado.escalar;
    }

    std::vector<CajaPendiente> cajas;
    for (size_t n = 0; n < filas.size(); ++n) {
        const FilaProyecto& f = filas[n];
        bool conocida = false;

        // The rows that continue row n's run (row k of it, from `desde`, codes `primero`,
        // `primero` + "1", `primero` + "2" ...): each one's chunk is added to `texto`, and n is
        // left on the last of them. Without `texto` they are passed over.
        const auto seguir = [&](const QString& primero, size_t desde, QString* texto) {
            for (size_t k = desde; n + 1 < filas.size() && filas[n + 1].codigo == codigoContinuacion(primero, k); ++k) {
                ++n;
                if (texto)
                    *texto += filas[n].descripcion.value_or(QString());
                else
                    ++resultado.filas_pasadas;
            }
        };
        // The format rows of the element of row n.
        const auto formatoQueSigue = [&](bool usado) {
            QString texto;
            seguir(kCodigoFormato, 0, usado ? &texto : nullptr);
            return leerFormato(texto);
        };

        // A box, with its format rows.
        if (f.codigo) {
            std::optional<db::Record> componente;
            try {
                componente = buscar(*f.codigo);
            } catch (const std::exception&) {
                componente.reset();
            }
            if (componente) {
                conocida = true;
                if (dentroRejilla(f.fila, f.columna)) {
                    CajaPendiente c;
                    c.orden = static_cast<int>(cajas.size());
                    c.fila = *f.fila;
                    c.columna = *f.columna;
                    c.componente = *componente;
                    c.origen = &f;
                    c.formato = formatoQueSigue(true);
                    cajas.push_back(std::move(c));
                } else {
                    ++resultado.filas_pasadas;
                    formatoQueSigue(false);
                }
            }
        }

        // The settings.
        if (f.codigo == kCodigoAlinear) {
            conocida = true;
            pizarra.label4 = f.fila == 2 ? QStringLiteral("Falso") : QStringLiteral("Verdadero");
            if (f.fila == -1) resultado.encender_automatico = true;
            if (f.pos_x) pizarra.cap_element = QString::number(*f.pos_x);
            if (f.pos_y && board::zoom_valido(QString::number(*f.pos_y))) {
                resultado.texto_zoom = QString::number(*f.pos_y);
                pizarra.v_zoom = *resultado.texto_zoom;
            }
        }

        // An annotation, with the rows that continue its text, then its format rows.
        if (f.codigo == kCodigoTexto) {
            conocida = true;
            const int t = board::primer_texto_libre(pizarra);
            board::Anotacion* a = nullptr;
            if (t <= board::kAnotaciones) {
                a = &pizarra.crear_texto(t);
                if (f.pos_x) a->left = *f.pos_x;
                if (f.pos_y) a->top = *f.pos_y;
                if (f.fila) a->height = *f.fila;
                if (f.columna) a->width = *f.columna;
                a->tamanyo = f.escalar ? *f.escalar : 10;
                // A blank font name names no font: the template's stays, as in a format row.
                if (f.tipo && !f.tipo->trimmed().isEmpty()) a->fuente = *f.tipo;
                if (auto color = colorDe(f.cantidad)) a->color_texto = *color;
                a->visible = true;
                a->texto = f.descripcion.value_or(QString());
                pizarra.cuadros_usados(t) = 1;
            } else {
                ++resultado.filas_pasadas;
            }
            seguir(kCodigoTexto, 1, a ? &a->texto : nullptr);
            const Formato formato = formatoQueSigue(a != nullptr);
            if (a) aplicarFormato(formato, f, *a);
        }

        if (!conocida) ++resultado.filas_pasadas;
    }

    // The boxes, in row order, into the cells the grid gives them.
    colocar(cajas, pizarra.rejilla);
    for (const CajaPendiente& c : cajas) {
        if (c.fila_destino == 0) {
            ++resultado.filas_pasadas;
            continue;
        }
        const int i = board::primer_imagen_libre(pizarra);
        const board::Caja plantilla = pizarra.imagen(0);
        board::Caja& caja = pizarra.crear_imagen(i);
        const FilaProyecto& fila = *c.origen;
        caja.left = fila.pos_x ? *fila.pos_x : plantilla.left;
        caja.top = fila.pos_y ? *fila.pos_y : plantilla.top;
        caja.tag = c.componente.text(QStringLiteral("Codigo"));
        caja.height = board::a_escala(estado, c.componente.number(QStringLiteral("Altura")));
        caja.width = board::a_escala(estado, c.componente.number(QStringLiteral("Anchura")));
        // The place and size it had, where its format rows keep them.
        aplicarFormato(c.formato, fila, caja);
        try {
            caja.imagen = board::imagen_componente(estado.ruta_app, c.componente.text(QStringLiteral("Directorio")));
        } catch (const std::exception&) {
            caja.imagen.clear();
        }
        caja.visible = true;
        auto& rejilla = pizarra.rejilla;
        rejilla.matriz(c.fila_destino, c.columna_destino) = i;
        rejilla.filas_columna(c.columna_destino) = std::max(rejilla.filas_columna(c.columna_destino), c.fila_destino);
        rejilla.num_columnas = std::max(rejilla.num_columnas, c.columna_destino);
    }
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
    return entero16(*d);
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
