#pragma once
// A window's placement as the rows of Configuracion_Forms keep it: its state (0 normal,
// 1 minimised, 2 maximised) and its normal bounds in twips.

#include <QWidget>

#include "database/placement.h"

namespace board_window {

class PosicionVentana : public database::PlacementWindow {
public:
    explicit PosicionVentana(QWidget* w) : w_(w) {}
    int windowState() const override;
    void setWindowState(int state) override;
    QRect boundsTwips() const override;
    void setBoundsTwips(const QRect& r) override;

private:
    QWidget* w_;
};

}  // namespace board_window
