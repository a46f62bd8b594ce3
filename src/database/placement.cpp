/*
 * Applies the placement rules to any recordset over Configuracion_Forms and any PlacementWindow.
 * Every function first finds the caption's row through findCaption. guardarPosicion wraps each
 * step in pasos::saltando so that one failure does not stop the rest; the other functions let
 * recordset errors reach the caller.
 */
#include "database/placement.h"

#include <algorithm>

#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/pasos/pasos.h"

namespace database {

// For example, 40000 becomes 32767 and -40000 becomes -32768.
int clampTwips(int v) { return std::clamp(v, -32768, 32767); }

namespace {

bool findCaption(db::Recordset& rs, const QString& caption) {
    // An index the caller has already chosen is kept; only a recordset with none gets
    // "PrimaryKey".
    if (rs.index().isEmpty()) rs.setIndex("PrimaryKey");
    return rs.seek("=", {caption});
}

}  // namespace

bool guardarPosicion(db::Recordset& rs, const QString& caption, PlacementWindow& w, bool hideFirst) {
    bool found = false;
    pasos::saltando([&] { found = findCaption(rs, caption); });
    if (!found) return false;
    pasos::saltando([&] { rs.edit(); });
    if (hideFirst) w.hideWindow();
    // The state is read before the window is made normal, so Estado records how the window was
    // closed, and the bounds read afterwards are the normal ones.
    const int state = w.windowState();
    pasos::saltando([&] { rs.set("Estado", state); });
    if (state != 0) w.setWindowState(0);
    const QRect b = w.boundsTwips();
    pasos::saltando([&] { rs.set("Izquierda", clampTwips(b.left())); });
    pasos::saltando([&] { rs.set("Arriba", clampTwips(b.top())); });
    pasos::saltando([&] { rs.set("Anchura", clampTwips(b.width())); });
    pasos::saltando([&] { rs.set("Altura", clampTwips(b.height())); });
    pasos::saltando([&] { rs.update(); });
    // If update() failed and was skipped, the record would still be in edit mode; cancelling it
    // releases that edit.
    if (rs.editing()) rs.cancel();
    return true;
}

void restaurarPosicion(db::Recordset& rs, const QString& caption, PlacementWindow& w) {
    if (!findCaption(rs, caption)) {
        rs.addNew();
        rs.set("Formulario", caption);
        rs.update();
        w.setWindowState(2);
        return;
    }
    // A row created but never stored holds no bounds: the window keeps its own.
    if (!rs.value("Izquierda").isNull() && !rs.value("Arriba").isNull() && !rs.value("Anchura").isNull() &&
        !rs.value("Altura").isNull()) {
        w.setBoundsTwips(QRect(rs.integer("Izquierda"), rs.integer("Arriba"), rs.integer("Anchura"),
                               rs.integer("Altura")));
    }
    if (!rs.value("Estado").isNull()) w.setWindowState(rs.integer("Estado"));
}

void crearFilaPosicion(db::Recordset& rs, const QString& caption) {
    if (findCaption(rs, caption)) return;
    rs.addNew();
    rs.set("Formulario", caption);
    rs.update();
}

void guardarSoloPosicion(db::Recordset& rs, const QString& caption, PlacementWindow& w) {
    if (!findCaption(rs, caption)) return;
    const QRect b = w.boundsTwips();
    rs.edit();
    rs.set("Izquierda", clampTwips(b.left()));
    // Width and height in the row stay as they were.
    rs.set("Arriba", clampTwips(b.top()));
    rs.update();
}

}  // namespace database
