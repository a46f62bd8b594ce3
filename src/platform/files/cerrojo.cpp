#include "platform/files/cerrojo.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

Cerrojo tomarCerrojo(int descriptor) {
    int r;
    do r = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) return Cerrojo::Tomado;
    return errno == EWOULDBLOCK ? Cerrojo::Ocupado : Cerrojo::SinCerrojos;
}

bool sigueAhi(int descriptor, int padre, const char* nombre) {
    struct stat abierta, entrada;
    return ::fstat(descriptor, &abierta) == 0 && ::fstatat(padre, nombre, &entrada, AT_SYMLINK_NOFOLLOW) == 0 &&
           abierta.st_dev == entrada.st_dev && abierta.st_ino == entrada.st_ino;
}

CerrojoDeArchivo::CerrojoDeArchivo(const QString& ruta) : ruta_(QFile::encodeName(ruta)) {
    // A lock file its holder removed between our opening it and our taking its lock is no
    // longer the name's: another one is opened, or made.
    for (int intento = 0; intento < 16; ++intento) {
        bool creado = true;
        int descriptor = ::open(ruta_.constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno == EEXIST) {
            creado = false;
            descriptor = ::open(ruta_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (descriptor < 0 && errno == ENOENT) continue;
        }
        if (descriptor < 0) {
            estado_ = Estado::Fallo;
            error_ = errno;
            return;
        }
        switch (tomarCerrojo(descriptor)) {
        case Cerrojo::Ocupado:
            ::close(descriptor);
            estado_ = Estado::Ocupado;
            return;
        case Cerrojo::SinCerrojos:
            if (creado) ::unlink(ruta_.constData());
            ::close(descriptor);
            estado_ = Estado::SinCerrojos;
            return;
        case Cerrojo::Tomado:
            if (sigueAhi(descriptor, AT_FDCWD, ruta_.constData())) {
                descriptor_ = descriptor;
                estado_ = Estado::Tomado;
                return;
            }
            ::close(descriptor);
            break;
        }
    }
    // Taken and given up again and again by others meanwhile: held by someone all along.
    estado_ = Estado::Ocupado;
}

CerrojoDeArchivo::~CerrojoDeArchivo() {
    if (descriptor_ < 0) return;
    // Removed while still held, so that whoever opened it and waits for it finds it gone.
    if (sigueAhi(descriptor_, AT_FDCWD, ruta_.constData())) ::unlink(ruta_.constData());
    ::close(descriptor_);
}

}  // namespace files
