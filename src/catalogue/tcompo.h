#pragma once
// The component-types window "Tipos De Componentes" (`TCompo`): the rows of
// `Tipos_De_Componentes`, each a type code with its description, whether boxes of the type
// hold single-phase and three-phase meters and include a clock, and its symbol bitmap.
//
// A record-maintenance window (mantenimiento.h) that departs from the pattern in nothing: its
// load makes sure its placement row exists, its save checks nothing itself (the table's key
// decides), and a type that a component uses is not deleted. Modeless; one window at a time.

#include "catalogue/mantenimiento.h"

class QCheckBox;

namespace catalogue {

class TCompo : public Mantenimiento {
    Q_OBJECT
public:
    explicit TCompo(board::Aplicacion& app, QWidget* parent = nullptr);
    ~TCompo() override;

    // `Campo(0)` code, `Campo(1)` description.
    QLineEdit* Campo(int index) const;
    // `Logico(0)` "Pedir Monofásicos", `Logico(1)` "Pedir Trifásicos", `Logico(2)` "Incluye Reloj".
    QCheckBox* Logico(int index) const;

    void Form_Load() override;
    void cargar_campos() override;
    void limpiar_campos() override;
    void Actualizar_Click() override;

protected:
    QLineEdit* cajaCodigo() const override { return campo_[0]; }
    QWidget* cajaDescripcion() const override;
    void valoresNuevos() override;
    QString tituloBorrar() const override;
    bool eliminar() override;
    void Form_Unload() override;
    void alGanarFoco(QWidget* w) override;

private:
    QLineEdit* campo_[2];
    QCheckBox* logico_[3];
};

}  // namespace catalogue
