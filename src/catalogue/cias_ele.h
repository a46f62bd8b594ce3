#pragma once
// The companies window "Compañías Eléctricas" (`Cias_Ele`): each electricity company with its
// code and name, the meter counts a design asks for, its fixed layout conditions, the three
// measures of a column, the terminal, auxiliary and fuse units it recommends or makes
// mandatory, its logo, and below them the list of its acceptance lines (every component with
// the company's verdict, changed by a double click on the "O" column).
//
// A record-maintenance window (mantenimiento.h). Its save checks the fields in order, asks
// for every mandatory unit, and writes the company, the lines of a new company and the
// application of its units to the lines as one unit of work: all of it or, on a failure,
// nothing. A company with a recommended line is not deleted; one that is goes with its lines
// in one transaction. Modal.

#include "catalogue/mantenimiento.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace catalogue {

class Cias_Ele : public Mantenimiento {
    Q_OBJECT
public:
    explicit Cias_Ele(board::Aplicacion& app, QWidget* parent = nullptr);
    ~Cias_Ele() override;

    // How many times a unit's application to the lines is tried before the save gives up.
    static constexpr int kIntentosUnidad = 3;

    // `Campo0(0)` code, `Campo0(1)` description.
    QLineEdit* Campo0(int index) const;
    // `Campo(0)` maximum column height, `Campo(1)` minimum height above the floor, `Campo(2)`
    // tolerance (millimetres).
    QLineEdit* Campo(int index) const;
    // `Combo1(k)`: the unit of slot k (0 terminals, 1 auxiliary, 2 fuses).
    QComboBox* Combo1(int k) const;
    // `Logico(0)` to `Logico(10)`; 7 + k is the mandatory flag of slot k.
    QCheckBox* Logico(int index) const;
    // `ObOp(k)`: "Obligatorio", "Recomendado" or nothing beside slot k.
    QLabel* ObOp(int k) const;
    QTableWidget* Grid1() const { return grid1_; }

    void Form_Load() override;
    void cargar_campos() override;
    void limpiar_campos() override;
    void Actualizar_Click() override;

    void Combo1_LostFocus(int k);
    void Logico_LostFocus(int index);
    // The acceptance list: a double click on the "O" column steps the line; the current cell's
    // column gives the status-line hint.
    void Grid1_DblClick();
    void Grid1_RowColChange(int columna);

protected:
    QLineEdit* cajaCodigo() const override { return campo0_[0]; }
    QWidget* cajaDescripcion() const override;
    void valoresNuevos() override;
    QString tituloBorrar() const override;
    bool eliminar() override;
    void Form_Unload() override;
    void alGanarFoco(QWidget* w) override;
    void alPerderFoco(QWidget* w) override;
    void alDobleClic(QWidget* w) override;

private:
    void llenarListaUnidades(int k);
    void ponerObOp(int k);
    void llenarRejilla(const QString& compania);
    // Applies slot k of the company just stored, trying again after a failure.
    void aplicar_unidad_recomendada(int k);

    std::unique_ptr<db::Recordset> componentes_;
    std::unique_ptr<db::Recordset> lineas_;
    QLineEdit* campo0_[2];
    QLineEdit* campo_[3];
    QComboBox* combo1_[3];
    QCheckBox* logico_[11];
    QLabel* obop_[3];
    QTableWidget* grid1_;
};

}  // namespace catalogue
