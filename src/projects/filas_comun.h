#pragma once
// What the readings and writings of every kind of project row share: the fields' sizes, the
// numbers as the rows keep them, the codes of a run of rows ("TEXT", "TEXT1" ...; "FORMATO",
// "FORMATO1" ...), the bounds of what the program itself can make, by which every value read
// is checked, and the walk over a project's rows. Used only by the rows' readers and writers
// (filas_formato, filas_caja, filas_anotacion, filas_proyecto); nothing here touches a board or
// the database.

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

#include "projects/filas_proyecto.h"

namespace projects::filas {

// Sizes of the text fields the rows fill.
inline constexpr int kTamEmpresa = 3;
inline constexpr int kTamCodigo = 12;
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
bool esCodigoDeSerie(const QString& codigo, const QString& primero);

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
    void avanzar() { ++n_; }
    // The rows right after the current one that continue its run: codes `primero` + k,
    // `primero` + (k + 1) ... from k = `desde` ("FORMATO" itself for k = 0), none of them a
    // box row. Each one's Descripcion is added to `texto`; the walk is left on the last.
    // Answers how many there were.
    int seguir(const QString& primero, size_t desde, QString& texto);

private:
    const std::vector<FilaProyecto>& filas_;
    size_t n_ = 0;
};

// Whether a row is a box row by what it holds besides its code: a box row holds its grid row
// and column, which no settings, continuation or format row holds, whatever its code (a
// component may be coded "TEXT1", "FORMATO" or "ALINEAR"). A row coded "TEXT" holds them too
// as an annotation's height and width: it is a box's only when the program wrote it for a box
// (its Descripcion holds exactly the box's own pairs, and it holds no colour, which every
// annotation the program writes holds), so that an annotation is read as one whatever fields
// a copy of it has lost and whatever its text says.
bool esFilaDeCajaPorSusCampos(const FilaProyecto& f);

}  // namespace projects::filas
