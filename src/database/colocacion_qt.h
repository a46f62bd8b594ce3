#pragma once
// The window side of the placement rules (placement.h) for a Qt window: a top-level window,
// a dialog or a child window inside the main window's work area.
//
// Bounds are twips: left and top are those of the window's outer corner (its frame, as
// QWidget::pos and move have them), width and height those of its inside (as size and
// resize have them), so that storing and restoring give the window back where and as large
// as it was. The normal bounds are taken when the object is made, before the rules change
// the window's state: a window system may apply the change of state later. A maximised or
// minimised top-level window gives its normal geometry, which is the inside of a window once
// shown normal, but the outer corner as given to a window that has never been: the window's
// making of its first placement object (or seguir) starts following which of the two holds,
// and a window not followed counts as shown normal. A child window that does not know its
// normal place (a maximised one) gives its bounds as they stand when they are asked for.
//
// A top-level window's place, stored or restored, lies on the screen: a place (partly) off
// the screen is moved onto it. A window of fixed border (pantalla/borde.h) takes no
// maximised or minimised state.

#include <QRect>

#include "database/placement.h"

class QWidget;

namespace database {

class ColocacionQt : public PlacementWindow {
public:
    explicit ColocacionQt(QWidget& ventana);

    // Starts keeping the normal place of a top-level window that may be maximised before its
    // placement is first asked for (the main window).
    static void seguir(QWidget& ventana);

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
