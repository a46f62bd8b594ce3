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
//   main window, menu "&Exportar"             mnu_Exportar_Click(app)
//   main window, menu "&Importar desde Vortelin 2000"
//                                             mnu_importar_Click(app)
//   main window, menu "&Importar desde Vortelin "
//                                             mnu_importar2_Click(app)
//   main window, menu "Componentes &Variables" mnuCompVariables_Click(app)
//   board commands "2" and "3"                cargar_grabar_proyecto (almacen.h)
//   shut-down                                 cerrar_gestor()
//
// A main window that sets tipo_importacion itself before pressing the manager's `import`
// presses it through pulsar_import (and `export` through pulsar_export), which change nothing
// else.

#include "projects/almacen.h"
#include "projects/comp_variables.h"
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

// "&Exportar": presses the project manager's hidden button `export` (loading the manager when
// needed): the export face, shown.
void mnu_Exportar_Click(board::Aplicacion& app);
// "&Importar desde Vortelin 2000": tipo_importacion 2, then the manager's hidden button `import`.
void mnu_importar_Click(board::Aplicacion& app);
// "&Importar desde Vortelin ": tipo_importacion 1, then the manager's hidden button `import`.
void mnu_importar2_Click(board::Aplicacion& app);
// The presses alone, loading the manager when needed.
void pulsar_export(board::Aplicacion& app);
void pulsar_import(board::Aplicacion& app);

// "Componentes &Variables": the variable components editor of the current project, modal.
void mnuCompVariables_Click(board::Aplicacion& app);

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
