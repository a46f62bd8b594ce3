#pragma once
// File names as the program's data give them: looked up without regard to letter case, and
// only as bare names inside a known folder, so that a name from the database can never
// reach outside that folder.

#include <QDir>
#include <QString>
#include <QStringList>

namespace files {

// True when `name` is a bare file name: not empty, no folder separators, not "." or "..".
bool esNombreSimple(const QString& name);

// The existing entry of `folder` whose name equals `name` without regard to letter case
// (an exact match first). Empty when none, or when `name` is not a bare name.
QString buscar(const QString& folder, const QString& name);

// Every entry of `folder` that `filtro` lets through whose name equals `name` without regard
// to letter case, as paths: each spelling of one name (by default files, hidden ones, and
// links that lead nowhere).
QStringList grafias(const QDir& folder, const QString& name,
                    QDir::Filters filtro = QDir::Files | QDir::Hidden | QDir::System);

// The folder of pictures, "BMP" inside the application folder, found without regard to
// letter case ("BMP", "bmp", ...); the path "<rutaApp>/BMP" when none exists yet.
QString carpetaBmp(const QString& rutaApp);

// A picture named by the database (a component's or company's Directorio, "QZ.BMP"),
// resolved inside the picture folder. Empty when the name is blank, not bare, or missing.
QString rutaBmp(const QString& rutaApp, const QString& name);

// True when writing, deleting or opening `ruta` reaches the file `fichero` (which exists):
// the same file once symbolic links are resolved, or the same folder and a name that differs
// only in letter case, taking `fichero` both as named and as its links lead. `ruta` need not
// exist.
bool mismoFichero(const QString& ruta, const QString& fichero);

// ---- why a file cannot be made or found ----

// The longest whole path, in bytes, that the system takes (its limit less the closing zero).
inline constexpr int kMaximoRutaSistema = 4095;

// What the user reads when a name or a path is too long.
inline const QString kNombreDemasiadoLargo =
    QStringLiteral("El nombre del archivo es demasiado largo para el sistema de archivos.");
inline const QString kRutaDemasiadoLarga = QStringLiteral("La ruta del archivo es demasiado larga.");

// The suffix SQLite gives the journal it keeps beside a database file while writing to it.
inline const QString kSufijoDiario = QStringLiteral("-journal");
// The suffix of the lock file by which the making of a new file under its working name
// (enConstruccion) keeps every other such making off that name; no longer than the journal's.
inline const QString kSufijoCerrojo = QStringLiteral("-cerrojo");

// The longest file name, in bytes, that the file system of `carpeta` takes (255 where it does
// not say).
int maximoNombre(const QString& carpeta);

// The longest whole path, in bytes, of a database file that SQLite opens: its own limit for a
// path less the room for the journal's suffix. Far below the system's own limit.
int maximoRutaBase();

// The length of a name or path in bytes, as the system counts it.
int bytes(const QString& ruta);

// Whether SQLite can make and open a database file at `ruta`: its whole path, links resolved,
// within maximoRutaBase().
bool laAbreSqlite(const QString& ruta);

// How a message names a folder: what it is for the user, then its path ("la carpeta
// '/media/usb'", "la carpeta temporal '/tmp'").
inline const QString kLaCarpeta = QStringLiteral("la carpeta");
inline const QString kLaCarpetaTemporal = QStringLiteral("la carpeta temporal");

// Why no new file can be made at `ruta`, in words for the user; empty when nothing that can be
// seen beforehand stands in the way. In this order: the folder is not there or cannot be
// reached; the name is longer than the folder's file system takes; the whole path is longer
// than `maximoRuta` bytes; this process may not write in the folder.
QString porQueNoSePuedeCrear(const QString& ruta, int maximoRuta = kMaximoRutaSistema);

// Why nothing new can be made in the folder `carpeta`, in words for the user that name it as
// `que`: it is not there or cannot be reached, or this process may not write in it (a disk
// that is read-only, no permission). Empty when nothing that can be seen beforehand stands in
// the way.
QString porQueNoSePuedeEscribirEn(const QString& carpeta, const QString& que = kLaCarpeta);

// Why writing in the folder `carpeta` failed with the system's error number `error` (errno of
// a write, or of a file or folder made there), as a whole sentence for the user that names the
// folder as `que`: no room left on its disk, a disk that is read-only, no permission, a folder
// that is not there, a fault of the disk. Any other error says only that the folder cannot be
// written.
QString porQueNoSeEscribe(const QString& carpeta, int error, const QString& que = kLaCarpeta);

// Why `ruta` names no file, as a whole sentence for the user: "No se encuentra el archivo
// '...'." with, where the system tells more, the reason (a name or a path too long, a folder
// that may not be entered, a folder where a file was asked for).
QString porQueNoSeEncuentra(const QString& ruta);

// ---- files that must survive a kill or a power cut ----

// Writes what the system still holds of the file or folder `ruta` to the disk. False when it
// cannot be opened or written.
bool sincronizar(const QString& ruta);

// Puts the file `origen` in place of `destino` in one step, replacing a file of that name:
// at every instant `destino` names either the old file or the new one, never nothing. The
// folder is then written to the disk, so that the new name stays after a power cut. Both
// paths lie in one folder. False when the replace cannot be made; nothing changed then.
bool reemplazar(const QString& origen, const QString& destino);

// Copies the file `origen` to the new file `destino` (which must not exist), with the
// original's permissions, and writes it to the disk. 0 when done; otherwise the system's error number of the failure (errno), with
// `alLeer` true when it was the reading of `origen` that failed and false when it was the
// making or writing of `destino`; nothing is left at `destino` then.
int copiarNuevo(const QString& origen, const QString& destino, bool* alLeer = nullptr);

// Makes `destino` a second name of the file `origen` (a hard link), or, where the file
// system has none, a copy of it written to the disk. `destino` must not exist. False when
// neither can be made; nothing is left behind then.
bool enlazarOCopiar(const QString& origen, const QString& destino);

// The name a new database file is made under before ponerEnSuSitio gives it the name
// `destino`: hidden, beside `destino` in its folder, and always the same for the same
// `destino`, so that what a cut work left under it is found and cleared by the next. It is
// ".<name>.nueva" where that name with SQLite's journal suffix (or the lock file's) fits the
// folder's file system, and its path SQLite's limit. Where it does not, the name is cut short
// and a digest of the whole name keeps it apart from the working names of other files:
// ".<start of the name>~<16 hex digits>.nueva", which is never longer than a final name of 24
// bytes or more. So the working file, its journal and its lock file can be made wherever a
// file can be named `destino`,
// but for a final name shorter than that near the end of SQLite's longest path, where the
// working name's path passes it (laAbreSqlite): such a file is made elsewhere and copied in.
QString enConstruccion(const QString& destino);

// Removes a database file being made under that name and the journal a kill may have left
// beside it, which SQLite would otherwise take for the journal of the next file of that name.
void quitarConstruccion(const QString& ruta);

// Gives `destino` the permissions (who may read and write it) and, where this process may, the
// owner and group of `modelo`. False when the permissions could not be given.
bool tomarPermisos(const QString& modelo, const QString& destino);

// Gives the whole file `provisional` the name `destino` with one rename, so that `destino` is
// never seen half written: the file reaches the disk before the rename, the folder's new entry
// after it. Both names lie in one folder. False, with nothing renamed and nothing written, when
// anything is at `destino` (a file, a folder, a link, also one that leads nowhere or that came
// a moment before the rename) or the rename fails.
bool ponerEnSuSitio(const QString& provisional, const QString& destino);

}  // namespace files
