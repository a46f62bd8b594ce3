#include "board_window/ventanas.h"

#include <QMdiSubWindow>

#include "board/board_model.h"
#include "board/numero_texto.h"
#include "board/program_state.h"
#include "board_window/entrada.h"
#include "board_window/herramientas.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "platform/pasos/pasos.h"
#include "platform/prompts/prompts.h"
#include "platform/text/numeros.h"

namespace board_window {

// Stands for the palette from its load until its window is needed (see Ventanas::paleta).
class Ventanas::PaletaDiferida : public board::Paleta {
public:
    explicit PaletaDiferida(Ventanas& v) : v_(v) {}

    // The load at the first use: before the placement table is open it only starts ignoring
    // the switches' clicks; after, the palette is made and loaded at once.
    void cargar() {
        if (cargada_) return;
        cargada_ = true;
        sinVentana_ = v_.app_.estado().rs_configuracion == nullptr;
        if (!sinVentana_) v_.opciones();
    }
    // Loaded without its window so far.
    bool sinVentana() const { return sinVentana_ && !v_.opciones_; }
    bool ignorarClics() const { return ignorarClics_; }

    void ponerAutomatico(int i, bool encendido) override {
        cargar();
        if (sinVentana()) {
            if (i != 0 && i != 1) return;
            auto& e = v_.app_.estado();
            if (e.automatico[i] == encendido) return;
            // While clicks are ignored a switch only changes its value; Centrar's click ends
            // the ignoring. A click that acts needs the window.
            if (ignorarClics_) {
                e.automatico[i] = encendido;
                if (i == 1) ignorarClics_ = false;
                return;
            }
        }
        v_.opciones().ponerAutomatico(i, encendido);
    }
    // Without its window the value is all there is to set.
    void ponerAutomaticoSinClic(int i, bool encendido) override {
        cargar();
        if (!sinVentana())
            v_.opciones().ponerAutomaticoSinClic(i, encendido);
        else if (i == 0 || i == 1)
            v_.app_.estado().automatico[i] = encendido;
    }
    void ponerCia(const QString& codigo) override { v_.opciones().ponerCia(codigo); }
    // The name lives in the program's state, window or not.
    void ponerNomArchivo(const QString& nombre) override {
        cargar();
        v_.app_.estado().poner_nom_archivo(nombre);
    }
    void ponerMosOcu(bool encendido) override { v_.opciones().ponerMosOcu(encendido); }
    void mostrar() override { v_.opciones().mostrar(); }
    void ocultar() override {
        cargar();
        if (!sinVentana()) v_.opciones().ocultar();
    }

private:
    Ventanas& v_;
    bool cargada_ = false;
    bool sinVentana_ = false;
    bool ignorarClics_ = true;
};

Ventanas::Ventanas(board::Aplicacion& app, std::unique_ptr<Herramientas> herramientas)
    : app_(app),
      herramientas_(herramientas ? std::move(herramientas) : std::make_unique<Herramientas>()),
      paleta_(std::make_unique<PaletaDiferida>(*this)) {}

Ventanas::~Ventanas() {
    // The windows made here without a parent go with it; those of the main window go with
    // that window.
    if (entrada_ && !entrada_->parent()) delete entrada_.data();
    if (opciones_ && !opciones_->parent()) delete opciones_.data();
}

Opciones& Ventanas::opciones() {
    if (!opciones_) {
        const bool sinVentana = paleta_->sinVentana();
        opciones_ = new Opciones(app_, servicios_, app_.principal().ventana());
        if (sinVentana)
            opciones_->cargarComoAntes(paleta_->ignorarClics());
        else
            opciones_->Form_Load();
    }
    return *opciones_;
}

board::Paleta& Ventanas::paleta() { return *paleta_; }

void Ventanas::descargarPaleta() { opciones().Form_Unload(); }

Pizarra* Ventanas::nuevaPizarra() {
    auto& pr = app_.principal();
    auto* pizarra = new Pizarra(app_, servicios_, *herramientas_);
    pizarra->setAttribute(Qt::WA_DeleteOnClose);
    pizarra->Form_Load();
    pr.anyadirPizarra(pizarra);
    pizarra->seguirActivacion();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(pizarra->parentWidget())) sub->showMaximized();
    pr.activarPizarra(pizarra);
    // A main window whose activation the board does not follow has made it current all the
    // same.
    if (pr.pizarraActiva() == pizarra) pizarra->activar();
    return pizarra;
}

Entrada* Ventanas::entrada() const { return entrada_.data(); }

Entrada& Ventanas::cargarEntrada() {
    // A dialog that has closed goes at the next turn of the event loop; a new one is loaded.
    if (!entrada_ || entrada_->estaCerrado()) {
        entrada_ = new Entrada(app_, [this] { return nuevaPizarra(); }, app_.principal().ventana());
        QObject::connect(entrada_.data(), &Entrada::cerrado, entrada_.data(), &QObject::deleteLater);
    }
    return *entrada_;
}

void Ventanas::mostrarEntrada() {
    Entrada& e = cargarEntrada();
    e.show();
    e.raise();
    e.activateWindow();
}

void Ventanas::cerrarEntrada() {
    if (entrada_) entrada_->cerrarDialogo();
}

void Ventanas::Mn_Automatico_Click() {
    auto& pr = app_.principal();
    const bool marcada = !pr.marca(board::VentanaPrincipal::Marca::Automatico);
    pr.ponerMarca(board::VentanaPrincipal::Marca::Automatico, marcada);
    if (marcada)
        mostrarEntrada();
    else
        cerrarEntrada();
}

board::VentanaPizarra* Ventanas::entrada_Aceptar_Click() { return cargarEntrada().Aceptar_Click(); }

board::VentanaPizarra* Ventanas::pizarra_para_proyecto() { return cargarEntrada().pizarraParaProyecto(); }

// ---- main window handlers ----

namespace {

using pasos::saltando;

}  // namespace

void lstZoom_Click(board::Aplicacion& app) {
    auto& pr = app.principal();
    auto& e = app.estado();
    board::VentanaPizarra* p = pr.pizarraActiva();
    if (!p) return;
    try {
        const QString texto = pr.textoZoom();
        if (!texto.trimmed().isEmpty()) {
            // A zoom of 10 or less would draw every box with no size (or a negative one); a
            // text that is not a whole number of at most three digits is no zoom either.
            if (!board::zoom_valido(texto)) {
                prompts::aviso(kZoomDemasiadoPequenyo);
                return;
            }
            const double zoom = text::val(texto);
            p->modelo().v_zoom_old = p->modelo().v_zoom;
            p->modelo().v_zoom = board::texto_de(zoom);
            e.escalar = board::texto_de(zoom);
        }
        p->escribirActuar(orden::Nada);
        p->escribirActuar(orden::Zoom);
        e.escalar_old = e.escalar;
    } catch (const std::exception&) {
    }
}

void lstZoom_Intro(board::Aplicacion& app) {
    auto& pr = app.principal();
    if (!pr.pizarraActiva()) return;
    // Enter asks for the zoom typed: an empty box holds none.
    if (pr.textoZoom().trimmed().isEmpty()) {
        prompts::aviso(kZoomDemasiadoPequenyo);
        return;
    }
    lstZoom_Click(app);
}

void btnCentrar_Click(board::Aplicacion& app, bool valor) {
    if (app.principal().pizarras().isEmpty()) return;
    app.opciones().ponerAutomatico(1, valor);
}

void lstComponentes_Click(board::Aplicacion& app) {
    auto& pr = app.principal();
    if (!pr.pizarraActiva()) {
        app.entrada_Aceptar_Click();
        if (!pr.pizarraActiva()) return;   // no board could be made
    }
    board::VentanaPizarra* p = pr.pizarraActiva();
    saltando([&] { p->modelo().imagen(0).tag = pr.textoComponente(); });
    saltando([&] {
        p->modelo().origen_text[1] = QStringLiteral("0");
        p->modelo().origen_text[2] = QStringLiteral("0");
    });
    saltando([&] { p->escribirActuar(orden::Nada); });
    if (pr.pizarraActiva() == p) saltando([&] { p->escribirActuar(orden::Insertar); });
}

void pulsarEnPizarraActiva(board::Aplicacion& app, int command) {
    if (board::VentanaPizarra* p = app.principal().pizarraActiva()) p->pulsarCommand(command);
}

int commandDeBoton(int boton) {
    if (boton >= 8 && boton <= 14) return boton - 5;
    if (boton >= 16 && boton <= 19) return boton - 6;
    return 0;
}

}  // namespace board_window
