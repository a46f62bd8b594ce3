/*
 * Looks components up in the catalogue's Componentes table, answers box lengths from those rows or
 * from how the boxes are drawn, and finds and checks component picture files. buscar_componente is
 * the single query; componente, falta_componente, ComponentesPorCodigo and LongitudesCatalogo all
 * go through it and differ only in how they treat an absent row or a thrown error. The picture
 * cache is process-wide state: imagen_componente keeps its answers only while at least one
 * LecturaCatalogo is alive, and the last reading to end empties it. crear_caja finds the picture
 * before it creates anything, so a missing file leaves the board unchanged.
 */
#include "board/catalogo.h"

#include <QHash>
#include <QImageReader>

#include "board/board_model.h"
#include "board/grid_ops.h"
#include "board/layout_ops.h"
#include "board/program_state.h"
#include "platform/db/database.h"
#include "platform/files/files.h"

namespace board {

std::optional<db::Record> buscar_componente(const db::Database& base, const QString& codigo) {
    return base.selectOne(QStringLiteral("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {codigo});
}

db::Record componente(const db::Database& base, const QString& codigo) {
    auto fila = buscar_componente(base, codigo);
    if (!fila) throw Fallo(QStringLiteral("No hay ningún registro activo"));
    return *fila;
}

// An absent row and a thrown error are told apart here: absence gives NoEnCatalogo, and any
// std::exception from the look-up gives CatalogoIlegible.
std::optional<SinComponente::Motivo> falta_componente(const db::Database& base, const QString& codigo) {
    try {
        if (buscar_componente(base, codigo)) return std::nullopt;
        return SinComponente::Motivo::NoEnCatalogo;
    } catch (const std::exception&) {
        return SinComponente::Motivo::CatalogoIlegible;
    }
}

QString motivo_sin_componente(SinComponente::Motivo motivo) {
    return motivo == SinComponente::Motivo::CatalogoIlegible
               ? QStringLiteral("no se ha podido leer su componente en el catálogo")
               : QStringLiteral("su componente no está en el catálogo");
}

QString texto_caja_no_copiable(const QString& codigo, SinComponente::Motivo motivo) {
    return QStringLiteral("No se puede copiar la caja %1: %2.").arg(codigo, motivo_sin_componente(motivo));
}

QString texto_columna_no_copiable(int columna, const QString& codigo, SinComponente::Motivo motivo) {
    return QStringLiteral("No se puede copiar la columna %1, que tiene la caja %2: %3.")
        .arg(columna)
        .arg(codigo, motivo_sin_componente(motivo));
}

// A code reaches the database only the first time it is asked for; when buscar_componente throws,
// the insert is never reached, so the next call for that code tries the database again.
const std::optional<db::Record>& ComponentesPorCodigo::operator()(const QString& codigo) {
    auto it = vistos_.constFind(codigo);
    if (it == vistos_.constEnd()) it = vistos_.insert(codigo, buscar_componente(base_, codigo));
    return *it;
}

LongitudesCatalogo::LongitudesCatalogo(const db::Database& base, const BoardModel& pizarra)
    : pizarra_(pizarra), componentes_(base) {}

// componente is true whenever the catalogue gives a row, even when its field is empty; a missing
// or unreadable row falls back to the lengths the box was drawn from, with componente false; with
// neither, both parts are empty.
LongitudesCatalogo::Dada LongitudesCatalogo::dada(const Caja& caja, bool ancho) {
    try {
        if (const std::optional<db::Record>& fila = componentes_(caja.tag)) {
            const QString campo = ancho ? QStringLiteral("Anchura") : QStringLiteral("Altura");
            if (fila->isNull(campo)) return {true, std::nullopt};
            return {true, fila->number(campo)};
        }
    } catch (const std::exception&) {
        // The catalogue cannot give the component: the box stands without it.
    }
    if (caja.sin_componente && caja.sin_componente->longitudes) {
        const auto& [anchura, altura] = *caja.sin_componente->longitudes;
        return {false, ancho ? anchura : altura};
    }
    return {};
}

std::optional<double> LongitudesCatalogo::escala(bool ancho) {
    // The outer optional records whether the scale has been worked out, and the inner one what it
    // came to, so a board where no box gives a scale is searched only once per direction.
    std::optional<std::optional<double>>& guardada = ancho ? escala_ancho_ : escala_alto_;
    if (!guardada) {
        guardada.emplace();
        for (int k : pizarra_.indices_imagen()) {
            const Caja& caja = pizarra_.imagen(k);
            const double dibujada = ancho ? caja.width : caja.height;
            if (dibujada == 0) continue;
            const Dada d = dada(caja, ancho);
            if (!d.valor) continue;
            *guardada = *d.valor / dibujada;
            break;
        }
    }
    return *guardada;
}

std::optional<double> LongitudesCatalogo::longitud(int indice, bool ancho) {
    if (!pizarra_.existe_imagen(indice)) return std::nullopt;
    const Caja& caja = pizarra_.imagen(indice);
    const Dada d = dada(caja, ancho);
    // A box with its component answers that field as it stands, empty included, and never falls
    // back to its drawn size.
    if (d.componente || d.valor) return d.valor;
    const double dibujada = ancho ? caja.width : caja.height;
    if (const auto e = escala(ancho)) return dibujada * *e;
    // No box gives a scale, so the drawn length is turned back through the board's zoom.
    return longitud_a_zoom(pizarra_.v_zoom, dibujada);
}

namespace {

// The pictures checked during the current reading: the path found, or the failure's text.
struct Imagenes {
    int lecturas = 0;
    QHash<QString, std::pair<QString, QString>> vistas;   // key: folder and name
};

Imagenes& imagenes() {
    static Imagenes i;
    return i;
}

QString buscar_imagen(const QString& ruta_app, const QString& directorio) {
    const QString ruta = files::rutaBmp(ruta_app, directorio);
    if (ruta.isEmpty()) throw Fallo(QStringLiteral("No se ha encontrado el archivo: ") + directorio.trimmed());
    QImageReader lector(ruta);
    if (!lector.canRead()) throw Fallo(QStringLiteral("Imagen no válida: ") + directorio.trimmed());
    return ruta;
}

}  // namespace

LecturaCatalogo::LecturaCatalogo(const db::Database& base) : lectura_(base) { ++imagenes().lecturas; }

// Only the end of the outermost reading empties the cache, so a nested reading does not discard
// what the outer one has already checked.
LecturaCatalogo::~LecturaCatalogo() {
    if (--imagenes().lecturas == 0) imagenes().vistas.clear();
}

QString imagen_componente(const QString& ruta_app, const QString& directorio) {
    Imagenes& memoria = imagenes();
    // Outside any reading, every call checks the file anew and nothing is kept.
    if (memoria.lecturas == 0) return buscar_imagen(ruta_app, directorio);
    // The unit separator keeps the two parts apart in the key, so different splits of the same
    // characters do not share an entry.
    const QString clave = ruta_app + QChar(0x1f) + directorio;
    auto it = memoria.vistas.constFind(clave);
    if (it == memoria.vistas.constEnd()) {
        std::pair<QString, QString> visto;
        try {
            visto.first = buscar_imagen(ruta_app, directorio);
        } catch (const Fallo& f) {
            // A failure is kept as its text and thrown again on each later request during the
            // reading, so a missing file is looked for only once.
            visto.second = f.texto();
        }
        it = memoria.vistas.insert(clave, visto);
    }
    if (!it->second.isEmpty()) throw Fallo(it->second);
    return it->first;
}

int crear_caja(BoardModel& pizarra, EstadoPrograma& estado, const db::Record& fila) {
    // The picture is found first: when it throws, no index has been taken and no box exists.
    const QString ruta = imagen_componente(estado.ruta_app, fila.text(QStringLiteral("Directorio")));
    const double alto = a_escala_anterior(estado, fila.number(QStringLiteral("Altura")));
    const double ancho = a_escala_anterior(estado, fila.number(QStringLiteral("Anchura")));
    const int n = primer_imagen_libre(pizarra);
    // A copy of box 0, the template, taken before the new box is made; only its left and top are
    // used.
    const Caja plantilla = pizarra.imagen(0);
    Caja& caja = pizarra.crear_imagen(n);
    caja.left = plantilla.left;
    caja.top = plantilla.top;
    caja.visible = false;
    caja.imagen = ruta;
    caja.tag = fila.text(QStringLiteral("Codigo"));
    caja.height = alto;
    caja.width = ancho;
    pizarra.marcar_cambio();
    return n;
}

}  // namespace board
