#include "platform/pantalla/rotulos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace pantalla {

namespace {

// The text a label draws: the caption of a box (a label with a buddy) draws its underlined
// letter without the mark before it ("&&" stands for "&").
QString textoDibujado(const QLabel& l) {
    if (!l.buddy()) return l.text();
    const QString t = l.text();
    QString visto;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;
        visto += t[i];
    }
    return visto;
}

// The width a caption (a frame's title included) needs to show its text whole; 0 for a
// control that is no caption.
int anchoNecesario(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) return 0;
        int texto = 0;
        const QString visible = l->textFormat() == Qt::RichText ? QString() : textoDibujado(*l);
        for (const QString& linea : visible.split(QLatin1Char('\n')))
            texto = std::max(texto, l->fontMetrics().horizontalAdvance(linea));
        return texto + (l->width() - l->contentsRect().width()) + 2 * l->margin() + std::max(0, l->indent());
    }
    if (auto* g = qobject_cast<const QGroupBox*>(&w)) {
        // The title stands between two short stretches of the frame's line.
        if (g->title().isEmpty()) return 0;
        const QFontMetrics fm = g->fontMetrics();
        return fm.horizontalAdvance(g->title()) + 2 * fm.averageCharWidth() + 4;
    }
    if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w))
        return static_cast<const QAbstractButton&>(w).text().isEmpty() ? 0 : w.sizeHint().width();
    return 0;
}

bool enCapa(const QWidget& padre, QWidget* w) { return padre.layout() && padre.layout()->indexOf(w) >= 0; }

void ajustarEn(QWidget& padre) {
    QList<QWidget*> hijos;
    for (QObject* o : padre.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !enCapa(padre, w)) hijos << w;
    // Frames first: their size is settled before their row is looked at.
    for (QWidget* w : hijos) ajustarEn(*w);

    QList<QWidget*> rotulos;
    for (QWidget* w : hijos)
        if (anchoNecesario(*w) > 0) rotulos << w;
    std::sort(rotulos.begin(), rotulos.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    for (QWidget* r : rotulos) {
        const int falta = anchoNecesario(*r) - r->width();
        if (falta <= 0) continue;
        const QRect antes = r->geometry();
        r->resize(antes.width() + falta, antes.height());
        for (QWidget* w : hijos) {
            const QRect g = w->geometry();
            const bool aLaDerecha = w != r && g.left() > antes.right() - 2;
            const bool enLaFila = g.top() <= antes.bottom() && g.bottom() >= antes.top();
            if (aLaDerecha && enLaFila) w->move(g.x() + falta, g.y());
        }
    }

    // The holder grows to keep what now stands beyond its edge, with the margin its left edge
    // has.
    int derecha = 0, margen = padre.width();
    for (QWidget* w : hijos) {
        derecha = std::max(derecha, w->geometry().right() + 1);
        margen = std::min(margen, std::max(0, w->x()));
    }
    const bool porCapa = !padre.isWindow() && padre.parentWidget() && enCapa(*padre.parentWidget(), &padre);
    if (derecha <= padre.width() || porCapa) return;
    const QSize tamanyo(derecha + margen, padre.height());
    if (padre.isWindow() && padre.minimumSize() == padre.maximumSize()) padre.setFixedSize(tamanyo);
    else padre.resize(tamanyo);
}

class AlMostrarse : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) ajustarRotulos(*static_cast<QWidget*>(o));
        return false;
    }
};

}  // namespace

void ajustarRotulos(QWidget& ventana) { ajustarEn(ventana); }

void rotulosALaMedida(QWidget& ventana) {
    static const char* const kMarca = "rotulosALaMedida";
    if (ventana.property(kMarca).toBool()) return;
    ventana.setProperty(kMarca, true);
    ventana.installEventFilter(new AlMostrarse(&ventana));
    if (ventana.isVisible()) ajustarRotulos(ventana);
}

}  // namespace pantalla
