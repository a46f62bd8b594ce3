#include "shell/instancia.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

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
    auto bloqueo = std::make_unique<QLockFile>(ruta);
    // Held for the whole run: never taken for stale by its age, only when its process is gone.
    bloqueo->setStaleLockTime(0);
    if (bloqueo->tryLock(0)) {
        bloqueo_ = std::move(bloqueo);
        return true;
    }
    return bloqueo->error() != QLockFile::LockFailedError;
}

bool InstanciaUnica::adquirida() const { return bloqueo_ && bloqueo_->isLocked(); }

void InstanciaUnica::soltar() {
    if (bloqueo_) bloqueo_->unlock();
    bloqueo_.reset();
}

}  // namespace shell
