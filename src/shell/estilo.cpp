/*
 * Wraps the style Qt chose and changes only the standard icons of the toolbar extension buttons.
 * These return a lazy icon that asks the base style for its picture when first drawn; every other
 * request goes straight to the base.
 */
#include "shell/estilo.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include "shell/dibujos.h"

namespace shell {

EstiloPrograma::EstiloPrograma(QStyle* base) : QProxyStyle(base) {}

QIcon EstiloPrograma::standardIcon(StandardPixmap cual, const QStyleOption* opcion, const QWidget* widget) const {
    if (cual == SP_ToolBarHorizontalExtensionButton || cual == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direccion =
            opcion ? opcion->direction : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
        // The option the base style reads here is only the direction of the layout.
        return iconoAlUsar([estilo = QPointer<const QStyle>(baseStyle()), cual, direccion] {
            if (!estilo) return QIcon();
            QStyleOption o;
            o.direction = direccion;
            return estilo->standardIcon(cual, &o);
        });
    }
    return QProxyStyle::standardIcon(cual, opcion, widget);
}

}  // namespace shell
