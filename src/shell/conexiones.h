#pragma once
// Plugs the windows written in the other folders into the running program: the palette, the
// design dialog and the boards with the services their commands call (project store and save
// dialog, printout and technical data, listing work tables), the project manager, the
// listings dialog with the cost-listing export, the distribution dialog and the catalogue
// import. Made once, beside the AplicacionVortelin, before the start-up runs.

#include <QPointer>
#include <functional>
#include <map>
#include <memory>

namespace board_window {
class Ventanas;
class Pizarra;
}  // namespace board_window
namespace printing {
class MarcosDatos;
}
namespace reports {
class Imprimir;
}

namespace shell {

class AplicacionVortelin;

class Conexiones {
public:
    explicit Conexiones(AplicacionVortelin& app);
    ~Conexiones();
    Conexiones(const Conexiones&) = delete;
    Conexiones& operator=(const Conexiones&) = delete;

    board_window::Ventanas& pizarras() { return *pizarras_; }

private:
    void conectarPizarras();
    void conectarVentanas();
    // The printing frames of a board, kept from one printout to the next while it is open. A
    // printout holds its own reference, so frames outlive a board closed while it prints.
    std::shared_ptr<printing::MarcosDatos> marcosDe(board_window::Pizarra& pizarra);
    // The listings dialog's load, when it was asked for at start-up and has not run yet.
    void cargarImprimir();

    AplicacionVortelin& app_;
    std::unique_ptr<board_window::Ventanas> pizarras_;
    QPointer<reports::Imprimir> imprimir_;
    // The listings dialog's load was asked for and waits for its first use or for the event
    // loop, whichever comes first.
    bool imprimirPendiente_ = false;
    // A step put off until the main window has been painted (AplicacionVortelin::trasPintar),
    // passed over when this object has gone by then.
    void trasPintar(std::function<void()> paso);
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
    std::map<const void*, std::shared_ptr<printing::MarcosDatos>> marcos_;
};

}  // namespace shell
