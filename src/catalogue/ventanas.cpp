/*
 * Keeps at most one instance of each of four catalogue windows in QPointer globals, which become
 * null once their window is deleted. Each mostrar_ function either brings the existing window
 * forward or builds a new one through cargar. The types and components windows are shown and
 * returned, while the companies and additional windows run exec and block until closed.
 */
#include "catalogue/ventanas.h"

#include <QPointer>

#include "board/aplicacion.h"
#include "catalogue/adicionales.h"
#include "catalogue/cias_ele.h"
#include "catalogue/comun.h"
#include "catalogue/compo.h"
#include "catalogue/listacompo.h"
#include "catalogue/tcompo.h"
#include "platform/prompts/prompts.h"
#include "platform/pantalla/colocar.h"
#include "platform/pantalla/rotulos.h"

namespace catalogue {

namespace {

QPointer<TCompo> g_tipos;
QPointer<Cias_Ele> g_cias;
QPointer<Compo> g_compo;
QPointer<frmComp_Adicionales> g_adicionales;

// Loads a new window; on a failure the window says so and closes (its unload runs).
template <class Ventana, class Carga>
Ventana* cargar(board::Aplicacion& app, Carga&& carga) {
    auto* w = new Ventana(app, app.principal().ventana());
    // With this set, closing deletes the window and its QPointer turns null, which is how a later
    // mostrar_ call tells a closed window from an open one.
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    try {
        carga(*w);
    } catch (const std::exception& e) {
        prompts::aviso(QStringLiteral("Error ") + textoError(e));
        // On the failure path, close() hands the partly loaded window to WA_DeleteOnClose, and
        // returning nullptr leaves the global null, so the next call loads a fresh window.
        w->close();
        return nullptr;
    }
    pantalla::rotulosALaMedida(*w);
    pantalla::ajustarRotulos(*w);
    pantalla::centrarSobrePrincipal(*w);
    return w;
}

void traerAlFrente(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

template <class P>
void cerrar(P& puntero) {
    if (puntero) puntero->close();
}

}  // namespace

TCompo* mostrar_tipos(board::Aplicacion& app) {
    if (g_tipos) {
        traerAlFrente(g_tipos);
        return g_tipos;
    }
    g_tipos = cargar<TCompo>(app, [](TCompo& w) { w.Form_Load(); });
    if (g_tipos) g_tipos->show();
    return g_tipos;
}

void cerrar_tipos() { cerrar(g_tipos); }

void mostrar_cias_ele(board::Aplicacion& app) {
    if (g_cias) {
        traerAlFrente(g_cias);
        return;
    }
    g_cias = cargar<Cias_Ele>(app, [](Cias_Ele& w) { w.Form_Load(); });
    // exec() returns only once the window is closed, unlike mostrar_tipos and mostrar_compo, which
    // show their window and return at once.
    if (g_cias) g_cias->exec();
}

void cerrar_cias_ele() { cerrar(g_cias); }

Compo* mostrar_compo(board::Aplicacion& app) {
    if (g_compo) {
        traerAlFrente(g_compo);
        return g_compo;
    }
    g_compo = cargar<Compo>(app, [](Compo& w) { w.Form_Load(); });
    if (g_compo) g_compo->show();
    return g_compo;
}

void cerrar_compo() { cerrar(g_compo); }

void mostrar_adicionales(board::Aplicacion& app) {
    if (g_adicionales) {
        traerAlFrente(g_adicionales);
        return;
    }
    g_adicionales = cargar<frmComp_Adicionales>(app, [](frmComp_Adicionales& w) { w.Form_Load(); });
    if (g_adicionales) g_adicionales->exec();
}

void cerrar_adicionales() { cerrar(g_adicionales); }

void cargar_listacompo(board::Aplicacion& app) {
    try {
        listacompo::cargar(app);
    } catch (const std::exception& e) {
        prompts::aviso(QStringLiteral("Error ") + textoError(e));
        // A failure is reported the same way the windows' loads report theirs, then descargar
        // runs, and the exception does not leave this function.
        listacompo::descargar();
    }
}

void descargar_listacompo() { listacompo::descargar(); }

void cerrar_ventanas_catalogo() {
    cerrar(g_adicionales);
    cerrar(g_cias);
    cerrar(g_compo);
    cerrar(g_tipos);
}

}  // namespace catalogue
