#include "common/colocacion.h"

#include <QGuiApplication>
#include <QScreen>

namespace testing_support {

PrincipalPequenya::PrincipalPequenya() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    setWindowTitle(QStringLiteral("VORTELIN"));
    setGeometry(QRect(area.topLeft() + QPoint(30, 40), QSize(360, 280)));
    show();
}

QString noCentradaSobre(const QWidget& ventana, const QWidget& principal) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect r = ventana.frameGeometry();
    const QPoint centro = principal.frameGeometry().center();
    const auto texto = [](const QRect& q) {
        return QStringLiteral("%1,%2 %3x%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height());
    };
    // Along each axis: on the screen and centred, or held against the screen's edge on the side
    // it would cross; a window larger than the screen starts at the screen's edge.
    const auto eje = [](int medio, int deseado, int desde, int hasta, int min, int max) {
        if (hasta - desde > max - min) return desde == min;
        if (desde < min || hasta > max) return false;
        return qAbs(medio - deseado) <= 2 || (deseado < medio && desde == min) || (deseado > medio && hasta == max);
    };
    if (!eje(r.center().x(), centro.x(), r.left(), r.right(), area.left(), area.right()) ||
        !eje(r.center().y(), centro.y(), r.top(), r.bottom(), area.top(), area.bottom()))
        return QStringLiteral("%1 no está centrada sobre %2 en la pantalla %3")
            .arg(texto(r), texto(principal.frameGeometry()), texto(area));
    return {};
}

}  // namespace testing_support
