#pragma once
// Repair of a damaged "Vane.mdb": every row that can still be read is copied, table by
// table, reading around damaged pages, into a new file "VaneNew.mdb" made with the program's
// layout, in one transaction; the copy is checked and written to the disk; then the damaged
// file is kept as "Vane.BAK" (a second name of it, or a copy, put over an older backup in one
// step) and the copy is put over "Vane.mdb" in one step. "Vane.mdb" is there at every instant,
// whole: a kill at any moment leaves the damaged file or the repaired one under that name.
// The copy keeps its name "VaneNew.mdb" until that last step, so a repair cut short after its
// first write leaves it behind, and a finished one leaves only "Vane.mdb" and "Vane.BAK".
// What a repair cut short leaves stays until the next repair clears it; none of it is ever
// put in place of "Vane.mdb": that file is never missing through a repair, so a start that
// finds it missing treats it as any missing file.
// Whatever fails on the way, the user keeps a database: the damaged file stays where it was,
// the half-made copy is deleted, and the answer says why. Every answer names the files it
// speaks of by their whole paths, which tell the user where to look for them.
//
// Where "Vane.mdb" is a symbolic link (to a link, or to a file of any name), the link stays
// as it is: the file it leads to is the one repaired, and "VaneNew.mdb" and "Vane.BAK" lie
// beside that file, so that the last step stays one rename within one folder and the link
// leads to the repaired database. A database that cannot be written, the file itself or its
// folder (a file the user made read-only, a read-only medium), is not repaired: nothing is
// written, not even over what an earlier repair left, and the answer says that the database is
// damaged and cannot be repaired while it is read-only. Nor is a file that bears one of the
// repair's own names (a link to "Vane.BAK").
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
    QString respaldo;                // the whole path of "Vane.BAK", once repaired
    int filas = 0;                   // rows copied into the new file
    QStringList tablasIncompletas;   // tables that lost rows to the damage
    QStringList tablasRecortadas;    // tables where values were cut to their fields
};

// What the start-up tells the user after a repair that lost rows of some tables, or cut values
// of some to fit their fields: which tables, and where the old file is kept (the backup's whole
// path: it lies beside the file repaired, which need not be in the program's folder). Empty when
// no table lost rows or had values cut.
QString mensajeReparacion(const ResultadoReparacion& r);

// Why the damaged "Vane.mdb" in `carpeta` (the current folder when empty), or the file it is a
// link to, cannot be repaired at all, said before anything is shown or written: it cannot be
// written (the file itself, or its folder). Empty when it can be, or when there is no such file.
// The repair gives the same answer for such a file.
QString sin_reparacion_posible(const QString& carpeta);

// Repairs "Vane.mdb" in `carpeta` (the current folder when empty), or the file it is a link
// to, a file known to be damaged. File names are matched without regard to letter case. `avance`, when given, is
// told how far the repair has gone, often enough to move a progress bar.
ResultadoReparacion reparar_base(const QString& carpeta, AvanceReparacion* avance = nullptr);

}  // namespace shell
