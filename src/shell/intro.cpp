/*
 * Builds the splash window: a raised frame holding three sunken panels (banner, picture area,
 * credit line) and the Aceptar button, in a window of fixed size. The picture area starts with the
 * built-in picture, and cargarLogo puts the manufacturer's logo over it. centrar places the window
 * on its screen, and Command1_Click closes it.
 */
#include "shell/intro.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/pantalla/teclado.h"
#include "platform/sheet/sheet.h"
#include "shell/dibujos.h"
#include "shell/panel_imagen.h"

namespace shell {

namespace {

QFrame* panel(QWidget* padre, const QString& nombre) {
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

Intro::Intro(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Intro"));
    // Kept out of the task bar, yet a window of its own: while it is open the program runs on,
    // also after the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowTitle(QString());
    // The size is fixed, so the layout below has to fit inside it rather than grow the window.
    setFixedSize(sheet::aPixeles(6015, this), sheet::aPixeles(4140, this, true));

    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::WinPanel);
    marco->setFrameShadow(QFrame::Raised);
    auto* fuera = new QVBoxLayout(this);
    fuera->setContentsMargins(0, 0, 0, 0);
    fuera->addWidget(marco);
    auto* capas = new QVBoxLayout(marco);
    capas->setContentsMargins(8, 8, 8, 8);
    capas->setSpacing(6);

    QFrame* p2 = panel(marco, QStringLiteral("Panel3D2"));
    auto* l2 = new QVBoxLayout(p2);
    banner_ = new QLabel(kBanner, p2);
    banner_->setAlignment(Qt::AlignCenter);
    QFont grande = banner_->font();
    grande.setBold(true);
    // The banner is bold and 1.6 times the label's default size: a 9-point default becomes 14.4
    // points.
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    banner_->setFont(grande);
    l2->addWidget(banner_);
    capas->addWidget(p2);

    QFrame* p1 = panel(marco, QStringLiteral("Panel3D1"));
    auto* l1 = new QVBoxLayout(p1);
    l1->setContentsMargins(2, 2, 2, 2);
    imagenes_ = new PanelImagen(p1);
    imagenes_->setObjectName(QStringLiteral("Imagen"));
    imagenes_->ponerFondoIncorporado();
    l1->addWidget(imagenes_);
    // Stretch 1 gives the picture panel all extra height, while the banner, credit line and button
    // keep their natural heights.
    capas->addWidget(p1, 1);

    QFrame* p4 = panel(marco, QStringLiteral("Panel3D4"));
    auto* l4 = new QVBoxLayout(p4);
    credito_ = new QLabel(QStringLiteral("Centralizaciones de contadores del sistema SELVANE"), p4);
    credito_->setAlignment(Qt::AlignCenter);
    credito_->setWordWrap(true);
    l4->addWidget(credito_);
    capas->addWidget(p4);

    ok_ = new QPushButton(QStringLiteral("Aceptar"), marco);
    ok_->setObjectName(QStringLiteral("Command1"));
    // As the default button it is pressed by Enter while the splash has focus.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &Intro::Command1_Click);
    capas->addWidget(ok_, 0, Qt::AlignHCenter);

    // The splash comes up with its focus shown on its button, which Enter, Space and Escape
    // press.
    pantalla::escapePulsa(*this, {ok_});
    pantalla::focoVisibleAlAbrir(*this, [this] { return ok_; });
}

void Intro::centrar() {
    // Before the window has a screen it falls back to the primary screen; with no screen at all,
    // the window stays where it is.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect pantalla = s->geometry();
    // On a 1920x1080 screen at the origin, a 400x276 window moves to 760, 402.
    move(pantalla.x() + (pantalla.width() - width()) / 2, pantalla.y() + (pantalla.height() - height()) / 2);
}

// Only the top layer changes. An empty logo clears it, and the built-in picture shows alone.
void Intro::cargarLogo(const QString& rutaApp) { imagenes_->ponerEncima(logoFabricante(rutaApp)); }

void Intro::Command1_Click() { close(); }

}  // namespace shell
