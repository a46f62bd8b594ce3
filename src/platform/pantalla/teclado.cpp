#include "platform/pantalla/teclado.h"

#include <QWidget>

namespace pantalla {

void ordenDeTabulacion(std::initializer_list<QWidget*> orden) {
    QWidget* anterior = nullptr;
    for (QWidget* w : orden) {
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
}

void CamposDeEdicion::anyadir(QWidget* campo) {
    if (!campo) return;
    campos_.append({campo, campo->focusPolicy()});
    aplicar(campos_.last());
}

void CamposDeEdicion::editando(bool si) {
    editando_ = si;
    for (const Campo& c : campos_) aplicar(c);
}

void CamposDeEdicion::aplicar(const Campo& c) const {
    if (c.campo) c.campo->setFocusPolicy(editando_ ? c.politica : Qt::ClickFocus);
}

}  // namespace pantalla
