// Windows open over the main window, kept on the screen.

#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/pantalla/colocar.h"

namespace {

TEST(Colocar, SobreLaVentanaPrincipalYDentroDeLaPantalla) {
    // Every expected centre is an offset from the primary screen's available area, so the cases
    // hold whatever size that screen has.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* caso;
        QRect principal;   // invalid: no main window shown
        QSize dialogo;
        // Second case: centred on the 200×150 main window, the 400×300 dialog would start at
        // (-100,-75), so it is pushed in until its top-left corner meets the area's, which puts
        // its centre at (200,150).
        QPoint centro;     // where the dialog's centre ends up
    } casos[] = {
        {"ventana principal pequeña en una esquina", QRect(area.topLeft() + QPoint(40, 30), QSize(300, 240)),
         QSize(120, 80), area.topLeft() + QPoint(40 + 150, 30 + 120)},
        {"diálogo mayor que la ventana principal, pegado arriba a la izquierda",
         QRect(area.topLeft(), QSize(200, 150)), QSize(400, 300), area.topLeft() + QPoint(200, 150)},
        {"ventana principal abajo a la derecha", QRect(area.bottomRight() - QPoint(299, 199), QSize(300, 200)),
         QSize(260, 240), area.bottomRight() - QPoint(149, 119)},
        {"sin ventana principal", QRect(), QSize(100, 60), area.center()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case builds its own main window, destroyed at the end of the pass, so the last case
        // finds no shown main window left from an earlier one.
        QMainWindow principal;
        if (c.principal.isValid()) {
            principal.setGeometry(c.principal);
            principal.show();
        }
        QDialog dialogo;
        dialogo.resize(c.dialogo);
        pantalla::centrarSobrePrincipal(dialogo);
        const QRect r = dialogo.frameGeometry();
        // Up to two pixels' difference is allowed for QRect's whole-pixel centre on even sizes.
        EXPECT_LE((r.center() - c.centro).manhattanLength(), 2) << r.center().x() << "," << r.center().y();
        EXPECT_TRUE(area.contains(r));
    }
}

}  // namespace
