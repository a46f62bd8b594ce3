#pragma once
// The system's exclusive lock (flock) by which one piece of work keeps others off a name while
// it works on it, and the two checks every holder of such a lock needs.
//
// The lock lies on an open file and goes with the process that holds it, however that process
// ends (a kill included): a lock nobody holds is certainly left over. A lock file is removed by
// its holder while it still holds it, so that whoever takes the lock next on the same open file
// finds the name no longer leads to it, and tries again on a new one: two holders never hold the
// lock of one name at once.

#include <QByteArray>
#include <QString>

namespace files {

enum class Cerrojo {
    Tomado,       // taken by this open file
    Ocupado,      // another open file holds it, in this process or in another
    SinCerrojos,  // the file system has no such locks
};

// Takes the exclusive lock of the open file or folder `descriptor` without waiting.
Cerrojo tomarCerrojo(int descriptor);

// Whether the open file or folder `descriptor` is still the entry `nombre` of the folder
// `padre` (AT_FDCWD and a whole path work too), a link never followed.
bool sigueAhi(int descriptor, int padre, const char* nombre);

// The lock of the file `ruta`, made when it is not there, for as long as this object lives:
// taken as it is made when nobody holds it. On its end the file is removed (while still held)
// and the lock let go.
class CerrojoDeArchivo {
public:
    enum class Estado {
        Tomado,       // held by this object
        Ocupado,      // someone else holds it
        SinCerrojos,  // the file system has no locks; no file is left for it
        Fallo,        // the file could not be opened or made: error() says why
    };

    explicit CerrojoDeArchivo(const QString& ruta);
    ~CerrojoDeArchivo();
    CerrojoDeArchivo(const CerrojoDeArchivo&) = delete;
    CerrojoDeArchivo& operator=(const CerrojoDeArchivo&) = delete;

    Estado estado() const { return estado_; }
    // The system's error number of a Fallo.
    int error() const { return error_; }

private:
    QByteArray ruta_;
    Estado estado_ = Estado::Ocupado;
    int error_ = 0;
    int descriptor_ = -1;
};

}  // namespace files
