#include "projects/filas_proyecto.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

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
// The narrowest Tipo a project's rows are copied into: the export file's. A font name longer
// than this is kept in the annotation's format rows as well.
constexpr int kTamTipoExportacion = 8;

// What the program itself makes, by which every value read from the rows is bounded.
// The zooms the zoom boxes take: whole numbers from 11 to 999 %. A box is drawn at its
// catalogue size times (zoom - 10) / 2500, and every later zoom change multiplies it by new /
// previous zoom, so that whatever the changes its size lies between its catalogue size at zoom
// 11 and at zoom 999.
constexpr int kZoomMinimo = 11;
constexpr int kZoomMaximo = 999;
// The font sizes the font dialog offers, in points.
constexpr double kPuntosMinimo = 1;
constexpr double kPuntosMaximo = 512;
// How far from the board's origin a place or a size can reach: a length the whole-number
// columns hold, carried by the largest zoom change (from 11 to 999 %).
constexpr double kAlcance = 32767.0 * kZoomMaximo / kZoomMinimo;
// Box indexes: every box has its cell, so a board never holds more boxes than cells, and a
// new box takes the lowest free index.
constexpr int kIndiceMaximo = board::kFilas * board::kColumnas;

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

// A box row holds its grid row and column, which no settings, continuation or format row
// holds: so it is told from a row of any other kind whatever its code (a component may be
// coded "TEXT1", "FORMATO" or "ALINEAR"), and whatever else it carries. Only an annotation's
// "TEXT" row holds them too (its height and width), always with the colour (Cantidad) and
// mostly the font name (Tipo), which a box row of the program never has: a row coded "TEXT"
// is a box's when it has neither.
bool esFilaDeCaja(const FilaProyecto& f) {
    if (!f.fila || !f.columna) return false;
    return f.codigo != kCodigoTexto || (!f.cantidad && !f.tipo);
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

std::optional<int> leerEntero(QStringView texto) {
    const auto x = leerNumeroExacto(texto);
    if (!x || *x != std::trunc(*x) || std::fabs(*x) > 32767) return std::nullopt;
    return static_cast<int>(*x);
}

// ---- format rows ----
//
// The text of an element's format rows is a run of "key=value;" pairs. The font's name goes
// last and takes the rest of the text, so that a name holding ";" or "=" is kept whole. A box
// row's own Descripcion holds pairs of the same form.
const QString kClaveIzquierda = QStringLiteral("izquierda");
const QString kClaveArriba = QStringLiteral("arriba");
const QString kClaveAncho = QStringLiteral("ancho");
const QString kClaveAlto = QStringLiteral("alto");
const QString kClaveNegrita = QStringLiteral("negrita");
const QString kClaveCursiva = QStringLiteral("cursiva");
const QString kClaveFondo = QStringLiteral("fondo");
const QString kClavePuntos = QStringLiteral("puntos");
const QString kClaveFuente = QStringLiteral("fuente=");
const QString kClaveIndice = QStringLiteral("indice");
const QString kClaveAnchura = QStringLiteral("anchura");
const QString kClaveAltura = QStringLiteral("altura");
// On the row of a box written while the board could not show it: 1.
const QString kClaveOculta = QStringLiteral("oculta");

// What a text of pairs holds: each value only when the text gives one that can be read.
struct Formato {
    std::optional<double> izquierda, arriba, ancho, alto, puntos;
    std::optional<bool> negrita, cursiva;
    std::optional<qint64> fondo;
    std::optional<QString> fuente;
    std::optional<int> indice, anchura, altura;
    std::optional<bool> oculta;
};

class TextoFormato {
public:
    void par(const QString& clave, const QString& valor) { t_ += clave + u'=' + valor + u';'; }
    void numero(const QString& clave, double valor) { par(clave, numeroExacto(valor)); }
    void entero(const QString& clave, int valor) { par(clave, QString::number(valor)); }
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

// The template every loaded annotation starts from: what its format rows need not say.
const board::Anotacion& plantillaAnotacion() {
    static const board::Anotacion plantilla;
    return plantilla;
}

QString formatoDe(const board::Anotacion& a) {
    const board::Anotacion& p = plantillaAnotacion();
    TextoFormato t;
    if (a.negrita != p.negrita) t.par(kClaveNegrita, a.negrita ? QStringLiteral("1") : QStringLiteral("0"));
    if (a.cursiva != p.cursiva) t.par(kClaveCursiva, a.cursiva ? QStringLiteral("1") : QStringLiteral("0"));
    if (a.color_fondo != p.color_fondo) t.par(kClaveFondo, QString::number(a.color_fondo));
    t.si_no_entero(kClavePuntos, a.tamanyo);
    t.si_no_entero(kClaveIzquierda, a.left);
    t.si_no_entero(kClaveArriba, a.top);
    t.si_no_entero(kClaveAncho, a.width);
    t.si_no_entero(kClaveAlto, a.height);
    if (a.fuente.size() > kTamTipoExportacion) return std::move(t).fin(a.fuente);
    return std::move(t).fin();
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
        else if (clave == kClaveIndice) f.indice = leerEntero(valor);
        else if (clave == kClaveAnchura) f.anchura = leerEntero(valor);
        else if (clave == kClaveAltura) f.altura = leerEntero(valor);
        else if (clave == kClaveOculta) f.oculta = leerSiNo(valor);
    }
    return f;
}

// A place or a size kept exactly is taken when it agrees with the whole number stored beside
// it (the rounding the save applies gives that number back) or, where that number is empty
// (the field cannot hold it), when it lies within the board's reach.
bool lugarPosible(double exacto, const std::optional<int>& entero) {
    return entero ? entero16(exacto) == entero : std::fabs(exacto) <= kAlcance;
}
void ponerLugar(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero) {
    if (exacto && lugarPosible(*exacto, entero)) destino = *exacto;
}
void ponerTamanyo(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero) {
    if (exacto && *exacto > 0) ponerLugar(destino, exacto, entero);
}

// A font size the font dialog offers.
bool puntosPosibles(double puntos) { return puntos >= kPuntosMinimo && puntos <= kPuntosMaximo; }

void aplicarFormato(const Formato& f, const FilaProyecto& fila, board::Anotacion& a) {
    ponerLugar(a.left, f.izquierda, fila.pos_x);
    ponerLugar(a.top, f.arriba, fila.pos_y);
    ponerTamanyo(a.width, f.ancho, fila.columna);
    ponerTamanyo(a.height, f.alto, fila.fila);
    if (f.puntos && puntosPosibles(*f.puntos)) ponerLugar(a.tamanyo, f.puntos, fila.escalar);
    if (f.negrita) a.negrita = *f.negrita;
    if (f.cursiva) a.cursiva = *f.cursiva;
    if (f.fondo) a.color_fondo = *f.fondo;
    if (f.fuente) a.fuente = *f.fuente;
}

std::optional<QDateTime> fechaGrabacion(const DatosGrabacion& datos) {
    if (!datos.fecha.isValid()) return std::nullopt;
    return datos.fecha;
}

// ---- a box's catalogue size ----

// The catalogue lengths a box is drawn from (Componentes' Anchura and Altura, whole
// millimetres), nothing when its component cannot be read or its lengths are no lengths.
struct MedidasCatalogo {
    int anchura = 0;
    int altura = 0;
};

std::optional<MedidasCatalogo> medidasDe(const db::Record& componente) {
    const auto anchura = entero16(componente.number(QStringLiteral("Anchura")));
    const auto altura = entero16(componente.number(QStringLiteral("Altura")));
    if (!anchura || !altura) return std::nullopt;
    return MedidasCatalogo{*anchura, *altura};
}

// What a code's look-up in the catalogue gave: its row, or nothing, and whether that is
// because the catalogue could not be read.
struct Busqueda {
    std::optional<db::Record> componente;
    bool fallo = false;
};

Busqueda buscarComponente(const BuscarComponente& buscar, const QString& codigo) {
    Busqueda b;
    if (!buscar) return b;
    try {
        b.componente = buscar(codigo);
    } catch (const std::exception&) {
        b.fallo = true;
    }
    return b;
}

std::optional<db::Record> buscarSinFallo(const BuscarComponente& buscar, const QString& codigo) {
    return buscarComponente(buscar, codigo).componente;
}

// A box side the program can draw from a catalogue length: between that length at zoom 11 and
// at zoom 999, and more than nothing (a slack of a billionth for the roundings of a long
// chain of zoom changes).
bool ladoPosible(double lado, int longitud) {
    const double a = (kZoomMinimo - 10) * (longitud / 25.0 / 100.0);
    const double b = (kZoomMaximo - 10) * (longitud / 25.0 / 100.0);
    const double holgura = 1e-9 * std::max(std::fabs(a), std::fabs(b));
    return lado > 0 && lado >= std::min(a, b) - holgura && lado <= std::max(a, b) + holgura;
}

// Whether both sides of a box are drawn at one scale of the two catalogue lengths, as every
// box the program draws is (it scales both sides together).
bool unaEscala(double ancho, double alto, int anchura, int altura) {
    const double x = ancho * altura;
    const double y = alto * anchura;
    return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y));
}

}  // namespace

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

namespace {

// The format rows of the element whose row was written last: "FORMATO", "FORMATO1" ... each
// with the next 50 characters of its format text; none for an empty text.
void filasFormato(const DatosGrabacion& datos, int& linea, const QString& formato,
                  const std::function<void(FilaProyecto&&)>& cada) {
    if (formato.isEmpty()) return;
    const std::vector<QString> trozos = trozos_texto(formato);
    for (size_t k = 0; k < trozos.size(); ++k) {
        FilaProyecto f = filaBase(datos, ++linea, codigoContinuacion(kCodigoFormato, k));
        f.descripcion = campoTexto(trozos[k], kTamDescripcion);
        cada(std::move(f));
    }
}

// ---- the boxes a board keeps without showing them ----

using Oculta = board::CajaSinMostrar;

// One box of a column as the save writes it: a box of the board, or one it keeps unshown, with
// the box shown beside which it goes (none when every box it stood beside is gone).
struct CajaEscrita {
    int indice = 0;
    const Oculta* oculta = nullptr;
    const Oculta::Vecina* vecina = nullptr;
};
using ColumnaEscrita = std::vector<CajaEscrita>;

// The columns of box rows a save writes: the grid's, column by column from the bottom box up,
// with each box the board keeps unshown put back beside the first of its neighbours still on
// the board: right above it or right below it in its column, or in a column of its own right
// after or right before its column. Boxes kept from one stored column that go beside one box
// make one column, and the columns and boxes that go beside one box keep their stored order.
// A box whose neighbours are all gone goes with the others of its stored column into a column
// after the last.
std::vector<ColumnaEscrita> columnasEscritas(const board::BoardModel& pizarra) {
    const auto& rejilla = pizarra.rejilla;
    const int columnas = std::clamp(rejilla.num_columnas, 0, board::kColumnas);
    const auto filasDe = [&rejilla](int c) { return std::clamp(rejilla.filas_columna(c), 0, board::kFilas); };
    // Where each box of the grid stands: its column.
    std::map<int, int> columnaDe;
    for (int c = 1; c <= columnas; ++c) {
        for (int r = 1; r <= filasDe(c); ++r) {
            const int k = rejilla.matriz(r, c);
            if (k >= 1 && pizarra.existe_imagen(k)) columnaDe.emplace(k, c);
        }
    }

    // What goes beside each box: above it, below it, and the columns after and before its own
    // (by stored column, ascending); and what goes at the end.
    struct Junto {
        std::vector<CajaEscrita> encima, debajo;
        std::map<int, std::vector<CajaEscrita>> tras, antes;
    };
    std::map<int, Junto> junto;
    std::vector<std::pair<int, std::vector<CajaEscrita>>> alFinal;
    for (const Oculta& o : pizarra.cajas_sin_mostrar) {
        const auto v = std::find_if(o.vecinas.begin(), o.vecinas.end(),
                                    [&](const Oculta::Vecina& v) { return columnaDe.contains(v.indice); });
        if (v == o.vecinas.end()) {
            if (alFinal.empty() || alFinal.back().first != o.columna) alFinal.emplace_back(o.columna, std::vector<CajaEscrita>());
            alFinal.back().second.push_back({0, &o, nullptr});
            continue;
        }
        Junto& j = junto[v->indice];
        const CajaEscrita e{0, &o, &*v};
        switch (v->junto) {
        case Oculta::Junto::Encima: j.encima.push_back(e); break;
        case Oculta::Junto::Debajo: j.debajo.push_back(e); break;
        case Oculta::Junto::ColumnaTras: j.tras[o.columna].push_back(e); break;
        case Oculta::Junto::ColumnaAntes: j.antes[o.columna].push_back(e); break;
        }
    }

    std::vector<ColumnaEscrita> plan;
    // The columns that go beside the boxes of one column, one per stored column in its order.
    const auto columnasJunto = [&](int c, std::map<int, std::vector<CajaEscrita>> Junto::*lado) {
        std::map<int, std::vector<CajaEscrita>> juntas;
        for (int r = 1; r <= filasDe(c); ++r) {
            const auto j = junto.find(rejilla.matriz(r, c));
            if (j == junto.end()) continue;
            for (auto& [clave, cajas] : j->second.*lado) {
                auto& destino = juntas[clave];
                destino.insert(destino.end(), cajas.begin(), cajas.end());
            }
        }
        for (auto& [clave, cajas] : juntas) plan.push_back(std::move(cajas));
    };
    for (int c = 1; c <= columnas; ++c) {
        columnasJunto(c, &Junto::antes);
        ColumnaEscrita columna;
        for (int r = 1; r <= filasDe(c); ++r) {
            const int k = rejilla.matriz(r, c);
            if (!columnaDe.contains(k)) continue;
            const auto j = junto.find(k);
            if (j != junto.end()) columna.insert(columna.end(), j->second.debajo.begin(), j->second.debajo.end());
            columna.push_back({k, nullptr, nullptr});
            if (j != junto.end()) columna.insert(columna.end(), j->second.encima.begin(), j->second.encima.end());
        }
        if (!columna.empty()) plan.push_back(std::move(columna));
        columnasJunto(c, &Junto::tras);
    }
    for (auto& [clave, cajas] : alFinal) plan.push_back(std::move(cajas));
    return plan;
}

// How much larger the board is drawn now than when it was opened: its zoom now over its zoom
// then (1 where either is no zoom), as every zoom change multiplies the boxes' places and sizes.
double cambioDeZoom(const QString& antes, const QString& ahora) {
    const auto a = text::numeroComa(antes);
    const auto b = text::numeroComa(ahora);
    if (!a || !b || *a <= 0 || *b <= 0 || !std::isfinite(*b / *a)) return 1;
    return *b / *a;
}

// The place of a box kept unshown beside the box shown `v`: moved as that box has moved since it
// was recorded, the distance between them scaled by `cambio`.
void seguirVecina(std::optional<double>& left, std::optional<double>& top, const Oculta::Vecina& v,
                  const board::BoardModel& pizarra, double cambio) {
    const board::Caja& caja = pizarra.imagen(v.indice);
    const auto seguir = [cambio](std::optional<double>& lugar, double antes, double ahora) {
        if (lugar && (cambio != 1 || ahora != antes)) lugar = ahora + (*lugar - antes) * cambio;
    };
    seguir(left, v.left, caja.left);
    seguir(top, v.top, caja.top);
}

// The rows of a box the board keeps unshown, written in cell (fila, columna): its box row as it
// was stored, marked as written unshown, and its format rows. It keeps its place beside the
// box shown it goes with: that box's move since the board was opened moves it too, and a zoom
// changes the distance between them as it changes every box's place; its stored size follows
// the zoom too.
void filasOculta(const DatosGrabacion& datos, int& linea, const board::BoardModel& pizarra, const CajaEscrita& escrita,
                 int fila, int columna, const std::function<void(FilaProyecto&&)>& cada) {
    const Oculta& o = *escrita.oculta;
    const double cambio = cambioDeZoom(o.zoom, datos.zoom);
    std::optional<double> left = o.left;
    std::optional<double> top = o.top;
    if (escrita.vecina) seguirVecina(left, top, *escrita.vecina, pizarra, cambio);
    FilaProyecto f = filaBase(datos, ++linea, o.codigo);
    f.escalar = entero16(datos.zoom);
    f.fecha = fechaGrabacion(datos);
    if (left) f.pos_x = entero16(*left);
    if (top) f.pos_y = entero16(*top);
    f.fila = fila;
    f.columna = columna;
    // Its own pairs as stored (its index, the catalogue lengths it was drawn from), marked.
    const Formato propio = leerFormato(o.descripcion);
    TextoFormato pares;
    if (propio.indice) pares.entero(kClaveIndice, *propio.indice);
    if (propio.anchura) pares.entero(kClaveAnchura, *propio.anchura);
    if (propio.altura) pares.entero(kClaveAltura, *propio.altura);
    pares.entero(kClaveOculta, 1);
    f.descripcion = campoTexto(std::move(pares).fin(), kTamDescripcion);
    cada(std::move(f));

    TextoFormato formato;
    if (left) formato.si_no_entero(kClaveIzquierda, *left);
    if (top) formato.si_no_entero(kClaveArriba, *top);
    if (o.ancho) formato.numero(kClaveAncho, *o.ancho * cambio);
    if (o.alto) formato.numero(kClaveAlto, *o.alto * cambio);
    filasFormato(datos, linea, std::move(formato).fin(), cada);
}

}  // namespace

void pizarra_a_filas(const board::BoardModel& pizarra, const DatosGrabacion& datos, const BuscarComponente& buscar,
                     const std::function<void(FilaProyecto&&)>& cada) {
    int linea = 0;
    const auto fecha = fechaGrabacion(datos);
    // The zoom the box rows store, at which the load draws a box without format rows at its
    // catalogue size; a zoom no box can be drawn at draws none.
    const std::optional<int> zoom = entero16(datos.zoom);
    board::EstadoPrograma escala;
    escala.escalar = zoom ? QString::number(*zoom) : QString();
    const bool zoomValido = zoom && board::zoom_valido(escala.escalar);

    // Box rows, column by column, each column from its bottom box up; the boxes the board keeps
    // without showing them among them, where they stood.
    int numeroColumna = 0;
    for (const ColumnaEscrita& columna : columnasEscritas(pizarra)) {
        ++numeroColumna;
        int numeroFila = 0;
        for (const CajaEscrita& escrita : columna) {
            ++numeroFila;
            if (escrita.oculta) {
                filasOculta(datos, linea, pizarra, escrita, numeroFila, numeroColumna, cada);
                continue;
            }
            const int k = escrita.indice;
            const board::Caja& caja = pizarra.imagen(k);
            const auto componente = buscarSinFallo(buscar, caja.tag);
            const auto medidas = componente ? medidasDe(*componente) : std::nullopt;
            FilaProyecto f = filaBase(datos, ++linea, caja.tag);
            f.escalar = zoom;
            f.fecha = fecha;
            f.pos_x = entero16(caja.left);
            f.pos_y = entero16(caja.top);
            f.fila = numeroFila;
            f.columna = numeroColumna;
            // The row's own Descripcion: the box's index, and the catalogue lengths it is drawn
            // from, by which the load tells a catalogue corrected since.
            TextoFormato propio;
            propio.entero(kClaveIndice, k);
            if (medidas) {
                propio.entero(kClaveAnchura, medidas->anchura);
                propio.entero(kClaveAltura, medidas->altura);
            }
            f.descripcion = campoTexto(std::move(propio).fin(), kTamDescripcion);
            cada(std::move(f));

            // Its format rows: the exact place where the whole numbers do not give it back, and
            // the size where it is not the catalogue size the load gives the box.
            TextoFormato formato;
            formato.si_no_entero(kClaveIzquierda, caja.left);
            formato.si_no_entero(kClaveArriba, caja.top);
            const bool delCatalogo = medidas && zoomValido && board::a_escala(escala, medidas->anchura) == caja.width &&
                                     board::a_escala(escala, medidas->altura) == caja.height;
            if (!delCatalogo) {
                formato.numero(kClaveAncho, caja.width);
                formato.numero(kClaveAlto, caja.height);
            }
            filasFormato(datos, linea, std::move(formato).fin(), cada);
        }
    }

    // The settings row.
    {
        FilaProyecto f = filaBase(datos, ++linea, kCodigoAlinear);
        f.pos_x = entero16(pizarra.cap_element);
        f.pos_y = zoom;
        f.fila = pizarra.label4 == QStringLiteral("Verdadero") ? 1 : 2;
        cada(std::move(f));
    }

    // Annotations in use, each followed by the rows that carry the rest of its text, then by
    // the format rows of what its own row does not give back.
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

std::vector<FilaProyecto> pizarra_a_filas(const board::BoardModel& pizarra, const DatosGrabacion& datos,
                                          const BuscarComponente& buscar) {
    std::vector<FilaProyecto> filas;
    pizarra_a_filas(pizarra, datos, buscar, [&filas](FilaProyecto&& f) { filas.push_back(std::move(f)); });
    return filas;
}

namespace {

// A box row, waiting for its cell.
struct CajaPendiente {
    int fila = 0;         // stored row and column: their order places the box
    int columna = 0;
    db::Record componente;
    bool encontrado = false;   // its component is in the catalogue
    bool fallo = false;        // the catalogue could not be read
    const FilaProyecto* origen = nullptr;
    Formato propio;       // from its own row's Descripcion: index and catalogue lengths
    Formato formato;      // from the format rows that follow its row
    int fila_destino = 0; // the cell it gets; 0 when the board cannot show it
    int columna_destino = 0;
    int indice = 0;       // the box made for it
    std::optional<board::CajaSinMostrar::Motivo> sin_mostrar;   // why it is not shown
};

// The box rows by stored column, in the order of the columns' numbers, each column's boxes in
// the order of their stored rows (rows of one cell in stored order). Only the order of the
// numbers counts: the grid's columns and rows are numbered 1, 2, 3 ... from it, so that a
// number the program never writes (0, 17) still places its box.
using PorColumna = std::map<int, std::vector<CajaPendiente*>>;

PorColumna porColumna(std::vector<CajaPendiente>& cajas) {
    PorColumna columnas;
    for (auto& c : cajas) columnas[c.columna].push_back(&c);
    for (auto& [columna, lista] : columnas)
        std::stable_sort(lista.begin(), lista.end(),
                         [](const CajaPendiente* a, const CajaPendiente* b) { return a->fila < b->fila; });
    return columnas;
}

// Gives each box whose component is known its cell: the columns that have such boxes numbered
// from 1 in stored order, each filled from row 1 without a gap (a box whose component is
// unknown leaves none). A box that the board cannot show says why: its component is unknown
// (or the catalogue could not be read), its column already holds 16 boxes, or the board 16
// columns.
void colocar(PorColumna& columnas, const board::Rejilla& rejilla) {
    using Motivo = board::CajaSinMostrar::Motivo;
    int destino = 0;
    for (auto& [columna, lista] : columnas) {
        const bool conCajas =
            std::any_of(lista.begin(), lista.end(), [](const CajaPendiente* c) { return c->encontrado; });
        if (conCajas) ++destino;
        int ocupadas = conCajas && destino <= board::kColumnas ? rejilla.filas_columna(destino) : 0;
        for (CajaPendiente* c : lista) {
            if (!c->encontrado)
                c->sin_mostrar = c->fallo ? Motivo::CatalogoIlegible : Motivo::SinComponente;
            else if (destino > board::kColumnas)
                c->sin_mostrar = Motivo::PizarraLlena;
            else if (ocupadas >= board::kFilas)
                c->sin_mostrar = Motivo::ColumnaLlena;
            else {
                c->fila_destino = ++ocupadas;
                c->columna_destino = destino;
            }
        }
    }
}

// Neighbours kept for a box that is not shown: in its own column, up to this many below it and
// as many above it; in the other columns, the bottom box of up to this many on each side.
constexpr int kVecinasPorLado = 8;

// The boxes the board keeps without showing them, in stored order (by column, then row), each
// with the boxes shown beside it, nearest first, from which a save puts it back where it stood.
std::vector<board::CajaSinMostrar> sinMostrar(const PorColumna& columnas, const board::BoardModel& pizarra) {
    using Oculta = board::CajaSinMostrar;
    std::vector<Oculta> ocultas;
    const auto primeraMostrada = [](const std::vector<CajaPendiente*>& lista) -> const CajaPendiente* {
        for (const CajaPendiente* c : lista)
            if (c->indice != 0) return c;
        return nullptr;
    };
    for (auto col = columnas.begin(); col != columnas.end(); ++col) {
        const auto& lista = col->second;
        for (size_t p = 0; p < lista.size(); ++p) {
            const CajaPendiente& c = *lista[p];
            if (!c.sin_mostrar) continue;
            const FilaProyecto& fila = *c.origen;
            Oculta o;
            o.motivo = *c.sin_mostrar;
            o.codigo = fila.codigo.value_or(QString());
            o.columna = c.columna;
            if (fila.pos_x) o.left = *fila.pos_x;
            if (fila.pos_y) o.top = *fila.pos_y;
            if (c.formato.izquierda && lugarPosible(*c.formato.izquierda, fila.pos_x)) o.left = c.formato.izquierda;
            if (c.formato.arriba && lugarPosible(*c.formato.arriba, fila.pos_y)) o.top = c.formato.arriba;
            const auto tamanyo = [](const std::optional<double>& t) {
                return t && *t > 0 && *t <= kAlcance ? t : std::nullopt;
            };
            o.ancho = tamanyo(c.formato.ancho);
            o.alto = tamanyo(c.formato.alto);
            o.descripcion = fila.descripcion.value_or(QString());

            const auto vecina = [&](const CajaPendiente* v, Oculta::Junto junto) {
                const board::Caja& caja = pizarra.imagen(v->indice);
                o.vecinas.push_back({v->indice, junto, caja.left, caja.top});
            };
            int n = 0;
            for (size_t q = p; q-- > 0 && n < kVecinasPorLado;)
                if (lista[q]->indice != 0) vecina(lista[q], Oculta::Junto::Encima), ++n;
            n = 0;
            for (size_t q = p + 1; q < lista.size() && n < kVecinasPorLado; ++q)
                if (lista[q]->indice != 0) vecina(lista[q], Oculta::Junto::Debajo), ++n;
            n = 0;
            for (auto antes = std::make_reverse_iterator(col); antes != columnas.rend() && n < kVecinasPorLado; ++antes)
                if (const CajaPendiente* v = primeraMostrada(antes->second)) vecina(v, Oculta::Junto::ColumnaTras), ++n;
            n = 0;
            for (auto despues = std::next(col); despues != columnas.end() && n < kVecinasPorLado; ++despues)
                if (const CajaPendiente* v = primeraMostrada(despues->second)) vecina(v, Oculta::Junto::ColumnaAntes), ++n;
            ocultas.push_back(std::move(o));
        }
    }
    return ocultas;
}

// The size a loaded box takes, and whether it is another than the one it was saved with.
struct TamanyoCargado {
    double ancho = 0;
    double alto = 0;
    bool otro = false;
};

// One side of a box whose row keeps the catalogue length it was drawn from (`antes`):
// the size it was saved with (its format rows' where they keep one the program could draw,
// else the catalogue length at the project's zoom); where the catalogue holds another
// length now, that length at the same scale.
double ladoCargado(const std::optional<double>& guardado, int antes, int ahora, board::EstadoPrograma& estado,
                   bool& otro) {
    double visto = board::a_escala(estado, antes);
    if (guardado) {
        if (ladoPosible(*guardado, antes))
            visto = *guardado;
        else
            otro = true;
    }
    if (ahora == antes) return visto;
    otro = true;
    const double nuevo = antes != 0 ? visto / antes * ahora : 0;
    return ladoPosible(nuevo, ahora) ? nuevo : board::a_escala(estado, ahora);
}

TamanyoCargado tamanyoCargado(const CajaPendiente& c, board::EstadoPrograma& estado) {
    const double anchuraCatalogo = c.componente.number(QStringLiteral("Anchura"));
    const double alturaCatalogo = c.componente.number(QStringLiteral("Altura"));
    // Without format rows, as rows of every age: the catalogue size at the project's zoom.
    TamanyoCargado t{board::a_escala(estado, anchuraCatalogo), board::a_escala(estado, alturaCatalogo), false};
    const auto medidas = medidasDe(c.componente);
    const Formato& f = c.formato;
    if (!medidas) {
        t.otro = f.ancho || f.alto;
        return t;
    }
    if (c.propio.anchura && c.propio.altura) {
        t.ancho = ladoCargado(f.ancho, *c.propio.anchura, medidas->anchura, estado, t.otro);
        t.alto = ladoCargado(f.alto, *c.propio.altura, medidas->altura, estado, t.otro);
        return t;
    }
    if (!f.ancho && !f.alto) return t;
    // Rows that keep a size but not the catalogue lengths it was drawn from: the size is taken
    // when both its sides are drawn at one scale of the catalogue's lengths now and the program
    // could draw them; a catalogue corrected since draws them at two.
    if (f.ancho && f.alto && unaEscala(*f.ancho, *f.alto, medidas->anchura, medidas->altura) &&
        ladoPosible(*f.ancho, medidas->anchura) && ladoPosible(*f.alto, medidas->altura)) {
        t.ancho = *f.ancho;
        t.alto = *f.alto;
    } else {
        t.otro = true;
    }
    return t;
}

// Arranges an automatic board again, whatever the palette's Auto switch shows meanwhile. A
// program that has laid out no board yet holds no layout origin: it is found first.
void ordenarAutomatica(board::BoardModel& pizarra, board::EstadoPrograma& estado) {
    const bool automatico = estado.automatico[0];
    estado.automatico[0] = true;
    if (!board::es_numero(estado.x1) || !board::es_numero(estado.y1)) board::calcular_origen(pizarra, estado);
    board::ordenar_cajas(pizarra, estado);
    estado.automatico[0] = automatico;
}

}  // namespace

ResultadoCarga filas_a_pizarra(const std::vector<FilaProyecto>& filas, board::BoardModel& pizarra,
                               board::EstadoPrograma& estado, const BuscarComponente& buscar) {
    ResultadoCarga resultado;

    // The zoom of the project, from its first row.
    // A stored zoom that no box could be drawn with is passed over, as a missing one.
    bool zoomDeLineaUno = false;
    if (!filas.empty() && filas.front().linea == 1 && filas.front().escalar &&
        board::zoom_valido(QString::number(*filas.front().escalar))) {
        estado.escalar = QString::number(*filas.front().escalar);
        estado.escalar_old = estado.escalar;
        zoomDeLineaUno = true;
    }

    std::vector<CajaPendiente> cajas;
    for (size_t n = 0; n < filas.size(); ++n) {
        const FilaProyecto& f = filas[n];

        // The rows that continue row n's run (row k of it, from `desde`, codes `primero`,
        // `primero` + "1", `primero` + "2" ...): each one's chunk is added to `texto`, and n is
        // left on the last of them. Without `texto` they go with the element they belong to,
        // which is passed over. A box row is never one of them, whatever its code.
        const auto seguir = [&](const QString& primero, size_t desde, QString* texto) {
            for (size_t k = desde; n + 1 < filas.size() && filas[n + 1].codigo == codigoContinuacion(primero, k) &&
                                   !esFilaDeCaja(filas[n + 1]);
                 ++k) {
                ++n;
                if (texto) *texto += filas[n].descripcion.value_or(QString());
            }
        };
        // The format rows of the element of row n.
        const auto formatoQueSigue = [&](bool usado) {
            QString texto;
            seguir(kCodigoFormato, 0, usado ? &texto : nullptr);
            return leerFormato(texto);
        };

        // A box, with its format rows: one the board can show, or one it keeps unshown. A row
        // without a code, or with one longer than a component's code can be, names no
        // component.
        if (f.codigo && campoTexto(*f.codigo, kTamCodigo) && esFilaDeCaja(f)) {
            CajaPendiente c;
            c.fila = *f.fila;
            c.columna = *f.columna;
            Busqueda busqueda = buscarComponente(buscar, *f.codigo);
            c.encontrado = busqueda.componente.has_value();
            c.fallo = busqueda.fallo;
            if (busqueda.componente) c.componente = std::move(*busqueda.componente);
            c.origen = &f;
            c.propio = leerFormato(f.descripcion.value_or(QString()));
            c.formato = formatoQueSigue(true);
            cajas.push_back(std::move(c));
            continue;
        }

        // The settings.
        if (f.codigo == kCodigoAlinear) {
            pizarra.label4 = f.fila == 2 ? QStringLiteral("Falso") : QStringLiteral("Verdadero");
            if (f.fila == -1) resultado.encender_automatico = true;
            if (f.pos_x) pizarra.cap_element = QString::number(*f.pos_x);
            if (f.pos_y && board::zoom_valido(QString::number(*f.pos_y))) {
                resultado.texto_zoom = QString::number(*f.pos_y);
                pizarra.v_zoom = *resultado.texto_zoom;
            }
            continue;
        }

        // An annotation, with the rows that continue its text, then its format rows.
        if (f.codigo == kCodigoTexto) {
            const int t = board::primer_texto_libre(pizarra);
            board::Anotacion* a = nullptr;
            if (t <= board::kAnotaciones) {
                a = &pizarra.crear_texto(t);
                if (f.pos_x) a->left = *f.pos_x;
                if (f.pos_y) a->top = *f.pos_y;
                if (f.fila) a->height = *f.fila;
                if (f.columna) a->width = *f.columna;
                // A font size the font dialog does not offer is none: 10, as an empty one.
                a->tamanyo = f.escalar && puntosPosibles(*f.escalar) ? *f.escalar : 10;
                // A blank font name names no font: the template's stays, as in a format row.
                if (f.tipo && !f.tipo->trimmed().isEmpty()) a->fuente = *f.tipo;
                if (auto color = colorDe(f.cantidad)) a->color_texto = *color;
                a->visible = true;
                a->texto = f.descripcion.value_or(QString());
                pizarra.cuadros_usados(t) = 1;
            } else {
                ++resultado.anotaciones_pasadas;
            }
            seguir(kCodigoTexto, 1, a ? &a->texto : nullptr);
            const Formato formato = formatoQueSigue(a != nullptr);
            if (a) aplicarFormato(formato, f, *a);
            continue;
        }

        ++resultado.filas_pasadas;
    }

    // A board without boxes keeps its zoom in its settings row only: new boxes are drawn at the
    // board's own zoom whether it has boxes or not.
    if (!zoomDeLineaUno && resultado.texto_zoom) {
        estado.escalar = *resultado.texto_zoom;
        estado.escalar_old = estado.escalar;
    }

    // The boxes, in row order, into the cells the grid gives them. Each takes back the index it
    // had where its row keeps it and that index is free, so that the boxes stand in the order
    // they stood (the column edges of a board laid out by hand are found from the boxes in
    // index order, and a box drawn later covers one drawn before); the others take the lowest
    // free indexes, in row order.
    PorColumna columnas = porColumna(cajas);
    colocar(columnas, pizarra.rejilla);
    std::vector<int> indices(cajas.size(), 0);
    std::set<int> pedidos;
    for (size_t k = 0; k < cajas.size(); ++k) {
        const auto& pedido = cajas[k].propio.indice;
        if (cajas[k].fila_destino != 0 && pedido && *pedido >= 1 && *pedido <= kIndiceMaximo &&
            !pizarra.existe_imagen(*pedido) && pedidos.insert(*pedido).second)
            indices[k] = *pedido;
    }
    int redimensionadas = 0;
    bool vueltas = false;
    const auto crear = [&](CajaPendiente& c, int i) {
        c.indice = i;
        // A box that the board could not show when it was last saved.
        if (c.propio.oculta == true) vueltas = true;
        const board::Caja plantilla = pizarra.imagen(0);
        board::Caja& caja = pizarra.crear_imagen(i);
        const FilaProyecto& fila = *c.origen;
        caja.left = fila.pos_x ? *fila.pos_x : plantilla.left;
        caja.top = fila.pos_y ? *fila.pos_y : plantilla.top;
        // The place it had, where its format rows keep it.
        ponerLugar(caja.left, c.formato.izquierda, fila.pos_x);
        ponerLugar(caja.top, c.formato.arriba, fila.pos_y);
        caja.tag = c.componente.text(QStringLiteral("Codigo"));
        const TamanyoCargado tamanyo = tamanyoCargado(c, estado);
        caja.width = tamanyo.ancho;
        caja.height = tamanyo.alto;
        if (tamanyo.otro) ++redimensionadas;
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
    };
    for (size_t k = 0; k < cajas.size(); ++k)
        if (indices[k] != 0) crear(cajas[k], indices[k]);
    for (size_t k = 0; k < cajas.size(); ++k)
        if (cajas[k].fila_destino != 0 && indices[k] == 0) crear(cajas[k], board::primer_imagen_libre(pizarra));

    // The boxes it cannot show, kept with the boxes shown beside them and the board's zoom, for
    // the save to write them again where they stood.
    pizarra.cajas_sin_mostrar = sinMostrar(columnas, pizarra);
    const QString zoom = zoom_pizarra(pizarra);
    for (board::CajaSinMostrar& o : pizarra.cajas_sin_mostrar) o.zoom = zoom;

    // An automatic board whose boxes take other sizes than they were saved with (a catalogue
    // corrected since), or that shows again a box it could not show at its last save, is
    // arranged again, so that no box covers another.
    if ((redimensionadas > 0 || vueltas) && pizarra.label4 == QStringLiteral("Verdadero")) {
        ordenarAutomatica(pizarra, estado);
        // The boxes kept unshown move with the boxes beside them: their places are the ones they
        // take on the board as it opens.
        for (board::CajaSinMostrar& o : pizarra.cajas_sin_mostrar) {
            if (o.vecinas.empty()) continue;
            seguirVecina(o.left, o.top, o.vecinas.front(), pizarra, 1);
            for (board::CajaSinMostrar::Vecina& v : o.vecinas) {
                v.left = pizarra.imagen(v.indice).left;
                v.top = pizarra.imagen(v.indice).top;
            }
        }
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
