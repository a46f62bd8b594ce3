#pragma once
// A running program in small for the window tests: the sample database with its pictures, the
// program state, a main window that keeps its boards in a list (activating as an MDI area
// does), a listings dialog that only counts, and the real palette, boards and design dialog.
// Services and tools record what the boards ask of them.

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <ostream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "board_window/herramientas.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/servicios.h"
#include "board_window/ventanas.h"
#include "common/fixture.h"
#include "platform/db/record.h"
#include "platform/db/recordset.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"

// Lists of texts shown readably in failure messages.
inline void PrintTo(const QList<QString>& lista, std::ostream* os) {
    *os << "[" << lista.join(QStringLiteral(" | ")).toStdString() << "]";
}

namespace board {
// A box shown readably in failure messages: its tag, place, size and marks. Declared here, where
// every test of the board windows sees it, so that each prints boxes the same way.
inline void PrintTo(const Caja& c, std::ostream* os) {
    *os << c.tag.toStdString() << " at (" << c.left << ", " << c.top << ") " << c.width << " x " << c.height
        << (c.visible ? "" : " hidden") << (c.borde ? " bordered" : "");
}
}  // namespace board

namespace bw_test {

using testing_support::LineaEstado;

class PrincipalPrueba : public board::VentanaPrincipal {
public:
    board::Aplicacion* app = nullptr;
    QList<board_window::Pizarra*> lista;
    board_window::Pizarra* activa = nullptr;
    QString zoom;
    QString componente;
    bool centrar = false;
    std::map<int, bool> botones;
    std::map<int, bool> habilitados;
    bool comp_variables = false;
    std::map<Marca, bool> marcas;
    QList<QPoint> menus;

    board::VentanaPizarra* pizarraActiva() override { return activa; }
    QList<board::VentanaPizarra*> pizarras() override;
    void anyadirPizarra(board::VentanaPizarra* p) override;
    void activarPizarra(board::VentanaPizarra* p) override;
    QString textoZoom() const override { return zoom; }
    void ponerTextoZoom(const QString& t) override { zoom = t; }
    void lstZoom_Click() override;
    QString textoComponente() const override { return componente; }
    void ponerTextoComponente(const QString& t) override { componente = t; }
    bool btnCentrar() const override { return centrar; }
    void ponerBtnCentrar(bool v) override;
    void ponerBotonVisible(int b, bool v) override { botones[b] = v; }
    bool botonVisible(int b) const override;
    void ponerBotonHabilitado(int b, bool h) override { habilitados[b] = h; }
    bool botonHabilitado(int b) const override;
    void habilitarCompVariables(bool h) override { comp_variables = h; }
    void ponerMarca(Marca m, bool v) override { marcas[m] = v; }
    bool marca(Marca m) const override;
    QWidget* ventana() override { return nullptr; }
    void mostrarContext1(const QPoint& p) override { menus << p; }

private:
    void quitar(board_window::Pizarra* p);
};

class ListadosPrueba : public board::Listados {
public:
    int mostrado = 0;
    void escribirLblprint(const QString&) override {}
    void ponerTxtcia(const QString&) override {}
    QString etiqueta() const override { return QStringLiteral("Us_1"); }
    void mostrar() override { ++mostrado; }
};

// The tools, recording the calls of the commands and keys they receive; the board commands
// still do what the tools do, and so do the keys and the hidden buttons once `reenviar` is set.
class HerramientasPrueba : public board_window::Herramientas {
public:
    bool reenviar = false;
    QStringList llamadas;
    struct Tecla {
        int codigo;
        int shift;
    };
    std::vector<Tecla> teclas_pizarra;
    std::vector<Tecla> teclas_cuadro;

    void Form_KeyDown(board_window::Pizarra& p, int codigo, int shift) override {
        teclas_pizarra.push_back({codigo, shift});
        if (reenviar) Herramientas::Form_KeyDown(p, codigo, shift);
    }
    void Text1_KeyDown(board_window::Pizarra& p, int indice, int codigo, int shift) override {
        teclas_cuadro.push_back({codigo, shift});
        if (reenviar) Herramientas::Text1_KeyDown(p, indice, codigo, shift);
    }
    void Command_Click(board_window::Pizarra& p, int n) override {
        llamadas << QStringLiteral("Command%1").arg(n);
        if (reenviar) Herramientas::Command_Click(p, n);
    }
    void borrar_columna_pizarra(board_window::Pizarra& p) override;
    void copiar_columna_pizarra(board_window::Pizarra& p) override;
    void insertar_elemento(board_window::Pizarra& p) override;
    void dibujar_marco(board_window::Pizarra& p) override;
};

// What the project store saw of the program state when a board called it.
struct DatosVistos {
    int modo = 0;
    QString cia;
    QString nom_archivo;
    QString nom_archiold;
    QString caption;
};

class AppPrueba : public board::Aplicacion {
public:
    AppPrueba();
    ~AppPrueba() override;

    db::Database& base_datos() override { return muestra.db(); }
    board::EstadoPrograma& estado() override { return estado_; }
    board::VentanaPrincipal& principal() override { return otra_principal ? *otra_principal : principal_; }
    board::Paleta& opciones() override { return ventanas->opciones(); }
    board::Listados& imprimir() override { return listados; }
    board::VentanaPizarra* entrada_Aceptar_Click() override { return ventanas->entrada_Aceptar_Click(); }
    board::VentanaPizarra* pizarra_para_proyecto() override { return ventanas->pizarra_para_proyecto(); }

    // What the splash does at start-up: both switches of the palette on (ignored clicks).
    void arrancar();
    // The placement table opened as the main window's load opens it.
    void abrirConfiguracion();
    // The placement and settings row of a window, by its caption.
    std::optional<db::Record> filaConfiguracion(const QString& formulario);
    // A board made and opened as the design dialog makes one, without designing it.
    board_window::Pizarra* nuevaPizarra() { return ventanas->nuevaPizarra(); }
    // The design dialog filled with a company and three counts, and its Aceptar pressed.
    board_window::Pizarra* disenyar(const QString& cia, const QString& mono, const QString& tri, const QString& ar);
    // A new board designed by command "1" for the palette's company, 8 / 2 / 1, and laid out
    // again (commands "0", "5").
    board_window::Pizarra* disenyada();
    board_window::Opciones& paleta() { return ventanas->opciones(); }
    HerramientasPrueba& herramientas() { return *herramientas_; }

    // Services that record their calls ("cargar", "grabar", "imprimir", "listado", "datos",
    // "datos silencioso", "grabar_sn", "archivar"); the design stays the real one unless
    // `disenyo` is set; the store's load does `carga` to the board when set, and the store
    // answers `respuesta_almacen`.
    void registrarServicios();
    QStringList servicios_llamados;
    std::function<bool(board_window::Pizarra&)> disenyo;
    std::function<void(board_window::Pizarra&)> carga;
    bool respuesta_almacen = true;
    std::vector<DatosVistos> almacen;
    // The palette's company when each service was called.
    QStringList cias_vistas;

    testing_support::SampleDatabase muestra;
    board::EstadoPrograma estado_;
    PrincipalPrueba principal_;
    // A main window of another kind, used instead of principal_ when set.
    board::VentanaPrincipal* otra_principal = nullptr;
    ListadosPrueba listados;
    HerramientasPrueba* herramientas_ = nullptr;
    std::unique_ptr<board_window::Ventanas> ventanas;
    std::unique_ptr<db::Recordset> configuracion;
};

}  // namespace bw_test
