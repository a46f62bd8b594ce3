#include "common/portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>

namespace testing_support {

PortapapelesComoEstaba::PortapapelesComoEstaba() {
    const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
    if (!datos || datos->formats().isEmpty()) return;
    antes_ = std::make_unique<QMimeData>();
    // A picture is held as an image, not as bytes of one of its formats.
    if (datos->hasImage()) antes_->setImageData(datos->imageData());
    for (const QString& formato : datos->formats())
        if (formato != QLatin1String("application/x-qt-image")) antes_->setData(formato, datos->data(formato));
}

PortapapelesComoEstaba::~PortapapelesComoEstaba() {
    if (antes_)
        QGuiApplication::clipboard()->setMimeData(antes_.release());
    else
        QGuiApplication::clipboard()->clear();
}

}  // namespace testing_support
