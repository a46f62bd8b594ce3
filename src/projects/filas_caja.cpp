#include "projects/filas_caja.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/layout_ops.h"
#include "board/numero_texto.h"
#include "board/program_state.h"
#include "board/sin_celda.h"

namespace projects::filas {

namespace {

// Box indexes: every box has its cell, so a board never holds more boxes than cells, and a
// new box takes the lowest free index.
constexpr int kIndiceMaximo = board::kFilas * board::kColumnas;

// The catalogue length a box takes on each side when neither its component nor its row gives
// it one: the size of a middling box, large enough to see, select and move at any zoom.
constexpr int kLongitudSinMedidas = 360;

// The catalogue lengths a box is drawn from (Componentes' Anchura and Altura, whole
// millimetres).
struct MedidasCatalogo {
    int anchura = 0;
    int altura = 0;
};

// A component's lengths; nothing when they are no lengths.
std::optional<MedidasCatalogo> medidasDe(const db::Record& componente) {
    const auto anchura = entero16(componente.number(QStringLiteral("Anchura")));
    const auto altura = entero16(componente.number(QStringLiteral("Altura")));
    if (!anchura || !altura) return std::nullopt;
    return MedidasCatalogo{*anchura, *altura};
}

// A box row's own pairs: its index and the catalogue lengths it is drawn from, and whether an
// earlier build wrote it while the board could not show it.
struct ParesPropios {
    std::optional<int> indice, anchura, altura;
    std::optional<bool> oculta;
};

// What a box row's own Descripcion holds: the box's own pairs, where it holds them and nothing
// else; nothing where it holds a note (rows of another program), which is no pairs of ours
// however it reads.
ParesPropios paresPropios(const std::optional<QString>& descripcion) {
    if (!sonParesDeCaja(descripcion)) return {};
    const Formato f = leerFormato(*descripcion);
    return {f.indice, f.anchura, f.altura, f.oculta};
}

// The lengths a box row's own pairs say it was drawn from.
std::optional<MedidasCatalogo> medidasDe(const ParesPropios& propio) {
    if (!propio.anchura || !propio.altura) return std::nullopt;
    return MedidasCatalogo{*propio.anchura, *propio.altura};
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

// A catalogue length drawn at a zoom, as the board draws a box: (zoom - 10) x L / 25 / 100.
double ladoAZoom(int zoom, double longitud) { return (zoom - 10) * (longitud / 25.0 / 100.0); }

// A box side the program can draw from a catalogue length: between that length at zoom 11 and
// at zoom 999, and more than nothing (a slack of a billionth for the roundings of a long
// chain of zoom changes).
bool ladoPosible(double lado, int longitud) {
    const double a = ladoAZoom(kZoomMinimo, longitud);
    const double b = ladoAZoom(kZoomMaximo, longitud);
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

// ---- the save ----

// The row of a box in cell (fila, columna). A box opened from a project gives back the fields
// it was stored with that the board does not give (a note in Descripcion, Tipo, Cantidad,
// Coste, Escalar1), whatever its component's state; every box's own Descripcion, where it
// holds no note, keeps its index and the catalogue lengths it is drawn from, by which the load
// tells a catalogue corrected since.
FilaProyecto filaDeCaja(const board::Caja& caja, int indice, int fila, int columna, const DatosGrabacion& datos,
                        int linea, const std::optional<MedidasCatalogo>& medidas) {
    FilaProyecto f = filaBase(datos, linea, caja.tag);
    if (const auto& guardada = caja.fila_guardada) {
        f.escalar1 = guardada->escalar1;
        f.tipo = guardada->tipo ? campoTexto(*guardada->tipo, kTamTipo) : std::nullopt;
        f.cantidad = guardada->cantidad;
        f.coste = guardada->coste;
        if (guardada->descripcion && !sonParesDeCaja(guardada->descripcion))
            f.descripcion = campoTexto(*guardada->descripcion, kTamDescripcion);
    }
    f.escalar = entero16(datos.zoom);
    f.fecha = fechaGrabacion(datos);
    f.pos_x = entero16(caja.left);
    f.pos_y = entero16(caja.top);
    f.fila = fila;
    f.columna = columna;
    if (!f.descripcion) {
        TextoFormato propio;
        propio.entero(kClaveIndice, indice);
        if (medidas) {
            propio.entero(kClaveAnchura, medidas->anchura);
            propio.entero(kClaveAltura, medidas->altura);
        }
        f.descripcion = campoTexto(std::move(propio).fin(), kTamDescripcion);
    }
    return f;
}

// The lengths a box of the board is drawn from: its component's; for a box opened without its
// component, the ones it was opened with, whatever the catalogue holds since.
std::optional<MedidasCatalogo> medidasDeCaja(const board::Caja& caja, const BuscarComponente& buscar) {
    if (caja.sin_componente) {
        const auto& longitudes = caja.sin_componente->longitudes;
        if (!longitudes) return std::nullopt;
        return MedidasCatalogo{longitudes->first, longitudes->second};
    }
    const auto componente = buscarComponente(buscar, caja.tag).componente;
    return componente ? medidasDe(*componente) : std::nullopt;
}

// The rows of a box the board keeps without a cell, as they were read: only its name and
// lines are the save's, and its cell numbers, which keep it with the column it belongs to now:
// after that column's boxes (a 17th box, an 18th ...), or in a column after the board's.
void escribirSinCelda(const board::CajaSinCelda& sin, int fila, int columna, const DatosGrabacion& datos, int& linea,
                      const std::function<void(FilaProyecto&&)>& cada) {
    for (size_t k = 0; k < sin.filas.size(); ++k) {
        FilaProyecto f = sin.filas[k];
        f.nombre = datos.nombre;
        f.linea = ++linea;
        if (k == 0) {
            f.fila = fila;
            f.columna = columna;
        }
        cada(std::move(f));
    }
}

}  // namespace

void escribirCajas(const board::BoardModel& pizarra, const DatosGrabacion& datos, const BuscarComponente& buscar,
                   int& linea, const std::function<void(FilaProyecto&&)>& cada) {
    // The zoom the box rows store, at which the load draws a box without format rows at its
    // catalogue size; a zoom no box can be drawn at draws none.
    const std::optional<int> zoom = entero16(datos.zoom);
    board::EstadoPrograma escala;
    escala.escalar = zoom ? QString::number(*zoom) : QString();
    const bool zoomValido = zoom && board::zoom_valido(escala.escalar);

    const board::Rejilla& rejilla = pizarra.rejilla;
    const int columnas = std::clamp(rejilla.num_columnas, 0, board::kColumnas);
    for (int c = 1; c <= columnas; ++c) {
        const int filas = std::clamp(rejilla.filas_columna(c), 0, board::kFilas);
        for (int r = 1; r <= filas; ++r) {
            const int k = rejilla.matriz(r, c);
            if (k < 1 || !pizarra.existe_imagen(k)) continue;
            const board::Caja& caja = pizarra.imagen(k);
            const auto medidas = medidasDeCaja(caja, buscar);
            FilaProyecto fila = filaDeCaja(caja, k, r, c, datos, ++linea, medidas);
            // A row whose Descripcion keeps a note (another program's row) keeps the box's own
            // pairs in its format rows.
            const bool conNota = !sonParesDeCaja(fila.descripcion);
            cada(std::move(fila));

            // Its format rows: the exact place where the whole numbers do not give it back, and
            // the size where it is not the catalogue size the load gives the box.
            TextoFormato formato;
            if (conNota) {
                formato.entero(kClaveIndice, k);
                if (medidas) {
                    formato.entero(kClaveAnchura, medidas->anchura);
                    formato.entero(kClaveAltura, medidas->altura);
                }
            }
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

    // The boxes without a cell: each column's after its 16th box, then the columns the board has
    // no room for after its last column, each box in its order up its column.
    for (int c = 1; c <= columnas; ++c) {
        int n = 0;
        for (const board::CajaSinCelda& sin : rejilla.sin_celda(c))
            if (!sin.filas.empty()) escribirSinCelda(sin, board::kFilas + ++n, c, datos, linea, cada);
    }
    int columna = columnas;
    for (const auto& cajas : pizarra.columnas_sin_sitio) {
        ++columna;
        int n = 0;
        for (const board::CajaSinCelda& sin : cajas)
            if (!sin.filas.empty()) escribirSinCelda(sin, ++n, columna, datos, linea, cada);
    }
}

// ---- the load ----

namespace {

// A box row read, waiting for its cell.
struct CajaLeida {
    const FilaProyecto* fila = nullptr;   // its row, then its format rows
    size_t filas = 1;
    Busqueda busqueda;
    ParesPropios propio;  // from its own row's Descripcion: index and catalogue lengths
    // From the format rows that follow its row: its exact place and size.
    std::optional<double> izquierda, arriba, ancho, alto;
    int fila_destino = 0; // the cell it gets; 0 when the board has none for it
    int columna_destino = 0;
    bool sin_celda = false;   // beyond its column's 16th box, or in a column beyond the board's 16th
};

// A stored number as it orders the boxes: an empty one after every number.
using Orden = std::pair<bool, int>;
Orden orden(const std::optional<int>& n) { return {!n.has_value(), n.value_or(0)}; }

// The boxes by stored column, in the order of the columns' numbers, each column's boxes in the
// order of their stored rows (boxes of one cell in stored order).
using PorColumna = std::map<Orden, std::vector<CajaLeida*>>;

PorColumna porColumna(std::vector<CajaLeida>& cajas) {
    PorColumna columnas;
    for (CajaLeida& c : cajas) columnas[orden(c.fila->columna)].push_back(&c);
    for (auto& [columna, lista] : columnas)
        std::stable_sort(lista.begin(), lista.end(), [](const CajaLeida* a, const CajaLeida* b) {
            return orden(a->fila->fila) < orden(b->fila->fila);
        });
    return columnas;
}

// Gives each box its cell: the columns numbered from 1 in stored order, each filled from row
// 1. A box beyond a column's 16th, or in a column beyond the board's 16th, gets none, and
// keeps the number of the column it belongs to.
void darCeldas(PorColumna& columnas) {
    int destino = 0;
    for (auto& [columna, lista] : columnas) {
        ++destino;
        int ocupadas = 0;
        for (CajaLeida* c : lista) {
            c->columna_destino = destino;
            if (destino > board::kColumnas || ocupadas >= board::kFilas)
                c->sin_celda = true;
            else
                c->fila_destino = ++ocupadas;
        }
    }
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
    if (ahora != antes) otro = true;
    if (guardado && !ladoPosible(*guardado, antes)) otro = true;
    // Drawn at the project's zoom: so is the length now.
    if (!guardado || !ladoPosible(*guardado, antes)) return board::a_escala(estado, ahora);
    if (ahora == antes) return *guardado;
    const double nuevo = antes != 0 ? *guardado / antes * ahora : 0;
    return ladoPosible(nuevo, ahora) ? nuevo : board::a_escala(estado, ahora);
}

TamanyoCargado tamanyoCargado(const CajaLeida& c, const db::Record& componente, board::EstadoPrograma& estado) {
    const double anchuraCatalogo = componente.number(QStringLiteral("Anchura"));
    const double alturaCatalogo = componente.number(QStringLiteral("Altura"));
    // Without format rows, as rows of every age: the catalogue size at the project's zoom.
    TamanyoCargado t{board::a_escala(estado, anchuraCatalogo), board::a_escala(estado, alturaCatalogo), false};
    const auto medidas = medidasDe(componente);
    if (!medidas) {
        t.otro = c.ancho || c.alto;
        return t;
    }
    if (const auto antes = medidasDe(c.propio)) {
        t.ancho = ladoCargado(c.ancho, antes->anchura, medidas->anchura, estado, t.otro);
        t.alto = ladoCargado(c.alto, antes->altura, medidas->altura, estado, t.otro);
        return t;
    }
    if (!c.ancho && !c.alto) return t;
    // Rows that keep a size but not the catalogue lengths it was drawn from: the size is taken
    // when both its sides are drawn at one scale of the catalogue's lengths now and the program
    // could draw them; a catalogue corrected since draws them at two.
    if (c.ancho && c.alto && unaEscala(*c.ancho, *c.alto, medidas->anchura, medidas->altura) &&
        ladoPosible(*c.ancho, medidas->anchura) && ladoPosible(*c.alto, medidas->altura)) {
        t.ancho = *c.ancho;
        t.alto = *c.alto;
    } else {
        t.otro = true;
    }
    return t;
}

// The size of a box whose component the catalogue lacks, the one its rows keep, and the
// lengths it is drawn from. Its format rows' size where the program could draw it from the
// lengths its rows keep (or, where they keep none, from any catalogue length); else those
// lengths at the project's zoom; else a middling box's, drawn from a middling box's lengths.
struct TamanyoSinComponente {
    double ancho = 0;
    double alto = 0;
    std::optional<MedidasCatalogo> medidas;
};

TamanyoSinComponente tamanyoSinComponente(const CajaLeida& c, board::EstadoPrograma& estado) {
    const auto medidas = medidasDe(c.propio);
    const int anchura = medidas ? medidas->anchura : kLongitudSinMedidas;
    const int altura = medidas ? medidas->altura : kLongitudSinMedidas;
    // The largest side the program can draw: the longest catalogue length at zoom 999.
    const double ladoMaximo = ladoAZoom(kZoomMaximo, 32767);
    bool guardados = false;
    const auto lado = [&](const std::optional<double>& guardado, int longitud) {
        if (guardado && (medidas ? ladoPosible(*guardado, longitud) : *guardado > 0 && *guardado <= ladoMaximo)) {
            guardados = true;
            return *guardado;
        }
        return board::a_escala(estado, longitud);
    };
    TamanyoSinComponente t{lado(c.ancho, anchura), lado(c.alto, altura), medidas};
    // Without lengths, a size its rows keep was drawn from lengths nobody knows.
    if (!medidas && !guardados) t.medidas = MedidasCatalogo{kLongitudSinMedidas, kLongitudSinMedidas};
    return t;
}

// The index each box with a cell asks back, where its row keeps one a box can have, that is
// free and that no box before it asked; 0 for the others.
std::vector<int> indicesPedidos(const std::vector<CajaLeida>& cajas, const board::BoardModel& pizarra) {
    std::vector<int> indices(cajas.size(), 0);
    std::set<int> pedidos;
    for (size_t k = 0; k < cajas.size(); ++k) {
        const auto& pedido = cajas[k].propio.indice;
        if (cajas[k].fila_destino != 0 && pedido && *pedido >= 1 && *pedido <= kIndiceMaximo &&
            !pizarra.existe_imagen(*pedido) && pedidos.insert(*pedido).second)
            indices[k] = *pedido;
    }
    return indices;
}

// The box a box read makes: at its stored place (its format rows' where they keep it), with
// its component's code, size and picture, or, without its component, as a frame with its
// stored code and the size its rows keep; the row it was stored with is the caller's to give
// it (a box without a cell keeps it among its rows until it comes to the board). `otro` tells
// whether the board must be arranged again for it: it takes another size than it was saved
// with, or it is a box an earlier build wrote beside the boxes shown while it could not show
// it ("oculta=1"), at a place that may cover another box.
board::Caja hacerCaja(const CajaLeida& c, const board::Caja& plantilla, board::EstadoPrograma& estado, bool& otro) {
    board::Caja caja;
    const FilaProyecto& fila = *c.fila;
    caja.left = fila.pos_x ? *fila.pos_x : plantilla.left;
    caja.top = fila.pos_y ? *fila.pos_y : plantilla.top;
    ponerLugar(caja.left, c.izquierda, fila.pos_x);
    ponerLugar(caja.top, c.arriba, fila.pos_y);
    caja.visible = true;
    TamanyoCargado tamanyo;
    if (const auto& componente = c.busqueda.componente) {
        caja.tag = componente->text(QStringLiteral("Codigo"));
        tamanyo = tamanyoCargado(c, *componente, estado);
        try {
            caja.imagen = board::imagen_componente(estado.ruta_app, componente->text(QStringLiteral("Directorio")));
        } catch (const std::exception&) {
            caja.imagen.clear();
        }
    } else {
        caja.tag = textoCodigo(fila);
        const TamanyoSinComponente sin = tamanyoSinComponente(c, estado);
        tamanyo = {sin.ancho, sin.alto, false};
        caja.sin_componente = board::SinComponente{};
        if (sin.medidas) caja.sin_componente->longitudes = std::pair(sin.medidas->anchura, sin.medidas->altura);
    }
    // A box an earlier build wrote beside the boxes it showed, whatever its component's state.
    if (c.propio.oculta == true) tamanyo.otro = true;
    caja.width = tamanyo.ancho;
    caja.height = tamanyo.alto;
    otro = tamanyo.otro;
    return caja;
}

// Makes box i of a box read, in its cell. Answers whether the board must be arranged again for
// it (hacerCaja).
bool crearCaja(const CajaLeida& c, int i, board::BoardModel& pizarra, board::EstadoPrograma& estado) {
    bool otro = false;
    board::Caja caja = hacerCaja(c, pizarra.imagen(0), estado, otro);
    caja.fila_guardada = *c.fila;
    pizarra.crear_imagen(i) = std::move(caja);
    board::Rejilla& rejilla = pizarra.rejilla;
    rejilla.matriz(c.fila_destino, c.columna_destino) = i;
    rejilla.filas_columna(c.columna_destino) = std::max(rejilla.filas_columna(c.columna_destino), c.fila_destino);
    rejilla.num_columnas = std::max(rejilla.num_columnas, c.columna_destino);
    return otro;
}

// The boxes without a cell of the column the opening numbers `columna`: a column of the board,
// or one of those the board has no room for, after its 16th.
std::vector<board::CajaSinCelda>& esperan(board::BoardModel& pizarra, int columna) {
    if (columna <= board::kColumnas) return pizarra.rejilla.sin_celda(columna);
    const size_t fuera = size_t(columna - board::kColumnas);
    if (pizarra.columnas_sin_sitio.size() < fuera) pizarra.columnas_sin_sitio.resize(fuera);
    return pizarra.columnas_sin_sitio[fuera - 1];
}

// Whether a box read had no cell when its project was saved: its stored row lies beyond a
// column's 16th, or its stored column beyond the board's 16th. Its stored place is then the
// one it had off the board, which says nothing of where it stands now.
bool sinCeldaAlGuardar(const CajaLeida& c) {
    return c.fila->fila.value_or(0) > board::kFilas || c.fila->columna.value_or(0) > board::kColumnas;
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

struct LectorCajas::Datos {
    BuscarComponente buscar;
    std::shared_ptr<const std::vector<FilaProyecto>> filas;   // the rows walked
    std::vector<CajaLeida> cajas;
    // The look-up esComponente made of the row it was asked about last, for leer to take when
    // it takes that row.
    const FilaProyecto* buscada_de = nullptr;
    Busqueda buscada;
};

LectorCajas::LectorCajas(const BuscarComponente& buscar, std::shared_ptr<const std::vector<FilaProyecto>> filas)
    : d_(std::make_unique<Datos>()) {
    d_->buscar = buscar;
    d_->filas = std::move(filas);
}

LectorCajas::~LectorCajas() = default;

bool LectorCajas::esComponente(const FilaProyecto& f) {
    d_->buscada = buscarComponente(d_->buscar, textoCodigo(f));
    d_->buscada_de = &f;
    return d_->buscada.componente || d_->buscada.fallo;
}

void LectorCajas::leer(Recorrido& recorrido) {
    CajaLeida c;
    c.fila = &recorrido.actual();
    if (d_->buscada_de == c.fila)
        c.busqueda = std::move(d_->buscada);
    else
        c.busqueda = buscarComponente(d_->buscar, textoCodigo(*c.fila));
    d_->buscada_de = nullptr;
    c.propio = paresPropios(c.fila->descripcion);
    QString formato;
    c.filas = 1 + size_t(recorrido.seguir(kCodigoFormato, 0, formato));
    const Formato f = leerFormato(formato);
    c.izquierda = f.izquierda;
    c.arriba = f.arriba;
    c.ancho = f.ancho;
    c.alto = f.alto;
    // A row whose Descripcion keeps a note keeps the box's own pairs in its format rows.
    if (!sonParesDeCaja(c.fila->descripcion)) {
        c.propio.indice = f.indice;
        c.propio.anchura = f.anchura;
        c.propio.altura = f.altura;
    }
    d_->cajas.push_back(std::move(c));
}

void LectorCajas::colocar(board::BoardModel& pizarra, board::EstadoPrograma& estado) {
    std::vector<CajaLeida>& cajas = d_->cajas;
    PorColumna columnas = porColumna(cajas);
    darCeldas(columnas);

    // Each box takes back the index it had where its row keeps it and that index is free, so
    // that the boxes stand in the order they stood (the column edges of a board laid out by
    // hand are found from the boxes in index order, and a box drawn later covers one drawn
    // before); the others take the lowest free indexes, in row order.
    const std::vector<int> indices = indicesPedidos(cajas, pizarra);
    int porOrdenar = 0;
    for (size_t k = 0; k < cajas.size(); ++k)
        if (indices[k] != 0) porOrdenar += crearCaja(cajas[k], indices[k], pizarra, estado);
    for (size_t k = 0; k < cajas.size(); ++k)
        if (cajas[k].fila_destino != 0 && indices[k] == 0)
            porOrdenar += crearCaja(cajas[k], pizarra.primera_imagen_libre(), pizarra, estado);

    // The boxes without a cell, kept with the column they belong to, in stored order up their
    // column: each with its rows as read and the box it makes once it comes to the board. Each
    // column's list is made as long as it will be at once: a foreign project may give
    // thousands of them.
    for (const auto& [columna, lista] : columnas) {
        const auto cuantas = std::count_if(lista.begin(), lista.end(), [](const CajaLeida* c) { return c->sin_celda; });
        if (cuantas > 0) esperan(pizarra, lista.front()->columna_destino).reserve(size_t(cuantas));
    }
    for (const CajaLeida& c : cajas) {
        if (!c.sin_celda) continue;
        board::CajaSinCelda sin;
        bool otro = false;
        sin.caja = hacerCaja(c, pizarra.imagen(0), estado, otro);
        sin.filas = board::FilasLeidas(d_->filas, size_t(c.fila - d_->filas->data()), c.filas);
        esperan(pizarra, c.columna_destino).push_back(std::move(sin));
    }

    // A box that had no cell when its project was saved and has one now comes to its column as
    // a box that comes back to the board does (sin_celda.h): an automatic board lays it out
    // with the others; on a board laid out by hand it stands on top of the box under it, or
    // beside the column before its own; never at the place it had off the board.
    const bool automatica = pizarra.label4 == QStringLiteral("Verdadero");
    int vuelven = 0;
    for (const auto& [columna, lista] : columnas)
        for (const CajaLeida* c : lista)
            if (c->fila_destino != 0 && sinCeldaAlGuardar(*c)) {
                ++vuelven;
                if (!automatica) board::poner_en_su_columna(pizarra, {c->fila_destino, c->columna_destino});
            }

    // An automatic board whose boxes take other sizes than they were saved with (a catalogue
    // corrected since, or a component back in it), where an earlier build put a box it could
    // not show, or where a box comes back to its column, is arranged again, so that no box
    // covers another.
    if (porOrdenar + vuelven > 0 && automatica) ordenarAutomatica(pizarra, estado);
}

}  // namespace projects::filas
