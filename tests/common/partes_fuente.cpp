#include "common/partes_fuente.h"

#include <QLineEdit>
#include <QListView>

namespace testing_support {

PartesDeFuente partesDeFuente(QWidget& dialogo) {
    PartesDeFuente p;
    // The family box and the style box show what is chosen in their lists, read-only, and
    // hand the focus on to them; the size box takes whole numbers.
    QList<QLineEdit*> solo_lectura;
    for (QLineEdit* e : dialogo.findChildren<QLineEdit*>()) {
        if (e->isReadOnly()) solo_lectura << e;
        else if (e->objectName() == QStringLiteral("qt_fontDialog_sampleEdit")) p.muestra = e;
        else if (e->validator() && !p.tamanyo) p.tamanyo = e;
    }
    if (solo_lectura.size() >= 2) {
        p.familia = solo_lectura[0];
        p.estilo = solo_lectura[1];
        p.familias = qobject_cast<QListView*>(p.familia->focusProxy());
        p.estilos = qobject_cast<QListView*>(p.estilo->focusProxy());
        // The size list stands beside them, in the same font choice.
        for (QListView* l : p.estilos ? p.estilos->parentWidget()->findChildren<QListView*>(Qt::FindDirectChildrenOnly)
                                      : QList<QListView*>())
            if (l != p.familias && l != p.estilos) p.tamanyos = l;
    }
    return p;
}

}  // namespace testing_support
