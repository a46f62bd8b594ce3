#pragma once
// Repair of a damaged "Vane.mdb": every row that can still be read is copied, table by
// table, reading around damaged pages, into a new file "VaneNew.mdb" made with the program's layout; the copy is checked;
// only then does the damaged file become "Vane.BAK" (an older backup is deleted first) and
// the copy "Vane.mdb". Whatever fails on the way, the user keeps a database: the damaged
// file stays where it was, the half-made copy is deleted, and the answer says why.

#include <QString>
#include <QStringList>

namespace shell {

inline const QString kNombreBase = QStringLiteral("Vane.mdb");
inline const QString kNombreCopia = QStringLiteral("VaneNew.mdb");
inline const QString kNombreRespaldo = QStringLiteral("Vane.BAK");

struct ResultadoReparacion {
    bool reparada = false;
    QString porque;                  // why the repair could not be made
    int filas = 0;                   // rows copied into the new file
    QStringList tablasIncompletas;   // tables that lost rows to the damage
};

// What the start-up tells the user after a repair that lost rows of `tablas`: which tables,
// and that the old file is kept as "Vane.BAK".
QString mensajeFilasPerdidas(const QStringList& tablas);

// Repairs "Vane.mdb" in `carpeta` (the current folder when empty). File names are matched
// without regard to letter case.
ResultadoReparacion reparar_base(const QString& carpeta);

}  // namespace shell
