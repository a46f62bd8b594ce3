/*
 * Entry points that the main window, the options palette and the board window use to reach the
 * project windows: the project manager, its hidden export and import buttons, the variable
 * components editor and the save dialog. The manager is loaded on demand through Project::cargar.
 * When that answers null, nothing is shown and nothing is pressed. Menu handlers only set the
 * import type and then press the same button.
 */
#include "projects/ventanas.h"

#include <QPushButton>

#include "board/aplicacion.h"
#include "board/program_state.h"
#include "platform/prompts/prompts.h"
#include "projects/copia_proyectos.h"

namespace projects {

void Mn_Project_Click(board::Aplicacion& app, bool marcada) {
    if (!marcada) {
        cerrar_gestor();
        return;
    }
    Project* gestor = Project::cargar(app);
    if (!gestor) {
        // The manager could not be loaded, so the check mark the main window has just set is taken
        // back and no longer claims an open manager.
        app.principal().ponerMarca(board::VentanaPrincipal::Marca::Proyecto, false);
        return;
    }
    gestor->ponerCaraAbrir();
    gestor->show();
    gestor->raise();
    gestor->activateWindow();
}

void abrir_proyecto(board::Aplicacion& app) {
    Project* gestor = Project::cargar(app);
    if (!gestor) return;
    gestor->show();
    gestor->raise();
    gestor->activateWindow();
}

void cerrar_gestor() {
    if (Project* gestor = Project::instancia()) gestor->close();
}

void pulsar_export(board::Aplicacion& app) {
    if (Project* gestor = Project::cargar(app)) gestor->botonExport()->click();
}

void pulsar_import(board::Aplicacion& app) {
    if (Project* gestor = Project::cargar(app)) gestor->botonImport()->click();
}

void mnu_Exportar_Click(board::Aplicacion& app) { pulsar_export(app); }

void mnu_importar_Click(board::Aplicacion& app) {
    // The type is stored before the press because the import the button starts reads it from the
    // program state.
    app.estado().tipo_importacion = kGeneracionCompleta;
    pulsar_import(app);
}

void mnu_importar2_Click(board::Aplicacion& app) {
    app.estado().tipo_importacion = kGeneracionSinDescripcion;
    pulsar_import(app);
}

void mnuCompVariables_Click(board::Aplicacion& app) { FrmCompVariables::mostrar(app); }

void guardar_proyecto(board::Aplicacion& app) {
    // An empty file name in the program state means there is no project to save, so only the
    // message is shown and no dialog opens.
    if (app.estado().nom_archivo().isEmpty()) {
        prompts::aviso(Grabar_SN::kSinPizarra);
        return;
    }
    Grabar_SN::mostrar(app, app.principal().pizarraActiva(), true);
}

void archivar(board::Aplicacion& app) { Grabar_SN::mostrar(app, app.principal().pizarraActiva(), true); }

Grabar_SN* grabar_al_cerrar_pizarra(board::Aplicacion& app, board::VentanaPizarra& pizarra) {
    // Not modal, so the board's close is left pending; the dialog finishes that close itself when
    // the board's closing flag is set.
    return Grabar_SN::mostrar(app, &pizarra, false);
}

}  // namespace projects
