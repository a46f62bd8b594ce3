#pragma once
// The board windows, the options palette and the design dialog as the program's wiring
// makes them, and the main window's handlers that only drive these windows.
//
// The shell keeps one Ventanas for the whole run, beside its Aplicacion:
//   - Aplicacion::opciones()              -> ventanas.opciones()
//   - Aplicacion::entrada_Aceptar_Click() -> ventanas.entrada_Aceptar_Click()
//   - Aplicacion::pizarra_para_proyecto() -> ventanas.pizarra_para_proyecto()
//   - menu "&Automático"                  -> ventanas.Mn_Automatico_Click()
//   - toolbar "Nuevo Proyecto"            -> ventanas.mostrarEntrada()
//   - zoom list, centre switch, component list, board pop-up, toolbar buttons 8 to 19
//                                         -> the free functions below
//   - the services of the lower folders   -> ventanas.servicios() (filled once)
//   - at shut-down                        -> ventanas.opciones().Form_Unload(), after the
//                                            boards have closed and before the placement
//                                            table closes
// and its main window (VentanaPrincipal) makes each new board a child window of its
// QMdiArea in anyadirPizarra, and shows and activates it in activarPizarra. A board follows
// its own activation in the area (Pizarra::seguirActivacion); pizarraActiva() should answer
// the area's current child window, which stays current while another top-level window (the
// palette, a dialog) is active.

#include <QPointer>
#include <memory>

#include "board/aplicacion.h"
#include "board_window/servicios.h"

namespace board_window {

class Entrada;
class Herramientas;
class Opciones;
class Pizarra;

class Ventanas {
public:
    // `herramientas`: the board's tools; Herramientas itself when none is given (a test may
    // give one that watches the calls).
    explicit Ventanas(board::Aplicacion& app, std::unique_ptr<Herramientas> herramientas = nullptr);
    ~Ventanas();
    Ventanas(const Ventanas&) = delete;
    Ventanas& operator=(const Ventanas&) = delete;

    // What the windows call of the other folders; fill before the first board is made.
    ServiciosPizarra& servicios() { return servicios_; }
    Herramientas& herramientas() { return *herramientas_; }

    // The palette, made and loaded at its first use (hidden).
    Opciones& opciones();
    // The palette as the program reaches it. Its load runs at the first use, as the palette's
    // own does; a palette first used before the placement table is open reads nothing then,
    // and its window is made only when something needs it: shown, given a company, or a
    // click of a switch that acts (the start-up's clicks are ignored). Until then it keeps
    // its values in the program's state, as the window does.
    board::Paleta& paleta();
    // The palette's unload at shut-down; its window is made first when it was not.
    void descargarPaleta();

    // A new board: made, opened, given to the main window and made the active child window.
    // Only the design dialog makes boards.
    Pizarra* nuevaPizarra();

    // The design dialog while it is loaded, nullptr otherwise.
    Entrada* entrada() const;
    // Loads the dialog (first company, counts "0") when it is not loaded.
    Entrada& cargarEntrada();
    // Shows the dialog, not modal (toolbar "Nuevo Proyecto").
    void mostrarEntrada();
    void cerrarEntrada();
    // Menu "&Automático": turns its mark over, then shows or closes the dialog.
    void Mn_Automatico_Click();
    // The dialog's Aceptar_Click on the dialog as it stands.
    board::VentanaPizarra* entrada_Aceptar_Click();
    // The dialog's board for a project, never designed.
    board::VentanaPizarra* pizarra_para_proyecto();

private:
    class PaletaDiferida;

    board::Aplicacion& app_;
    ServiciosPizarra servicios_;
    std::unique_ptr<Herramientas> herramientas_;
    std::unique_ptr<PaletaDiferida> paleta_;
    QPointer<Opciones> opciones_;
    QPointer<Entrada> entrada_;
};

// ---- the main window's handlers that drive the boards and the palette ----

// Zoom list `lstZoom` (also called by the design dialog): the list's zoom into the active
// board and the palette, then command 10. Nothing without an active board; a zoom of 10 or
// less, above 999 or not a number is refused with a message.
void lstZoom_Click(board::Aplicacion& app);
// Enter in the zoom list's box: the zoom typed there is applied as a pick applies it; an empty
// box, or a text that is no zoom, is refused with the zoom message. Nothing without an active
// board.
void lstZoom_Intro(board::Aplicacion& app);
// Centre switch `btnCentrar` after its value changed: with a board open, the palette's
// Centrar switch takes the value.
void btnCentrar_Click(board::Aplicacion& app, bool valor);
// Component list `lstComponentes` (the user picked a code): a board is made first when none
// is open; then the code is inserted into the active board (command 9).
void lstComponentes_Click(board::Aplicacion& app);
// Presses hidden button CommandN of the active board (pop-up menu: "Añadir cuadro de texto"
// 2, "Configuración pizarra ..." 1). Nothing without an active board.
void pulsarEnPizarraActiva(board::Aplicacion& app, int command);
// Toolbar buttons 8 to 14 and 16 to 19: the hidden button of the active board each presses
// (Command3 to Command13); 0 for the other buttons.
int commandDeBoton(int boton);

}  // namespace board_window
