#pragma once
// Repair of a damaged "Vane.mdb": every row that can still be read is copied, table by
// table, reading around damaged pages, into a new file "VaneNew.mdb" made with the program's
// layout, in one transaction; the copy is checked and written to the disk; then the damaged
// file is kept as "Vane.BAK" (a second name of it, or a copy, put over an older backup in one
// step) and the copy is put over "Vane.mdb" in one step. "Vane.mdb" is there at every instant,
// whole: a kill at any moment leaves the damaged file or the repaired one under that name.
// The copy keeps its name "VaneNew.mdb" until that last step, so a repair cut short after its
// first write leaves it behind, and a finished one leaves only "Vane.mdb" and "Vane.BAK".
// Whatever fails on the way, the user keeps a database: the damaged file stays where it was,
// the half-made copy is deleted, and the answer says why.
//
// A row that can be read is kept: a value that does not fit its field (a text over the
// field's size, a number beyond its range) is cut to the field; the tables where that
// happened are named. Only rows lost to the damage itself, or that the layout cannot hold at
// all (an empty or repeated key), are missing from the copy; their tables are named too.

#include <QString>
#include <QStringList>

namespace shell {

inline const QString kNombreBase = QStringLiteral("Vane.mdb");
inline const QString kNombreCopia = QStringLiteral("VaneNew.mdb");
inline const QString kNombreRespaldo = QStringLiteral("Vane.BAK");

// What a repair shows while it works. `hecho` grows from 0 to `total`, which the repair keeps
// the same from its first call to its last; the last call says the repair has ended.
class AvanceReparacion {
public:
    virtual ~AvanceReparacion() = default;
    virtual void avance(int hecho, int total) = 0;
};

struct ResultadoReparacion {
    bool reparada = false;
    QString porque;                  // why the repair could not be made
    int filas = 0;                   // rows copied into the new file
    QStringList tablasIncompletas;   // tables that lost rows to the damage
    QStringList tablasRecortadas;    // tables where values were cut to their fields
};

// What the start-up tells the user after a repair that lost rows of the tables `perdidas`,
// or cut values of the tables `recortadas`, to fit their fields: which tables, and that the
// old file is kept as "Vane.BAK". Empty when both lists are.
QString mensajeReparacion(const QStringList& perdidas, const QStringList& recortadas = {});

// Repairs "Vane.mdb" in `carpeta` (the current folder when empty), a file known to be
// damaged. File names are matched without regard to letter case. `avance`, when given, is
// told how far the repair has gone, often enough to move a progress bar.
ResultadoReparacion reparar_base(const QString& carpeta, AvanceReparacion* avance = nullptr);

// Said by the start-up when it finds a repair that was interrupted before "Vane.mdb" was in
// place again, and what it did about it.
inline const QString kReparacionDeshecha = QStringLiteral(
    "Una reparación anterior de la base de datos no llegó a terminar. Se ha vuelto a poner en su lugar el "
    "archivo \"Vane.mdb\" que se conservaba como \"Vane.BAK\".");
inline const QString kReparacionTerminada = QStringLiteral(
    "Una reparación anterior de la base de datos no llegó a terminar. Se ha terminado ahora: la copia "
    "reparada \"VaneNew.mdb\" es ahora \"Vane.mdb\".");

// Before "Vane.mdb" in `carpeta` (the current folder when empty) is opened: when it is
// missing while the working copy "VaneNew.mdb" of a repair is still there (a repair that put
// the damaged file aside before its copy in place, and was cut short between the two), the
// repair is undone (the backup "Vane.BAK", the damaged file as it was, becomes "Vane.mdb"
// again, to be repaired anew) or, with no backup, finished (the copy, when whole, becomes
// "Vane.mdb"). A "Vane.BAK" alone is what every finished repair leaves and is never put back:
// the database is then missing, as for any other missing file. Answers what to tell the user
// (kReparacionDeshecha or kReparacionTerminada), or an empty text when nothing was done.
QString recuperar_reparacion(const QString& carpeta);

}  // namespace shell
