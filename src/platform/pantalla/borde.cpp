#include "platform/pantalla/borde.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QVariant>
#include <QWidget>

#ifdef VORTELIN_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace pantalla {

namespace {

const char* const kMarca = "bordeFijo";   // 1 with the close box, 2 without

#ifdef VORTELIN_XCB
// The Motif hints as window managers read them: which functions the user may call on the
// window and which decorations its frame shows.
void escribirPistasMotif(QWidget& ventana, Cierre cierre) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    static const char kNombre[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(kNombre), kNombre), nullptr);
    if (!r) return;
    const xcb_atom_t atomo = r->atom;
    std::free(r);
    enum : uint32_t { Funciones = 1, Decoraciones = 2 };
    enum : uint32_t { Mover = 4, Cerrar = 32 };
    enum : uint32_t { Borde = 2, Titulo = 8, MenuDeVentana = 16 };
    const bool conCierre = cierre == Cierre::Con;
    const uint32_t pistas[5] = {Funciones | Decoraciones, Mover | (conCierre ? Cerrar : 0u),
                                Borde | Titulo | (conCierre ? MenuDeVentana : 0u), 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(ventana.winId()), atomo, atomo, 32, 5,
                        pistas);
    xcb_flush(c);
}
#else
void escribirPistasMotif(QWidget&, Cierre) {}
#endif

// Fixes the size and writes the hints each time the window is shown, before the window
// manager sees it.
class AlMostrarse : public QObject {
public:
    explicit AlMostrarse(QWidget& ventana) : QObject(&ventana) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o == parent()) {
            auto& ventana = *static_cast<QWidget*>(o);
            // A layout that sets the window's smallest and largest size would undo the fixed
            // size at its next pass.
            if (QLayout* capa = ventana.layout(); capa && capa->sizeConstraint() != QLayout::SetFixedSize)
                capa->setSizeConstraint(QLayout::SetNoConstraint);
            if (ventana.minimumSize() != ventana.size() || ventana.maximumSize() != ventana.size())
                ventana.setFixedSize(ventana.size());
            escribirPistasMotif(ventana, ventana.property(kMarca).toInt() == 2 ? Cierre::Sin : Cierre::Con);
        }
        return false;
    }
};

}  // namespace

void bordeFijo(QWidget& ventana, Cierre cierre) {
    const Qt::WindowType tipo = ventana.windowType() == Qt::Tool ? Qt::Tool : Qt::Dialog;
    Qt::WindowFlags f = tipo | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (cierre == Cierre::Con) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    ventana.setWindowFlags(f);
    if (!ventana.property(kMarca).isValid()) ventana.installEventFilter(new AlMostrarse(ventana));
    ventana.setProperty(kMarca, cierre == Cierre::Con ? 1 : 2);
}

bool tieneBordeFijo(const QWidget& ventana) { return ventana.property(kMarca).isValid(); }

}  // namespace pantalla
