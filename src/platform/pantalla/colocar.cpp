#include "platform/pantalla/colocar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace pantalla {

namespace {

// `r` moved into `area`; one larger than the area keeps its top-left corner in it.
QRect dentroDelArea(QRect r, const QRect& area) {
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

}  // namespace

QWidget* ventanaPrincipal(const QWidget* salvo) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != salvo && qobject_cast<QMainWindow*>(w) && w->isVisible() && !w->isMinimized()) return w;
    return nullptr;
}

void centrarSobrePrincipal(QWidget& ventana) {
    const QWidget* principal = ventanaPrincipal(&ventana);
    const QScreen* s = principal ? principal->screen() : ventana.screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    // A window not shown yet takes the size its layout gives it first.
    if (!ventana.isVisible() && !ventana.testAttribute(Qt::WA_Resized)) ventana.adjustSize();
    // A window larger than the screen is made smaller where it can be.
    const QSize marco = ventana.frameGeometry().size() - ventana.size();
    const QSize cabe = (area.size() - marco).boundedTo(ventana.maximumSize()).expandedTo(ventana.minimumSize());
    if (ventana.width() > cabe.width() || ventana.height() > cabe.height())
        ventana.resize(ventana.size().boundedTo(cabe));
    QRect r = ventana.frameGeometry();
    r.moveCenter(principal ? principal->frameGeometry().center() : area.center());
    ventana.move(dentroDelArea(r, area).topLeft());
}

QRect dentroDeLaPantalla(const QRect& marco, const QWidget& ventana) {
    const QScreen* s = nullptr;
    int mejor = 0;
    for (const QScreen* p : QGuiApplication::screens()) {
        const QRect comun = p->geometry().intersected(marco);
        const int area = comun.isValid() ? comun.width() * comun.height() : 0;
        if (area > mejor) {
            mejor = area;
            s = p;
        }
    }
    if (!s) s = ventana.screen();
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? dentroDelArea(marco, s->availableGeometry()) : marco;
}

}  // namespace pantalla
