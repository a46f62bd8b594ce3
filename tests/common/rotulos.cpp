/*
 * Walks every visible control of the window, skipping any that sit inside a line edit, combo, spin
 * box or item view, and first checks that each lies within its parent's rectangle. Labels are then
 * measured line by line with their own font, and the rectangle their text is drawn in is tested
 * against sibling boxes. Check and option buttons are compared with their size hint, and frame
 * titles with the frame's width. The letter-scaled variant changes the font, shows the window
 * again so its layouts are redone, runs the same check, then hides it and gives the font back.
 */
#include "common/rotulos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

namespace testing_support {

namespace {

QString sinAtajo(QString texto) { return texto.remove(QLatin1Char('&')); }

// The text a label draws: the caption of a box (a label with a buddy) draws its underlined
// letter without the mark before it.
QString textoDibujado(const QLabel& l) { return l.buddy() ? sinAtajo(l.text()) : l.text(); }

// Failure lines name a control by its quoted text when it has one, otherwise by its class name.
QString nombre(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return QStringLiteral("\"%1\"").arg(textoDibujado(*l));
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return QStringLiteral("\"%1\"").arg(sinAtajo(b->text()));
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return QStringLiteral("\"%1\"").arg(g->title());
    return QString::fromLatin1(w->metaObject()->className());
}

bool esCaja(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// Where a label draws its text, in its parent's coordinates.
QRect rectanguloTexto(const QLabel& l, int ancho, int alto) {
    // The text is placed inside the contents rectangle less the margin on every side, the same
    // area the width check measures against.
    const QRect dentro = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    // Example: in a 100 px wide area, 60 px of right-aligned text starts at left + 40, and centred
    // text at left + 20; left alignment is the default.
    int x = dentro.left();
    if (a & Qt::AlignRight) x = dentro.right() + 1 - ancho;
    else if (a & Qt::AlignHCenter) x = dentro.left() + (dentro.width() - ancho) / 2;
    // Vertical centring is the default; top or bottom alignment replaces it.
    int y = dentro.top() + (dentro.height() - alto) / 2;
    if (a & Qt::AlignTop) y = dentro.top();
    else if (a & Qt::AlignBottom) y = dentro.bottom() + 1 - alto;
    // Mapped to the parent, the rectangle shares the coordinates of the siblings' geometry and can
    // be intersected with them.
    return QRect(l.mapToParent(QPoint(x, y)), QSize(ancho, alto));
}

void revisarEtiqueta(const QLabel& l, QStringList& fallos) {
    // Empty, wrapped and picture labels have no single-line text width to measure, so they are not
    // checked.
    if (l.text().isEmpty() || l.wordWrap() || !l.pixmap().isNull()) return;
    const QFontMetrics fm = l.fontMetrics();
    const QStringList lineas = textoDibujado(l).split(QLatin1Char('\n'));
    int ancho = 0;
    for (const QString& linea : lineas) ancho = qMax(ancho, fm.horizontalAdvance(linea));
    const int alto = fm.height() * lineas.size();
    const QRect dentro = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    if (ancho > dentro.width())
        fallos << QStringLiteral("%1 no cabe: %2 px en %3").arg(nombre(&l)).arg(ancho).arg(dentro.width());
    // Each text line is one font height tall, so two lines at 16 px give 32; only the part that
    // fits the inner height is compared with neighbours.
    const QRect texto = rectanguloTexto(l, ancho, qMin(alto, dentro.height()));
    for (const QObject* o : l.parentWidget()->children()) {
        auto* vecino = qobject_cast<const QWidget*>(o);
        // Only visible sibling boxes that are not windows count as neighbours the text could run
        // into.
        if (!vecino || vecino == &l || vecino->isWindow() || !vecino->isVisibleTo(l.window()) || !esCaja(vecino))
            continue;
        if (texto.intersects(vecino->geometry()))
            fallos << QStringLiteral("%1 se mete en %2").arg(nombre(&l), nombre(vecino));
    }
}

}  // namespace

QStringList rotulosQueNoCaben(const QWidget& ventana) {
    QStringList fallos;
    for (QWidget* w : ventana.findChildren<QWidget*>()) {
        // Controls of other windows parented here, and those hidden, are left out.
        if (w->window() != &ventana || !w->isVisibleTo(&ventana)) continue;
        // Controls that Qt lays out itself (the parts of a list, a drop-down, ...).
        bool propio = true;
        // A box anywhere among the ancestors, up to the window, marks the control as one Qt places
        // itself.
        for (QWidget* p = w->parentWidget(); p && p != &ventana; p = p->parentWidget())
            if (esCaja(p)) propio = false;
        if (!propio) continue;

        // Geometry is in the parent's coordinates, so it is compared with the parent's own
        // rectangle.
        if (!w->parentWidget()->rect().contains(w->geometry()))
            fallos << QStringLiteral("%1 queda fuera de %2").arg(nombre(w), nombre(w->parentWidget()));
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            revisarEtiqueta(*l, fallos);
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            auto* b = static_cast<const QAbstractButton*>(w);
            if (!b->text().isEmpty() && b->sizeHint().width() > b->width())
                fallos << QStringLiteral("%1 no cabe: %2 px en %3")
                              .arg(nombre(b))
                              .arg(b->sizeHint().width())
                              .arg(b->width());
        } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            const int ancho = g->fontMetrics().horizontalAdvance(g->title());
            // A title must fit within the frame's width less two average character widths.
            if (!g->title().isEmpty() && ancho > g->width() - 2 * g->fontMetrics().averageCharWidth())
                fallos << QStringLiteral("%1 no cabe: %2 px en %3").arg(nombre(g)).arg(ancho).arg(g->width());
        }
    }
    return fallos;
}

QStringList rotulosQueNoCabenConLetra(QWidget& ventana, double escala) {
    const QFont antes = ventana.font();
    QFont letra = antes;
    letra.setPointSizeF(antes.pointSizeF() * escala);
    // Hiding and showing again makes the layouts recompute sizes for the new font; processEvents
    // then lets the pending layout work run before measuring.
    ventana.setFont(letra);
    ventana.hide();
    ventana.show();
    QApplication::processEvents();
    const QStringList fallos = rotulosQueNoCaben(ventana);
    ventana.hide();
    // The font goes back after the window is hidden, so it is left hidden.
    ventana.setFont(antes);
    return fallos;
}

}  // namespace testing_support
