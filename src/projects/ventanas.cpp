#include "projects/ventanas.h"

#include "board/aplicacion.h"
#include "board/program_state.h"
#include "platform/prompts/prompts.h"

namespace projects {

void Mn_Project_Click(board::Aplicacion& app, bool marcada) {
    if (!marcada) {
        cerrar_gestor();
        return;
    }
    Project* gestor = Project::cargar(app);
    if (!gestor) {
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

void guardar_proyecto(board::Aplicacion& app) {
    if (app.estado().nom_archivo().isEmpty()) {
        prompts::aviso(Grabar_SN::kSinPizarra);
        return;
    }
    Grabar_SN::mostrar(app, app.principal().pizarraActiva(), true);
}

void archivar(board::Aplicacion& app) { Grabar_SN::mostrar(app, app.principal().pizarraActiva(), true); }

Grabar_SN* grabar_al_cerrar_pizarra(board::Aplicacion& app, board::VentanaPizarra& pizarra) {
    return Grabar_SN::mostrar(app, &pizarra, false);
}

}  // namespace projects
