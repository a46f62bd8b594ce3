#include "platform/files/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

bool esNombreSimple(const QString& name) {
    const QString n = name.trimmed();
    if (n.isEmpty() || n == "." || n == "..") return false;
    return !n.contains('/') && !n.contains('\\') && !n.contains(QChar(0));
}

QString buscar(const QString& folder, const QString& name) {
    if (!esNombreSimple(name)) return {};
    const QString n = name.trimmed();
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!dir.exists()) return {};
    if (QFileInfo::exists(dir.filePath(n))) return dir.filePath(n);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries)
        if (QString::compare(e, n, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return {};
}

QStringList grafias(const QDir& folder, const QString& name, QDir::Filters filtro) {
    QStringList out;
    for (const QString& e : folder.entryList(filtro))
        if (QString::compare(e, name, Qt::CaseInsensitive) == 0) out << folder.filePath(e);
    return out;
}

QString carpetaBmp(const QString& rutaApp) {
    const QString base = rutaApp.isEmpty() ? QStringLiteral(".") : rutaApp;
    const QString found = buscar(base, QStringLiteral("BMP"));
    if (!found.isEmpty() && QFileInfo(found).isDir()) return found;
    return QDir(base).filePath(QStringLiteral("BMP"));
}

QString rutaBmp(const QString& rutaApp, const QString& name) {
    const QString p = buscar(carpetaBmp(rutaApp), name);
    if (p.isEmpty() || !QFileInfo(p).isFile()) return {};
    return p;
}

bool mismoFichero(const QString& ruta, const QString& fichero) {
    const QFileInfo comoSeNombra(fichero);
    const QFileInfo real(comoSeNombra.canonicalFilePath());
    if (!real.exists()) return false;
    const QFileInfo otro(ruta);
    if (otro.canonicalFilePath() == real.filePath()) return true;
    const QString carpeta = QFileInfo(otro.absolutePath()).canonicalFilePath();
    if (carpeta.isEmpty()) return false;
    const QFileInfo comoEnlace(QDir(QFileInfo(comoSeNombra.absolutePath()).canonicalFilePath()), comoSeNombra.fileName());
    for (const QFileInfo& f : {real, comoEnlace})
        if (carpeta == f.absolutePath() && QString::compare(otro.fileName(), f.fileName(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool sincronizar(const QString& ruta) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool hecho = ::fsync(fd) == 0;
    ::close(fd);
    return hecho;
}

bool reemplazar(const QString& origen, const QString& destino) {
    // rename() replaces the target in one step, where QFile::rename refuses an existing one.
    if (::rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) != 0) return false;
    sincronizar(QFileInfo(destino).absolutePath());
    return true;
}

bool enlazarOCopiar(const QString& origen, const QString& destino) {
    // A link to the file itself, not to a symbolic link that names it.
    if (::linkat(AT_FDCWD, QFile::encodeName(origen).constData(), AT_FDCWD, QFile::encodeName(destino).constData(),
                 AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (QFileInfo::exists(destino)) return false;
    if (QFile::copy(origen, destino) && sincronizar(destino)) return true;
    QFile::remove(destino);
    return false;
}

QString enConstruccion(const QString& destino) {
    const QFileInfo f(destino);
    return f.dir().filePath(QStringLiteral(".") + f.fileName() + QStringLiteral(".nueva"));
}

void quitarConstruccion(const QString& ruta) {
    QFile::remove(ruta + QStringLiteral("-journal"));
    QFile::remove(ruta);
}

bool tomarPermisos(const QString& modelo, const QString& destino) {
    struct stat m;
    if (::stat(QFile::encodeName(modelo).constData(), &m) != 0) return false;
    const QByteArray d = QFile::encodeName(destino);
    // Only the administrator may give a file to another owner: for anyone else this fails and
    // the file stays the process's own, as it would be without it.
    [[maybe_unused]] const int dueno = ::chown(d.constData(), m.st_uid, m.st_gid);
    return ::chmod(d.constData(), m.st_mode & 07777) == 0;
}

bool ponerEnSuSitio(const QString& provisional, const QString& destino) {
    if (!sincronizar(provisional)) return false;
    const QByteArray de = QFile::encodeName(provisional);
    const QByteArray a = QFile::encodeName(destino);
    // One rename that the system itself refuses when anything is at `destino`, also an entry
    // that came after any look at the folder. Qt's rename looks first and, when the rename then
    // fails, copies into whatever is at the name, writing through a file or link that came
    // meanwhile.
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, a.constData(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A file system without that rename: a second name, which is never given over an entry
        // that is there, and then the first one goes. Where it has no second names either (some
        // network shares), a plain rename once nothing is at `destino`.
        struct stat entrada;
        if (::link(de.constData(), a.constData()) == 0) ::unlink(de.constData());
        else if (errno == EEXIST || ::lstat(a.constData(), &entrada) == 0 || ::rename(de.constData(), a.constData()) != 0)
            return false;
    }
    sincronizar(QFileInfo(destino).absolutePath());
    return true;
}

}  // namespace files
