#include "shell/estilo.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace shell {

namespace {

// An icon of the base style, asked for when something first needs its picture or its sizes.
class IconoAlUsar : public QIconEngine {
public:
    IconoAlUsar(const QStyle* estilo, QStyle::StandardPixmap cual, Qt::LayoutDirection direccion)
        : estilo_(estilo), cual_(cual), direccion_(direccion) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
        icono().paint(p, r, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& t, QIcon::Mode modo, QIcon::State estado) override {
        return icono().pixmap(t, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& t, QIcon::Mode modo, QIcon::State estado, qreal escala) override {
        return icono().pixmap(t, escala, modo, estado);
    }
    QSize actualSize(const QSize& t, QIcon::Mode modo, QIcon::State estado) override {
        return icono().actualSize(t, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
        return icono().availableSizes(modo, estado);
    }
    bool isNull() override { return icono().isNull(); }
    QString key() const override { return QStringLiteral("IconoAlUsar"); }
    QIconEngine* clone() const override { return new IconoAlUsar(*this); }

private:
    const QIcon& icono() {
        if (!leido_) {
            leido_ = true;
            if (estilo_) {
                // The option the base style reads here is only the direction of the layout.
                QStyleOption opcion;
                opcion.direction = direccion_;
                icono_ = estilo_->standardIcon(cual_, &opcion);
            }
        }
        return icono_;
    }

    QPointer<const QStyle> estilo_;
    QStyle::StandardPixmap cual_;
    Qt::LayoutDirection direccion_;
    bool leido_ = false;
    QIcon icono_;
};

}  // namespace

EstiloPrograma::EstiloPrograma(QStyle* base) : QProxyStyle(base) {}

QIcon EstiloPrograma::standardIcon(StandardPixmap cual, const QStyleOption* opcion, const QWidget* widget) const {
    if (cual == SP_ToolBarHorizontalExtensionButton || cual == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direccion =
            opcion ? opcion->direction : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
        return QIcon(new IconoAlUsar(baseStyle(), cual, direccion));
    }
    return QProxyStyle::standardIcon(cual, opcion, widget);
}

}  // namespace shell
