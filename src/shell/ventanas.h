#pragma once
// The windows that the main window shows, closes and drives but that are written elsewhere
// (design dialog, project manager, save dialog, catalogue windows, palette, listings dialog,
// component picker, distribution dialog, catalogue import, variable-components editor).
//
// Each window is plugged into the running program as a set of steps; a step left empty does
// nothing, so a menu entry whose window is not plugged in does nothing at all (its check mark
// included). `mostrar` shows the window the way the menus show it: a window that the menus
// show modally returns from `mostrar` only when it has closed.

#include <functional>

namespace board {
class Listados;
class Paleta;
class VentanaPizarra;
}  // namespace board

namespace shell {

struct Ventana {
    std::function<void()> cargar;      // loaded and left hidden
    std::function<void()> mostrar;     // shown (modal or not, see above)
    std::function<void()> ocultar;     // hidden, stays loaded
    std::function<void()> descargar;   // closed: its unload runs

    bool enchufada() const { return cargar || mostrar || ocultar || descargar; }
};

struct Ventanas {
    // ---- loaded at start-up, kept for the whole run, unloaded at shut-down ----
    // The options palette `Opciones`: loaded by the splash's first use of its switches.
    board::Paleta* paleta = nullptr;
    Ventana opciones;
    // The listings dialog `Imprimir`: its load runs at its first hiding by the main window.
    board::Listados* listados = nullptr;
    Ventana imprimir;
    // Runs the listings dialog's put-off load, when there is one, before its first use.
    std::function<void()> listadosAlUsar;
    // The component picker `listacompo`, loaded hidden.
    Ventana listacompo;

    // ---- shown from the menus and the toolbar ----
    Ventana entrada;                    // design dialog `Entrada`, not modal
    // Its public `Aceptar_Click` on the dialog as it stands: the board it made, or nullptr.
    std::function<board::VentanaPizarra*()> entradaAceptar;
    // Its board for a project the project manager opens: made as Aceptar_Click makes one, never
    // designed; nullptr when none was made.
    std::function<board::VentanaPizarra*()> pizarraProyecto;

    Ventana proyectos;                  // project manager `Project`, not modal
    std::function<void()> proyectosCaraAbrir;   // its open-and-delete face
    std::function<void()> proyectosExport;      // presses its hidden button `export`
    std::function<void()> proyectosImport;      // presses its hidden button `import`

    Ventana grabar;                     // save dialog `Grabar_SN`, modal
    Ventana compo;                      // components window `Compo`, not modal
    Ventana ciasEle;                    // companies window `Cias_Ele`, modal
    Ventana tipos;                      // component-types window `TCompo`, not modal
    Ventana adicionales;                // additional components `frmComp_Adicionales`, modal
    Ventana compVariables;              // variable components `FrmCompVariables`, modal
    Ventana instalar;                   // distribution dialog `Instalar`, modal

    std::function<void()> importarCatalogo;      // the catalogue import
    std::function<void()> prepararExportacion;   // the cost-listing export set-up
};

}  // namespace shell
