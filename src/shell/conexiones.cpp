#include "shell/conexiones.h"

#include <QWidget>
#include <exception>
#include <functional>
#include <vector>

#include "board_window/herramientas.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/ventanas.h"
#include "catalogue/ventanas.h"
#include "database/importar_catalogo.h"
#include "board/board_model.h"
#include "database/instalar.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "printing/datos_tecnicos.h"
#include "printing/imprimir_esquema.h"
#include "printing/marcos_datos.h"
#include "projects/almacen.h"
#include "projects/ventanas.h"
#include "reports/exportacion.h"
#include "reports/imprimir.h"
#include "reports/listado_costes.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/arranque.h"
#include "shell/principal.h"

namespace shell {

Conexiones::Conexiones(AplicacionVortelin& app)
    : app_(app), pizarras_(std::make_unique<board_window::Ventanas>(app)) {
    conectarPizarras();
    conectarVentanas();
}

Conexiones::~Conexiones() {
    Ventanas& v = app_.ventanas();
    v = Ventanas{};
    if (imprimir_) delete imprimir_.data();
}

std::shared_ptr<printing::MarcosDatos> Conexiones::marcosDe(board_window::Pizarra& pizarra) {
    // Frames of boards that have closed go with them.
    const QList<board::VentanaPizarra*> abiertas = app_.principal().pizarras();
    for (auto it = marcos_.begin(); it != marcos_.end();) {
        bool abierta = false;
        for (board::VentanaPizarra* p : abiertas)
            if (static_cast<const void*>(p) == it->first) abierta = true;
        it = abierta ? std::next(it) : marcos_.erase(it);
    }
    auto& m = marcos_[static_cast<board::VentanaPizarra*>(&pizarra)];
    if (!m) m = std::make_shared<printing::MarcosDatos>();
    return m;
}

void Conexiones::trasPintar(std::function<void()> paso) {
    app_.trasPintar().agregar([vida = std::weak_ptr<int>(vida_), paso = std::move(paso)] {
        if (!vida.expired()) paso();
    });
}

void Conexiones::cargarImprimir() {
    if (!imprimirPendiente_) return;
    imprimirPendiente_ = false;
    app_.ventanas().listadosAlUsar = nullptr;
    // The load writes its own steps on the status line; what was there before stays.
    const QString estado = prompts::textoEstado();
    try {
        imprimir_ = new reports::Imprimir(app_, &app_.ventanaPrincipal());
        app_.ventanas().listados = imprimir_;
    } catch (const std::exception& e) {
        prompts::aviso(kPrefijoError + board::textoFallo(e));
    }
    prompts::mensaje_estado(estado);
}

void Conexiones::conectarPizarras() {
    board_window::ServiciosPizarra& s = pizarras_->servicios();
    s.cargar_grabar_proyecto = [this](board_window::Pizarra& p, int modo) {
        return projects::cargar_grabar_proyecto(app_, p.modelo(), modo);
    };
    s.grabar_al_cerrar = [this](board_window::Pizarra& p) {
        return projects::grabar_al_cerrar(app_, p.modelo(), app_.estado().nom_archivo());
    };
    s.grabar_sn = [this](board_window::Pizarra& p) { projects::grabar_al_cerrar_pizarra(app_, p); };
    s.archivar = [this] { projects::archivar(app_); };
    // The board shows its printing frames while it prints.
    s.imprimir_esquema = [this](board_window::Pizarra& p) {
        const std::shared_ptr<printing::MarcosDatos> marcos = marcosDe(p);
        printing::imprimir_esquema(p, app_, *marcos, &p);
    };
    s.preparar_listado = [this](board_window::Pizarra& p) {
        reports::preparar_listado(p.modelo(), app_.base_datos(), app_.imprimir().etiqueta());
    };
    s.datos_tecnicos = [this](board_window::Pizarra& p, bool silencioso) {
        printing::datos_tecnicos(p.modelo(), app_.estado(), app_.base_datos(), silencioso);
    };
}

void Conexiones::conectarVentanas() {
    Ventanas& v = app_.ventanas();

    // The palette: the splash's first use of its switches loads it; its window is made when
    // something needs it.
    board::Paleta& paleta = pizarras_->paleta();
    v.paleta = &paleta;
    v.opciones.ocultar = [&paleta] { paleta.ocultar(); };
    v.opciones.mostrar = [&paleta] { paleta.mostrar(); };
    v.opciones.descargar = [this] { pizarras_->descargarPaleta(); };

    // The listings dialog: loaded at the main window's hiding of it, once the database is open.
    // The load itself waits until the main window has been painted, or until the dialog is
    // first used before that; everything it shows and holds is made then, as it would be at
    // once.
    v.imprimir.cargar = [this] {
        if (imprimir_ || imprimirPendiente_) return;
        imprimirPendiente_ = true;
        app_.ventanas().listadosAlUsar = [this] { cargarImprimir(); };
        trasPintar([this] { cargarImprimir(); });
    };
    v.imprimir.ocultar = [this] {
        if (imprimir_) imprimir_->hide();
    };
    v.imprimir.mostrar = [this] {
        cargarImprimir();
        if (imprimir_) imprimir_->mostrar();
    };
    v.imprimir.descargar = [this] {
        if (imprimirPendiente_) {
            // Never loaded: it holds no rows and no table; only its last word on the status line.
            imprimirPendiente_ = false;
            app_.ventanas().listadosAlUsar = nullptr;
            prompts::mensaje_estado(QStringLiteral("Listo "));
            return;
        }
        if (!imprimir_) return;
        app_.ventanas().listados = nullptr;
        imprimir_->Form_Unload();
        delete imprimir_.data();
    };
    v.prepararExportacion = [this] { reports::preparar_exportacion(app_.estado(), &app_.ventanaPrincipal()); };

    // The design dialog and the boards it makes.
    v.entrada.mostrar = [this] { pizarras_->mostrarEntrada(); };
    v.entrada.descargar = [this] { pizarras_->cerrarEntrada(); };
    v.entradaAceptar = [this] { return pizarras_->entrada_Aceptar_Click(); };
    v.pizarraProyecto = [this] { return pizarras_->pizarra_para_proyecto(); };

    // The project windows.
    v.proyectos.mostrar = [this] { projects::abrir_proyecto(app_); };
    v.proyectos.descargar = [] { projects::cerrar_gestor(); };
    v.proyectosCaraAbrir = [this] { projects::Mn_Project_Click(app_, true); };
    v.proyectosExport = [this] { projects::pulsar_export(app_); };
    v.proyectosImport = [this] { projects::pulsar_import(app_); };
    v.grabar.mostrar = [this] { projects::guardar_proyecto(app_); };
    v.compVariables.mostrar = [this] { projects::mnuCompVariables_Click(app_); };

    // The catalogue windows and the component picker.
    v.tipos.mostrar = [this] { catalogue::mostrar_tipos(app_); };
    v.tipos.descargar = [] { catalogue::cerrar_tipos(); };
    v.ciasEle.mostrar = [this] { catalogue::mostrar_cias_ele(app_); };
    v.ciasEle.descargar = [] { catalogue::cerrar_cias_ele(); };
    v.compo.mostrar = [this] { catalogue::mostrar_compo(app_); };
    v.compo.descargar = [] { catalogue::cerrar_compo(); };
    v.adicionales.mostrar = [this] { catalogue::mostrar_adicionales(app_); };
    v.adicionales.descargar = [] { catalogue::cerrar_adicionales(); };
    // The picker is loaded hidden once the main window has been painted; the window that shows
    // it loads it first when it is asked for before that. Its load is passed over when the main
    // window has unloaded meanwhile.
    v.listacompo.cargar = [this] {
        trasPintar([this] {
            if (app_.sesion().listacompoCargado) catalogue::cargar_listacompo(app_);
        });
    };
    v.listacompo.descargar = [] { catalogue::descargar_listacompo(); };

    // The distribution dialog and the catalogue import.
    v.instalar.mostrar = [this] { database::mostrarInstalar(app_); };
    v.importarCatalogo = [this] {
        database::SalidaImportacionQt salida(app_.ventanaPrincipal().ProgressBar1(), app_.ventanaPrincipal().cMsg());
        database::importar_Click(app_, salida);
    };
}

}  // namespace shell
