#pragma once
// The work behind the project manager's export and import faces, without any window: opening
// the other database file with the layout its table Project really has, the selection rows of
// the work table ImpExp_Project, and the copy of one project from a source table Project into a
// destination table Project.
//
// The other file is always opened as a database of its own and never created here (the export
// makes its file first, see base_exportacion.h). Every value is bound, so names and paths holding
// apostrophes are handled as they are.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QPair>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/record.h"
#include "platform/prompts/prompts.h"
#include "projects/filas_proyecto.h"

namespace db {
class Database;
}

namespace projects {

// Messages of the export and import faces.
inline const QString kNoHaEspecificado = QStringLiteral("No Ha especificado la base a importar.");
inline const QString kNoPuedeActualizar = QStringLiteral("No puede actualizar este registro en este momento.");
inline const QString kIndicarProyecto = QStringLiteral("Tiene que indicar algún proyecto para ");
inline const QString kPrefijoHaHabidoError = QStringLiteral("Ha habido un error : ");
inline const QString kOperacionRealizada = QStringLiteral("Operación realizada con éxito.");
inline const QString kSeHaCancelado = QStringLiteral("Se ha cancelado la ");
// Added to the error of a copy: the copy is all or nothing.
inline const QString kNingunoCopiado = QStringLiteral("No se ha copiado ningún proyecto.");
inline const QString kProcesando = QStringLiteral("Procesando su petición. ");
inline const QString kTituloSobrescribir = QStringLiteral("Exportar Proyectos SELVANE");
inline const QString kMismaBase =
    QStringLiteral("No puede utilizar la base de datos en uso como origen o destino de los proyectos.");

// The question asked before a project of the same name is replaced in the destination.
QString pregunta_sobrescribir(const QString& nombre);

// Which fields the copy carries besides the nine it always copies (tipo_importacion): 2 also
// Descripcion, Escalar1 and Cantidad, which the source must then have; 1 each of them that the
// source has, so that a file of the earlier generation, which has none, is read too.
inline constexpr int kGeneracionSinDescripcion = 1;
inline constexpr int kGeneracionCompleta = 2;

// Opens an existing database file with the layout its table Project has in the file (field
// names, kinds and sizes as stored; the primary key "PrimaryKey" when the table has a unique
// index on Nombre then Linea). Never creates a file. Throws db::Error, with its Spanish text,
// when the file is missing, damaged or locked, has no table Project, or holds a Project whose
// fields are not of this program's kinds; the file is then left as it was. A file the caller
// only reads (an import source) is opened read-only; an export destination is opened Shared.
std::unique_ptr<db::Database> abrir_base_proyectos(const QString& ruta,
                                                   db::Database::Mode modo = db::Database::Mode::ReadOnly);

// True when `ruta` names the file `base` is open on.
bool es_la_misma_base(const db::Database& base, const QString& ruta);

// Checks that the table Project of `base` has what the copy reads (as source) or writes (as
// destination, which also needs Fecha and its primary key) for the generation `tipo`. Throws
// db::Error naming what is missing; nothing is changed.
void comprobar_tabla_proyectos(const db::Database& base, bool destino, int tipo);

// The distinct names of a table Project, ascending, those of the variable-component rows
// ("*" followed by a project's name) included.
QStringList nombres_distintos(const db::Database& base);

// Replaces the selection rows of `etiqueta` in ImpExp_Project of `base` with one row per name,
// Activa "No", in the order given. The rows of other tags are not touched. Rows the table
// refuses (a name longer than its field) are left out. Throws db::Error.
void llenar_seleccion(db::Database& base, const QString& etiqueta, const QStringList& nombres);

// The selection rows of `etiqueta` in stored order, as (Nombre, Activa).
QVector<QPair<QString, QString>> filas_seleccion(const db::Database& base, const QString& etiqueta);

// Toggles Activa of the first row of (`etiqueta`, `nombre`): "No", empty or blank becomes "Sí",
// anything else "No". Answers the new value, or nothing when there is no such row. Throws
// db::Error.
std::optional<QString> alternar_seleccion(db::Database& base, const QString& etiqueta, const QString& nombre);

// The names marked "Sí" under `etiqueta`, in stored order, without names of variable-component
// rows (never projects of their own). Throws db::Error.
QStringList proyectos_marcados(const db::Database& base, const QString& etiqueta);

// Every row of project `nombre` in `origen`, in Linea order (lines below 1 included). Throws
// db::Error when the project has no line 1 there.
QVector<db::Record> filas_a_copiar(const db::Database& origen, const QString& nombre);

// True when `destino` holds a project of that name (its line 1), letter case aside.
bool existe_proyecto(const db::Database& destino, const QString& nombre);

// Writes the rows of one project into `destino`, all or nothing (one transaction): when
// `sobrescribir`, first every row of that name (letter case aside) goes, so that the copied
// project never mixes with the one it replaces; the destination's variable components of that
// project ("*" rows) stay, since they never travel with a copy. The rows go as filas_para_copia
// gives them for the destination's table (what a box row keeps that its fields cannot hold in
// the rows that follow it, and back; `buscar`, the catalogue, tells a box row that holds
// nothing but its code). Each row carries Nombre, Linea, Empresa, Codigo, Pos_x, Pos_y, Fila,
// Columna and Escalar, and also Descripcion, Escalar1 and Cantidad (so a box's exact place and
// scale and an annotation's text and format rows travel): for generation 2 always, for
// generation 1 each that the rows and the destination have; Tipo too wherever the source has
// it and the destination's field holds it, and Coste wherever the destination has the field;
// Fecha is `momento`. Throws db::Error (the destination then is exactly as before); a row the
// destination refuses is named by its project and box, or line (lugar_de_fila).
void escribir_copia(db::Database& destino, const QVector<db::Record>& filas, int tipo, bool sobrescribir,
                    const QDateTime& momento, const BuscarComponente& buscar = {});

// How the copy of the marked projects ended: every project done, or stopped by Cancel.
enum class FinCopia { Hecha, Cancelada };

// Copies the projects `nombres` from `origen` into `destino` (escribir_copia), dated now to the
// second. Before a project that `destino` already holds, `preguntar` is asked with its name:
// Yes replaces it, No leaves it as it is, Cancel asks no more and copies only the projects
// before it. Every question comes first; the copies then go in one transaction, all or none.
// Throws db::Error when a project cannot be found, read or written: `destino` is then exactly
// as before.
FinCopia copiar_proyectos_marcados(const db::Database& origen, db::Database& destino, const QStringList& nombres,
                                   int tipo, const std::function<prompts::Button(const QString&)>& preguntar);

}  // namespace projects
