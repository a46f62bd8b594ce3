#pragma once
// The additional-components window "Componentes Adicionales" (`frmComp_Adicionales`): the
// records of `Componentes Adicionales` (references, description, type, unit, cost), browsed in
// the order of their internal reference, with their quantity formulas in the grid
// `GridCantidad`: one row per electricity company (code and name), one column per formula
// field of `Formulas`. The picker `listacompo` fills the grid's component columns.
//
// The window keeps the grid's frame hidden below its lower edge and the description box
// disabled, so the formulas are loaded and written back as they stand; the grid, its keys and
// the picker work all the same.
//
// One mode flag, `editando`: "&Modificar" and "&Añadir" enter edit mode, "&Actualizar",
// "&Cancelar" and "&Salir" leave it. A save writes the record and replaces its formula rows by
// one row per company of the grid, all in one transaction; a formula cell longer than its field
// (10 characters) is refused with a message before anything is written. A new record gets a key
// (`COMP_ID`) that neither another record nor any formula row uses. Modal: the keyboard alone
// browses and edits, with the focus shown from the opening, Tab reaching the buttons, the
// reference and the navigation buttons while browsing (the guarded fields only while editing),
// the space bar pressing a button, Esc pressing "&Cancelar" while editing and "&Salir" while
// browsing. The cost box is the shared one of platform/cajas.

#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/pantalla/teclado.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace board {
class Aplicacion;
}
namespace db {
class Database;
class Recordset;
}  // namespace db

namespace cajas {
class CajaImporte;
}

namespace catalogue {

class frmComp_Adicionales : public QDialog {
    Q_OBJECT
public:
    explicit frmComp_Adicionales(board::Aplicacion& app, QWidget* parent = nullptr);
    ~frmComp_Adicionales() override;

    // The open window, or nullptr.
    static frmComp_Adicionales* instancia();

    static constexpr int kAnchoRejilla = 7455;   // twips
    static constexpr int kColumnas = 19;
    static constexpr int kLargoFormula = 10;     // characters a Formulas field holds
    // The formula fields of Formulas in the order of grid columns 2 to 18.
    static const QStringList& camposFormula();
    // The grid's column headers, 0 to 18.
    static const QStringList& cabeceras();
    // Grid columns that hold component codes (the picker's columns).
    static bool columnaComponente(int columna);
    // The key a new record receives: one above every key in use by a record or a formula row,
    // or the lowest free one when that passes the Integer range; nothing when none is left.
    static std::optional<int> nuevaClave(db::Database& base);

    bool editando() const { return editando_; }
    // Company rows of the grid (at least 1).
    int filasCompania() const { return n_; }

    // `Text1` reference, `Text2` customer reference, `Text3` description, `Text4` type,
    // `Text5` unit.
    QLineEdit* Text(int index) const;
    QLineEdit* MaskedEdit1() const { return maskedEdit1_; }
    QLineEdit* MaskedEdit2() const { return maskedEdit2_; }
    QTableWidget* GridCantidad() const { return grid_; }
    QWidget* Frame3D1() const { return frame3d1_; }
    QFrame* FRAM_EDITAR() const { return framEditar_; }
    QFrame* FRAM_ACTUALIZAR() const { return framActualizar_; }
    QPushButton* Modificar() const { return modificar_; }
    QPushButton* Encontrar() const { return encontrar_; }
    QPushButton* Anyadir() const { return anyadir_; }
    QPushButton* Borrar() const { return borrar_; }
    QPushButton* Salir() const { return salir_; }
    QPushButton* actualiza() const { return actualiza_; }
    QPushButton* Cancelar() const { return cancelar_; }
    QPushButton* Direc(int index) const;
    QLabel* Estado() const { return estado_; }
    db::Recordset* tabla() const { return rs_.get(); }
    // The text of a grid cell (row 1 to n for the companies, column 0 to 18).
    QString celda(int fila, int columna) const;

    void Form_Load();
    void cargar_campos();

    void Modificar_Click();
    void Encontrar_Click();
    void Anyadir_Click();
    void Borrar_Click();
    void Salir_Click();
    void actualiza_Click();
    void Cancelar_Click();
    void Direc_Click(int index);

    // The grid: a click on a cell (row 1 to n, column 0 to 18); a key on the current cell.
    void GridCantidad_Click(int fila, int columna);
    void GridCantidad_KeyPress(QKeyEvent* tecla);
    // Writes the whole text of the grid's current cell (the picker's output).
    void ponerCeldaActual(const QString& texto);

    void MaskedEdit1_GotFocus();
    void MaskedEdit1_LostFocus();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void modoEdicion(bool editar);
    void celdasEnBlanco(int fila);
    void limpiar();
    int claveActual() const;
    bool volverA(int clave);
    void mostrarCoste(const QVariant& coste);

    board::Aplicacion& app_;
    std::unique_ptr<db::Recordset> rs_;
    std::unique_ptr<db::Recordset> formulas_;
    std::unique_ptr<db::Recordset> companyias_;
    bool editando_ = false;
    bool descargado_ = false;
    int n_ = 1;

    QLineEdit* text_[5];
    QLineEdit* maskedEdit1_;
    std::unique_ptr<cajas::CajaImporte> coste_;
    QLineEdit* maskedEdit2_;
    QFrame* panel3d7_;
    QWidget* frame3d1_;
    QTableWidget* grid_;
    QFrame* framEditar_;
    QFrame* framActualizar_;
    QPushButton* modificar_;
    QPushButton* encontrar_;
    QPushButton* anyadir_;
    QPushButton* borrar_;
    QPushButton* salir_;
    QPushButton* actualiza_;
    QPushButton* cancelar_;
    QPushButton* direc_[4];
    QLabel* estado_;
    pantalla::CamposDeEdicion camposDeEdicion_;
};

}  // namespace catalogue
