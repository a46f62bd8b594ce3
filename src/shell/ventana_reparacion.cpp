/*
 * Builds a fixed-size window centred over the primary screen, shows and paints it before the
 * repair starts, then lets the repair's progress calls move its bar. Each call repaints only once
 * 50 ms have passed since the last paint, or on the last call, and user input is never processed
 * meanwhile.
 */
#include "shell/ventana_reparacion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "platform/pantalla/colocar.h"
#include "shell/arranque.h"

namespace shell {

namespace {

// How long the window may go without being painted again while the repair works.
constexpr int kPintarCadaMs = 50;

}  // namespace

VentanaReparacion::VentanaReparacion()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("VentanaReparacion"));
    setWindowTitle(kTituloPrograma);
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(16, 16, 16, 16);
    capas->setSpacing(10);
    texto_ = new QLabel(kTextoReparando, this);
    capas->addWidget(texto_);
    barra_ = new QProgressBar(this);
    // A range of 0 to 0 shows a busy bar until the repair's first progress call gives its total.
    barra_->setRange(0, 0);
    barra_->setMinimumWidth(320);
    capas->addWidget(barra_);
    setFixedSize(sizeHint());
    pantalla::centrarSobrePrincipal(*this);
    show();
    raise();
    // Painted now: the repair that follows holds the program until it ends.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    desdePintado_.start();
}

void VentanaReparacion::avance(int hecho, int total) {
    if (barra_->maximum() != total) barra_->setRange(0, total);
    barra_->setValue(hecho);
    // Between paints only the bar's value changes; the call where hecho reaches total always
    // repaints, so the full bar is seen before the window goes.
    if (hecho < total && desdePintado_.elapsed() < kPintarCadaMs) return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    desdePintado_.restart();
}

void VentanaReparacion::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace shell
