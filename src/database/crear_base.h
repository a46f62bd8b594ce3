#pragma once
// The distribution database: a new file with the whole layout, filled with the catalogue and
// with the data of the electricity companies selected in the distribution dialog.

#include <QString>

namespace db {
class Database;
}

namespace database {

// Builds the file at `ruta` from the main database `base_datos`. The companies copied are those
// whose Instalar_SELVANE row carries the tag `etiqueta` and is marked "Sí".
//
// What the new file receives:
//  - the thirteen tables of the layout, in creation order;
//  - the factory rows: Instalar_SELVANE "KORVENTAL" / "1" and usuario "KORVENTAL";
//  - the selected companies and their Componentes_Lineas rows; every component that has a
//    component line for any company (none when no company is selected); every formula,
//    additional component and component type; the projects of the selected companies whose
//    name begins with "SLSL", without regard to letter case.
// Rows that the new file refuses (a repeated key, a text over size) are left out quietly.
//
// The main database reaches the new file by attaching it under its path, which goes to the
// engine as a bound value, never inside the statement; the copies run in one transaction
// and the file is detached again whatever happens. A call made while the main database is
// inside a transaction of the caller's is refused (its rollback would undo the copies).
//
// The file is built beside `ruta` under a name of its own ("." + the name + ".nueva") and
// takes the name `ruta` in one rename once it is whole: a kill or a failure at any moment
// leaves no file at `ruta` or the whole one, never a half-built file (what a kill leaves under
// the building name goes at the next build).
//
// A failing step shows "No puedo crear la Base de Datos: " and the error's text (critical
// icon) and ends the build at once with False; what this call built is then removed, while
// a file that was already at `ruta` is refused and never touched. True when every step
// succeeded.
bool crear_base(db::Database& base_datos, const QString& ruta, const QString& etiqueta);

// The start of the failure message.
inline const QString kNoPuedoCrear = QStringLiteral("No puedo crear la Base de Datos: ");
// Status text while the rows are copied (shown with the wait suffix).
inline const QString kTraspasando = QStringLiteral("Traspasando datos. ");
// Prefix a project's name must begin with to travel with its company.
inline const QString kPrefijoProyectos = QStringLiteral("SLSL");

}  // namespace database
