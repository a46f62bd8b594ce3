#pragma once
// A top-level window as the placement rules of Configuracion_Forms see it: its state and its
// bounds in twips, relative to the screen. The bounds of the normal window are taken when
// the object is made, so that they survive the rules' change of the window's state.

#include <QRect>

#include "database/placement.h"

class QWidget;

namespace shell {

class ColocacionVentana : public database::PlacementWindow {
public:
    explicit ColocacionVentana(QWidget* ventana);

    int windowState() const override;
    void setWindowState(int estado) override;
    QRect boundsTwips() const override;
    void setBoundsTwips(const QRect& r) override;
    void hideWindow() override;

private:
    QWidget* ventana_;
    QRect normal_;   // pixels
};

}  // namespace shell
