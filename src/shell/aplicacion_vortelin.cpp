#include "shell/aplicacion_vortelin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThreadPool>

#include "database/colocacion_qt.h"
#include "platform/files/carpeta_temporal.h"
#include "platform/pantalla/teclado.h"
#include "platform/sheet/printers.h"
#include "shell/cierre.h"
#include "shell/dibujos.h"
#include "shell/intro.h"
#include "shell/principal.h"

namespace shell {

// The palette's switches and boxes as plain state, until the real palette is plugged in.
class AplicacionVortelin::PaletaSuplente : public board::Paleta {
public:
    explicit PaletaSuplente(board::EstadoPrograma& estado) : estado_(estado) {}
    void ponerAutomatico(int i, bool encendido) override {
        if (i == 0 || i == 1) estado_.automatico[i] = encendido;
    }
    void ponerAutomaticoSinClic(int i, bool encendido) override { ponerAutomatico(i, encendido); }
    void ponerCia(const QString& codigo) override { estado_.cia = codigo; }
    void ponerNomArchivo(const QString& nombre) override { estado_.poner_nom_archivo(nombre); }
    void ponerMosOcu(bool encendido) override { estado_.mos_ocu = encendido; }
    void mostrar() override {}
    void ocultar() override {}

private:
    board::EstadoPrograma& estado_;
};

class AplicacionVortelin::ListadosSuplente : public board::Listados {
public:
    void escribirLblprint(const QString&) override {}
    void ponerTxtcia(const QString&) override {}
    QString etiqueta() const override { return {}; }
    void mostrar() override {}
};

AplicacionVortelin::AplicacionVortelin()
    : altNoEscribe_(pantalla::altNoEscribe(*qApp)),
      paletaSuplente_(std::make_unique<PaletaSuplente>(estado_)),
      listadosSuplente_(std::make_unique<ListadosSuplente>()),
      principal_(std::make_unique<Principal>(*this, ventanas_)) {
    // Every window of the program shows its icon, those made without an owner included (a
    // message shown while no window of the program is active, the user-name box, a preview).
    QApplication::setWindowIcon(iconoPrograma());
    principal_->ponerAlDescargar([this] { descargar(); });
    database::ColocacionQt::seguir(*principal_);
}

AplicacionVortelin::~AplicacionVortelin() {
    intro_.reset();
    principal_.reset();
    // A program that ends before its main window was painted gives the pool its size back too.
    if (hilosTrasPintar_ > 0) QThreadPool::globalInstance()->setMaxThreadCount(hilosTrasPintar_);
}

TrasPintar& AplicacionVortelin::trasPintar() { return principal_->trasPintar(); }

Intro& AplicacionVortelin::intro() {
    if (!intro_) intro_ = std::make_unique<Intro>();
    return *intro_;
}

db::Database& AplicacionVortelin::base_datos() {
    if (!sesion_.base) throw db::Error(db::ErrorCode::Other, QStringLiteral("No hay ninguna base de datos abierta."));
    return *sesion_.base;
}

board::VentanaPrincipal& AplicacionVortelin::principal() { return *principal_; }

board::Paleta& AplicacionVortelin::opciones() {
    return ventanas_.paleta ? *ventanas_.paleta : static_cast<board::Paleta&>(*paletaSuplente_);
}

board::Listados& AplicacionVortelin::imprimir() {
    if (!ventanas_.listados && ventanas_.listadosAlUsar) ventanas_.listadosAlUsar();
    return ventanas_.listados ? *ventanas_.listados : static_cast<board::Listados&>(*listadosSuplente_);
}

board::VentanaPizarra* AplicacionVortelin::entrada_Aceptar_Click() {
    return ventanas_.entradaAceptar ? ventanas_.entradaAceptar() : nullptr;
}

board::VentanaPizarra* AplicacionVortelin::pizarra_para_proyecto() {
    return ventanas_.pizarraProyecto ? ventanas_.pizarraProyecto() : nullptr;
}

void AplicacionVortelin::descargar() {
    database::ColocacionQt colocacion(*principal_);
    descargarPrincipal(sesion_, estado_, ventanas_, &colocacion);
    cerrarVentanasRestantes(principal_.get());
}

bool AplicacionVortelin::iniciar(const Opciones& o) {
    const QString carpeta = o.carpetaAplicacion.isEmpty() ? QCoreApplication::applicationDirPath() : o.carpetaAplicacion;
    const QString bloqueo = o.rutaBloqueo.isEmpty() ? InstanciaUnica::rutaPorDefecto() : o.rutaBloqueo;
    const QString ini = o.ficheroIni.isEmpty() ? ini::kFicheroIni : o.ficheroIni;

    // The palette's first use: "Auto" and then "Centrar" switched on.
    opciones().ponerAutomatico(0, true);
    opciones().ponerAutomatico(1, true);
    Arranque::leerContador(estado_, ini);

    // The check of the whole file goes first: a repair it makes comes before any other
    // window reads the database.
    trasPintar().agregar([this] { comprobarBase(); });
    trasPintar().agregar([this] { mostrarIntro(); });
    const QString temporal = o.carpetaTemporal.isEmpty() ? files::carpetaTemporalDelSistema() : o.carpetaTemporal;
    trasPintar().agregar([this, temporal] {
        if (fin_ == FinCarga::Seguir) files::quitarCarpetasTemporalesAbandonadas(temporal);
    });
    Arranque arranque(estado_, sesion_, *principal_);
    fin_ = arranque.cargar(carpeta, bloqueo);
    switch (fin_) {
    case FinCarga::Seguir: break;
    case FinCarga::SinUsuario: return false;   // ends at once: no window's unload runs
    case FinCarga::OtraInstancia:
    case FinCarga::Error:
        principal_->MDIForm_Unload();
        return false;
    }
    sheet::ponerOrientacion(1);
    estado_.orientacion_vertical = 1;
    unHiloAlPintarPrimero();
    principal_->showMaximized();
    return true;
}

// Qt spreads the painting of long runs of pixels (a line across the window is one) over its
// thread pool, and makes the pool's threads at the first paint: at start-up that costs more
// than it spares. The first paint has one thread; the pool gets its size back once the main
// window has been painted, after the other put-off steps.
void AplicacionVortelin::unHiloAlPintarPrimero() {
    QThreadPool* hilos = QThreadPool::globalInstance();
    if (hilosTrasPintar_ == 0) hilosTrasPintar_ = hilos->maxThreadCount();
    hilos->setMaxThreadCount(1);
    trasPintar().agregar([this, hilos] {
        hilos->setMaxThreadCount(hilosTrasPintar_);
        hilosTrasPintar_ = 0;
    });
}

void AplicacionVortelin::comprobarBase() {
    if (principal_->descargado()) return;
    Arranque arranque(estado_, sesion_, *principal_);
    fin_ = arranque.comprobar();
    switch (fin_) {
    case FinCarga::Seguir: return;
    case FinCarga::SinUsuario: break;   // ends at once: no window's unload runs
    case FinCarga::OtraInstancia:
    case FinCarga::Error: principal_->MDIForm_Unload(); break;
    }
    QCoreApplication::exit(codigoSalida());
}

void AplicacionVortelin::mostrarIntro() {
    if (fin_ != FinCarga::Seguir) return;
    Intro& i = intro();
    i.centrar();
    i.cargarLogo(estado_.ruta_app);
    i.show();
    i.raise();
    i.activateWindow();
}

int AplicacionVortelin::codigoSalida() const {
    switch (fin_) {
    case FinCarga::Seguir:
    case FinCarga::SinUsuario: return 0;
    default: return 1;
    }
}

}  // namespace shell
