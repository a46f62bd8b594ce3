// The program's style draws everything as the style it stands over: the extension buttons'
// pictures, read only when first drawn, are the same pictures.

#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

#include "shell/estilo.h"

namespace {

QImage imagen(const QIcon& icono, int lado) { return icono.pixmap(QSize(lado, lado)).toImage(); }

}  // namespace

TEST(EstiloPrograma, ExtensionButtonsShowTheBaseStylesPictures) {
    std::unique_ptr<QStyle> referencia(QStyleFactory::create(QStringLiteral("Fusion")));
    shell::EstiloPrograma estilo(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::StandardPixmap cual : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                        QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxQuestion}) {
        SCOPED_TRACE(int(cual));
        const QIcon propio = estilo.standardIcon(cual);
        const QIcon base = referencia->standardIcon(cual);
        ASSERT_FALSE(propio.isNull());
        EXPECT_EQ(propio.availableSizes(), base.availableSizes());
        for (int lado : {16, 32}) {
            EXPECT_EQ(propio.actualSize(QSize(lado, lado)), base.actualSize(QSize(lado, lado)));
            EXPECT_EQ(imagen(propio, lado), imagen(base, lado));
        }
    }
}
