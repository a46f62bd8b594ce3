#pragma once
// The window side of the placement rules (database/placement.h) for a Qt window, and the twips
// in which the windows of this folder are laid out.

#include <QRect>

#include "database/placement.h"

class QWidget;

namespace projects {

// Twips to screen pixels and back, at the screen's logical resolution.
int a_pixeles(int twips, const QWidget* w = nullptr);
int a_twips(int pixeles, const QWidget* w = nullptr);
QRect a_pixeles(const QRect& twips, const QWidget* w = nullptr);

class ColocacionVentana : public database::PlacementWindow {
public:
    explicit ColocacionVentana(QWidget& ventana) : ventana_(ventana) {}
    int windowState() const override;
    void setWindowState(int estado) override;
    QRect boundsTwips() const override;
    void setBoundsTwips(const QRect& r) override;

private:
    QWidget& ventana_;
};

}  // namespace projects
