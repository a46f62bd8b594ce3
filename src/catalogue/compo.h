#pragma once
// The components window "Componentes SELVANE" (`Compo`): each box or unit of the catalogue
// (`Componentes`) with its code, description, manufacturer's code, type, width and height,
// the meters it holds, its cost and its symbol, and beside it the list of how every company
// rates it (changed by a double click on the "O" column).
//
// A record-maintenance window (mantenimiento.h) without find mode: "&Encontrar" seeks the code
// already typed. It opens with "&Añadir" and "&Borrar" hidden and the description,
// manufacturer's code and type disabled; all of it works all the same. The save checks the
// fields in order, asks before storing an unusual height, and writes a new component together
// with its lines as one unit of work. A component that a company recommends or accepts is not
// deleted; one that is goes with its lines in one transaction. Modeless; one window at a time.
//
// The four whole-number boxes take every whole number their field holds and nothing else
// (width and height -32768 to 32767 with their sign, the meter counts 0 to 255; anything else
// is refused with the message of the box's own check), and show their value grouped ("#,##0")
// while they do not have the focus; the cost box shows the amount in full and is prepared for
// typing when entered (platform/cajas). What the user leaves alone is stored as it was. The
// loading text of the status line lasts while the window loads.

#include <memory>

#include "catalogue/mantenimiento.h"

class QComboBox;
class QTableWidget;

namespace cajas {
class CajaImporte;
}

namespace catalogue {

class Compo : public Mantenimiento {
    Q_OBJECT
public:
    explicit Compo(board::Aplicacion& app, QWidget* parent = nullptr);
    ~Compo() override;

    // `Campo0(0)` code, `Campo0(1)` description, `Campo0(2)` manufacturer's code.
    QLineEdit* Campo0(int index) const;
    // `Campo(0)` width, `Campo(1)` single-phase meters, `Campo(2)` cost, `Campo(3)` height,
    // `Campo(4)` three-phase meters.
    QLineEdit* Campo(int index) const;
    // `Combo1(0)`: the type.
    QComboBox* Combo1() const { return combo1_; }
    QLabel* Label3() const { return label3_; }
    QLabel* Label4() const { return label4_; }
    QTableWidget* Grid1() const { return grid1_; }
    // The number a box stands for: the number its text begins with (grouping ignored), 0 when
    // it begins with none.
    double numero(int index) const;

    void Form_Load() override;
    void cargar_campos() override;
    void limpiar_campos() override;
    void Actualizar_Click() override;
    void Encontrar_Click() override;

    // The type list, refilled from Tipos_De_Componentes.
    void Combo1_DblClick();
    void Combo1_LostFocus();
    // The cost box getting and losing the focus while editing.
    void Coste_GotFocus();
    void Coste_LostFocus();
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
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int indiceCampo(const QWidget* w) const;
    bool esEntero(int index) const { return index != 2; }
    void ponerEntero(int index, const QVariant& valor);
    void mostrarCuentas();
    void llenarRejilla(const QString& componente);

    std::unique_ptr<db::Recordset> companyias_;
    std::unique_ptr<db::Recordset> lineas_;
    std::unique_ptr<db::Recordset> tipos_;
    QLineEdit* campo0_[3];
    QLineEdit* campo_[5];
    std::unique_ptr<cajas::CajaImporte> coste_;   // Campo(2)
    QComboBox* combo1_;
    QLabel* label3_;
    QLabel* label4_;
    QFrame* panel3d6_;
    QFrame* panel3d9_;
    QTableWidget* grid1_;
};

}  // namespace catalogue
