#include "platform/prompts/dialogo_fuente.h"

#include "platform/pantalla/borde.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace prompts {

DialogoFuente::DialogoFuente(const QFont& fuente, const QColor& color, const QString& titulo, QWidget* parent)
    : QDialog(parent), color_(color.isValid() ? color : QColor(Qt::black)) {
    setWindowTitle(titulo.isEmpty() ? QStringLiteral("Fuente") : titulo);
    setObjectName(QStringLiteral("DialogoFuente"));
    pantalla::bordeFijo(*this);

    // Qt's font choice, shown inside this dialog without buttons of its own.
    fuentes_ = new QFontDialog(fuente, this);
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

QFont DialogoFuente::fuente() const { return fuentes_->currentFont(); }

void DialogoFuente::ponerFuente(const QFont& fuente) { fuentes_->setCurrentFont(fuente); }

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
