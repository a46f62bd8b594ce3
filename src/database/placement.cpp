#include "database/placement.h"

#include <algorithm>

#include "platform/db/error.h"
#include "platform/db/recordset.h"

namespace database {

int clampTwips(int v) { return std::clamp(v, -32768, 32767); }

namespace {

template <typename F>
void skipping(F&& step) {
    try {
        step();
    } catch (const db::Error&) {
    }
}

bool findCaption(db::Recordset& rs, const QString& caption) {
    if (rs.index().isEmpty()) rs.setIndex("PrimaryKey");
    return rs.seek("=", {caption});
}

}  // namespace

bool guardarPosicion(db::Recordset& rs, const QString& caption, PlacementWindow& w, bool hideFirst) {
    bool found = false;
    skipping([&] { found = findCaption(rs, caption); });
    if (!found) return false;
    skipping([&] { rs.edit(); });
    if (hideFirst) w.hideWindow();
    const int state = w.windowState();
    skipping([&] { rs.set("Estado", state); });
    if (state != 0) w.setWindowState(0);
    const QRect b = w.boundsTwips();
    skipping([&] { rs.set("Izquierda", clampTwips(b.left())); });
    skipping([&] { rs.set("Arriba", clampTwips(b.top())); });
    skipping([&] { rs.set("Anchura", clampTwips(b.width())); });
    skipping([&] { rs.set("Altura", clampTwips(b.height())); });
    skipping([&] { rs.update(); });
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
    rs.set("Arriba", clampTwips(b.top()));
    rs.update();
}

}  // namespace database
