#pragma once
// File names as the program's data give them: looked up without regard to letter case, and
// only as bare names inside a known folder, so that a name from the database can never
// reach outside that folder.

#include <QString>

namespace files {

// True when `name` is a bare file name: not empty, no folder separators, not "." or "..".
bool esNombreSimple(const QString& name);

// The existing entry of `folder` whose name equals `name` without regard to letter case
// (an exact match first). Empty when none, or when `name` is not a bare name.
QString buscar(const QString& folder, const QString& name);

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

// Gives the whole file `provisional` the name `destino` with one rename, so that `destino` is
// never seen half written: the file reaches the disk before the rename, the folder's new entry
// after it. Both names lie in one folder. False, with nothing renamed, when `destino` already
// exists or the rename fails.
bool ponerEnSuSitio(const QString& provisional, const QString& destino);

}  // namespace files
