#pragma once
// The program's own temporary folders: a folder "VORTELIN-" and six letters or digits in the
// system's temporary folder, made for one piece of work and removed, with what it holds, when
// that work ends. A work killed leaves its folder behind; quitarCarpetasTemporalesAbandonadas
// clears such folders later (at the next start, and at every export and import).
//
// A folder in use is held by the system's lock on the folder itself (flock), taken as it is made
// and kept until it goes. The lock goes with the process that holds it, however that process
// ends, so a folder nobody holds is certainly left over. A folder is cleared only when it is
// certainly the program's and free: its name is the program's, it is a real folder (not a link)
// of this user, it holds nothing but files, and its lock can be taken. A work going on, in this
// program or in another copy of it, keeps its folder; so does a folder on a file system without
// such locks, which is never cleared.

#include <QString>

namespace files {

// The start of the name of every temporary folder of the program.
inline const QString kPrefijoCarpetaTemporal = QStringLiteral("VORTELIN-");

// The folder in which the program makes its temporary folders: the one the environment names
// (TMPDIR), or "/tmp" when it names none; as named, whether it exists or not.
QString carpetaTemporalDelSistema();

class CarpetaTemporal {
public:
    // Makes a new temporary folder in `dentro`, readable and writable by this user alone, and
    // holds it. When it cannot be made, valida() is false and motivo() says why.
    explicit CarpetaTemporal(const QString& dentro = carpetaTemporalDelSistema());
    // Removes the folder with the files it holds, then lets it go.
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    bool valida() const { return !ruta_.isEmpty(); }
    // Why the folder could not be made, as a whole sentence for the user that names the folder
    // at fault as "la carpeta temporal" and its path (`dentro`): it is not there, it cannot be
    // written (a disk that is read-only, no permission), its disk is full.
    QString motivo() const { return motivo_; }
    // Where it was made (`dentro`), and the folder itself.
    QString dentro() const { return dentro_; }
    QString ruta() const { return ruta_; }
    // The path of a file named `nombre` in the folder.
    QString archivo(const QString& nombre) const;

private:
    QString dentro_;
    QString ruta_;
    QString motivo_;
    int descriptor_ = -1;   // the folder, open and locked while it lives
};

// Removes the program's temporary folders in `dentro` that nothing holds any longer, with the
// files they hold (see above for what is certainly such a folder). Answers how many went.
int quitarCarpetasTemporalesAbandonadas(const QString& dentro = carpetaTemporalDelSistema());

}  // namespace files
