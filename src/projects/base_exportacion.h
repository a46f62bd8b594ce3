#pragma once
// The export database: the file into which the project manager exports projects when the user
// names a file that does not exist yet. It holds one table, Project, laid out for the project
// rows without the cost column, with the primary key "PrimaryKey" on Nombre then Linea.
//
// Its table differs from the main database's Project: no Coste, Escalar1 a whole number,
// Descripcion of 50 characters and Tipo of 8, and the eighth and ninth fields spelled "fila"
// and "columna" (names are found without regard to letter case, so Fila and Columna reach
// them).

#include <QString>

#include "platform/db/schema.h"

namespace projects {

// The one-table layout of the export database.
const db::Schema& esquema_exportacion();

// Makes a new export database at `destino`: one empty table Project and its index. A file that
// already exists there is left exactly as it is, so that an export adds to it. The new file is
// made whole under a hidden name beside `destino` and given its name by one rename, which never
// replaces a file that came to the path meanwhile (that one too is left as it is): so at every
// instant, a kill included, the path names no file or a whole one. When the file cannot be made
// at all (missing folder, read-only medium) nothing is reported: there is simply no file, and
// the export's own opening of the path tells the user. When it was started and the rest failed,
// nothing is left of it and db::Error says why.
void crear_base_exportacion(const QString& destino);

}  // namespace projects
