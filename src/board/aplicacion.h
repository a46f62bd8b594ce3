#pragma once
// The windows of the running program as the rest of the program reaches them.
//
// The windows drive each other through a few channels (a board's hidden command box `Actuar`
// and hidden buttons, the palette's switches and boxes, the listings dialog's `lblprint`, the
// main window's lists and toolbar). Code in a lower folder (projects, printing, reports)
// cannot include the windows of a higher one, so each window is seen here through a small
// interface that the window implements; `Aplicacion` hands them out. The shell makes the one
// real Aplicacion and wires the windows into it; tests make fakes.
//
// Writes keep the channels' rule: a write into a box or a switch runs its handler only when
// the value changes, which is why writers send "0" before a command.

#include <QList>
#include <QPoint>
#include <QString>

class QWidget;

namespace db {
class Database;
}

namespace board {

class BoardModel;
class EstadoPrograma;

// One board window (`Pizarra`).
class VentanaPizarra {
public:
    virtual ~VentanaPizarra() = default;

    virtual BoardModel& modelo() = 0;
    // Writes `texto` into the hidden box `Actuar`; the command runs inside the write when the
    // text differs from the one the box holds.
    virtual void escribirActuar(const QString& texto) = 0;
    // Presses the hidden button CommandN (1 to 13).
    virtual void pulsarCommand(int n) = 0;
    // The window's caption (the project name, or "proyecto " and the date and time).
    virtual QString caption() const = 0;
    virtual void ponerCaption(const QString& caption) = 0;
    // Asks the board to close, through its close question. True when it closed.
    virtual bool cerrar() = 0;
    // The close question alone: true when the board agrees to close, and then its next
    // cerrar() closes it without asking again; false when the user kept it open. The main
    // window asks every board before it closes any.
    virtual bool preguntarCierre() { return true; }
    // The board's own window, for placing and picturing it.
    virtual QWidget* ventana() = 0;
};

// The main window (`Principal`).
class VentanaPrincipal {
public:
    virtual ~VentanaPrincipal() = default;

    // The active child window when it is a board (nullptr otherwise), and every open board in
    // window order.
    virtual VentanaPizarra* pizarraActiva() = 0;
    virtual QList<VentanaPizarra*> pizarras() = 0;
    // Takes a new board as a child window (it is not shown yet).
    virtual void anyadirPizarra(VentanaPizarra* pizarra) = 0;
    virtual void activarPizarra(VentanaPizarra* pizarra) = 0;

    // The zoom list's text (writing it runs nothing) and its click.
    virtual QString textoZoom() const = 0;
    virtual void ponerTextoZoom(const QString& texto) = 0;
    virtual void lstZoom_Click() = 0;
    // The component list's text (writing it runs nothing).
    virtual QString textoComponente() const = 0;
    virtual void ponerTextoComponente(const QString& texto) = 0;
    // The centre switch `btnCentrar`; setting it runs its click when the value changes.
    virtual bool btnCentrar() const = 0;
    virtual void ponerBtnCentrar(bool encendido) = 0;
    // Toolbar buttons 1 to 19.
    virtual void ponerBotonVisible(int boton, bool visible) = 0;
    virtual bool botonVisible(int boton) const = 0;
    // Enables or disables toolbar button 1 to 19; it stays shown or hidden as it was. The
    // boards disable the annotation buttons 8 to 10 while no annotation has the focus.
    virtual void ponerBotonHabilitado(int boton, bool habilitado) {}
    virtual bool botonHabilitado(int boton) const { return true; }
    // Menu entry "Componentes &Variables".
    virtual void habilitarCompVariables(bool habilitado) = 0;
    // Pops up the board menu `context1` ("Añadir cuadro de texto", "Configuración pizarra
    // ...") at a point of the screen; a board asks for it on a right-button press.
    virtual void mostrarContext1(const QPoint& posicionGlobal) {}

    // Check marks of the menu entries that show a window.
    enum class Marca { Automatico, Proyecto, Componentes, CiasEle, Tipos };
    virtual void ponerMarca(Marca marca, bool marcada) = 0;
    virtual bool marca(Marca marca) const = 0;

    // The main window itself (parent of dialogs, picture for the cost-listing export).
    virtual QWidget* ventana() = 0;
};

// The options palette (`Opciones`): its state lives in EstadoPrograma; these are the writes
// that run code.
class Paleta {
public:
    virtual ~Paleta() = default;
    // Switch `Automatico(i)`, i = 0 "Auto" or 1 "Centrar": runs its click when the value changes.
    virtual void ponerAutomatico(int i, bool encendido) = 0;
    // The same switch set to the active board's own setting without its click, so that nothing
    // is laid out again; a palette on the screen shows the new value at once.
    virtual void ponerAutomaticoSinClic(int i, bool encendido) = 0;
    // Company box `Cia`: a change reloads the list of the company's components.
    virtual void ponerCia(const QString& codigo) = 0;
    // Project name box `Nom_Archivo` (also copied into `nombre_archivo`).
    virtual void ponerNomArchivo(const QString& nombre) = 0;
    // Hidden outline switch `MosOcu`: a change sends "11" to the active board.
    virtual void ponerMosOcu(bool encendido) = 0;
    virtual void mostrar() = 0;
    virtual void ocultar() = 0;
};

// The listings dialog (`Imprimir`), loaded hidden for the whole run.
class Listados {
public:
    virtual ~Listados() = default;
    // The channel `lblprint`: a listing code runs inside the write when the text changes.
    virtual void escribirLblprint(const QString& codigo) = 0;
    // `txtcia`: the company of listing 2.
    virtual void ponerTxtcia(const QString& codigo) = 0;
    // The work-table tag of this run (`Usuatmp`).
    virtual QString etiqueta() const = 0;
    virtual void mostrar() = 0;
};

// Everything a window or procedure may reach of the running program.
class Aplicacion {
public:
    virtual ~Aplicacion() = default;

    virtual db::Database& base_datos() = 0;
    virtual EstadoPrograma& estado() = 0;
    virtual VentanaPrincipal& principal() = 0;
    virtual Paleta& opciones() = 0;
    virtual Listados& imprimir() = 0;

    // The design dialog's `Aceptar_Click` on the dialog as it stands (loading it first, with
    // its first company and counts, when it is not open): answers the board it made and
    // designed, or nullptr when it made none.
    virtual VentanaPizarra* entrada_Aceptar_Click() = 0;
    // A new board for a project about to be loaded into it: made by the design dialog as
    // Aceptar_Click makes one, but never designed, so that opening a project says nothing of a
    // design the user did not ask for. nullptr when none was made; by default none is (a
    // program without the design dialog).
    virtual VentanaPizarra* pizarra_para_proyecto() { return nullptr; }
};

}  // namespace board
