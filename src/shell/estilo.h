#pragma once
// The program's widget style: the platform's own, as Qt has chosen it for the application
// object, with one difference that only shows in time: the pictures of the tool bar's and the menu bar's extension buttons
// (shown only when a bar is too narrow for its items) are read from Qt's resources when they
// are first drawn, not when the bar is made. Reading a picture by name makes Qt load every
// image reader it has, which the start-up does not otherwise need before its window shows.

#include <QProxyStyle>

namespace shell {

class EstiloPrograma : public QProxyStyle {
public:
    // Over `base`, the style Qt chose (it becomes this style's own).
    explicit EstiloPrograma(QStyle* base);
    QIcon standardIcon(StandardPixmap cual, const QStyleOption* opcion = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace shell
