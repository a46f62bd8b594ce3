/*
 * Builds the about box, loads its logo and lets it close only through "Aceptar". The `cerrando_`
 * flag links the pieces: closeEvent refuses every close until Command3D1_Click sets the flag, and
 * reject does nothing, so the box can only leave through that handler, which runs the unload
 * first. The constructor shows the built-in picture, which Form_Load replaces with the file from
 * the bmp folder when that file is found.
 */
#include "shell/acerca_de.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "board/board_model.h"
#include "board/program_state.h"
#include "database/colocacion_qt.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "shell/dibujos.h"
#include "shell/panel_imagen.h"
#include "platform/pantalla/colocar.h"
#include "platform/pantalla/borde.h"
#include "platform/pantalla/teclado.h"

namespace shell {

Acerca_De::Acerca_De(board::EstadoPrograma& estado, QWidget* parent)
    : QDialog(parent),
      estado_(estado) {
    setObjectName(QStringLiteral("Acerca_De"));
    setWindowTitle(kCaptionAcercaDe);
    pantalla::bordeFijo(*this, pantalla::Cierre::Sin);
    setModal(true);
    setFixedSize(sheet::aPixeles(5100, this), sheet::aPixeles(3675, this, true));

    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(6, 6, 6, 6);

    auto* panel2 = new QFrame(this);
    panel2->setObjectName(QStringLiteral("Panel3D2"));
    panel2->setFrameShape(QFrame::Panel);
    panel2->setFrameShadow(QFrame::Sunken);
    auto* l2 = new QVBoxLayout(panel2);
    l2->setContentsMargins(2, 2, 2, 2);
    imagen_ = new PanelImagen(panel2);
    imagen_->setObjectName(QStringLiteral("Imagen"));
    imagen_->ponerFondoIncorporado();
    l2->addWidget(imagen_);
    capas->addWidget(panel2, 1);

    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel3D1"));
    panel1->setFrameShape(QFrame::Panel);
    panel1->setFrameShadow(QFrame::Raised);
    panel1->setFixedHeight(sheet::aPixeles(120, this, true) + 4);
    capas->addWidget(panel1);

    aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("Command3D1"));
    // As the default button, "Aceptar" is also pressed by Enter.
    aceptar_->setDefault(true);
    connect(aceptar_, &QPushButton::clicked, this, &Acerca_De::Command3D1_Click);
    capas->addWidget(aceptar_, 0, Qt::AlignHCenter);

    // The box opens with its focus shown on "Aceptar", which Escape presses too.
    pantalla::escapePulsa(*this, {aceptar_});
    pantalla::focoVisibleAlAbrir(*this, [this] { return aceptar_; });
}

void Acerca_De::Form_Load() {
    const QString bmp = files::carpetaBmp(estado_.ruta_app);
    // An empty result means no file of that name was found in the folder.
    const QString ruta = files::buscar(bmp, QStringLiteral("QZ.BMP"));
    if (ruta.isEmpty()) {
        imagen_->ponerFondo(QPixmap());
        return;
    }
    QPixmap logo;
    if (logo.load(ruta)) imagen_->ponerFondo(logo);
}

void Acerca_De::Form_Unload() {
    // Without the configuration rows nothing is stored, but "Listo" is still shown.
    if (estado_.rs_configuracion) {
        database::ColocacionQt ventana(*this);
        database::guardarSoloPosicion(*estado_.rs_configuracion, kCaptionAcercaDe, ventana);
    }
    prompts::mensaje_estado(QStringLiteral("Listo"));
}

void Acerca_De::Command3D1_Click() {
    try {
        // A failing unload is reported and the box still closes, because the flag and done() come
        // after the catch; an error never leaves a box that cannot be shut.
        Form_Unload();
    } catch (const std::exception& e) {
        prompts::aviso(QStringLiteral("Error : ") + board::textoFallo(e));
    }
    // Once set, the flag is never cleared, so closeEvent accepts from then on.
    cerrando_ = true;
    done(QDialog::Accepted);
}

void Acerca_De::showEvent(QShowEvent* e) {
    pantalla::centrarSobrePrincipal(*this);
    QDialog::showEvent(e);
}

void Acerca_De::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the box open against the window system's close.
    if (cerrando_)
        e->accept();
    else
        e->ignore();
}

}  // namespace shell
