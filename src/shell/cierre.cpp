#include "shell/cierre.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>

#include "board/program_state.h"
#include "database/placement.h"
#include "platform/pasos/pasos.h"
#include "shell/arranque.h"
#include "shell/ventanas.h"

namespace shell {

namespace {

// An empty step (a window that is not there) fails, and is passed over like any other.
using pasos::saltando;

}  // namespace

void descargarPrincipal(Sesion& sesion, board::EstadoPrograma& estado, Ventanas& ventanas,
                        database::PlacementWindow* principal) {
    if (sesion.rs_configuracion && principal)
        saltando([&] { database::guardarPosicion(*sesion.rs_configuracion, kCaptionPrincipal, *principal, true); });
    // The design dialog and the project manager hold tables of the database and store their
    // placement when they close: they close with the main window.
    saltando(ventanas.entrada.descargar);
    saltando(ventanas.proyectos.descargar);
    saltando(ventanas.compo.descargar);
    saltando(ventanas.tipos.descargar);
    // The palette writes its row through the placement table, which is still open.
    saltando(ventanas.opciones.descargar);
    if (sesion.imprimirCargado) {
        sesion.imprimirCargado = false;
        saltando(ventanas.imprimir.descargar);
    }
    estado.rs_configuracion = nullptr;
    sesion.rs_configuracion.reset();
    if (sesion.listacompoCargado) {
        sesion.listacompoCargado = false;
        saltando(ventanas.listacompo.descargar);
    }
}

void cerrarVentanasRestantes(const QWidget* principal) {
    QList<QPointer<QWidget>> abiertas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != principal && w->isVisible()) abiertas << w;
    for (const QPointer<QWidget>& w : abiertas) {
        // A window closed earlier in this pass may have taken this one with it.
        if (w && w->isVisible()) w->close();
        if (w && w->isVisible()) w->hide();
    }
}

}  // namespace shell
