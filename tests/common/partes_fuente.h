#pragma once
// The parts of the font dialog that a user reads, found inside it as the user sees them: the
// boxes of the family, the style and the size, their lists and the sample.

class QLineEdit;
class QListView;
class QWidget;

namespace testing_support {

struct PartesDeFuente {
    QLineEdit* familia = nullptr;
    QLineEdit* estilo = nullptr;
    QLineEdit* tamanyo = nullptr;
    QListView* familias = nullptr;
    QListView* estilos = nullptr;
    QListView* tamanyos = nullptr;
    QLineEdit* muestra = nullptr;
    bool completas() const { return familia && estilo && tamanyo && familias && estilos && tamanyos && muestra; }
};

PartesDeFuente partesDeFuente(QWidget& dialogo);

}  // namespace testing_support
