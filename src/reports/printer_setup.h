#pragma once
// The printer set-up dialog "Configuración Impresora": the user chooses, among the printers
// the system knows, the one the program prints on, and the page orientation of the board
// printout. "Aceptar" changes the program's printer (sheet/printers.h) and the program-wide
// flag `orientacion_vertical`; "Cancelar", Esc and the close box change nothing. The dialog
// opens with the focus on the marked orientation, and Tab goes as the controls stand.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace board {
class EstadoPrograma;
}

namespace reports {

class Form1 : public QDialog {
    Q_OBJECT
public:
    // The failure text of the loading.
    static const QString kErrorCarga;

    explicit Form1(board::EstadoPrograma& estado, QWidget* parent = nullptr);

    // A new dialog, loaded and shown modally without owner; it does not show when the
    // loading fails.
    static void mostrar(board::EstadoPrograma& estado);

    // Fills the printer list, presets the current printer and the orientation of
    // `orientacion_vertical`. A failure shows kErrorCarga in an OK box and answers false:
    // the dialog is then not to be shown.
    bool cargar();

    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label3() const { return label3_; }
    QRadioButton* Option1(int i) const { return i == 0 ? vertical_ : horizontal_; }
    QComboBox* Combo1() const { return combo_; }
    QPushButton* Command1() const { return aceptar_; }
    QPushButton* Command2() const { return cancelar_; }

private:
    void Command1_Click();
    void Command2_Click();

    board::EstadoPrograma& estado_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QRadioButton* vertical_;
    QRadioButton* horizontal_;
    QComboBox* combo_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
};

}  // namespace reports
