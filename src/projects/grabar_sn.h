#pragma once
// The save dialog "Proyecto Selvane (Archivar Pizarra)": asks for the name under which a board
// is stored as a project, asks before it replaces another existing project, records the name
// in the palette, makes the board save itself (board command "3") and gives the board that
// name as its caption. When the board had asked to be closed and handed the decision to the
// dialog (its flag Salir set), the dialog also finishes that close.
//
// The dialog works on the board it was shown for, whichever board is active when a button is
// pressed. Names it cannot store (longer than 29 characters, or beginning with "*") are refused
// with a message and the dialog stays open. A save, with the replacing of an existing project's
// variable components, is one transaction (see almacen.h); a board whose save failed stays
// open, its names as they were. Whenever the dialog closes without closing its board, the
// board's closing flag goes back to "Falso", so a later close of that board asks again.
//
// From the keyboard: Enter in the name box is "&Archivar", Alt and a button's underlined letter
// presses that button, Escape is "&Cancelar".
//
// Closing the dialog runs its unload (placement row stored, status line "Listo "); a dialog
// destroyed without being closed (its owner gone) runs nothing.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace board {
class Aplicacion;
class VentanaPizarra;
}  // namespace board

namespace projects {

class Grabar_SN : public QDialog {
    Q_OBJECT
public:
    static const QString kCaption;   // "Proyecto Selvane (Archivar Pizarra)", also its placement key
    static const QString kSinPizarra; // "No tiene ninguna pizarra activa"

    // A dialog for `pizarra` (nullptr: no board to save). It is loaded (Form_Load) at once.
    Grabar_SN(board::Aplicacion& app, board::VentanaPizarra* pizarra, QWidget* parent = nullptr);
    ~Grabar_SN() override;

    // Shows a new dialog for `pizarra`: modally (waits until a button closes it; answers
    // nullptr) or not (answers the dialog, which deletes itself when it closes).
    static Grabar_SN* mostrar(board::Aplicacion& app, board::VentanaPizarra* pizarra, bool modal);

    // The board the dialog works on; nullptr when it has none or that board has closed.
    board::VentanaPizarra* pizarra() const;

    // Opening: status line, placement row restored (added and maximised when missing).
    void Form_Load();
    // Activation: the name box proposes the project's name (nombre_proyecto, or the caption of
    // the dialog's board when another board has become active) and nombre_proyecto_anterior
    // takes it.
    void Form_Activate();
    // Buttons: 1 "&Archivar", 2 "&No", 3 "&Cancelar".
    void Opcion_Click(int index);

    QGroupBox* Frame1() const { return frame_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* Opcion(int index) const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Escape is "&Cancelar".
    void reject() override { Opcion_Click(3); }

private:
    void archivar();
    void cerrarDialogo();
    void Form_Unload();
    QString propuesta() const;

    board::Aplicacion& app_;
    board::VentanaPizarra* pizarra_;
    QGroupBox* frame_;
    QLineEdit* text1_;
    QPushButton* archivar_;
    QPushButton* no_;
    QPushButton* cancelar_;
    bool activado_ = false;
    bool descargado_ = false;
};

}  // namespace projects
