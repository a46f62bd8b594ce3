#pragma once
// The editor of the current project's variable components, "Componentes Variables": items the
// user enters by hand (a reference, a description, a type, a quantity and a cost), kept as the
// rows of table Project named "*" followed by the project's name. The project is the one named
// by nombre_proyecto (the caption of the board activated last).
//
// A modal dialog in two modes:
//  - browse (editando 0): the rows one at a time, ordered by Linea, with the navigation
//    buttons "<<", previous, next and ">>", and "&Modificar", "&Encontrar", "&Añadir", "&Borrar"
//    and "&Salir";
//  - edit (editando -1): "&Actualizar" stores the boxes into the row shown, "&Cancelar" leaves
//    it as it is.
// "&Añadir" stores a new row at once, numbered one above the highest Linea found at opening
// (plus the rows added since), and enters edit mode on it. In browse mode the boxes other than
// "Referencia:" pass the focus on to "&Modificar". Escape presses the way out shown:
// "&Cancelar" in edit mode, "&Salir" in browse mode; the window's close button leaves like
// "&Salir" in either mode.
//
// The cost box, while editing, shows the amount with a point, all of it selected, takes only
// digits, one decimal mark ("." or ",") and Backspace, and on leaving shows the amount as
// "####0.00" with a decimal comma ("12.5" and "12,5" become "12,50", an empty box "0,00"); the
// amount stored is the one it shows. The quantity box holds up to four digits, is entered with
// them selected, and stores the number it shows, wherever the cursor stood while it was typed;
// a text pasted or dropped goes in whole, as the figures typed would, or is refused with its
// reason (a character that is no figure, more than four figures). A stored quantity it cannot
// hold (12,5; 12345; 8388607,5; -3) it shows whole, the box growing to the right to show all of
// it, and what is typed, pasted or dropped replaces all of it. Either box refuses any other
// character with a message that says why (platform/cajas).
// A typed reference is stored without leading or trailing blanks; a text box that shows the
// blank of an empty field is entered with it selected; a stored text longer than typing
// reaches shows whole.
//
// "&Actualizar" stores what the user has changed: a box the user has left alone stores its
// field exactly as it was (a null, blanks, every figure and character), whatever the box shows.
//
// Every statement binds the project's name, so a name holding an apostrophe works like any
// other. Nothing is stored on leaving, nor any window placement.

#include <QDialog>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

#include "platform/pantalla/teclado.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace board {
class Aplicacion;
}

namespace cajas {
class CajaImporte;
class CajaEntera;
class ValorGuardado;
}

namespace projects {

class FrmCompVariables : public QDialog {
    Q_OBJECT
public:
    static const QString kCaption;            // "Componentes Variables"
    static const QString kPrincipio;          // "Principio de Fichero"
    static const QString kFinal;              // "Final de Fichero"
    static const QString kVacio;              // "Fichero Vacio. Añadir elementos."
    static const QString kErrorInsertando;    // "Error insertando el elemento"
    static const QString kPreguntaBorrar;     // "¿Desea Borrar el Registro Actual?"

    explicit FrmCompVariables(board::Aplicacion& app, QWidget* parent = nullptr);
    ~FrmCompVariables() override;

    // Shows the editor for the current project, modally, centred on the screen; returns when it
    // has closed. When the rows cannot be read it says so after "Error : " and shows nothing.
    static void mostrar(board::Aplicacion& app);

    // Opening: reads the project's rows and shows the first. False (after "Error : " and the
    // reason) when the table cannot be read.
    bool Form_Load();
    // Shows the current row in the boxes.
    void cargar_campos();
    // Navigation: 0 first, 1 previous, 2 next, 3 last; nothing in edit mode or with no rows.
    void Direc_Click(int index);
    void Modificar_Click();
    void Anyadir_Click();
    void Borrar_Click();
    void Salir_Click();
    void actualiza_Click();
    void Cancelar_Click();
    void MaskedEdit2_GotFocus();
    // The typed character's code, set to 0 when the key is dropped.
    void MaskedEdit2_KeyPress(int& keyAscii);
    void MaskedEdit2_LostFocus();
    void MaskedEdit1_GotFocus();
    void txtDescripcion_GotFocus();
    void txtTipo_GotFocus();

    // -1 in edit mode, 0 in browse mode.
    int editando() const { return editando_; }
    int ultima_linea() const { return ultima_linea_; }
    // The Nombre of the rows edited: "*" followed by the project's name.
    QString nombreFilas() const { return nombre_; }
    // Linea of the row shown; nothing when the selection is empty.
    std::optional<int> lineaActual() const;
    // Lineas of the selection in browsing order.
    const QVector<int>& lineas() const { return lineas_; }

    QLineEdit* txtNombre() const { return txt_nombre_; }
    QLineEdit* txtDescripcion() const { return txt_descripcion_; }
    QLineEdit* txtTipo() const { return txt_tipo_; }
    QLineEdit* MaskedEdit1() const { return masked1_; }
    QLineEdit* MaskedEdit2() const { return masked2_; }
    // The status panel's notice.
    QLabel* Estado() const { return estado_; }
    QFrame* FRAM_EDITAR() const { return fram_editar_; }
    QFrame* FRAM_ACTUALIZAR() const { return fram_actualizar_; }
    QPushButton* Direc(int index) const;
    QPushButton* Modificar() const { return modificar_; }
    QPushButton* Encontrar() const { return encontrar_; }
    QPushButton* Anyadir() const { return anyadir_; }
    QPushButton* Borrar() const { return borrar_; }
    QPushButton* Salir() const { return salir_; }
    QPushButton* actualiza() const { return actualiza_; }
    QPushButton* Cancelar() const { return cancelar_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void modoEdicion();
    void modoConsulta();
    void limpiarCampos();
    void pasarFocoAModificar();

    board::Aplicacion& app_;
    QString nombre_;
    QVector<int> lineas_;
    int actual_ = -1;
    int editando_ = 0;
    int ultima_linea_ = 0;

    QLineEdit* txt_nombre_;
    QLineEdit* txt_descripcion_;
    QLineEdit* txt_tipo_;
    QLineEdit* masked1_;
    QLineEdit* masked2_;
    std::unique_ptr<cajas::CajaImporte> coste_;
    cajas::CajaEntera* cantidad_;   // owned by its box
    // What the reference, description and type boxes showed of their fields; owned by the boxes.
    QVector<cajas::ValorGuardado*> guardados_;
    QLabel* estado_;
    QFrame* fram_editar_;
    QFrame* fram_actualizar_;
    QPushButton* direc_[4];
    QPushButton* modificar_;
    QPushButton* encontrar_;
    QPushButton* anyadir_;
    QPushButton* borrar_;
    QPushButton* salir_;
    QPushButton* actualiza_;
    QPushButton* cancelar_;
    pantalla::CamposDeEdicion camposDeEdicion_;
};

}  // namespace projects
