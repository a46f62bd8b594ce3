#pragma once
// The window side of the placement rules (placement.h) for a Qt window: a top-level window,
// a dialog or a child window inside the main window's work area.
//
// Bounds are twips: left and top are those of the window's outer corner (its frame, as
// QWidget::pos and move have them), width and height those of its inside (as size and
// resize have them), so that storing and restoring give the window back where and as large
// as it was. The normal bounds are taken when the object is made, before the rules change
// the window's state: a window system may apply the change of state later, and a window that
// is maximised or minimised still knows its normal place then. A child window that does not
// (a maximised one) gives its bounds as they stand when they are asked for.

#include <QRect>

#include "database/placement.h"

class QWidget;

namespace database {

class ColocacionQt : public PlacementWindow {
public:
    explicit ColocacionQt(QWidget& ventana);

    int windowState() const override;
    void setWindowState(int estado) override;
    QRect boundsTwips() const override;
    // A width or height of zero or less is not applied: the window keeps its own size.
    void setBoundsTwips(const QRect& r) override;
    void hideWindow() override;

private:
    QWidget& ventana_;
    QRect normal_;   // pixels; invalid while unknown
};

}  // namespace database
