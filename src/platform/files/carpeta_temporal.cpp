#include "platform/files/carpeta_temporal.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/cerrojo.h"
#include "platform/files/files.h"

namespace files {

namespace {

// The letters mkdtemp puts in place of "XXXXXX".
constexpr int kLetras = 6;

bool esNombreDeCarpetaTemporal(const char* nombre) {
    const QByteArray prefijo = kPrefijoCarpetaTemporal.toLatin1();
    const QByteArray n(nombre);
    if (n.size() != prefijo.size() + kLetras || !n.startsWith(prefijo)) return false;
    for (int i = prefijo.size(); i < n.size(); ++i) {
        const char c = n[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Removes every entry of the open folder `descriptor` when all of them are plain files; when
// anything else is there (a folder, a link), nothing is removed. False then, or when a file
// could not be removed.
bool vaciar(int descriptor) {
    const int copia = ::dup(descriptor);
    if (copia < 0) return false;
    DIR* lista = ::fdopendir(copia);
    if (!lista) {
        ::close(copia);
        return false;
    }
    QList<QByteArray> archivos;
    bool soloArchivos = true;
    while (const dirent* e = ::readdir(lista)) {
        const QByteArray nombre(e->d_name);
        if (nombre == "." || nombre == "..") continue;
        struct stat st;
        if (::fstatat(descriptor, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
            soloArchivos = false;
            break;
        }
        archivos << nombre;
    }
    ::closedir(lista);
    if (!soloArchivos) return false;
    bool todos = true;
    for (const QByteArray& nombre : archivos)
        if (::unlinkat(descriptor, nombre.constData(), 0) != 0 && errno != ENOENT) todos = false;
    return todos;
}

}  // namespace

QString carpetaTemporalDelSistema() {
    const QString carpeta = qEnvironmentVariable("TMPDIR");
    return carpeta.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(carpeta);
}

CarpetaTemporal::CarpetaTemporal(const QString& dentro) : dentro_(dentro) {
    motivo_ = porQueNoSePuedeEscribirEn(dentro_, kLaCarpetaTemporal);
    if (!motivo_.isEmpty()) return;
    // A folder that an export clearing at this very moment took before it was held goes with
    // that clearing: another one is made.
    for (int intento = 0; intento < 16; ++intento) {
        QByteArray plantilla =
            QFile::encodeName(QDir(dentro_).filePath(kPrefijoCarpetaTemporal + QString(kLetras, QLatin1Char('X'))));
        if (!::mkdtemp(plantilla.data())) {
            motivo_ = porQueNoSeEscribe(dentro_, errno, kLaCarpetaTemporal);
            return;
        }
        const int descriptor = ::open(plantilla.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) continue;
        // On a file system without locks nobody else can take it either, so nobody clears it.
        if (tomarCerrojo(descriptor) == Cerrojo::Ocupado || !sigueAhi(descriptor, AT_FDCWD, plantilla.constData())) {
            ::close(descriptor);
            continue;
        }
        descriptor_ = descriptor;
        ruta_ = QFile::decodeName(plantilla);
        return;
    }
    motivo_ = porQueNoSeEscribe(dentro_, 0, kLaCarpetaTemporal);
}

CarpetaTemporal::~CarpetaTemporal() {
    if (descriptor_ < 0) return;
    // Removed while still held, so that no clearing ever finds it free and half gone.
    if (vaciar(descriptor_)) ::rmdir(QFile::encodeName(ruta_).constData());
    ::close(descriptor_);
}

QString CarpetaTemporal::archivo(const QString& nombre) const { return QDir(ruta_).filePath(nombre); }

int quitarCarpetasTemporalesAbandonadas(const QString& dentro) {
    const int padre = ::open(QFile::encodeName(dentro).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (padre < 0) return 0;
    const int copia = ::dup(padre);
    DIR* lista = copia < 0 ? nullptr : ::fdopendir(copia);
    if (!lista) {
        if (copia >= 0) ::close(copia);
        ::close(padre);
        return 0;
    }
    QList<QByteArray> candidatas;
    while (const dirent* e = ::readdir(lista))
        if (esNombreDeCarpetaTemporal(e->d_name)) candidatas << QByteArray(e->d_name);
    ::closedir(lista);

    int quitadas = 0;
    for (const QByteArray& nombre : candidatas) {
        // A real folder (a link is never opened) of this user, never another user's.
        const int carpeta = ::openat(padre, nombre.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (carpeta < 0) continue;
        struct stat st;
        const bool propia = ::fstat(carpeta, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
        // Only a folder nobody holds, and still the one looked at, goes.
        if (propia && tomarCerrojo(carpeta) == Cerrojo::Tomado && sigueAhi(carpeta, padre, nombre.constData()) &&
            vaciar(carpeta) && ::unlinkat(padre, nombre.constData(), AT_REMOVEDIR) == 0)
            ++quitadas;
        ::close(carpeta);
    }
    ::close(padre);
    return quitadas;
}

}  // namespace files
