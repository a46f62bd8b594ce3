#pragma once
// The design dialog (`Entrada`, caption "Entrada de Datos"): an electricity company and the
// numbers of single-phase, three-phase and active/reactive meters; "Aceptar" makes a new
// board and has it designed automatically. It is the only maker of boards: the toolbar's
// component list calls Aceptar_Click too, without showing the dialog, and the project manager
// gets the board it opens a project on from pizarraParaProyecto, made the same way but never
// designed.
//
// From the keyboard: Enter moves on as Tab does; each caption takes Alt and its underlined
// letter to its box, and the buttons are pressed by theirs ("&Aceptar", "&Cancelar");
// Escape closes the dialog as its close box does.

#include <QDialog>
#include <functional>
#include <optional>

#include "board/aplicacion.h"
#include "platform/db/record.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace board_window {

class Pizarra;

class Entrada : public QDialog {
    Q_OBJECT
public:
    // `crearPizarra` makes a new board window, runs its opening, gives it to the main window
    // and makes it the active child window.
    Entrada(board::Aplicacion& app, std::function<Pizarra*()> crearPizarra, QWidget* parent = nullptr);
    ~Entrada() override;

    // Makes a board for the company and counts shown and designs it; answers the board left
    // on screen, or nullptr when the company is not in the table (nothing is made then) or a
    // run is still under way (a second one does not start).
    Pizarra* Aceptar_Click();
    // A board for a project the project manager is about to load into it: made, named, zoomed,
    // laid out and shown as Aceptar_Click does, for the dialog's company when it is one (else
    // the palette's stays), but left empty: no design runs, so nothing is said of a design the
    // user did not ask for, whatever the dialog shows. The dialog closes as after Aceptar.
    // Answers nullptr when no board could be made or a run is under way.
    Pizarra* pizarraParaProyecto();

    // The company named in the company box: its description, and the counts it asks for.
    void mostrar_companyia();
    // The company list, in code order (also the description box's double click).
    void llenar_companyias();
    void Campo_GotFocus(int i);
    void Campo_LostFocus(int i);
    void Spin1_SpinUp(int i);
    void Spin1_SpinDown(int i);
    void Cancelar_Click();
    // The dialog's closing: the menu mark, its placement, the status line. It then goes.
    void cerrarDialogo();
    // Escape: the same closing.
    void reject() override;
    bool estaCerrado() const { return cerrado_; }

    QComboBox* companyia() const { return combo_; }
    QLineEdit* descripcion() const { return texto1_; }
    QLineEdit* campo(int i) const { return campos_[i]; }
    // Whether count row 0, 1 or 2 (single-phase, three-phase, active/reactive) is shown.
    bool filaVisible(int i) const;

signals:
    void cerrado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::optional<db::Record> buscarCompania(const QString& codigo) const;
    // Aceptar_Click's run; with `disenyar` false, the board for a project.
    Pizarra* hacerPizarra(bool disenyar);
    void ponerFilaVisible(int i, bool visible);

    board::Aplicacion& app_;
    std::function<Pizarra*()> crear_pizarra_;
    QComboBox* combo_ = nullptr;
    QLineEdit* texto1_ = nullptr;
    QLabel* etiquetas_[3] = {nullptr, nullptr, nullptr};
    QLineEdit* campos_[3] = {nullptr, nullptr, nullptr};
    QToolButton* arriba_[3] = {nullptr, nullptr, nullptr};
    QToolButton* abajo_[3] = {nullptr, nullptr, nullptr};
    bool primer_llenado_ = true;
    bool cerrado_ = false;
    // Aceptar_Click is running (its messages keep the event loop turning).
    bool en_marcha_ = false;
};

}  // namespace board_window
