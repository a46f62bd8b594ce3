#pragma once
// One running copy of the program per user: a lock file held for the whole run. A second
// start finds the file locked by a living process and is refused; a lock left by a copy that
// ended without removing it belongs to no living process and is taken over.
//
// The lock is the system's own lock on the open file: it goes with the process that holds
// it, however that process ends, so a file left behind never needs to be told apart from a
// living lock, and taking it writes nothing to disk.

#include <QString>

namespace shell {

class InstanciaUnica {
public:
    InstanciaUnica();
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica&) = delete;
    InstanciaUnica& operator=(const InstanciaUnica&) = delete;

    // Where the program keeps its lock: the user's runtime folder (the temporary folder when
    // the system names none).
    static QString rutaPorDefecto();

    // Takes the lock at `ruta`. False only when another running copy holds it; a lock that
    // cannot be made at all (a folder that cannot be written) does not stop the program.
    bool adquirir(const QString& ruta = rutaPorDefecto());
    bool adquirida() const;
    void soltar();

private:
    int descriptor_ = -1;
};

}  // namespace shell
