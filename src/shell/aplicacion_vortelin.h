#pragma once
// The running program: the one board::Aplicacion. It holds the program-wide state, the open
// database and the placement table (Sesion), the main window and the splash, and the windows
// that later work plugs in (Ventanas). `iniciar` is the splash's load: it starts everything.
// What the user does not need to see the main window waits until it has been painted
// (trasPintar): the check of the whole database file, then the splash. While it lives, Alt
// with a letter never types that letter into a box of any of the program's windows
// (pantalla::altNoEscribe).

#include <QObject>
#include <QString>
#include <memory>

#include "board/aplicacion.h"
#include "board/program_state.h"
#include "shell/arranque.h"
#include "shell/tras_pintar.h"
#include "shell/ventanas.h"

namespace shell {

class Intro;
class Principal;

class AplicacionVortelin : public board::Aplicacion {
public:
    struct Opciones {
        QString carpetaAplicacion;   // empty: the executable's folder
        QString rutaBloqueo;         // empty: InstanciaUnica::rutaPorDefecto()
        QString ficheroIni;          // empty: "vortelin.ini"
        QString carpetaTemporal;     // empty: files::carpetaTemporalDelSistema()
    };

    AplicacionVortelin();
    ~AplicacionVortelin() override;
    AplicacionVortelin(const AplicacionVortelin&) = delete;
    AplicacionVortelin& operator=(const AplicacionVortelin&) = delete;

    // ---- board::Aplicacion ----
    // Throws db::Error while no database is open.
    db::Database& base_datos() override;
    board::EstadoPrograma& estado() override { return estado_; }
    board::VentanaPrincipal& principal() override;
    // The plugged palette and listings dialog; until they are plugged, stand-ins that keep
    // the palette's state in EstadoPrograma and run no listing.
    board::Paleta& opciones() override;
    board::Listados& imprimir() override;
    board::VentanaPizarra* entrada_Aceptar_Click() override;
    board::VentanaPizarra* pizarra_para_proyecto() override;

    // Where later work plugs its windows in; the palette, the listings dialog and the picker
    // before `iniciar`, since the start-up loads them.
    Ventanas& ventanas() { return ventanas_; }

    // The splash's load: the palette's switches on, the export counter read and written back,
    // the main window's load, the printer set to portrait, then the main window shown
    // maximised. Once it has been painted: the check of the whole database file (a damaged
    // file is repaired and the load runs again; a failure then ends the program as a failed
    // load does), then the splash centred with its logo and shown, then the clearing of the
    // temporary folders that exports killed before left (files::CarpetaTemporal). False when
    // the start-up ends the program (fin() says why); the main window then does not show.
    bool iniciar(const Opciones& opciones = {});
    FinCarga fin() const { return fin_; }
    // The exit status for an ended start-up: 0 when the user chose to end it, 1 otherwise.
    int codigoSalida() const;

    Principal& ventanaPrincipal() { return *principal_; }
    // The splash, made at its first use.
    Intro& intro();
    Sesion& sesion() { return sesion_; }
    // The steps put off until the main window's first paint.
    TrasPintar& trasPintar();

private:
    class PaletaSuplente;
    class ListadosSuplente;

    void descargar();
    void comprobarBase();
    void mostrarIntro();
    void unHiloAlPintarPrimero();

    std::unique_ptr<QObject> altNoEscribe_;
    board::EstadoPrograma estado_;
    Ventanas ventanas_;
    Sesion sesion_;
    std::unique_ptr<PaletaSuplente> paletaSuplente_;
    std::unique_ptr<ListadosSuplente> listadosSuplente_;
    std::unique_ptr<Principal> principal_;
    std::unique_ptr<Intro> intro_;
    FinCarga fin_ = FinCarga::Seguir;
    // The size of the thread pool while the first paint has it at one thread; 0 otherwise.
    int hilosTrasPintar_ = 0;
};

}  // namespace shell
