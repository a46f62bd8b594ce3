#pragma once
// The board window (`Pizarra`): one child window of the main window per open design. It
// draws the boxes of its board (each box's symbol bitmap at its place and size in board
// millimetres, scrolled where the board is larger than the window), keeps the board's own
// state, and obeys the board commands written into its hidden command box `Actuar`.
//
// Keys of a document window: Ctrl+F4 closes the board (through its close question), Ctrl+F6
// and Ctrl+Shift+F6 go to the next and previous board, the menu key and Shift+F10 open the
// board's pop-up menu at the selected box or the corner of the part in view, on its first
// entry.
//
// Other windows drive a board only through its channels: the command box (a write runs the
// command inside the write when the text changes), the hidden buttons Command1 to Command13,
// and the hidden boxes of its model (BoardModel), which they write directly.
//
// Each board keeps its own company, project names and zoom (DatosPropios). The program-wide
// copies in the palette are the active board's: activating a board puts its own values into
// them, and the commands through which another window addresses a board (design, load, save,
// zoom, column copy) take the values written for it back into the board. So, with several
// boards open, a save, a norm check or a zoom of one board never uses another board's company
// or name. The palette's "Auto" and the toolbar's align and join buttons follow the active
// board's layout flag the same way: an activation hands the flag over through the switch's click
// (which lays the board out again), and a load, which sets the flag on a board already active,
// hands it over without the click, so that the loaded boxes stay where they were saved.
//
// While the board prints (board command "4") it shows its printing frames (marcos_pizarra.h)
// as the printout hands them over; the title block shown marks the board as printing, and the
// data frame `Frame3` can be dragged meanwhile.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/layout_ops.h"
#include "board_window/herramientas.h"
#include "printing/imprimir_esquema.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QScrollArea;

namespace db {
class Database;
}

namespace board {
class EstadoPrograma;
}

namespace board_window {

class CuadroTexto;
class Herramientas;
class MarcosPizarra;
class Pizarra;
struct ServiciosPizarra;

// The board's own copy of what the palette shows for the active board.
struct DatosPropios {
    QString cia;           // company code
    QString nom_archivo;   // project name
    QString nom_archiold;  // name last loaded or saved under; empty for a new design
    QString escalar;       // zoom pair
    QString escalar_old;
    bool operator==(const DatosPropios&) const = default;
};

// The switches that the zoom sets from code, as the windows hold them: the palette's Auto
// switch and the main window's centre button, each running its click when it changes.
class ConmutadoresVentana : public board::Conmutadores {
public:
    explicit ConmutadoresVentana(board::Aplicacion& app) : app_(app) {}
    void poner_automatico(bool encendido) override;
    void poner_btn_centrar(bool encendido) override;

private:
    board::Aplicacion& app_;
};

// The drawing surface inside the board's scroll area.
class LienzoPizarra : public QWidget {
    Q_OBJECT
public:
    explicit LienzoPizarra(Pizarra& pizarra);

    // Box index under a point of the surface (pixels), 0 for the empty board. Boxes drawn
    // later lie on top.
    int cajaEn(const QPoint& punto) const;
    // The shown boxes in the order they are drawn, the last on top: those that show their
    // picture, in index order, then those drawn as a frame, in index order, so that no picture
    // ever covers a box drawn as a frame.
    std::vector<int> ordenDeDibujo() const;
    // Paints the part `zona` of the board onto `p` (pixels of this surface). A box's picture is
    // scaled to the box once and kept; a box larger than the view shows is drawn only where it
    // is painted, so that no picture is made larger than what shows.
    void pintar(QPainter& p, const QRect& zona);
    // The picture of a box's bitmap file (kept once loaded); a null pixmap when the file
    // holds no picture.
    QPixmap imagen(const QString& ruta) const;
    // The mouse moved to a point of the surface (pixels), the buttons and keys held as the
    // board's handlers take them.
    void moverA(const QPoint& punto, int botones, int shift);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Pizarra& pizarra_;
    static QRect enPixeles(const QRectF& r);
    // A box that shows no picture (its component is not in the catalogue, its picture file is
    // missing or holds none): a grey frame over the box's pixels with its code inside, drawn at
    // every zoom, so that the box stays in sight and can be picked, moved and deleted.
    void marcoConCodigo(QPainter& p, const QRectF& r, const QString& codigo);
    // A box's picture scaled to the box's pixels (kept per size).
    QPixmap escalada(const QString& ruta, const QPixmap& pm, const QSize& tamanyo);

    mutable QHash<QString, QPixmap> imagenes_;
    QHash<QString, QPixmap> escaladas_;
    int pulsada_ = -1;   // element of the last press: box index, 0 the board, -1 none
    // Element that the first press of a double click went to; the double click is its own,
    // even when the click in between has moved a box under the mouse.
    int primera_pulsada_ = -1;
    // Where the last move of the mouse over the surface went.
    std::optional<QPoint> ultimo_movimiento_;
};

class Pizarra : public QWidget, public board::VentanaPizarra, public printing::VistaMarcos {
    Q_OBJECT
public:
    Pizarra(board::Aplicacion& app, const ServiciosPizarra& servicios, Herramientas& herramientas,
            QWidget* parent = nullptr);
    ~Pizarra() override;

    // ---- VentanaPizarra ----
    board::BoardModel& modelo() override { return modelo_; }
    void escribirActuar(const QString& texto) override;
    void pulsarCommand(int n) override;
    QString caption() const override { return modelo_.caption; }
    void ponerCaption(const QString& caption) override;
    bool cerrar() override;
    bool preguntarCierre() override { return cerrada_ || Form_QueryUnload(); }
    QWidget* ventana() override { return this; }

    // ---- the board's events, in the board's own terms ----
    // The opening: run once, right after the window is made.
    void Form_Load();
    // Activation and leaving; activar/desactivar run them once per change of state (the
    // board follows its own activation inside a QMdiArea, see seguirActivacion).
    void activar();
    void desactivar();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Resize();
    // The close question: true when the board may close.
    bool Form_QueryUnload();
    void Form_Unload();

    // Inside a QMdiArea: activates and deactivates the board as the area's active child
    // changes. The board must already be one of the area's child windows.
    void seguirActivacion();

    // The next board (paso 1) or the previous one (-1) of the main window becomes the active
    // one (Ctrl+F6, Ctrl+Shift+F6).
    void activarOtra(int paso);
    // The board's pop-up menu opened from the keyboard: at the selected box, else at the
    // upper-left corner of the part of the board in view; that point becomes the board's
    // mouse point.
    void menuDesdeTeclado();
    // `mostrar_opciones`: opens the palette for this board (hidden button Command1).
    void mostrar_opciones();
    // `form_dblclick`: the technical data (double click on the empty board, command 99).
    void form_dblclick();
    // Drops the selection as leaving the board does.
    void deseleccionar();
    // Empties the program's multi-selection; the boxes of this board it lists lose their mark.
    void vaciar_seleccion_multiple();

    // ---- own state ----
    const DatosPropios& datosPropios() const { return propios_; }
    // The palette's company, names and zoom, written for this board, into the board.
    void tomarDatosDePaleta();
    void tomarZoomDePaleta();
    // The board's own company, names and zoom into the palette.
    void ponerDatosEnPaleta();
    bool estaActiva() const;
    bool estaCerrada() const { return cerrada_; }
    bool estaCargada() const { return cargada_; }
    // The title block is shown while the board prints (no re-arrangement on resizing then).
    void ponerImprimiendo(bool imprimiendo) { imprimiendo_ = imprimiendo; }
    bool imprimiendo() const { return imprimiendo_; }

    // ---- the printing frames (printing::VistaMarcos) ----
    // Shows the frames as they stand; the title block shown marks the board as printing.
    void mostrar_marcos(const printing::MarcosDatos& marcos) override;
    // Clears what is drawn on the board: the selection outline.
    void borrar_dibujo() override;
    // The board draws everything it shows from its model on every repaint, so what is drawn
    // always survives; there is nothing to switch.
    void dibujo_persistente(bool activo) override;
    // Hides the read-out of the column and row, or lets it show again (it shows while it has
    // a text).
    void poner_xy_visible(bool visible) override;
    // The data frame `Frame3` (hidden but while the board prints).
    QWidget* marcoDatos() const;
    // Puts the data frame's upper-left corner at (left, top), board millimetres; it stays
    // there for the board's later printouts.
    void moverMarcoDatos(double left, double top);

    // ---- what the tools and the services reach through the board ----
    board::Aplicacion& aplicacion() { return app_; }
    board::EstadoPrograma& estado();
    db::Database& base();
    board::VentanaPrincipal& principal();
    board::Paleta& paleta();
    board::Conmutadores& conmutadores() { return conmutadores_; }
    Herramientas& herramientas() { return herramientas_; }
    const ServiciosPizarra& servicios() const { return servicios_; }

    // ---- drawing ----
    // Redraws when the board changed since the last drawing (boxes, annotations, size).
    void refrescar();
    // The board as it is drawn, the whole drawing surface.
    QImage dibujo();
    LienzoPizarra* lienzo() { return lienzo_; }
    QScrollArea* desplazamiento() { return scroll_; }
    // Millimetres of the board to pixels of the screen and back.
    double pxPorMmX() const;
    double pxPorMmY() const;
    // A point or a rectangle of the board (millimetres) on the drawing surface (pixels), and a
    // point of the surface on the board. The surface reaches every box and annotation: when one
    // lies left of or above the board's origin (a layout anchored at the window's foot puts
    // tall columns above it), the origin moves into the surface by as much (origenLienzo).
    QPointF enPixeles(double x, double y) const;
    QRectF enPixeles(double left, double top, double width, double height) const;
    QPointF enMilimetros(const QPointF& punto) const;
    // The pixel of the surface where the board's origin stands.
    QPoint origenLienzo() const { return origen_; }
    // The annotation editor of annotation `indice`, nullptr when it is not shown.
    QPlainTextEdit* cuadroTexto(int indice) const;
    // Where the mouse button went down last, on the screen.
    QPoint ultimoPuntoGlobal() const { return ultimo_global_; }
    void ponerUltimoPuntoGlobal(const QPoint& p) { ultimo_global_ = p; }

    // ---- drags ----
    // A press on a box or an annotation begins a drag of it; the drag ends when the button is
    // released: over the empty board the tools' drop runs (at that point, board millimetres),
    // over a box, an annotation or outside the board nothing happens. While the drag lasts
    // the board draws the dragged element's outline at the pointer.
    void empezarArrastre(const Arrastrado& origen);
    const std::optional<Arrastrado>& arrastre() const { return arrastre_; }
    // The pointer moved, or the button was released, at a point of the screen.
    void moverArrastre(const QPoint& global);
    void terminarArrastre(const QPoint& global);

    // ---- the read-out of the column and row under the mouse (`Poner_Xy`) ----
    void ponerLecturaXy(const QString& texto);
    QString lecturaXy() const;

signals:
    // The board has closed (after its closing ran).
    void cerrada(board_window::Pizarra* pizarra);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class LienzoPizarra;

    // The command channel.
    void Actuar_Change();
    bool orden_disenyar();
    bool orden_cargar();
    void orden_grabar();
    void orden_ordenar();
    void orden_zoom();

    void actualizarMedidas();
    // Where the board's origin must stand on the surface for every element to lie on it; the
    // view keeps showing the same part of the board when it moves.
    void colocarOrigen();
    QRectF extension() const;
    bool eventoMarcoDatos(QEvent* evento);
    void mostrarBotonesAlinear(bool visibles);
    // The palette's "Auto" and the toolbar's align and join buttons as the board's layout flag
    // `Label4` says, with nothing laid out again.
    void seguirLabel4();
    void sincronizarAnotaciones();
    QMdiSubWindow* subventana() const;

    board::Aplicacion& app_;
    const ServiciosPizarra& servicios_;
    Herramientas& herramientas_;
    ConmutadoresVentana conmutadores_;
    board::BoardModel modelo_;
    DatosPropios propios_;

    QScrollArea* scroll_ = nullptr;
    LienzoPizarra* lienzo_ = nullptr;
    std::map<int, CuadroTexto*> cuadros_;
    QLabel* poner_xy_ = nullptr;
    bool xy_oculta_ = false;   // the read-out hidden by the printout
    std::unique_ptr<MarcosPizarra> marcos_;
    std::optional<QPointF> sitio_frame3_;   // where the user left the data frame, board mm
    std::optional<Arrastrado> arrastre_;
    QPoint punto_arrastre_;    // the pointer during a drag, on the drawing surface
    QAction* cerrar_con_tecla_ = nullptr;   // the board's own Ctrl+F4, outside a child window
    QPoint origen_;            // the board's origin on the drawing surface, pixels
    QPoint desplazar_vista_;   // how far the view must follow the origin at the next refresh
    bool refrescando_ = false;
    bool otra_vez_ = false;
    QPointer<QMdiArea> area_;

    bool cargada_ = false;
    bool activa_ = false;
    bool cerrada_ = false;
    bool imprimiendo_ = false;
    QPoint ultimo_global_;
};

// A key event as the board's key handlers take it: the key code and the shift mask.
int codigoTecla(const QKeyEvent* e);
int mascaraShift(Qt::KeyboardModifiers m);
// A mouse button as the board's mouse handlers take it: 1 left, 2 right, 4 middle, 0 another.
int botonDe(Qt::MouseButton b);

}  // namespace board_window
