#include "shell/instancia.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell {

InstanciaUnica::InstanciaUnica() = default;

InstanciaUnica::~InstanciaUnica() { soltar(); }

QString InstanciaUnica::rutaPorDefecto() {
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (carpeta.isEmpty()) carpeta = QDir::tempPath();
    return QDir(carpeta).filePath(QStringLiteral("vortelin.lock"));
}

bool InstanciaUnica::adquirir(const QString& ruta) {
    soltar();
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;
    // Each open of the file is locked apart, so a second copy is refused even inside this
    // process.
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) {
        descriptor_ = fd;
        return true;
    }
    const bool otraCopia = errno == EWOULDBLOCK;
    ::close(fd);
    return !otraCopia;
}

bool InstanciaUnica::adquirida() const { return descriptor_ >= 0; }

void InstanciaUnica::soltar() {
    if (descriptor_ < 0) return;
    ::close(descriptor_);   // the lock goes with it; the empty file stays for the next run
    descriptor_ = -1;
}

}  // namespace shell
