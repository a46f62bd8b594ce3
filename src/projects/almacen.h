#pragma once
// The project store: a board written into table Project under a name, and a board rebuilt
// from those rows; with the small look-ups and deletes the save dialog and the project manager
// need. The rows themselves (what each holds) are made and read in filas_proyecto.h.
//
// Every statement binds its values, so any name (apostrophes included) is stored and found as
// it is. Names compare as the table compares them: without regard to letter case.
//
// A save is one transaction: the project's rows (and, on a save under a new name, its
// variable-component rows) are either replaced whole or left exactly as they were; a failure
// is shown after "Error : " and the save answers false. A board that needs more rows than a
// project can have (its annotations' texts are too long) is not saved, with a message that
// says so.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "board/grid_ops.h"
#include "platform/db/record.h"
#include "projects/filas_proyecto.h"

namespace db {
class Database;
}

namespace board {
class Aplicacion;
class BoardModel;
class EstadoPrograma;
}  // namespace board

namespace projects {

// Modes of cargar_grabar_proyecto.
inline constexpr int kCargar = 1;
inline constexpr int kGrabar = 2;

// Texts of the store and of the windows around it.
inline const QString kProyectoNoEncontrado = QStringLiteral("Proyecto no Encontrado.");
inline const QString kNecesitaNombre = QStringLiteral("Necesita darle un nombre al Proyecto");
inline const QString kNombreDemasiadoLargo =
    QStringLiteral("El nombre del Proyecto no puede tener más de 29 caracteres.");
inline const QString kNombreConAsterisco = QStringLiteral("El nombre del Proyecto no puede empezar por \"*\".");
inline const QString kPrefijoError = QStringLiteral("Error : ");
inline const QString kProyectoDemasiadoGrande = QStringLiteral(
    "No puedo guardar el Proyecto: sus anotaciones tienen demasiado texto. Acorte o borre alguna anotación y "
    "vuelva a guardarlo.");

// Characters a project name may hold: the field holds 30, and its variable-component rows put
// "*" in front of it.
inline constexpr int kLargoMaximoNombre = 29;

// The board commands "2" (modo 1, kCargar) and "3" (modo 2, kGrabar) on `pizarra`, under the
// palette's project name (Nom_Archivo).
//  - Load: "Proyecto no Encontrado." and false when the project has no line 1; otherwise the
//    board is rebuilt (filas_a_pizarra), the palette's zoom pair and, for an "ALINEAR" row with
//    Fila -1, its Auto switch are set, and the toolbar's zoom text takes the project's zoom.
//  - Save, as the save dialog orders it: when the name confirmed in the dialog
//    (nombre_proyecto) is not the one it proposed (nombre_proyecto_anterior), the variable
//    components of the proposed name are first carried over to the new one, replacing the
//    new name's own (a blank proposed name carries nothing); then the project's rows are
//    replaced by the board's. A save the save dialog did not order (the close question) goes
//    through grabar_al_cerrar instead, which carries nothing.
// The company stored is the palette's when `pizarra` is the active board and the board's own
// when it is not, so that a board never takes another board's company; the zoom stored is the
// board's own, the one its boxes are drawn at, never one typed into the palette or the toolbar
// and not applied. Any other mode answers false.
bool cargar_grabar_proyecto(board::Aplicacion& app, board::BoardModel& pizarra, int modo);

// The save of a board's close question: the board under `nombre`, carrying nothing.
bool grabar_al_cerrar(board::Aplicacion& app, board::BoardModel& pizarra, const QString& nombre);

// The load under an explicit name (what mode 1 does with Nom_Archivo). What the board does not
// show as its rows hold it is told in a notice (aviso_carga).
bool cargar_proyecto(board::Aplicacion& app, board::BoardModel& pizarra, const QString& nombre);
// The catalogue row of a code that a project's rows name, found as the database matches a
// code: without regard to letter case, nor to blanks at the end of either code (a code alike
// to the letter is taken first); nothing when the catalogue holds none. Each code is looked up
// once, however many rows name it; once a code is missing, the catalogue's codes are read once
// and the others are sought among them, so that a foreign project naming thousands of codes
// the catalogue lacks costs no statement for each. Throws db::Error when the catalogue cannot
// be read.
class ComponentesDeFilas {
public:
    explicit ComponentesDeFilas(const db::Database& base) : base_(base) {}
    std::optional<db::Record> operator()(const QString& codigo);

private:
    const db::Database& base_;
    QHash<QString, std::optional<db::Record>> vistos_;
    std::optional<std::vector<QString>> codigos_;   // the catalogue's, in the database's order
};

// The board's part of that load, without the windows above it: the rows read and the board
// rebuilt, or nothing after "Proyecto no Encontrado." or "Error : " and the reason (the board
// and the zoom then as they were). The result says what the windows take from the rows.
std::optional<ResultadoCarga> cargar_filas(db::Database& base, board::BoardModel& pizarra, board::EstadoPrograma& estado,
                                          const QString& nombre);

// What opening a project tells, in a notice, of what its rows hold and the board does not show
// as it was stored: from the boxes the board's counts leave out (`sin_contar`, as
// board::contar_pizarra groups them by code and reason), those whose component the catalogue
// lacks ("- SLAR315: 2 cajas; su componente no está en el catálogo."), drawn as a frame and left
// out of the counts, and those no cell can take, kept and written back; and the rows passed
// over, by what they are, which a save does not write again. Nothing when the board shows it
// all.
std::optional<QString> aviso_carga(const QString& nombre, const std::vector<board::CajasSinContar>& sin_contar,
                                   const ResultadoCarga& resultado);

// What a save of `pizarra` writes besides the board, taken from the program as described for
// cargar_grabar_proyecto; the moment is now.
DatosGrabacion datos_grabacion(board::Aplicacion& app, const board::BoardModel& pizarra, const QString& nombre);

// The save itself. `traspasar_desde`: the name whose variable components are carried to
// datos.nombre first (nothing when it names the same project). False, after "Error : " and the
// reason, when anything fails; the table is then as it was. A blank name and a name beginning
// with "*" (the variable components of another project) are refused with their messages.
bool grabar_proyecto(db::Database& base, const board::BoardModel& pizarra, const DatosGrabacion& datos,
                     const std::optional<QString>& traspasar_desde = std::nullopt);

// ---- look-ups and deletes ----

// "*" followed by the project's name: the Nombre of its variable-component rows.
QString nombre_variables(const QString& proyecto);
// True for a name that begins with "*" (a variable-component row's, never a project's).
bool es_nombre_variables(const QString& nombre);
// True when the two names are one project for the table (letter case aside).
bool mismo_nombre(const QString& a, const QString& b);
// Why a name cannot be given to a project in the save dialog (blank, longer than 29
// characters, beginning with "*"); nothing when it can.
std::optional<QString> motivo_nombre_no_valido(const QString& nombre);

// Line 1 of a project (its first row), nothing when the project does not exist. Names
// beginning with "*" are never projects. Throws db::Error when the table cannot be read.
std::optional<db::Record> primera_fila(const db::Database& base, const QString& nombre);
// The rows of a project from line 1, in Linea order.
std::vector<FilaProyecto> filas_proyecto(const db::Database& base, const QString& nombre);
// The names of the stored projects, in ascending order, without the variable-component rows'.
QStringList nombres_proyectos(const db::Database& base);
// Deletes every row of a project and every one of its variable-component rows, in one
// transaction. Throws db::Error (nothing deleted) when it fails.
void borrar_proyecto(db::Database& base, const QString& nombre);
// Deletes the variable-component rows of a project. Throws db::Error.
void borrar_variables(db::Database& base, const QString& nombre);

}  // namespace projects
