#pragma once
// What the board procedures take from the catalogue: a component's row found by its code, why
// there is none for a box's code, the picture file a component names, and a new box made from a
// component's row.

#include <QHash>
#include <QString>
#include <optional>

#include "board/board_model.h"
#include "platform/db/database.h"
#include "platform/db/record.h"

namespace db {
class Database;
}

namespace board {

class BoardModel;
class EstadoPrograma;

// The row of table Componentes whose Codigo is `codigo` (without regard to letter case);
// nothing when there is none.
std::optional<db::Record> buscar_componente(const db::Database& base, const QString& codigo);
// The same, throwing Fallo when there is none.
db::Record componente(const db::Database& base, const QString& codigo);

// Why the catalogue gives no component for a box's code: nothing when it gives the row;
// NoEnCatalogo when it holds no row of that code; CatalogoIlegible when the row cannot be read.
// Never throws.
std::optional<SinComponente::Motivo> falta_componente(const db::Database& base, const QString& codigo);

// The reason in words, as the messages give it after a colon or in brackets: "su componente no
// está en el catálogo", "no se ha podido leer su componente en el catálogo".
QString motivo_sin_componente(SinComponente::Motivo motivo);

// No new box can be made of a box whose component the catalogue lacks; the refusals of a copy
// of such a box, and of a column that holds one, name the box's code and the reason:
// "No se puede copiar la caja SLAR315: su componente no está en el catálogo."
// "No se puede copiar la columna 2, que tiene la caja SLAR315: su componente no está en el
// catálogo."
QString texto_caja_no_copiable(const QString& codigo, SinComponente::Motivo motivo);
QString texto_columna_no_copiable(int columna, const QString& codigo, SinComponente::Motivo motivo);

// The rows of buscar_componente, each code looked up once: for work that names the same few
// components over many boxes or rows. A look-up that throws is not kept.
class ComponentesPorCodigo {
public:
    explicit ComponentesPorCodigo(const db::Database& base) : base_(base) {}
    const std::optional<db::Record>& operator()(const QString& codigo);

private:
    const db::Database& base_;
    QHash<QString, std::optional<db::Record>> vistos_;
};

// The catalogue lengths of a board's boxes, in millimetres, for the measures of the panel.
// A box whose component the catalogue gives has its component's Anchura and Altura (nothing
// for an empty field). A box whose component the catalogue lacks, or cannot give, has its own
// size: the lengths it is drawn from, where the board keeps them (a box opened without its
// component, SinComponente); otherwise its drawn width and height turned back into catalogue
// millimetres at the scale the board draws its boxes at, that of the first box in index order
// that gives the length (its component's, or the lengths it is drawn from) and is drawn with a
// size (every box of a board is drawn at one scale); where no box gives it, at the board's
// zoom, as a_escala draws a box (longitud_a_zoom). Each code is looked up once; nothing throws.
class LongitudesCatalogo {
public:
    LongitudesCatalogo(const db::Database& base, const BoardModel& pizarra);
    std::optional<double> anchura(int indice) { return longitud(indice, true); }
    std::optional<double> altura(int indice) { return longitud(indice, false); }

private:
    std::optional<double> longitud(int indice, bool ancho);
    // The length a box gives by itself (its component's, or for a box without its component
    // the one it is drawn from), and whether its component gave it.
    struct Dada {
        bool componente = false;
        std::optional<double> valor;
    };
    Dada dada(const Caja& caja, bool ancho);
    std::optional<double> escala(bool ancho);

    const BoardModel& pizarra_;
    ComponentesPorCodigo componentes_;
    std::optional<std::optional<double>> escala_ancho_, escala_alto_;
};

// One user action's reading of the catalogue: while it lives, each component row, company
// row and acceptance row is read once from the database (db::Lectura) and each picture file
// is looked up and checked once, however many boxes name it. Nested readings share the
// outermost one.
class LecturaCatalogo {
public:
    explicit LecturaCatalogo(const db::Database& base);
    ~LecturaCatalogo();
    LecturaCatalogo(const LecturaCatalogo&) = delete;
    LecturaCatalogo& operator=(const LecturaCatalogo&) = delete;

private:
    db::Lectura lectura_;
};

// The picture of a component: the file named `directorio` in the folder "BMP" of the
// application folder, as a bare name only. Throws Fallo when the name is not a bare file name,
// when the file is missing or when it holds no picture that can be shown.
QString imagen_componente(const QString& ruta_app, const QString& directorio);

// Makes a new box from a row of Componentes: the first free index of the board, hidden, at
// the template's place, with the component's picture and code, and its height and width at the
// previous zoom (a_escala_anterior of Altura and Anchura). Answers the new index. Nothing is
// created when the picture cannot be loaded (Fallo). The caller writes the index into the grid.
int crear_caja(BoardModel& pizarra, EstadoPrograma& estado, const db::Record& componente);

}  // namespace board
