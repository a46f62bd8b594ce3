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
#include <memory>

#include "platform/db/error.h"
#include "platform/db/schema.h"

namespace db {
class Database;
}

namespace files {
class CarpetaTemporal;
class CerrojoDeArchivo;
}

namespace projects {

// Why an export to a new file is refused while another export is making that very file.
inline const QString kOtraExportacion =
    QStringLiteral("Otra exportación está creando ese archivo en este momento. Espere a que termine y vuelva a "
                   "exportar.");

// The one-table layout of the export database.
const db::Schema& esquema_exportacion();

// A new export database in the making. It is made whole, with its empty table Project and its
// index, under a hidden working name beside `destino` (files::enConstruccion), and kept open
// there for the export to write its projects into; poner() then closes it and gives it the name
// `destino` by one rename, which never replaces anything that is at that name. So at every
// instant, a kill included, the path names no file or a whole one, with every project the
// export wrote. The working name leaves room for the journal SQLite keeps beside a file it
// writes, which a name of nearly the file system's longest does not: the rows go in before the
// file takes such a name, and every name the file system takes can be exported to. Where the
// working name's path would pass the longest SQLite opens, though the final one does not (a
// short name at the end of a long path), the file is made and filled in a temporary folder of
// the program's own (files::CarpetaTemporal) and copied whole under the working name before it
// is named: the working name's characters are the program's, and every path the final name
// fits is exported to.
//
// While it lives it holds the name `destino` against every other export to it, by the system's
// lock on a hidden lock file beside it (the working name and files::kSufijoCerrojo), which goes
// with the export however it ends. So two exports to one new file at once (two copies of the
// program, two users) never touch each other's working file: the second is refused and told
// why, and the first goes on. Holding the name, each new export first clears what exports
// killed before left: the working file beside `destino` and the program's temporary folders
// nobody holds any longer.
class BaseExportacionNueva {
public:
    // Throws db::Error, "No se pudo crear la base de datos de exportación '<destino>': " and the
    // reason, when the file cannot be made: another export is making it (kOtraExportacion), the
    // folder is not there or cannot be written, the name or the path is too long, the
    // temporary folder the file needs cannot be made, a disk is full (the folder at fault
    // named), or the making failed part way (nothing is left of it then).
    explicit BaseExportacionNueva(const QString& destino);
    // Removes the working file (with its journal) unless poner() gave it its name.
    ~BaseExportacionNueva();
    BaseExportacionNueva(const BaseExportacionNueva&) = delete;
    BaseExportacionNueva& operator=(const BaseExportacionNueva&) = delete;

    // The new file, open for writing (Shared) with the layout it holds.
    db::Database& base();
    // Closes the file and gives it the name `destino`. False when something came to that name
    // meanwhile: it is left as it is and the working file goes. Throws db::Error when the
    // file cannot be put there otherwise (its folder's disk full, for one: the reason names
    // that folder); the working file goes too.
    bool poner();

    // A failure met while writing into base(), in words that name the folder whose disk is at
    // fault: a full disk is said of the folder of `destino`, or of the temporary folder where
    // the file is made apart. Any other failure is given back as it is.
    db::Error enSuCarpeta(const db::Error& e) const;

private:
    QString destino_;
    QString provisional_;                             // the working name beside `destino`
    std::unique_ptr<files::CerrojoDeArchivo> cerrojo_;  // holds the name while the export works
    std::unique_ptr<files::CarpetaTemporal> aparte_;  // where the file is made when SQLite cannot open it there
    QString enObra_;                                  // the file the rows go into: the working one, or apart
    std::unique_ptr<db::Database> base_;
    bool puesta_ = false;
};

// A failure met while writing into the export database at `ruta`, an existing file, in words
// that name its folder when that folder's disk is full; any other failure as it is.
db::Error en_la_carpeta_de(const db::Error& e, const QString& ruta);

// Makes a new export database at `destino`: one empty table Project and its index. A file that
// already exists there, or comes there meanwhile, is left exactly as it is, so that an export
// adds to it. Throws db::Error, as BaseExportacionNueva does, when the file cannot be made.
void crear_base_exportacion(const QString& destino);

}  // namespace projects
