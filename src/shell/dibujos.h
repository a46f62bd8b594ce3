#pragma once
// The pictures the shell draws for itself: the product picture of the splash and the about
// box, the program's icon and the toolbar's buttons.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <functional>
#include <optional>

namespace shell {

// The built-in picture: a meter centralisation panel of the SELVANE system.
QPixmap imagenIncorporada(const QSize& tamanyo);
QIcon iconoPrograma();
// The picture of toolbar button `boton` (3 to 6, 8 to 14, 16 to 19); an empty icon otherwise.
QIcon iconoBoton(int boton);
// The centre switch of the toolbar.
QIcon iconoCentrar();

// An icon that `hacer` makes the first time its picture is needed. With `lado`, the size of
// its one picture is known without making it, so that laying out its button makes nothing.
QIcon iconoAlUsar(std::function<QIcon()> hacer, std::optional<QSize> lado = std::nullopt);

}  // namespace shell
