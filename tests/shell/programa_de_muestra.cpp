/*
 * Test fixture that runs the whole program on the sample database in two temporary folders and
 * works it through its own windows and widgets. Usuario answers every question and file dialog.
 * ProgramaDeMuestra's helpers trigger menu actions, fill dialog fields or fake mouse and key
 * input. After each step that passes through another window, they call alPrincipal so that the
 * next step starts from an active main window with its pending events run.
 */
#include "programa_de_muestra.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "board/board_model.h"
#include "board_window/entrada.h"
#include "board_window/opciones.h"
#include "board_window/pizarra.h"
#include "board_window/ventanas.h"
#include "common/eventos.h"
#include "shell/principal.h"
#include "shell_fixture.h"

namespace shell_test {

using testing_support::clic;

prompts::Button Usuario::ask(const QString& texto, const QString& titulo, prompts::Buttons botones,
                             prompts::Button porDefecto, prompts::Icon icono) {
    // The base class still gets the question; its result is discarded and replaced by the fixed
    // answer below.
    ScriptedPrompts::ask(texto, titulo, botones, porDefecto, icono);
    // Only questions starting with "¿Desea guardar" get No; every other question, whatever its
    // buttons or default, gets Yes.
    return texto.startsWith(QStringLiteral("¿Desea guardar")) ? prompts::Button::No : prompts::Button::Yes;
}

QString Usuario::openFile(const QString& titulo, const QString& carpeta, const QString& filtro) {
    ScriptedPrompts::openFile(titulo, carpeta, filtro);
    return fichero;
}

QString Usuario::saveFile(const QString& titulo, const QString& propuesta, const QString& filtro, bool reemplaza) {
    ScriptedPrompts::saveFile(titulo, propuesta, filtro, reemplaza);
    return fichero;
}

void ProgramaDeMuestra::SetUp() { ASSERT_TRUE(app.iniciar(programaDeMuestra(carpeta.path(), otros.path()))); }

void ProgramaDeMuestra::alPrincipal() {
    QApplication::processEvents();
    // processEvents alone does not run DeferredDelete events, so this step is what destroys
    // windows already scheduled with deleteLater before activation moves to the main window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(&principal());
    QApplication::processEvents();
}

board_window::Pizarra* ProgramaDeMuestra::activa() {
    return dynamic_cast<board_window::Pizarra*>(app.principal().pizarraActiva());
}

board_window::Pizarra* ProgramaDeMuestra::disenyar(int mono, int tri, int ar, const QString& cia) {
    principal().accion(QStringLiteral("Mn_Automatico"))->trigger();
    board_window::Entrada* e = conexiones.pizarras().entrada();
    // If the action opened no design dialog, the test gets nullptr instead of a board.
    if (!e) return nullptr;
    // findText gives -1 for a company not in the list, which leaves the combo with no selection.
    e->companyia()->setCurrentIndex(e->companyia()->findText(cia));
    e->mostrar_companyia();
    const int cuentas[3] = {mono, tri, ar};
    // Fields 0, 1 and 2 take the counts in argument order; disenyar(8, 2, 1) types "8", "2" and
    // "1".
    for (int i = 0; i < 3; ++i) e->campo(i)->setText(QString::number(cuentas[i]));
    return e->Aceptar_Click();
}

void ProgramaDeMuestra::zoom(int z) {
    QComboBox* lista = principal().lstZoom();
    const int i = lista->findText(QString::number(z));
    // A listed zoom is selected and its click handler is called directly after the index change.
    if (i >= 0) {
        lista->setCurrentIndex(i);
        principal().lstZoom_Click();
        return;
    }
    // An unlisted zoom, such as 137, is typed into the editable box and committed with a Return
    // key press sent to its line edit.
    lista->setEditText(QString::number(z));
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(lista->lineEdit(), &intro);
}

void ProgramaDeMuestra::conAutoDeLaPaleta(const std::function<void(QCheckBox*)>& que) {
    principal().config_Click();
    board_window::Opciones& paleta = conexiones.pizarras().opciones();
    QApplication::setActiveWindow(&paleta);
    QApplication::processEvents();
    ASSERT_TRUE(paleta.isVisible());
    // Found by object name; `que` gets nullptr if the palette has no such box.
    que(paleta.findChild<QCheckBox*>(QStringLiteral("Automatico0")));
    clic(paleta.findChild<QPushButton*>(QStringLiteral("Command1")));
    alPrincipal();
}

void ProgramaDeMuestra::cambiarAuto() {
    conAutoDeLaPaleta([](QCheckBox* automatico) { clic(automatico); });
}

bool ProgramaDeMuestra::autoMarcado() {
    bool marcado = false;
    conAutoDeLaPaleta([&marcado](QCheckBox* automatico) { marcado = automatico->isChecked(); });
    return marcado;
}

void ProgramaDeMuestra::arrastrarCaja(board_window::Pizarra* p, int fila, int columna, double dx, double dy) {
    const board::Caja& c = p->modelo().caja_en(fila, columna);
    const QPointF centro = p->enPixeles(c.left, c.top, c.width, c.height).center();
    // The offset in millimetres becomes pixels with a separate scale for each axis; dx 10 at 4 px
    // per mm moves 40 px right.
    testing_support::arrastrar(p->lienzo(), centro.toPoint(),
                               (centro + QPointF(dx * p->pxPorMmX(), dy * p->pxPorMmY())).toPoint());
    alPrincipal();
}

void ProgramaDeMuestra::cerrar(board_window::Pizarra* p) {
    ASSERT_TRUE(p->cerrar());
    alPrincipal();
}

void ProgramaDeMuestra::cerrarTodas() {
    // A failed close stops the loop and skips alPrincipal.
    for (board::VentanaPizarra* p : app.principal().pizarras()) ASSERT_TRUE(p->cerrar());
    alPrincipal();
}

}  // namespace shell_test
