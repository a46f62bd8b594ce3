#pragma once
// The listings dialog "Listados" (`Imprimir`): the one place where listings are produced.
// One instance lives for the whole run of the program: the main window makes it hidden at
// start-up (the construction is the dialog's load), the palette's print button shows it,
// closing it from its title bar or "Salir" only hides it, and the main window's shut-down
// calls Form_Unload before the database closes.
//
// Seven listings, chosen with the option buttons (the code is the option's index):
//   0 "Compañias Eléctricas"      cias.RPT
//   1 "Componentes"               Compo.RPT
//   2 "Comp. por Cía. Eléctrica"  CiaEle.RPT, the components of one company copied into
//                                  Imprimir_Empresas under the dialog's tag
//   3 "Tipos Componentes"         TipCom.RPT
//   4 "Listado de Costes"         PizaLis.RPT over the cost listing of the active board
//                                  (listado_costes.h), then the export when it was set up
//   5 "Esquema Pizarra"           no report: the active board prints itself (command "4")
//   6 "Componentes Adicionales"   adiciona.RPT
// "Vista Previa" runs the chosen listing to a preview window, "Imprimir" to the program's
// printer, "Configurar" opens the printer set-up.
//
// From the keyboard: each showing puts the focus on the marked option, shown at once; Tab goes
// as the controls stand on the screen (the options as one stop, the arrow keys choosing among
// them, then "Imprimir", "Vista Previa", "Configurar", the company box when shown, "Salir");
// Enter or Space presses the focused button, Alt and a button's underlined letter presses that
// button, Esc is "Salir", and Enter elsewhere does nothing (there is no default button). On
// activation the status line reads "Introduzca Opción", after whatever the window that lost
// the activation wrote there.
//
// The main window's "&Listados" menu and toolbar reach the same runs without showing the
// dialog, through the channel `lblprint`: a code written there runs inside the write when the
// text changes (0 to 6 the listing to the preview window, 7 the printer set-up, -1 nothing).
// The company of listing 2 is `txtcia` on the channel (written by the company submenu), and
// the company chosen in the dialog's own company box when the dialog's buttons run it.
//
// The rows of Imprimir_Empresas the listings print are always those of the dialog's tag.
// A failing step of a run shows "Error : " and its text in an OK box, the mouse pointer
// returns to normal, and the run goes on with the next step.

#include <QDialog>
#include <QString>
#include <array>
#include <memory>

#include "board/aplicacion.h"
#include "platform/report/engine.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace db {
class Recordset;
}

namespace reports {

class Imprimir : public QDialog, public board::Listados {
    Q_OBJECT
public:
    // The notices of runs that end early.
    static const QString kSinPizarra;    // "No tiene la pizarra cargada. No Puedo Imprimirla"
    static const QString kSinRegistros;  // "No hay ningún registro para imprimir."

    // Loads the dialog (hidden): its company table, its work-table tag, listing 1 chosen, the
    // company box filled. `app` gives the database, the program state and the boards.
    explicit Imprimir(board::Aplicacion& app, QWidget* parent = nullptr);
    ~Imprimir() override;

    // ---- board::Listados ----
    void escribirLblprint(const QString& codigo) override;
    void ponerTxtcia(const QString& codigo) override;
    QString etiqueta() const override { return usuatmp_; }
    // The palette's print button: the dialog in its normal state, shown modeless.
    void mostrar() override;

    QString lblprint() const { return lblprint_; }
    QString txtcia() const { return txtcia_; }
    int listado_actual() const { return listado_actual_; }

    // Selects a listing (the option buttons' click; the channel calls it too).
    void Int_Imprimir_Click(int index);
    // A button of the dialog pressed by the user: 0 "Configurar", 1 "Imprimir", 2 "Salir",
    // 3 "Vista Previa".
    void opciones_click(int index);
    // Shows in the description box the description of the company in the company box.
    void mostrar_companyia();
    // Fills the company box again (a double click on the description box).
    void Text1_DblClick();
    void Form_Activate();
    // Another window of the program became active: status "Listo", and the dialog hides.
    void Form_Deactivate();
    // The shut-down's unload: closes the company table, deletes the tag's rows of
    // Imprimir_Empresas, shows "Listo ". Each failing step is passed over. Afterwards the
    // dialog can close.
    void Form_Unload();

    // The report engine the dialog runs (`Report1`).
    report::ReportEngine& Report1() { return *report1_; }

    QRadioButton* Int_imprimir(int index) const { return opciones_.at(index); }
    QPushButton* Opciones(int index) const { return botones_.at(index); }
    QComboBox* Combo1() const { return combo1_; }
    QLineEdit* Text1() const { return text1_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The dialog is never rejected: Esc presses "Salir" and the title bar's close box hides it.
    void reject() override {}

private:
    void lblprint_Change();
    // The runner: the button `index` on the listing `listado_actual`.
    void ejecutar(int index);
    // Copies the components of the company `txtcia` into the work table; false (after its
    // notice) when there is none.
    bool rellenar_companyia();
    void informar(const QString& texto);
    void ponerReloj();
    void quitarReloj();

    board::Aplicacion& app_;
    std::unique_ptr<report::ReportEngine> report1_;
    std::unique_ptr<db::Recordset> rs_companyias_;

    QString usuatmp_;
    QString txtcia_ = QStringLiteral("Label1");
    QString lblprint_ = QStringLiteral("Label1");
    int listado_actual_ = 0;
    bool primera_carga_ = false;
    bool descargado_ = false;
    bool reloj_ = false;
    bool centrado_ = false;  // placed in the middle of the screen on its first showing
    int ocupado_ = 0;

    QGroupBox* marco_ = nullptr;
    std::array<QRadioButton*, 7> opciones_{};
    std::array<QPushButton*, 4> botones_{};
    QComboBox* combo1_ = nullptr;
    QLineEdit* text1_ = nullptr;
};

}  // namespace reports
