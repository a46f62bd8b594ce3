#pragma once
// The options palette (`Opciones`, caption "Opciones Pizarra"): one tool window for the whole
// run. A board shows it; it hides itself again as soon as another window of the program
// becomes active (its own messages and questions aside), and leaves before it opens another
// window. While the window manager or another program holds the activation (the palette
// dragged by its title bar), it stays on the screen. While
// shown it drives the active board through the board's hidden boxes and its command box
// (switches Auto and Centrar, delete, copy and insert columns and boxes, the zoom), lists the
// components of the current company with the information of the one chosen, and opens the
// save dialog and the listings dialog.
//
// From the keyboard: the palette shows where its focus is from the moment it shows; Tab goes
// through its controls as they stand on the screen (and leaves the component list, whose rows
// the arrow keys choose), Enter moves on as Tab does but in the component list, where it
// inserts the component chosen, Escape hides the palette, and every button and switch answers
// to Alt and its underlined letter, before the main window's menus.
//
// Its values (company, project names, zoom pair, origin, switches, outline switch) live in
// the program's state (board::EstadoPrograma); the palette shows them and runs the handlers
// that the writes of some of them run (board::Paleta).

#include <QPointer>
#include <QWidget>
#include <functional>

#include "board/aplicacion.h"

class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace board {
class EstadoPrograma;
}

namespace board_window {

struct ServiciosPizarra;

// The small round spot that shows how the company takes the chosen component.
class Mancha : public QWidget {
    Q_OBJECT
public:
    explicit Mancha(QWidget* parent = nullptr);
    void ponerColor(const QColor& c);
    QColor color() const { return color_; }
    QSize sizeHint() const override { return QSize(14, 14); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_;
};

class Opciones : public QWidget, public board::Paleta {
    Q_OBJECT
public:
    Opciones(board::Aplicacion& app, const ServiciosPizarra& servicios, QWidget* parent = nullptr);
    ~Opciones() override;

    // ---- board::Paleta ----
    void ponerAutomatico(int i, bool encendido) override;
    void ponerAutomaticoSinClic(int i, bool encendido) override;
    void ponerCia(const QString& codigo) override;
    void ponerNomArchivo(const QString& nombre) override;
    void ponerMosOcu(bool encendido) override;
    void mostrar() override;
    void ocultar() override;

    // ---- load and unload ----
    // The palette's load: clicks of the switches are ignored until the first click of
    // Centrar; the settings row "Opciones Pizarra" is restored, or added, when the window
    // placement table is open (at start-up it is not, and nothing is read or added).
    void Form_Load();
    // The load as it ran earlier, when the palette was first used before the placement table
    // was open (nothing was read or added), with the switches' clicks ignored still or not as
    // they were left since: for a palette whose window is made after its load.
    void cargarComoAntes(bool ignorarClics);
    // At shut-down: the settings row is written when it exists, then the palette goes. The
    // palette's place is stored only when it was shown in the run: one never shown stands
    // nowhere, and leaves the place stored as it was.
    void Form_Unload();

    // ---- handlers ----
    void Automatico_Click(int i);
    void Borrar_Click();
    void Copiar_Click();
    void Insertar_Click();
    void Boton_Zoom_Click();
    // A zoom typed or stepped in the zoom box becomes the palette's zoom when boxes can be
    // drawn with it.
    void tomarZoomDeLaCaja(const QString& texto);
    void Spin1_SpinUp();
    void Spin1_SpinDown();
    void Origen_Text_LostFocus(int i);
    void Command1_Click();      // "&Cerrar"
    void Boton_Cancel_Click();  // "Salir"
    void Boton_Archivar_Click();
    void Imp_Pizarra_Click();
    void Grid1_DblClick(int fila);
    void Cod_Elemento_Click();
    void Cod_Elemento_DblClick();
    // The palette became the active window.
    void Form_Activate();
    // Another window of the program became active: the active board is told (command 100)
    // and the palette hides.
    void perderActivacion();

    // The component list of the current company.
    void cargar_componentes();
    // Shows the program's values in the controls.
    void refrescarControles();

    // ---- what the palette shows ----
    bool ignorarClics() const { return ignorar_clics_; }
    QString ciaCargada() const { return cia_cargada_; }
    QString codElemento() const;
    bool aceptacionVisible() const;
    QColor colorAceptacion() const;
    bool tieneImagen() const;
    QString panel(int i) const;   // 0 height, 1 width, 2 price
    QTableWidget* rejilla() const { return grid_; }
    QLineEdit* origenText(int i) const { return i == 1 ? origen1_ : origen2_; }
    bool destinoVisible() const;
    QLineEdit* escalar() const { return escalar_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool event(QEvent* e) override;
    void ajustarTamanyo();
    void closeEvent(QCloseEvent* e) override;

private:
    board::EstadoPrograma& estado();
    board::VentanaPizarra* activa();
    // "0", then the command, into the active board (nothing when there is none).
    void enviar(const QString& orden);
    void limpiarComponente();
    void ponerDestinoVisible(bool visible);
    void mostrarImagen(const QString& ruta);
    void copiarOrigenAPizarra();
    // Opens another window of the program (the save dialog, the listings dialog) once the
    // palette has left as it does when another window takes the activation.
    void abrirTrasDejarla(const std::function<void()>& abrir);
    // The active window is one of the palette's own message boxes or questions.
    bool ventanaPropiaActiva() const;
    // The window is the palette or one of its own message boxes or questions.
    bool esDeLaPaleta(const QWidget* w) const;
    // While the palette, shown, has lost the activation to no window of the program, it
    // watches for another window of the program taking it, to leave then.
    void esperarOtraVentana(bool esperar);
    // The palette's button whose accelerator (Alt and the letter its caption marks) the key
    // is; nullptr for any other key.
    QAbstractButton* botonDeAtajo(const QKeyEvent* k) const;

    board::Aplicacion& app_;
    const ServiciosPizarra& servicios_;

    QCheckBox* auto_ = nullptr;
    QCheckBox* centrar_ = nullptr;
    QLabel* origen_label1_ = nullptr;
    QLabel* origen_label2_ = nullptr;
    QLineEdit* origen1_ = nullptr;
    QLineEdit* origen2_ = nullptr;
    QLineEdit* escalar_ = nullptr;
    QToolButton* spin_arriba_ = nullptr;
    QToolButton* spin_abajo_ = nullptr;
    Mancha* shape1_ = nullptr;
    QLabel* cod_elemento_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* picture1_ = nullptr;
    QLabel* paneles_[3] = {nullptr, nullptr, nullptr};

    bool ignorar_clics_ = true;
    QString cia_cargada_;
    bool descargando_ = false;
    bool posicionada_ = false;
    bool mostrada_ = false;   // shown at least once in the run
    bool tiene_imagen_ = false;
    bool esperando_otra_ = false;
    QObject* vigia_ = nullptr;   // the watch of esperarOtraVentana
};

}  // namespace board_window
