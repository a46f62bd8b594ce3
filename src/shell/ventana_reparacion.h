#pragma once
// The window the start-up shows while it repairs a damaged database: "Reparando la base de
// datos ..." over a bar that the repair moves. It shows as it is made, before the main window
// does, and goes when it is destroyed; it has no button and refuses to be closed, since a
// repair cannot stop half-way.
// While the repair works the window is kept painted, but no click or key reaches the program.

#include <QElapsedTimer>
#include <QWidget>

#include "shell/reparacion.h"

class QLabel;
class QProgressBar;

namespace shell {

inline const QString kTextoReparando = QStringLiteral("Reparando la base de datos ...");

class VentanaReparacion : public QWidget, public AvanceReparacion {
    Q_OBJECT
public:
    VentanaReparacion();

    void avance(int hecho, int total) override;

    QLabel* texto() const { return texto_; }
    QProgressBar* barra() const { return barra_; }

protected:
    // The window goes only with the repair: a close asked from the title bar or with Alt+F4
    // is refused.
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* texto_;
    QProgressBar* barra_;
    QElapsedTimer desdePintado_;
};

}  // namespace shell
