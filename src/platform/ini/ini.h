#pragma once
// One key of one section of an ini file, read and written the way the Windows profile
// functions do it:
//  - section and key names compare without regard to letter case and surrounding blanks;
//  - the value comes back as stored after "=", without the blanks around it (and without a
//    pair of matching quotes around it), at most 254 characters;
//  - a missing file, section or key, and an empty value, all read as an empty text;
//  - a write creates the file, the section and the key as needed and replaces an existing
//    value; every other line of the file (other sections and keys, comments, blank lines,
//    their order) stays as it was. The new file is written beside the old one and then
//    put in its place, so an interrupted write never leaves a half-written file.
//  - Neither function reports a failure: a value that cannot be stored is lost.
//
// The program's file is "vortelin.ini". Where the old system put it in the Windows folder,
// it lies here in the user's configuration folder as XDG names it (GenericConfigLocation:
// $XDG_CONFIG_HOME, usually ~/.config), shared by every program of the user, not a folder
// of its own. A bare file name given to leer_ini/escribir_ini resolves there; a name with
// a folder is used as it stands.

#include <QString>

namespace ini {

inline const QString kFicheroIni = QStringLiteral("vortelin.ini");
// Characters a read gives at most (the old reader's buffer of 255 holds the end mark too).
inline constexpr int kMaxValor = 254;

// Full path of "vortelin.ini" in the user's configuration folder.
QString rutaIni();
// Where a file name given to the two functions lies: a bare name in the user's
// configuration folder, anything else as it stands.
QString rutaFichero(const QString& fichero);

QString leer_ini(const QString& fichero, const QString& seccion, const QString& clave);
// A section, key or value holding a line break would spill into lines of their own and
// damage the file, so such a write stores nothing.
void escribir_ini(const QString& fichero, const QString& seccion, const QString& clave, const QString& valor);

}  // namespace ini
