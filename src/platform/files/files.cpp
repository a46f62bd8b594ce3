#include "platform/files/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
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

int maximoNombre(const QString& carpeta) {
    const long maximo = ::pathconf(QFile::encodeName(carpeta).constData(), _PC_NAME_MAX);
    return maximo > 0 ? int(maximo) : 255;
}

int maximoRutaBase() {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return (vfs ? vfs->mxPathname : 512) - bytes(kSufijoDiario);
}

int bytes(const QString& ruta) { return int(QFile::encodeName(ruta).size()); }

namespace {

// The folder as the system reaches it, links resolved, as SQLite measures a path.
QString carpetaReal(const QString& carpeta) {
    const QString real = QFileInfo(carpeta).canonicalFilePath();
    return real.isEmpty() ? carpeta : real;
}

// The length in bytes of the path of a file named `nombre` in `carpeta`.
int bytesEn(const QString& carpeta, const QString& nombre) {
    const QString real = carpetaReal(carpeta);
    return bytes(real) + (real.endsWith(QLatin1Char('/')) ? 0 : 1) + bytes(nombre);
}

}  // namespace

bool laAbreSqlite(const QString& ruta) {
    const QFileInfo f(ruta);
    return bytesEn(f.absolutePath(), f.fileName()) <= maximoRutaBase();
}

namespace {

QString nombrar(const QString& carpeta, const QString& que) {
    return QStringLiteral("%1 '%2'").arg(que, QDir::toNativeSeparators(carpeta));
}

// Empty when `carpeta` is a folder this process reaches; why not otherwise.
QString porQueNoSeLlegaA(const QString& carpeta, const QString& que) {
    struct stat st;
    if (::stat(QFile::encodeName(carpeta).constData(), &st) != 0) {
        if (errno == ENAMETOOLONG) return kRutaDemasiadoLarga;
        if (errno == EACCES) return QStringLiteral("No tiene permiso para llegar a %1.").arg(nombrar(carpeta, que));
        return QStringLiteral("No se encuentra %1.").arg(nombrar(carpeta, que));
    }
    if (!S_ISDIR(st.st_mode)) return QStringLiteral("No se encuentra %1.").arg(nombrar(carpeta, que));
    return {};
}

// Empty when this process may make files in the folder `carpeta`; why not otherwise.
QString porQueNoPuedeEscribirEn(const QString& carpeta, const QString& que) {
    // access() answers for this process as the system does, root and file attributes included.
    if (::access(QFile::encodeName(carpeta).constData(), W_OK) != 0) return porQueNoSeEscribe(carpeta, errno, que);
    return {};
}

}  // namespace

QString porQueNoSePuedeCrear(const QString& ruta, int maximoRuta) {
    const QFileInfo f(ruta);
    const QString carpeta = f.absolutePath();
    if (QString motivo = porQueNoSeLlegaA(carpeta, kLaCarpeta); !motivo.isEmpty()) return motivo;
    if (bytes(f.fileName()) > maximoNombre(carpeta)) return kNombreDemasiadoLargo;
    if (bytesEn(carpeta, f.fileName()) > maximoRuta) return kRutaDemasiadoLarga;
    return porQueNoPuedeEscribirEn(carpeta, kLaCarpeta);
}

QString porQueNoSePuedeEscribirEn(const QString& carpeta, const QString& que) {
    if (QString motivo = porQueNoSeLlegaA(carpeta, que); !motivo.isEmpty()) return motivo;
    return porQueNoPuedeEscribirEn(carpeta, que);
}

QString porQueNoSeEscribe(const QString& carpeta, int error, const QString& que) {
    const QString c = nombrar(carpeta, que);
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("No queda espacio en el disco de %1.").arg(c);
    case EROFS: return QStringLiteral("No se puede escribir en %1: el disco es de sólo lectura.").arg(c);
    case EACCES:
    case EPERM: return QStringLiteral("No tiene permiso para escribir en %1.").arg(c);
    case ENOENT:
    case ENOTDIR: return QStringLiteral("No se encuentra %1.").arg(c);
    case EFBIG: return QStringLiteral("El archivo es demasiado grande para el disco de %1.").arg(c);
    case EIO: return QStringLiteral("Error de lectura o escritura en el disco de %1.").arg(c);
    default: return QStringLiteral("No se puede escribir en %1.").arg(c);
    }
}

QString porQueNoSeEncuentra(const QString& ruta) {
    const QString noEsta = QStringLiteral("No se encuentra el archivo '%1'").arg(ruta);
    struct stat st;
    if (::stat(QFile::encodeName(ruta).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? noEsta + QStringLiteral(": es una carpeta.") : noEsta + QLatin1Char('.');
    if (errno == ENAMETOOLONG) {
        const QFileInfo f(ruta);
        return noEsta + QStringLiteral(": ") +
               (bytes(f.fileName()) > maximoNombre(f.absolutePath()) ? kNombreDemasiadoLargo : kRutaDemasiadoLarga);
    }
    if (errno == EACCES) return QStringLiteral("No tiene permiso para llegar al archivo '%1'.").arg(ruta);
    return noEsta + QLatin1Char('.');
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

int copiarNuevo(const QString& origen, const QString& destino, bool* alLeer) {
    const auto fallo = [alLeer](bool leyendo, int error) {
        if (alLeer) *alLeer = leyendo;
        return error;
    };
    const int de = ::open(QFile::encodeName(origen).constData(), O_RDONLY | O_CLOEXEC);
    if (de < 0) return fallo(true, errno);
    struct stat st;
    if (::fstat(de, &st) != 0) {
        const int error = errno;
        ::close(de);
        return fallo(true, error);
    }
    const QByteArray nombre = QFile::encodeName(destino);
    const int a = ::open(nombre.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (a < 0) {
        const int error = errno;
        ::close(de);
        return fallo(false, error);
    }
    // The copy may be read and written by whom the original may.
    (void)::fchmod(a, st.st_mode & 0777);
    int error = 0;
    bool leyendo = false;
    char trozo[1 << 16];
    while (error == 0) {
        const ssize_t leidos = ::read(de, trozo, sizeof trozo);
        if (leidos < 0 && errno == EINTR) continue;
        if (leidos < 0) {
            error = errno;
            leyendo = true;
        }
        if (leidos <= 0) break;
        for (ssize_t hecho = 0; hecho < leidos && error == 0;) {
            const ssize_t escritos = ::write(a, trozo + hecho, size_t(leidos - hecho));
            if (escritos < 0 && errno == EINTR) continue;
            // A write that takes nothing has found no room.
            if (escritos <= 0) error = escritos < 0 ? errno : ENOSPC;
            else hecho += escritos;
        }
    }
    // A disk that defers its writes may find itself full only now.
    if (error == 0 && ::fsync(a) != 0) error = errno;
    if (::close(a) != 0 && error == 0) error = errno;
    ::close(de);
    if (error == 0) return 0;
    ::unlink(nombre.constData());
    return fallo(leyendo, error);
}

bool enlazarOCopiar(const QString& origen, const QString& destino) {
    // A link to the file itself, not to a symbolic link that names it.
    if (::linkat(AT_FDCWD, QFile::encodeName(origen).constData(), AT_FDCWD, QFile::encodeName(destino).constData(),
                 AT_SYMLINK_FOLLOW) == 0)
        return true;
    return copiarNuevo(origen, destino) == 0;
}

QString enConstruccion(const QString& destino) {
    const QFileInfo f(destino);
    const QString nombre = f.fileName();
    const QString llano = QStringLiteral(".") + nombre + QStringLiteral(".nueva");
    // The room for the name: with the journal's suffix, or the lock file's, within the file
    // system's longest name, and as the end of a path within SQLite's longest path.
    const QString carpeta = f.absolutePath();
    const int sitio = std::min(maximoNombre(carpeta) - std::max(bytes(kSufijoDiario), bytes(kSufijoCerrojo)),
                               maximoRutaBase() - bytesEn(carpeta, QString()));
    if (bytes(llano) <= sitio) return f.dir().filePath(llano);
    const QString marca =
        QLatin1Char('~') +
        QString::fromLatin1(
            QCryptographicHash::hash(QFile::encodeName(nombre), QCryptographicHash::Sha256).toHex().left(16)) +
        QStringLiteral(".nueva");
    const int cabe = sitio - 1 - bytes(marca);
    QString principio = nombre;
    // Whole characters go from the end, never half of one.
    while (!principio.isEmpty() && bytes(principio) > cabe)
        principio.chop(principio.size() > 1 && principio.back().isLowSurrogate() ? 2 : 1);
    return f.dir().filePath(QLatin1Char('.') + principio + marca);
}

void quitarConstruccion(const QString& ruta) {
    QFile::remove(ruta + kSufijoDiario);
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
