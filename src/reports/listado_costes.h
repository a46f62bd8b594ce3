#pragma once
// The cost listing of the active board ("Listado de Costes"): the rows of the work table
// Imprimir_Empresas that "PizaLis.RPT" prints, in three groups:
//
//   "1-SELVANE"      the board's boxes and units, one row per component code with the
//                    number of boxes of that code as its quantity
//   "2-ADICIONALES"  the additional components, in the quantities the formulas of the
//                    listing's company give for the board
//   "3-VARIABLES"    the variable components of the project
//
// Every row carries the listings dialog's work-table tag in `Usuario`, its quantity in
// `N_Conta_Monofasicos` and its unit price in `Coste`. Every read and write of the work
// tables is limited to the tag's rows, so that rows of another run (or another copy of the
// program on the same file) are never counted, grouped or deleted.
//
// Failures: the board fill passes over a failing step without a word, but for a failed read
// of the board's boxes, which it shows ("Error : " and the text) before going on without any
// of them; the rest of the listing reports each failing step through an `Informar` (the
// listings dialog shows "Error : " and the text, and the listing goes on with the next step).

#include <QString>
#include <QVariant>
#include <exception>
#include <functional>
#include <optional>

#include "platform/db/record.h"
#include "reports/formulas.h"

namespace db {
class Database;
}

namespace board {
class BoardModel;
class EstadoPrograma;
class VentanaPizarra;
}  // namespace board

namespace reports {

// The groups of the cost listing.
inline const QString kGrupoPizarra = QStringLiteral("1-SELVANE");
inline const QString kGrupoAdicionales = QStringLiteral("2-ADICIONALES");
inline const QString kGrupoVariables = QStringLiteral("3-VARIABLES");

// The notice of a board without a box to list.
inline const QString kSinElementos = QStringLiteral("No hay ningún elemento en la pizarra para imprimir.");

// Reports the text of one failing step of a listing run.
using Informar = std::function<void(const QString& texto)>;

// A file of the application folder (a report file, "Vane.mdb"): the folder `ruta_app` and
// the name; the name alone when `ruta_app` is empty (the current folder).
QString ruta_aplicacion(const QString& ruta_app, const QString& nombre);

// The text of a failure of any kind (database, report engine, board, library), fit to show
// after "Error : ".
QString textoDeFallo(const std::exception& e);

// A new row of a table, built field by field as a recordset's AddNew does it: a text longer
// than its field is refused when it is set (db::Error "demasiado pequeño") and the field
// stays empty, so that the rest of the row can still be stored.
class FilaNueva {
public:
    FilaNueva(const db::Database& base, const QString& tabla);
    void poner(const QString& campo, const QVariant& valor);
    const db::Record& registro() const { return registro_; }
    // Stores the row (db::Error when the table refuses it).
    void guardar(db::Database& base) const;

private:
    QString tabla_;
    const db::Database& base_;
    db::Record registro_;
};

// ---- the board fill (board command "6") ----

// Rewrites the tag's rows of Imprimir_Pizarra with one row per occupied cell of the board's
// grid (column by column, the bottom box first), then counts them per component code into
// the tag's rows of Imprimir_Empresas: a code already listed under the tag gets 1 more, a new
// one a row with quantity 1, the component's description, article code, type and cost, and
// the description of the board's company (`BoardModel::compania`). Boxes whose code the
// catalogue lacks are not listed: the listing names them (texto_sin_contar). Reports nothing:
// a failing step is passed over.
void preparar_listado(const board::BoardModel& pizarra, db::Database& base, const QString& etiqueta);

// The boxes of the board the listing cannot count or price, those whose component the
// catalogue lacks or cannot give and those no cell of the board can take
// (board::contar_pizarra), as the listing says them: the lines of board::lineas_sin_contar
// parted by line feeds ("Cajas sin contar (su componente no está en el catálogo): SLAR315
// (1)"); empty when every box is counted. The listings dialog hands it to the listing as the
// formula CAJAS_SIN_CONTAR, so that the preview, the printed or PDF copy and the text file say
// it alike.
QString texto_sin_contar(const db::Database& base, const board::BoardModel& pizarra);

// ---- the listing ----

// What one cost listing works with once the board rows are written.
struct ListadoCostes {
    QString etiqueta;
    // Code of the listing's company (the board's company); nothing when the table has no
    // company of that code, and then no additional component is listed.
    std::optional<QString> compania_listado;
    // The company description of the listing's rows: that of the first board row; without a
    // board row, that of the listing's company.
    QString descripcion_listado;
    BasesFormula bases;
};

// Deletes the tag's rows of Imprimir_Empresas.
void borrar_filas(db::Database& base, const QString& etiqueta);
// Whether Imprimir_Empresas holds a row of the tag.
bool hay_filas(const db::Database& base, const QString& etiqueta);

// Puts the tag's rows in group "1-SELVANE", finds the listing's company by the board's
// company code and works out the bases of the formulas from the board's figures (as the
// technical-data summary left them in `estado`) and from the board rows:
//   total_cajas     the quantities of the rows whose type is not "AU"
//   total_columnas  the quantity of the last row of type "B"
//   total_relojes   the quantities of the rows of type "MR" and "TR"
ListadoCostes preparar_bases(db::Database& base, const board::EstadoPrograma& estado, const QString& compania,
                             const QString& etiqueta, const Informar& informar);

// Appends one "2-ADICIONALES" row for each additional component (in stored order) whose
// first formula row for the listing's company gives a quantity other than 0. A quantity
// that is no finite number is reported and the component left out.
void calcular_adicionales(db::Database& base, const ListadoCostes& listado, const Informar& informar);

// Appends one "3-VARIABLES" row for each variable component of the project (the Project
// rows named "*" and the project's name), in line order.
void anyadir_variables(db::Database& base, const ListadoCostes& listado, const QString& nombre_proyecto,
                       const Informar& informar);

// The whole listing for the board `pizarra`, which must be the active board: deletes the
// tag's rows, has the board fill the work tables and leave its figures (commands "0", "6"
// and "99" on its channel), then groups, bases, additional and variable components, all in
// one transaction. A board none of whose boxes can be counted (texto_sin_contar names them)
// still gets its listing: the additional and variable components, under the description of the
// board's company. False when the board holds no box at all: kSinElementos has then been shown
// and nothing is to be printed.
bool construir_listado_costes(db::Database& base, board::EstadoPrograma& estado, board::VentanaPizarra& pizarra,
                              const QString& etiqueta, const Informar& informar);

}  // namespace reports
