#pragma once
// The rows of table Project that make up a project, as plain data, and their two readings:
// a board turned into rows (the save) and rows turned back into a board (the load). Nothing
// here touches the database; the store (almacen.h) reads and writes the rows.
//
// A project is every row of one Nombre, numbered by Linea 1, 2, 3 ... without gaps (at most
// 32,767 of them, Linea being a 16-bit whole number):
//   - one box row per box of the grid, column by column from column 1, within a column from
//     row 1 (the bottom box) upward; then its format rows "FORMATO", "FORMATO1" ... (below),
//     where it has any;
//   - one settings row, Codigo "ALINEAR";
//   - for each annotation in use, in index order, a "TEXT" row with the first 50 characters of
//     its text, followed by "TEXT1", "TEXT2" ... rows with the next 50 characters each, as long
//     as the text goes on; then its format rows, where it has any.
// Rows named "*" followed by a project's name hold that project's variable components; they
// are never part of the project's own rows.
//
// The whole-number columns keep what they always kept (places and sizes in whole board
// millimetres, the zoom, the font size in whole points), so that a copy of the program that
// knows only them opens the project as before. What they cannot hold goes into format rows,
// which such a copy passes over and the project export carries, and only where they keep
// something the other columns do not give back: right after a box's row, and right after an
// annotation's text rows, rows "FORMATO", "FORMATO1" ... hold in Descripcion a text of
// "key=value;" pairs, 50 characters to a row as an annotation's text is kept:
//   - "izquierda", "arriba": the exact place, where Pos_x and Pos_y do not give it back;
//   - "ancho", "alto": the exact size: for a box where it is not its catalogue size at the
//     project's zoom (or the catalogue has no row for it), for an annotation where Columna and
//     Fila do not give it back;
//   - "indice", "anchura", "altura": a box's own pairs (below), where its own row keeps a note
//     in its Descripcion (another program's row) and they cannot go there;
//   - for an annotation, where they are not the template's: "negrita" and "cursiva" (1 or 0),
//     "fondo" (the background colour's number); "puntos" (the font size, where Escalar does not
//     give it back) and last "fuente", the font's name where it is longer than 8 characters,
//     which takes the rest of the text (the export file's Tipo holds only 8 characters).
// A box row's own Descripcion, which no older copy reads, holds pairs of the same kind that
// take no row, in one of two forms only: "indice=N", the box's index, or that followed by
// "anchura=N;altura=N", the catalogue lengths it is drawn from (Componentes' Anchura and Altura
// at the save; for a box opened without its component, the ones it was opened with).
//
// What a row is (a box row, the settings row, an annotation's, a continuation or format row,
// or none the program knows) is told in one place, filas::claseDeFila (filas_comun.h): a box
// row by what only box rows hold, never by its code alone, since a component may be coded
// "TEXT1", "FORMATO" or "ALINEAR". A code is matched as the database matches codes: letter
// case and blanks at its end aside.
//
// Every box opened from a project keeps the row it was stored with, whatever its component's
// state, and a save writes back what the board does not give of it (another program's note in
// Descripcion, Tipo, Cantidad, Coste, Escalar1). A box whose component the catalogue lacks
// stays on the board, as a frame with its code; a box row no cell can take (a 17th box in a
// column, a 17th column) is kept by the board as it was read and written back after the grid's
// boxes.
//
// Numbers are written with "." and as many figures as read back to the very same number. A
// value read is taken only when the program itself could have made it, else the whole-number
// columns or the catalogue give it: an exact place or annotation size when it agrees with the
// whole number stored beside it (or, where that is empty, lies within a zoom change's reach of
// the board); a font size within what the font dialog offers (1 to 512 points); a box's size
// when its component's catalogue lengths are the ones it was drawn from and it lies between
// their sizes at zoom 11 and at zoom 999. A pair that cannot be read, or an unknown key,
// changes nothing; rows written before format rows were kept load as they always did (sizes
// from the catalogue at the project's zoom, indexes 1, 2, 3 ... in row order).

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "database/fila_proyecto.h"
#include "platform/db/record.h"

namespace board {
class BoardModel;
class EstadoPrograma;
}  // namespace board

namespace projects {

// Codes of the rows that are not boxes.
inline const QString kCodigoAlinear = QStringLiteral("ALINEAR");
inline const QString kCodigoTexto = QStringLiteral("TEXT");
inline const QString kCodigoFormato = QStringLiteral("FORMATO");
// Characters of annotation text each row carries.
inline constexpr int kTrozoTexto = 50;
// The mark in front of a project's name on its variable-component rows.
inline const QString kMarcaVariables = QStringLiteral("*");

// One row of table Project. An empty optional is an empty (Null) field.
using FilaProyecto = database::FilaProyecto;

// What a save takes besides the board: the project's name, the company (the palette's Cia),
// the zoom the board's boxes are drawn at, which the box rows (Escalar) and the settings row
// (Pos_y) both store, and the moment of the save.
struct DatosGrabacion {
    QString nombre;
    QString empresa;
    QString zoom;
    QDateTime fecha;
};

// The catalogue row of a component code (Componentes: Codigo, Altura, Anchura, Directorio),
// nothing when the catalogue has none.
using BuscarComponente = std::function<std::optional<db::Record>(const QString& codigo)>;

// Characters a component code holds (Codigo).
inline constexpr int kLargoMaximoCodigo = 12;
// A component code as the database matches codes: the blanks at its end are no part of it
// (and letter case does not count).
QStringView codigo_sin_blancos(QStringView codigo);

// The zoom a board's boxes are drawn at, as a save stores it: its own (v_zoom), an empty one
// counting as 100, as everywhere the board's zoom is read.
QString zoom_pizarra(const board::BoardModel& pizarra);

// Lines a project can have: Linea is a 16-bit whole number.
inline constexpr int kLineasMaximas = 32767;

// The rows of a board, numbered from 1. A value its field cannot hold (a text over the
// field's size, a number outside a 16-bit whole number, a text that reads as no number, an
// empty text) is left empty, as the table would leave it. A cell naming a box that does not
// exist, and a mark naming an annotation that does not exist, give no row. `buscar` gives each
// box's catalogue row: a box drawn at its catalogue size at the zoom stored needs no size in
// its format rows; without it (or when it finds nothing, or fails) every box's size is kept.
// A box opened from a project is written with the fields it was stored with besides its
// place, cell, zoom and size, whatever its component's state; the box rows the board keeps
// without a cell follow the grid's, as they were read.
std::vector<FilaProyecto> pizarra_a_filas(const board::BoardModel& pizarra, const DatosGrabacion& datos,
                                          const BuscarComponente& buscar = {});
// The same rows handed over one at a time, in order, each made when the one before has been
// dealt with.
void pizarra_a_filas(const board::BoardModel& pizarra, const DatosGrabacion& datos, const BuscarComponente& buscar,
                     const std::function<void(FilaProyecto&&)>& cada);

// The chunks an annotation's text is stored in: the first (possibly empty) and then one per
// further run of 50 characters. A chunk never ends between the two halves of a character
// that takes two code units, so such a character is never split across two rows.
std::vector<QString> trozos_texto(const QString& texto);

// What the load leaves for the windows above the board.
struct ResultadoCarga {
    // An "ALINEAR" row with Fila -1 asks for the palette's Auto switch to be switched on.
    bool encender_automatico = false;
    // The toolbar's zoom text, from the last "ALINEAR" row with a Pos_y.
    std::optional<QString> texto_zoom;
    // The rows passed over, which nothing shows and no save writes again, by what they are:
    //  - box rows that name no component (no code, or only blanks), and how many rows they
    //    are with their format rows;
    int cajas_sin_codigo = 0;
    int filas_cajas_sin_codigo = 0;
    //  - box rows whose code is longer than a code can be (its blanks at the end aside), how
    //    many under each code in the order the codes first come, and how many rows they are
    //    with their format rows;
    std::vector<std::pair<QString, int>> codigos_largos;
    int filas_cajas_codigo_largo = 0;
    //  - rows that continue an annotation's text ("TEXT1" ...) or an element's format
    //    ("FORMATO" ...) where no annotation or element goes on (written back they would join
    //    the element before them);
    int continuaciones_sueltas = 0;
    int formatos_sueltos = 0;
    //  - rows of no kind the program knows, how many under each code in the order the codes
    //    first come (an empty code for rows without one);
    std::vector<std::pair<QString, int>> filas_desconocidas;
    //  - annotations beyond the 500th, which a board cannot hold, and their rows.
    int anotaciones_pasadas = 0;
    int filas_anotaciones_pasadas = 0;
};

// Rebuilds a board from the rows of one project, given in Linea order (every row of the name,
// lines below 1 included).
//  - The zoom pair of the program state (escalar, escalar_old) takes the Escalar of line 1
//    when that field holds a zoom; where it holds none (a board without boxes), the zoom of
//    the settings row: new boxes are drawn at the board's own zoom.
//  - Every row is read as what it is (filas_comun.h tells a box row from the others): a box
//    row, with its format rows, gives a box (filas_caja.h); "ALINEAR" the settings, "TEXT"
//    with its continuation and format rows an annotation (filas_anotacion.h). A row of no
//    known kind, and a continuation or format row out of its place, is passed over and
//    counted in the result.
//  - A box takes its place from its format rows, and where they have none from Pos_x and
//    Pos_y. Its size is the one it was saved with (its format rows', else its catalogue size at
//    the project's zoom) while its component's catalogue lengths are the ones its row keeps;
//    where the catalogue holds other lengths now, the new lengths at the scale the box was
//    drawn at, and an automatic board is arranged again so that no box covers another (so is
//    one whose stored sizes could not be taken, and one an earlier build wrote beside the
//    boxes it showed, "oculta=1", whatever its component's state).
//  - Every box keeps its stored row (board::Caja::fila_guardada). A box whose component the
//    catalogue lacks, or whose catalogue row cannot be read, is a box all the same: in its
//    cell, at its stored place and at the size its rows keep (a middling box's where they keep
//    none), without a picture, keeping the lengths it is drawn from
//    (board::SinComponente).
//  - Each box takes back the index its row keeps, where that index is free; the others, and
//    annotations, take the first free indexes, 1, 2, 3 ... on a new board, in row order. A box
//    shows its component's picture; one whose picture cannot be read stays without it.
//  - The grid is rebuilt from the box rows: within a column the boxes keep the order of their
//    stored rows and fill rows 1, 2, 3 ... without gaps, and the columns are numbered 1, 2,
//    3 ... in stored order (only the order of the stored numbers counts, an empty number
//    after the others). Nothing is ever written outside the 16 x 16 grid: a box beyond a
//    column's 16th or the board's 16th column is kept, with its rows as read, with the column
//    it belongs to (board::CajaSinCelda). A box stored beyond them that has a cell now stands in
//    its column as a box coming to the board does (board/sin_celda.h).
//  - "ALINEAR" sets the automatic-layout flag ("Falso" for Fila 2, else "Verdadero"), the meter
//    total and the board's zoom.
//  - "TEXT" makes an annotation (font size 10 when Escalar is empty or no size the font dialog
//    offers) with its mark set; the continuation rows "TEXT1", "TEXT2" ... that follow it in
//    sequence add their chunks, and the format rows that follow those set its format.
//  - The board's zoom before its last change is its zoom, and the column edges are found
//    anew from the boxes, as after any change of the boxes' places.
// An empty field leaves the property it would set as it was.
// The boxes without a cell keep their rows from `filas` itself, shared, without copying them.
ResultadoCarga filas_a_pizarra(std::shared_ptr<const std::vector<FilaProyecto>> filas, board::BoardModel& pizarra,
                               board::EstadoPrograma& estado, const BuscarComponente& buscar);
ResultadoCarga filas_a_pizarra(const std::vector<FilaProyecto>& filas, board::BoardModel& pizarra,
                               board::EstadoPrograma& estado, const BuscarComponente& buscar);

// The table's fifteen fields, in order, and their places in that order.
inline constexpr int kCamposFila = 15;
const QStringList& campos_fila();
enum CampoFila : int { kCampoNombre, kCampoLinea, kCampoEmpresa, kCampoCodigo, kCampoPosX, kCampoPosY, kCampoFecha,
                       kCampoFila, kCampoColumna, kCampoEscalar, kCampoEscalar1, kCampoDescripcion, kCampoTipo,
                       kCampoCantidad, kCampoCoste };

// A row's values in the order of campos_fila(), an empty field as an empty value; and a row
// from the values read in that order (an empty or Null value is an empty field).
std::array<QVariant, kCamposFila> valores_fila(const FilaProyecto& fila);
FilaProyecto de_valores(std::span<const QVariant, kCamposFila> valores);
// One field of a row (its place in campos_fila()) set from the value read for it, as
// de_valores sets it; an empty or Null value leaves the field as a new row has it.
void poner_valor(FilaProyecto& fila, int campo, const QVariant& valor);
// The same from a value read in its own type (a whole number, a number, a text), without a
// QVariant: the field is set exactly as poner_valor sets it from that value.
void poner_entero(FilaProyecto& fila, int campo, qint64 valor);
void poner_numero(FilaProyecto& fila, int campo, double valor);
void poner_texto(FilaProyecto& fila, int campo, QString&& valor);

// A row as the table's record (its fifteen fields in order) and back.
db::Record a_registro(const FilaProyecto& fila);
FilaProyecto de_registro(const db::Record& registro);

}  // namespace projects
