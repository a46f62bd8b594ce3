#include "platform/files/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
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

bool ponerEnSuSitio(const QString& provisional, const QString& destino) {
    if (!sincronizar(provisional)) return false;
    // Qt's rename never replaces a file that is there.
    if (!QFile::rename(provisional, destino)) return false;
    sincronizar(QFileInfo(destino).absolutePath());
    return true;
}

}  // namespace files
