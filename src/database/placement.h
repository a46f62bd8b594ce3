#pragma once
// Window placement kept in Configuracion_Forms, one row per window caption. The window
// side is reached through a small interface so that the rules can be used (and tested)
// without a real window. Positions and sizes are twips.

#include <QRect>
#include <QString>

namespace db {
class Recordset;
}

namespace database {

class PlacementWindow {
public:
    virtual ~PlacementWindow() = default;
    // 0 normal, 1 minimised, 2 maximised.
    virtual int windowState() const = 0;
    virtual void setWindowState(int state) = 0;
    // Left, top, width and height of the window, as shown while it is normal.
    virtual QRect boundsTwips() const = 0;
    virtual void setBoundsTwips(const QRect& r) = 0;
    virtual void hideWindow() {}
};

// Store on closing: when the caption's row exists, its state goes to Estado, the window is
// made normal, then left, top, width and height are stored. Each step that fails is
// skipped. The main window hides itself first (`hideFirst`). Answers whether a row was
// found.
bool guardarPosicion(db::Recordset& rsConfiguracion, const QString& caption, PlacementWindow& w,
                     bool hideFirst = false);

// Restore on opening: without a row, one holding only the caption is added and the window
// shown maximised; with one, bounds then state are set from it. Failures are thrown.
void restaurarPosicion(db::Recordset& rsConfiguracion, const QString& caption, PlacementWindow& w);

// Row creation on opening: adds the caption's row when missing; restores nothing.
void crearFilaPosicion(db::Recordset& rsConfiguracion, const QString& caption);

// Position store on closing: left and top only, when the row exists. Failures are thrown.
void guardarSoloPosicion(db::Recordset& rsConfiguracion, const QString& caption, PlacementWindow& w);

// Twips in a whole number that the Integer columns hold.
int clampTwips(int v);

}  // namespace database
