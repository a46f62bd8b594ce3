/*
 * Sets up a small running program for the catalogue window tests, plus helpers that read the
 * sample database and drive widgets with synthetic events. AplicacionPrueba wires the sample
 * database, its folder and an open Configuracion_Forms recordset into the program state that the
 * windows read. The database helpers wrap single-value and row-list queries. hacerFallar installs
 * temporary triggers so that later statements abort. The widget helpers send key and mouse events
 * synchronously through QApplication::sendEvent, so each effect is visible as soon as the call
 * returns.
 */
#include "catalogo_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <stdexcept>

#include "platform/db/schema.h"
#include "platform/prompts/status.h"
#include "sample.h"

namespace catalogo_test {

// The bitmaps are drawn into the sample folder's BMP directory before anything else, so windows
// that load images at Form_Load find them.
AplicacionPrueba::AplicacionPrueba() {
    sample::drawBitmaps(carpetaBmp());
    estado_.base_datos = &muestra_.db();
    estado_.ruta_app = muestra_.folder();
    estado_.edicion_completa = 1;
    // rs_configuracion_ owns the recordset and estado_ keeps only a raw pointer to it, so the
    // recordset must be opened before that pointer is stored and lives as long as the fixture.
    rs_configuracion_ = muestra_.db().openTable(QStringLiteral("Configuracion_Forms"), QStringLiteral("PrimaryKey"));
    estado_.rs_configuracion = rs_configuracion_.get();
    prompts::mensaje_estado(QStringLiteral("Listo"), 0);
}

AplicacionPrueba::~AplicacionPrueba() = default;

// There are three outcomes. A missing line gives an invalid QVariant, a null Opcion gives a null
// int QVariant, and otherwise the stored value comes back as an int.
QVariant opcion(db::Database& base, const QString& componente, const QString& compania) {
    const auto fila = base.selectOne(QStringLiteral("SELECT {Componentes_Lineas.Opcion} FROM {Componentes_Lineas} "
                                                    "WHERE {Componentes_Lineas.Codigo} = ? AND "
                                                    "{Componentes_Lineas.Companyia} = ?"),
                                     {componente, compania});
    if (!fila) return QVariant();
    const QVariant v = fila->value(0);
    // QVariant(QMetaType::fromType<int>()) is typed but null, so a test can tell it apart from the
    // invalid QVariant returned for a missing line.
    return v.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(v.toInt());
}

// The rows are ordered by code, so two calls on unchanged data give equal lists. Tests compare
// them whole or count entries with filter("=1").
QStringList lineasDe(db::Database& base, const QString& compania) {
    QStringList l;
    for (const db::Record& r :
         base.select(QStringLiteral("SELECT {Componentes_Lineas.Codigo}, {Componentes_Lineas.Opcion} FROM "
                                    "{Componentes_Lineas} WHERE {Componentes_Lineas.Companyia} = ? "
                                    "ORDER BY {Componentes_Lineas.Codigo}"),
                     {compania}))
        l << r.text(QStringLiteral("Codigo")) + "=" +
                 (r.isNull(QStringLiteral("Opcion")) ? QStringLiteral("null") : r.text(QStringLiteral("Opcion")));
    return l;
}

int contar(db::Database& base, const QString& sql, const QVariantList& params) {
    // A null or non-numeric scalar converts to 0.
    return base.scalar(sql, params).toInt();
}

QVariant campo(db::Database& base, const QString& tabla, const QString& campoClave, const QVariant& clave,
               const QString& campoLeido) {
    // The table and both field names go into the braces as %1, %2 and %3, and only the key value
    // is bound. A missing row gives an invalid QVariant.
    const auto fila = base.selectOne(
        QStringLiteral("SELECT {%1.%2} FROM {%1} WHERE {%1.%3} = ?").arg(tabla, campoLeido, campoClave), {clave});
    return fila ? fila->value(0) : QVariant();
}

void hacerFallar(db::Database& base, const QString& tabla, const QString& operacion) {
    // The counter gives each trigger its own name, so several failures can be installed on one
    // connection without a name clash.
    static int n = 0;
    QSqlQuery q(base.connection());
    // A TEMP trigger lives only on this connection. Its RAISE(ABORT) makes every matching
    // statement on the table fail before it changes anything.
    const QString sql = QStringLiteral("CREATE TEMP TRIGGER falla_%1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, "
                                       "'bloqueado'); END")
                            .arg(++n)
                            .arg(operacion, db::quoteName(base.table(tabla).name));
    // A trigger that cannot be created throws, so a test never runs believing a failure is in
    // place when it is not.
    if (!q.exec(sql)) throw std::runtime_error(q.lastError().text().toStdString());
}

QStringList columnaDe(const QTableWidget* lista, int c) {
    QStringList l;
    for (int r = 0; r < lista->rowCount(); ++r) {
        const QTableWidgetItem* i = lista->item(r, c);
        // An empty cell adds an empty string, so the list always has exactly rowCount entries and
        // indexes match row numbers.
        l << (i ? i->text() : QString());
    }
    return l;
}

void activar(QWidget* ventana) {
    ventana->show();
    ventana->activateWindow();
    // Setting the active window explicitly makes focus changes reach the window's fields even when
    // the window system has not activated it.
    QApplication::setActiveWindow(ventana);
}

void enfocar(QWidget* campo) { campo->setFocus(Qt::TabFocusReason); }

void tecla(QWidget* w, int key, const QString& texto, Qt::KeyboardModifiers mod) {
    // The press and the release are sent in that order, each synchronously, with the same key,
    // modifiers and text.
    QKeyEvent pulsada(QEvent::KeyPress, key, mod, texto);
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, key, mod, texto);
    QApplication::sendEvent(w, &soltada);
}

void escribir(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
        // The key code is the upper-case character's code: 'a' gives 0x41, which is Qt::Key_A. The
        // event text keeps the character as typed.
        int key = c.toUpper().unicode();
        if (c == QChar('.')) key = Qt::Key_Period;
        if (c == QChar(',')) key = Qt::Key_Comma;
        tecla(w, key, QString(c));
    }
}

void dobleClic(QWidget* w) {
    // The double click lands at the widget's centre, given both in local coordinates and mapped to
    // global ones.
    const QPointF centro(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonDblClick, centro, w->mapToGlobal(centro), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace catalogo_test
