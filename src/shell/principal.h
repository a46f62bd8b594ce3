#pragma once
// The main window `Principal`: the multiple-document frame in which the boards live, with
// its menus, toolbar, component and zoom lists, centre switch, the boards' pop-up menu and
// the status line. Its handlers carry the user's commands to the windows that carry them
// out: the boards (through board::VentanaPizarra), the palette and the listings dialog
// (through board::Aplicacion) and the windows plugged into shell::Ventanas. It decides
// nothing about the boards' contents.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>

#include "board/aplicacion.h"
#include "platform/prompts/status.h"
#include "shell/arranque.h"
#include "shell/tras_pintar.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;

namespace shell {

struct Ventana;
struct Ventanas;

// Texts of the main window.
inline const QString kNingunaPizarra = QStringLiteral("No tiene ninguna pizarra activa");
inline const QString kPreguntaSalir = QStringLiteral("¿ Desea cerrar el programa VORTELIN ?");
inline const QString kTagPizarra = QStringLiteral("Pizarra");

// The listing code each entry of the "&Listados" menu writes into `lblprint` (-1: only "-1").
int codigoListado(int entrada);

class Principal : public QMainWindow, public board::VentanaPrincipal, public CargaPrincipal {
    Q_OBJECT
public:
    Principal(board::Aplicacion& app, Ventanas& ventanas, QWidget* parent = nullptr);
    ~Principal() override;

    // ---- board::VentanaPrincipal ----
    board::VentanaPizarra* pizarraActiva() override;
    QList<board::VentanaPizarra*> pizarras() override;
    void anyadirPizarra(board::VentanaPizarra* pizarra) override;
    // Shows the board when it is not shown yet, and makes it the active child window.
    void activarPizarra(board::VentanaPizarra* pizarra) override;
    QString textoZoom() const override;
    void ponerTextoZoom(const QString& texto) override;
    void lstZoom_Click() override;
    QString textoComponente() const override;
    void ponerTextoComponente(const QString& texto) override;
    bool btnCentrar() const override;
    void ponerBtnCentrar(bool encendido) override;
    void ponerBotonVisible(int boton, bool visible) override;
    bool botonVisible(int boton) const override;
    void ponerBotonHabilitado(int boton, bool habilitado) override;
    bool botonHabilitado(int boton) const override;
    void habilitarCompVariables(bool habilitado) override;
    void ponerMarca(Marca marca, bool marcada) override;
    bool marca(Marca marca) const override;
    QWidget* ventana() override { return this; }

    // ---- the steps of its load (CargaPrincipal) ----
    void mostrarMenuInstalar() override;
    void ocultarMenusCatalogo() override;
    void cargarListacompo() override;
    void ocultarOpciones() override;
    void ocultarImprimir() override;
    void llenarComponentes(const QStringList& codigos) override;
    void llenarCompanyias(const QStringList& titulos) override;
    void llenarZoom(const QStringList& elementos) override;
    std::unique_ptr<AvanceReparacion> mostrarReparacion() override;
    void vaciarListas() override;

    // ---- handlers, one per menu entry, toolbar and list ----
    void Mn_Automatico_Click();
    void Mn_Project_Click();
    void mnu_Exportar_Click();
    void mnu_importar_Click();
    void mnu_importar2_Click();
    void Mn_Cias_Ele_Click();
    void Mn_Componentes_Click();
    void Mn_Compo_Adicionales_Click();
    void mnuCompVariables_Click();
    void Mn_Tipos_Click();
    void mn_listados_Click() {}
    void mn_listado_click(int entrada);
    void mn_list_cia_Click(int item);
    void mnu_actualizar_Click();
    void mnu_crear_Click();
    void importar_Click();
    void Mn_Cascada_Click();
    void Mn_Mosaico_Click();
    void Mn_Orgiconos_Click();
    void Acerca_deMn_Click();
    void mn_Salir2_Click();
    void af_cuadro_Click();
    void config_Click();
    void Toolbar1_ButtonClick(int boton);
    void btnCentrar_Click(bool valor);
    void lstComponentes_Click();

    // The boards' pop-up menu, shown at a point of the screen (a right click on a board).
    void mostrarContext1(const QPoint& global);

    // Steps put off until the window has been painted for the first time.
    TrasPintar& trasPintar() { return *trasPintar_; }

    // The unload (runs once): `alDescargar` is what the program does when the main window
    // closes, after every board has agreed.
    void ponerAlDescargar(std::function<void()> alDescargar) { alDescargar_ = std::move(alDescargar); }
    void MDIForm_Unload();
    bool descargado() const { return descargado_; }

    // ---- controls, by their names ----
    // A menu entry by its name ("Mn_Automatico", "mn_listado(5)", "mn_list_cia(0)", ...).
    QAction* accion(const QString& nombre) const;
    // True when the key is that of a menu entry of this window that can run now.
    bool esTeclaDeMenu(const QKeySequence& tecla) const;
    QStringList nombresAcciones() const;
    QAction* botonToolbar(int boton) const;   // 1 to 19
    QToolBar* Toolbar1() const { return toolbar1_; }
    // The component list and the zoom list, with the items given to llenarComponentes and
    // llenarZoom in them.
    QComboBox* lstComponentes() const;
    QComboBox* lstZoom() const;
    QToolButton* btnCentrarBoton() const { return btnCentrar_; }
    QLabel* cMsg() const { return cMsg_; }
    QProgressBar* ProgressBar1() const { return progressBar1_; }
    QMenu* context1() const { return context1_; }
    QMenu* Mn_Ventana() const { return mnVentana_; }
    QMdiArea* mdi() const { return mdi_; }
    QList<QAction*> mn_list_cia() const { return mnListCia_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    class LineaEstado : public prompts::StatusLine {
    public:
        void showStatus(const QString& texto) override;
        QLabel* etiqueta = nullptr;
    };

    void crearMenus();
    void crearToolbar();
    void crearPanelEstado();
    QAction* nuevaAccion(QMenu* menu, const QString& nombre, const QString& texto, std::function<void()> manejador);
    void rehacerListaVentanas();
    // The lists are seen only when they drop down and their items are reached only through
    // them: the items given to them go in once the window has been painted, or at the first
    // click, key or wheel turn on a list before that, or when a list is asked for.
    void llenarListasAlVerlas();
    void antesDeUsar(QComboBox* lista);
    // The items that wait, into their lists.
    void ponerListas() const;
    // Runs a handler from a Qt event: an unexpected failure ends the operation with its text.
    void protegido(const std::function<void()>& manejador);
    // A check-mark entry: turns the mark over, then shows or closes the window.
    void alternarVentana(Marca marca, Ventana& ventana, const std::function<void()>& antesDeMostrar = {});
    QMdiSubWindow* subventanaDe(board::VentanaPizarra* pizarra) const;
    // The close question of every board in `lista`, in order: false as soon as one keeps
    // itself open, the others then left as they were.
    bool pizarrasDejanCerrar(const QList<board::VentanaPizarra*>& lista);

    board::Aplicacion& app_;
    Ventanas& ventanas_;

    QMdiArea* mdi_ = nullptr;
    QFrame* panel3D1_ = nullptr;
    QLabel* cMsg_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QToolBar* toolbar1_ = nullptr;
    std::array<QAction*, 20> botones_{};
    QComboBox* lstComponentes_ = nullptr;
    QComboBox* lstZoom_ = nullptr;
    QLabel* lblZoom_ = nullptr;
    QToolButton* btnCentrar_ = nullptr;
    QMenu* context1_ = nullptr;
    QMenu* mnVentana_ = nullptr;
    QMenu* mnListCiaMenu_ = nullptr;
    QList<QAction*> mnListCia_;
    QList<QAction*> listaVentanas_;
    QHash<QString, QAction*> acciones_;
    QStringList ordenAcciones_;
    std::array<bool, 5> marcas_{};

    mutable std::optional<QStringList> componentesPendientes_;
    mutable std::optional<QStringList> zoomPendiente_;
    TrasPintar* trasPintar_ = nullptr;

    QHash<QMdiSubWindow*, board::VentanaPizarra*> pizarras_;
    LineaEstado linea_;
    std::function<void()> alDescargar_;
    bool descargado_ = false;
};

}  // namespace shell
