#pragma once
// What the readings and writings of every kind of project row share: the fields' sizes, the
// numbers as the rows keep them, the codes of a run of rows ("TEXT", "TEXT1" ...; "FORMATO",
// "FORMATO1" ...), the bounds of what the program itself can make, by which every value read
// is checked, what a row is, and the walk over a project's rows. Used only by the rows'
// readers and writers (filas_formato, filas_caja, filas_anotacion, filas_proyecto, and the
// copy's filas_copia); nothing here touches a board or the database.

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

#include "projects/filas_proyecto.h"

namespace projects::filas {

// Sizes of the text fields the rows fill.
inline constexpr int kTamEmpresa = 3;
inline constexpr int kTamCodigo = kLargoMaximoCodigo;
inline constexpr int kTamDescripcion = 255;
inline constexpr int kTamTipo = 50;
// The narrowest Tipo a project's rows are copied into: the export file's. A font name longer
// than this is kept in the annotation's format rows as well.
inline constexpr int kTamTipoExportacion = 8;

// The zooms the zoom boxes take: whole numbers from 11 to 999 %. A box is drawn at its
// catalogue size times (zoom - 10) / 2500, and every later zoom change multiplies it by new /
// previous zoom, so that whatever the changes its size lies between its catalogue size at zoom
// 11 and at zoom 999.
inline constexpr int kZoomMinimo = 11;
inline constexpr int kZoomMaximo = 999;
// How far from the board's origin a place or a size can reach: a length the whole-number
// columns hold, carried by the largest zoom change (from 11 to 999 %).
inline constexpr double kAlcance = 32767.0 * kZoomMaximo / kZoomMinimo;

// A number as a 16-bit whole number field holds it: rounded half to even; nothing when it does
// not fit.
std::optional<int> entero16(double x);
// A text written into a whole-number field: read as the Spanish locale reads a number.
std::optional<int> entero16(const QString& s);
// A text field: an empty text or one over the field's size stays empty.
std::optional<QString> campoTexto(const QString& s, int tamanyo);
// A row of the save: the project's name, its line, its company and its code.
FilaProyecto filaBase(const DatosGrabacion& datos, int linea, const QString& codigo);
// The moment a save stores, nothing when it holds none.
std::optional<QDateTime> fechaGrabacion(const DatosGrabacion& datos);

// The code of row k of a run of rows that begins with `primero` ("TEXT" or "FORMATO"): for
// k = 0 `primero` itself, then `primero` followed by k.
QString codigoContinuacion(const QString& primero, size_t k);
// Whether a code is one of a run that begins with `primero`, other than the first: `primero`
// followed by a number.
bool esCodigoDeSerie(QStringView codigo, const QString& primero);

// A number as the rows' texts keep it: "." for the decimal point and as many figures as read
// back to the very same number; and read back.
QString numeroExacto(double x);
std::optional<double> leerNumeroExacto(QStringView texto);
// A whole number within a 16-bit field written so, nothing for any other text.
std::optional<int> leerEntero(QStringView texto);

// ---- the walk over the rows of a project ----

// The rows of one project as the load walks them, in Linea order: the reader of each kind of
// row takes its own rows, and those that continue it, from the walk.
class Recorrido {
public:
    explicit Recorrido(const std::vector<FilaProyecto>& filas) : filas_(filas) {}
    bool fin() const { return n_ >= filas_.size(); }
    const FilaProyecto& actual() const { return filas_[n_]; }
    size_t posicion() const { return n_; }
    void avanzar() { ++n_; }
    // The rows right after the current one that continue its run: codes `primero` + k,
    // `primero` + (k + 1) ... from k = `desde` ("FORMATO" itself for k = 0), each a row of
    // that kind (claseDeFila), none of them a box row. Each one's Descripcion is added to
    // `texto`; the walk is left on the last. Answers how many there were.
    int seguir(const QString& primero, size_t desde, QString& texto);

private:
    const std::vector<FilaProyecto>& filas_;
    size_t n_ = 0;
};

// ---- what a row is ----

// What a row of a project is, told by the row alone; the walk then tells whether a
// continuation or format row continues the element before it.
enum class ClaseFila {
    Caja,             // a box row
    CajaSinCodigo,    // a box row that names no component: its code is empty or blank
    CajaCodigoLargo,  // a box row whose code is longer than a code can be (12 characters)
    Ajustes,          // the settings row, "ALINEAR"
    Anotacion,        // an annotation's row, "TEXT"
    Continuacion,     // the rest of an annotation's text: "TEXT1", "TEXT2" ...
    Formato,          // an element's format rows: "FORMATO", "FORMATO1" ...
    Desconocida,      // of no kind the program knows
};

// The code of a row as the database matches codes: its blanks at the end are no part of it
// (letter case aside, the catalogue's look-up compares the rest). Empty for a row without one.
QStringView codigoDe(const FilaProyecto& f);
// The same as a text: the row's own text where it ends in no blank, which costs no copy (a
// foreign project may name tens of thousands of codes).
QString textoCodigo(const FilaProyecto& f);

// Whether a code names a component of the catalogue (or the catalogue could not say); asked
// only of a row that holds nothing else by which to tell it.
using EsComponente = std::function<bool(QStringView codigo)>;

// What a row is. A box row is told by what only box rows hold, never by its code alone (a
// component may be coded "TEXT1", "FORMATO" or "ALINEAR"):
//  - a row coded "TEXT" holds an annotation's height and width where a box row holds its grid
//    row and column: it is a box's only when the program wrote it for a box (its Descripcion
//    is exactly one of a box's own forms, sonParesDeCaja) and it holds no colour, which every
//    annotation the program writes holds; so an annotation is read as one whatever fields a
//    copy of it has lost and whatever its text says;
//  - a row coded "ALINEAR", "TEXT1" ..., "FORMATO" ... is a box's when it holds both a grid
//    row and column, which no settings, continuation or format row holds;
//  - a row of any other code is a box's when it holds a grid row or column, or a box's own
//    pairs, or when `esComponente` says its code is a component's; a row without a code (or
//    with one too long to be a code) that holds them is a box row that names no component.
ClaseFila claseDeFila(const FilaProyecto& f, const EsComponente& esComponente);

}  // namespace projects::filas
