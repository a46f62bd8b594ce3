#include "platform/prompts/dialogo_fuente.h"

#include "platform/pantalla/borde.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/sheet/sheet.h"

namespace prompts {

namespace {

// The face the dialog shows for a font name: the name itself when the machine has it, else
// the installed face of the same metrics ("Arial" shows Liberation Sans), so that the
// dialog opens on the font the text is drawn in, with its styles to choose from.
QString caraMostrada(const QString& nombre) {
    if (nombre.isEmpty() || QFontDatabase::hasFamily(nombre)) return nombre;
    const QString real = sheet::familiaReal(nombre);
    return QFontDatabase::hasFamily(real) ? real : nombre;
}

}  // namespace

DialogoFuente::DialogoFuente(const QFont& fuente, const QColor& color, const QString& titulo, QWidget* parent)
    : QDialog(parent), color_(color.isValid() ? color : QColor(Qt::black)), nombre_(fuente.family()) {
    setWindowTitle(titulo.isEmpty() ? QStringLiteral("Fuente") : titulo);
    setObjectName(QStringLiteral("DialogoFuente"));
    pantalla::bordeFijo(*this);

    // Qt's font choice, shown inside this dialog without buttons of its own.
    QFont mostrada(fuente);
    mostrada.setFamily(caraMostrada(nombre_));
    cara_ = mostrada.family();
    fuentes_ = new QFontDialog(mostrada, this);
    fuentes_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fuentes_->setWindowFlags(Qt::Widget);
    fuentes_->setSizeGripEnabled(false);

    auto* fila_color = new QHBoxLayout;
    auto* etiqueta = new QLabel(QStringLiteral("C&olor:"), this);
    boton_color_ = new QPushButton(this);
    boton_color_->setObjectName(QStringLiteral("Color"));
    boton_color_->setAutoDefault(false);
    boton_color_->setIconSize(QSize(48, 16));
    etiqueta->setBuddy(boton_color_);
    fila_color->addWidget(etiqueta);
    fila_color->addWidget(boton_color_);
    fila_color->addStretch();

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    aceptar_ = botones->button(QDialogButtonBox::Ok);
    cancelar_ = botones->button(QDialogButtonBox::Cancel);
    aceptar_->setText(QStringLiteral("Aceptar"));
    cancelar_->setText(QStringLiteral("Cancelar"));

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fuentes_);
    capa->addLayout(fila_color);
    capa->addWidget(botones);

    connect(boton_color_, &QPushButton::clicked, this, &DialogoFuente::elegirColor);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The font choice is a dialog of its own: Escape (or Enter) pressed in one of its boxes
    // answers it, and so the whole dialog.
    connect(fuentes_, &QDialog::rejected, this, &QDialog::reject);
    connect(fuentes_, &QDialog::accepted, this, &QDialog::accept);
    fuentes_->installEventFilter(this);
    fuentes_->setVisible(true);
    ponerColor(color_);
}

bool DialogoFuente::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter in the font choice, which has no buttons of its own, is "Aceptar".
    if (objeto == fuentes_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

QFont DialogoFuente::fuente() const {
    QFont f = fuentes_->currentFont();
    // The face shown for a name the machine lacks answers that name, as it was given.
    if (!cara_.isEmpty() && cara_ != nombre_ && f.family() == cara_) f.setFamily(nombre_);
    return f;
}

void DialogoFuente::ponerFuente(const QFont& fuente) {
    nombre_ = fuente.family();
    QFont mostrada(fuente);
    mostrada.setFamily(caraMostrada(nombre_));
    cara_ = mostrada.family();
    fuentes_->setCurrentFont(mostrada);
}

void DialogoFuente::ponerColor(const QColor& color) {
    if (!color.isValid()) return;
    color_ = color;
    // The button shows the colour as a swatch, and its name for those who cannot see it.
    QPixmap muestra(boton_color_->iconSize());
    muestra.fill(color_);
    QPainter pintor(&muestra);
    pintor.setPen(palette().color(QPalette::WindowText));
    pintor.drawRect(muestra.rect().adjusted(0, 0, -1, -1));
    pintor.end();
    boton_color_->setIcon(QIcon(muestra));
    boton_color_->setAccessibleName(QStringLiteral("Color %1").arg(color_.name()));
}

void DialogoFuente::elegirColor() {
    const QColor elegido = QColorDialog::getColor(color_, this, QStringLiteral("Color"));
    if (elegido.isValid()) ponerColor(elegido);
}

}  // namespace prompts
