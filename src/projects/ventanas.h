#pragma once
// What the main window, the options palette and the board window call to reach the project
// windows.
//
//   main window, menu "Recuperar &Proyecto"   Mn_Project_Click(app, marcada)
//   main window, toolbar "Abrir proyecto"     abrir_proyecto(app)
//   main window, toolbar "Guardar proyecto"   guardar_proyecto(app)
//   options palette, button "Archivar"        archivar(app)
//   a board's close question, answered Yes for a board without a stored name
//                                             grabar_al_cerrar_pizarra(app, pizarra)
//   board commands "2" and "3"                cargar_grabar_proyecto (almacen.h)
//   shut-down                                 cerrar_gestor()

#include "projects/almacen.h"
#include "projects/gestor_proyectos.h"
#include "projects/grabar_sn.h"

namespace board {
class Aplicacion;
class VentanaPizarra;
}  // namespace board

namespace projects {

// After the main window has turned the check mark of "Recuperar &Proyecto": with the mark set,
// the project manager (loaded when needed) is put on its open face and shown, not modal; with
// the mark clear, the manager is closed. The manager clears the mark whenever it closes.
void Mn_Project_Click(board::Aplicacion& app, bool marcada);

// Toolbar "Abrir proyecto": shows the project manager, not modal, on whatever face it has,
// loading it when needed; the menu's mark is left as it is.
void abrir_proyecto(board::Aplicacion& app);

// Closes the project manager when it is open.
void cerrar_gestor();

// Toolbar "Guardar proyecto": when the palette holds a project name, the save dialog, modal,
// for the active board; otherwise "No tiene ninguna pizarra activa" and nothing else.
void guardar_proyecto(board::Aplicacion& app);

// The palette's "Archivar": the save dialog, modal, for the active board.
void archivar(board::Aplicacion& app);

// A board's close question answered Yes when the board has no stored name: the save dialog,
// not modal, working on that board (which has set its closing flag and cancelled its close).
// Answers the dialog, which deletes itself when it closes.
Grabar_SN* grabar_al_cerrar_pizarra(board::Aplicacion& app, board::VentanaPizarra& pizarra);

}  // namespace projects
