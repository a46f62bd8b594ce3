#pragma once
// The fields of a record window that take the keyboard only while a record is edited. While
// browsing, the window's focus guards send the focus on from such a field (to "&Modificar",
// to the code box); Tab and Shift+Tab then pass these fields by, so that the keyboard reaches
// every other control (the buttons, the navigation, the lists) instead of bouncing back from a
// guard, while a click on one still reaches it and its guard.

#include <QPointer>
#include <QVector>
#include <Qt>
#include <initializer_list>

class QWidget;

namespace pantalla {

// Tab goes from each control of `orden` to the next.
void ordenDeTabulacion(std::initializer_list<QWidget*> orden);

class CamposDeEdicion {
public:
    // Adds a field; it follows the mode last set (browsing until then).
    void anyadir(QWidget* campo);
    // Editing: the fields are in the Tab order as built; browsing: only a click reaches them.
    void editando(bool si);

private:
    struct Campo {
        QPointer<QWidget> campo;
        Qt::FocusPolicy politica;
    };
    void aplicar(const Campo& c) const;
    QVector<Campo> campos_;
    bool editando_ = false;
};

}  // namespace pantalla
