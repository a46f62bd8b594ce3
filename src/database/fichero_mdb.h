#pragma once
// The file dialog for a database file: a catalogue to import, a project database to import
// from, or the destination of a project export.

#include <QString>

namespace database {

// Modes of the dialog.
enum ModoFicheroMdb : int {
    ImportarProyectos = 1,   // open dialog: a project database to import from
    DestinoExportacion = 2,  // save dialog: the destination of a project export
    ImportarCatalogo = 3,    // open dialog: a catalogue to merge (the caller then finds 1 in `modo`)
};

inline const QString kTituloImportarProyectos =
    QStringLiteral("Introduzca la Base de Datos (*.MDB) que desea importar proyectos");
inline const QString kTituloDestino = QStringLiteral("Introduzca el Destino de la Base de Datos (*.MDB)");
inline const QString kTituloImportarCatalogo =
    QStringLiteral("Introduzca la Base de Datos (*.MDB)que desea importar componentes");
inline const QString kFiltroMdb = QStringLiteral("MDB (*.mdb *.MDB);;Todos (*.*)");
inline const QString kImportandoBase = QStringLiteral("Importando la base de datos, espere por favor");

// Asks for a database file through the program's prompts. `carpeta` is where the dialog opens
// when it holds anything but blanks (passed as it is); otherwise the platform chooses. Mode 3
// becomes 1 in the caller's variable and writes "Importando la base de datos, espere por
// favor" into the status line, as it is, before the dialog shows. Answers the chosen path, or
// an empty text on cancel, on any failure of the dialog, or for a mode other than 1 to 3.
QString pedir_fichero_mdb(const QString& carpeta, int& modo);

}  // namespace database
