#include "common/disco_de_prueba.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Writes into a new file until the disk has no room left, then gives `libres` bytes back.
void llenar(const QString& carpeta, int libres) {
    const int fd = ::open(QFile::encodeName(QDir(carpeta).filePath(QStringLiteral("relleno"))).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const QByteArray trozo(4096, 'r');
    while (::write(fd, trozo.constData(), size_t(trozo.size())) > 0) {
    }
    // What is left is smaller than a page.
    while (::write(fd, trozo.constData(), 1) > 0) {
    }
    if (libres > 0) {
        struct stat st;
        if (::fstat(fd, &st) == 0 && ::ftruncate(fd, std::max<off_t>(0, st.st_size - libres)) != 0) {
            // The disk stays full.
        }
    }
    ::close(fd);
}

}  // namespace

DiscoDePrueba::DiscoDePrueba(const QString& carpeta, Clase clase, const std::function<void()>& preparar, int libres)
    : carpeta_(carpeta) {
    const QByteArray donde = QFile::encodeName(carpeta);
    const unsigned long banderas = clase == Clase::SoloLectura ? MS_RDONLY : 0;
    // One inode is the disk's own folder: a disk of one holds nothing more.
    const char* opciones = clase == Clase::SinArchivos ? "size=256k,nr_inodes=1,mode=0755" : "size=256k,mode=0755";
    montado_ = ::mount("tmpfs", donde.constData(), "tmpfs", banderas, opciones) == 0;
    if (!montado_) return;
    if (preparar) preparar();
    if (clase == Clase::Lleno) llenar(carpeta, libres);
}

DiscoDePrueba::~DiscoDePrueba() {
    if (montado_) ::umount2(QFile::encodeName(carpeta_).constData(), MNT_DETACH);
}

}  // namespace testing_support
