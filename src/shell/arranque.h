#pragma once
// The start-up of the program without its widgets: the steps of the main window's load, in
// their order, under one failure handler, with the retry rules of the database open; and the
// splash's reading of the export counter. The main window's own controls and the windows of
// the rest of the program are reached through CargaPrincipal, so that the load can be driven
// with scripted prompts on fixture folders.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ini/ini.h"
#include "shell/instancia.h"
#include "shell/reparacion.h"

namespace board {
class EstadoPrograma;
}

namespace shell {

inline const QString kTituloPrograma = QStringLiteral("VORTELIN");
inline const QString kMensajeOtraInstancia =
    QStringLiteral("Sólo puede ejecutar una instancia del Sistema Selvane a la vez.");
inline const QString kPrefijoError = QStringLiteral("Ha habido un Error : ");
inline const QString kPreguntaUsuario = QStringLiteral("Debe introducir un nombre de usuario para VORTELIN ");
inline const QString kEstadoReparacion = QStringLiteral("Database Corrompida. Intento Reparación");
inline const QString kListo = QStringLiteral("Listo");
// Said once at start-up when "Vane.mdb" or its folder cannot be written and the file is
// opened for reading only (a mode without a journal on disk would not survive a crash), once
// the check of the whole file has found it sound: a damaged file the start cannot repair ends
// the start, and the user is told that alone.
inline const QString kAvisoSoloLectura =
    QStringLiteral("No se puede escribir en el archivo de base de datos o en su carpeta. La base de datos se abre "
                   "sólo para consulta y no se guardará ningún cambio.");
// Said when a typed user name does not fit its field; the question comes again.
QString mensajeUsuarioLargo(int maximo);

inline const QString kSeccionClientes = QStringLiteral("clientes");
inline const QString kClaveContador = QStringLiteral("contador");

// What the program holds open for the whole run, made by the start-up.
struct Sesion {
    InstanciaUnica instancia;
    std::unique_ptr<db::Database> base;                  // `base_datos`
    std::unique_ptr<db::Recordset> rs_configuracion;     // window placements
    bool listacompoCargado = false;
    bool imprimirCargado = false;
};

// The main window and the windows it loads, as its load reaches them.
class CargaPrincipal {
public:
    virtual ~CargaPrincipal() = default;
    virtual void mostrarMenuInstalar() = 0;                  // `Mn_Instalar` visible
    virtual void ocultarMenusCatalogo() = 0;                 // `Mn_Cias_Ele`, `Mn_Tipos` invisible
    virtual void cargarListacompo() = 0;                     // the picker, loaded hidden
    virtual void ocultarOpciones() = 0;                      // the palette hidden
    virtual void ocultarImprimir() = 0;                      // the listings dialog: loaded, hidden
    virtual void llenarComponentes(const QStringList& codigos) = 0;
    virtual void llenarCompanyias(const QStringList& titulos) = 0;
    virtual void llenarZoom(const QStringList& elementos) = 0;
    virtual void ponerBtnCentrar(bool encendido) = 0;
    // The window that shows a repair of the database going on, shown at once; none by
    // default. It goes when the answer is destroyed.
    virtual std::unique_ptr<AvanceReparacion> mostrarReparacion() { return nullptr; }
    // The component list, the company submenu and the zoom list as the window was made,
    // before a load runs again on a repaired file.
    virtual void vaciarListas() = 0;
};

enum class FinCarga {
    Seguir,          // the load ran to its end: the main window shows
    OtraInstancia,   // another copy runs: the program ends after its message
    SinUsuario,      // no user name given: the program ends at once
    Error            // a failure not retried: the program ends after "Ha habido un Error : "
};

// The zoom list's items: " 50" to " 150" in steps of 10.
QStringList elementosZoom();
// The company submenu's captions: code, one blank, description, in stored order. A row
// whose code or description is null has no caption: db::Error.
QStringList titulosCompanyias(const db::Database& base);
// The component codes in stored order.
QStringList codigosComponentes(const db::Database& base);

class Arranque {
public:
    using Abridor = std::function<std::unique_ptr<db::Database>(const QString& ruta, db::Database::Mode modo)>;
    using Reparador = std::function<ResultadoReparacion(const QString& carpeta, AvanceReparacion* avance)>;

    Arranque(board::EstadoPrograma& estado, Sesion& sesion, CargaPrincipal& ventana);

    // The database open and the repair; by default db::Database::open on the layout, without
    // the check of the whole file (comprobar() runs it once the main window shows), and
    // reparar_base.
    void ponerAbridor(Abridor abridor) { abridor_ = std::move(abridor); }
    void ponerReparador(Reparador reparador) { reparador_ = std::move(reparador); }

    // The splash's step: key `contador` of section `clientes` into `contador_exportacion`, and
    // written back in decimal digits. Missing, empty or not a whole number of 16 bits: 0.
    static void leerContador(board::EstadoPrograma& estado, const QString& fichero = ini::kFicheroIni);

    // The main window's load. `carpetaAplicacion` becomes `ruta_app`; the lock at
    // `rutaBloqueo` keeps a second copy out. Every message is shown through prompts. A file
    // found damaged on the way, by the open or by a later read of the load, is repaired and
    // the load runs again from the open, once; one the repair cannot replace (it cannot be
    // written: the file, or its folder) ends the load with the general message, which says so.
    FinCarga cargar(const QString& carpetaAplicacion, const QString& rutaBloqueo = InstanciaUnica::rutaPorDefecto());

    // Once the main window shows: SQLite's check of the whole file, which the load leaves out
    // so that the start does not grow with the file. A damaged file is repaired as the load
    // repairs it, and the load runs again from the open on the repaired file (its lists filled
    // anew): the answer is then that load's. A check that cannot run now (the file busy with
    // another user) is passed over. Then, with the start going on, a file open for reading only
    // gets its notice.
    FinCarga comprobar();

    // What the last load did: opening attempts in all, files not found, the exclusive
    // switch, a repair made.
    int aperturas() const { return aperturas_; }
    int intentos() const { return intentos_; }
    bool exclusivo() const { return exclusivo_; }
    bool reparada() const { return reparada_; }

private:
    FinCarga cargarDesdeLaApertura(bool repararAntes);
    FinCarga pasosConBase();
    void abrirBase();
    void cerrarBase();
    void reparar();
    bool resolverUsuario();
    QString rutaBase() const;

    board::EstadoPrograma& estado_;
    Sesion& sesion_;
    CargaPrincipal& ventana_;
    Abridor abridor_;
    Reparador reparador_;
    int aperturas_ = 0;
    int intentos_ = 0;
    bool exclusivo_ = false;
    bool reparada_ = false;
};

}  // namespace shell
