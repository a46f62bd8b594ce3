#pragma once
// The record-maintenance window that the component-types, companies and components windows
// share: one row of the window's main table at a time, browsed with first / previous / next /
// last, found by its key, added, changed and deleted, with its bitmap chosen from the folder
// "BMP".
//
// Two modes: browsing (the panel `Fram_Editar` with "&Añadir", "&Modificar", "&Encontrar") and
// editing (the panel `Fram_Actualizar` with "&Actualizar" and "&Cancelar"), with the flags
// `modificando` and `anyadiendo`; `buscando` marks the find mode, in which the next departure
// from the code box looks the typed code up. `marcador` is the key of the row to come back to.
//
// The window sees every key before the focused field (Enter moves on as Tab does, and while
// browsing the editing keys do nothing) and every focus change of its fields, which is where
// the hints go to the status line and where the guards send the focus back. Esc is the way out
// the window shows: "&Cancelar" while a record is edited (nothing typed is written), "&Salir"
// while browsing. Every control works from the keyboard, and the focus shows from the window's
// opening: Tab reaches the buttons and the navigation in both modes (the guarded fields only
// while editing), the space bar presses a button and does what a double click does on the
// picture, the file list and a list of lines, F4 or Alt+Down opens the file list from the file
// name, and Enter in the file list chooses its file. A focus change that the window system
// makes on its own (a pop-up list, the window being deactivated by a message box and activated
// again) is no field's getting or losing the focus.
//
// Each window gives its own fields, defaults, save, delete test and unload; the differences of
// the pattern between the windows are the switches of `Variante`.

#include <QDialog>
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>

#include "board/aplicacion.h"
#include "catalogue/comun.h"
#include "catalogue/lineas.h"
#include "platform/pantalla/teclado.h"

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace db {
class Database;
class Recordset;
}

namespace catalogue {

class Mantenimiento : public QDialog {
    Q_OBJECT
public:
    // Where the windows depart from one another.
    struct Variante {
        bool marcadorAlAnyadir = true;        // an add takes `marcador`
        bool cargarTrasFalloAnyadir = true;   // a failed start of an add shows the row again
        bool focoAlModificar = true;          // a change puts the focus on the description
        bool imagenEnCambiarModo = true;      // the mode switch shows the picture
        bool borrarSalirAparte = true;        // "&Borrar" and "&Salir" lie outside the browse panel
        bool volverMarcadorAlCancelar = true; // cancelling an add goes back to `marcador`
        bool anyadirOcultaBotones = false;    // "&Añadir" first hides "&Salir" and "&Borrar"
        int anchoImagen = 2175;               // the bitmap chooser's W, H1, H2 (twips)
        int altoConNombre = 1095;
        int altoSinNombre = 1445;
    };

    ~Mantenimiento() override;

    bool modificando() const { return modificando_; }
    bool anyadiendo() const { return anyadiendo_; }
    bool buscando() const { return buscando_; }
    bool editando() const { return modificando_ || anyadiendo_; }
    // The key of the row the window comes back to (empty: none taken yet).
    const QVariantList& marcador() const { return marcador_; }

    QFrame* Fram_Editar() const { return framEditar_; }
    QFrame* Fram_Actualizar() const { return framActualizar_; }
    QPushButton* Anyadir() const { return anyadir_; }
    QPushButton* Modificar() const { return modificar_; }
    QPushButton* Encontrar() const { return encontrar_; }
    QPushButton* Actualizar() const { return actualizar_; }
    QPushButton* Cancelar() const { return cancelar_; }
    QPushButton* Borrar() const { return borrar_; }
    QPushButton* Salir() const { return salir_; }
    QPushButton* Direc(int index) const;
    QLabel* Estado() const { return estado_; }
    QLineEdit* Campo8() const { return campo8_; }
    QListWidget* File1() const { return file1_; }
    QLabel* Picture1() const { return picture1_; }
    // The main table; nullptr once the window has unloaded.
    db::Recordset* tabla() const { return rs_.get(); }

    // Loading: tables opened, the first row shown with "Principio de Fichero".
    virtual void Form_Load() = 0;
    // Navigation: 0 first, 1 previous, 2 next, 3 last row; nothing while editing.
    void Direc_Click(int index);
    // Browse mode (true) or edit mode (false).
    virtual void cambiar_modo(bool examinar);
    virtual void anyadir_registro();
    virtual void modificar_registro();
    void borrar_registro();
    // Shows the current row; empties every field.
    virtual void cargar_campos() = 0;
    virtual void limpiar_campos() = 0;
    // The save.
    virtual void Actualizar_Click() = 0;
    virtual void Cancelar_Click();
    virtual void Encontrar_Click();
    void Salir_Click();

    // The bitmap chooser.
    void Picture1_DblClick();
    void Campo8_DblClick();
    void File1_DblClick();
    void Campo8_LostFocus();

    // The window's preview of a key press; true when the key was taken (the focused field does
    // not see it).
    bool Form_KeyDown(QKeyEvent* tecla);

protected:
    Mantenimiento(board::Aplicacion& app, const Variante& variante, QWidget* parent);

    // The window's own parts.
    virtual QLineEdit* cajaCodigo() const = 0;
    virtual QWidget* cajaDescripcion() const = 0;
    // The fields of a new row (code, description and file name empty, the window's defaults,
    // no picture).
    virtual void valoresNuevos() = 0;
    // The title of the delete question.
    virtual QString tituloBorrar() const = 0;
    // The delete after the question was answered Yes: the reference test (its message shown
    // when it refuses) and the deletion. False when nothing was deleted. Throws when the test
    // fails, which the caller reports as "No puedo borrar el registro.".
    virtual bool eliminar() = 0;
    // Runs once, when the window closes.
    virtual void Form_Unload() = 0;

    // A field got or lost the focus (see the header comment for what counts).
    virtual void alGanarFoco(QWidget* w) {}
    virtual void alPerderFoco(QWidget* w);
    // A field was double-clicked.
    virtual void alDobleClic(QWidget* w) {}

    // The table, throwing when it is closed.
    db::Recordset& rs() const;
    void abrirTabla(const QString& tabla, const QString& indice);
    void cerrarTabla();
    // The key of the current row on the table's index, and the way back to it.
    QVariantList claveActual() const;
    // Whether the table stands on a row that still exists (a row removed by a rolled-back
    // write is no current row, although the table has not moved).
    bool hayFilaActual() const;
    bool volverA(const QVariantList& clave);

    // The find of the code box, run when the code or description box loses the focus in find mode.
    void buscarCodigo();
    // Loads a bitmap chosen or typed while editing; "Ha Habido un error con el Gráfico" unless the
    // file is simply missing.
    void cargarGrafico(const QString& nombre);
    // Shows the row's picture as a row is shown: a missing or unusable file gives no picture.
    // Answers what happened, so that a window can report an unreadable file.
    Imagen mostrarImagenFila(const QString& nombre);
    // Hides the file list and shows the picture, when the list is shown.
    void ocultarFile1();

    // The status-line hint of a field (no wait suffix).
    static void pista(const QString& texto);
    // The Tab keystroke the window sends to move on to the next field.
    void enviarTab();
    // A field that may not be entered passes the focus on, the way it came: to the next
    // control, or to the one before it when it came by Shift+Tab.
    void pasarDeLargo();

    // Watches a field: its keys, focus changes and double clicks reach the window.
    void vigilar(QWidget* w);
    // Fields that the keyboard reaches only while editing: while browsing their guards send
    // the focus on, and Tab passes them by.
    void soloAlEditar(std::initializer_list<QWidget*> campos);
    // Puts the controls in this Tab order (which Enter follows) and watches each of them.
    void ordenDeTabulacion(std::initializer_list<QWidget*> orden);
    // Places the picture in its frame at the chooser's two heights.
    void colocarImagen(bool conNombre);

    // Unload of the windows that store their placement: tables closed, the menu's mark cleared,
    // the placement stored under the caption when its row exists, the status line.
    void descargarConColocacion(board::VentanaPrincipal::Marca marca);

    // ---- what the windows' saves and deletes share ----
    // A save refused by a field's check: the message, then the focus on the field.
    static void rechazar(const QString& mensaje, QWidget* foco);
    // The table made ready for the save's writes: a new row while adding, else the current
    // row edited (when it is not being edited already).
    void empezarEscritura();
    // The save of a row that carries other writes with it: `escribir` runs after
    // empezarEscritura(), and everything it writes is one unit of work. On a failure nothing
    // is stored, the table goes back to the row it stood on when it stands on none, the
    // failure is reported and the focus goes to the code (adding) or to the description.
    // Answers whether the save was stored.
    bool guardarConLineas(const std::function<void(db::Database&)>& escribir);
    // The delete of a row whose lines go with it: `enUso` refuses it, with `mensajeEnUso`;
    // otherwise `borrarLineas` and the row go in one transaction. When that fails nothing is
    // deleted, the table goes back to the row and `bloqueo` is shown. Answers whether the row
    // was deleted.
    using OperacionLineas = void (*)(db::Database&, const QString&);
    bool borrarConLineas(bool (*enUso)(db::Database&, const QString&), const QString& mensajeEnUso,
                         OperacionLineas borrarLineas, const QString& bloqueo);

    // ---- the list of a row's acceptance lines (code, "O", description) ----
    // Its three columns: widths in twips and centred captions.
    void cabeceraLineas(QTableWidget* grid, const std::array<int, 3>& anchos, const std::array<QString, 3>& titulos);
    // Refills the list: the rows that `filas` hands to the adder, then one empty row, which is
    // there also when `filas` fails (the failure goes on to the caller).
    using AnyadirLinea = std::function<void(const QString&, const QString&, const QString&)>;
    static void llenarLineas(QTableWidget* grid, const std::function<void(const AnyadirLinea&)>& filas);
    // A double click on the "O" column of the list: `cambiar` steps the line of the current
    // row, given the code in the row's first column; the row shows the new value ("0" when
    // there is no line), or the refusal is reported and the "O" cell keeps the focus. A
    // failure of the database is reported as the record not being updatable now.
    static void cambiarOpcionLinea(QTableWidget* grid, const std::function<CambioLinea(const QString&)>& cambiar);

    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The keys that stand for a double click (file list, file name, picture, lists); true
    // when the key was taken.
    bool teclaDeControl(QWidget* w, QKeyEvent* tecla);
    void closeEvent(QCloseEvent* e) override;

    board::Aplicacion& app_;
    Variante var_;
    std::unique_ptr<db::Recordset> rs_;
    bool modificando_ = false;
    bool anyadiendo_ = false;
    bool buscando_ = false;
    QVariantList marcador_;
    bool descargado_ = false;
    QWidget* ultimoFoco_ = nullptr;
    Qt::FocusReason razonFoco_ = Qt::OtherFocusReason;   // of the last field entered

    QFrame* framEditar_;
    QFrame* framActualizar_;
    QPushButton* anyadir_;
    QPushButton* modificar_;
    QPushButton* encontrar_;
    QPushButton* actualizar_;
    QPushButton* cancelar_;
    QPushButton* borrar_;
    QPushButton* salir_;
    QPushButton* direc_[4];
    QLabel* estado_;
    QLineEdit* campo8_;
    QListWidget* file1_;
    QLabel* picture1_;
    pantalla::CamposDeEdicion camposDeEdicion_;
};

}  // namespace catalogue
