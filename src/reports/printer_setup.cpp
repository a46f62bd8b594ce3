/*
 * Builds and runs the printer set-up dialog: the constructor lays out the orientation pair, the
 * editable printer box and the two buttons, `mostrar` loads the dialog before showing it, and
 * `Command1_Click` applies the choice. The orientation travels both ways through
 * `estado_.orientacion_vertical`: `cargar` reads it to mark one button, and "Aceptar" writes 1 or
 * 0 back after passing the matching page code to sheet::ponerOrientacion. `cargar` has to run
 * before `exec`, since the constructor leaves the list empty and neither button marked.
 */
#include "reports/printer_setup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "board/program_state.h"
#include "platform/prompts/prompts.h"
#include "platform/sheet/printers.h"
#include "platform/pantalla/colocar.h"
#include "platform/pantalla/teclado.h"

namespace reports {

const QString Form1::kErrorCarga = QStringLiteral(
    "Error al configurar la impresora. Si el problema persiste consulte con su administrador de sistemas ");

Form1::Form1(board::EstadoPrograma& estado, QWidget* parent) : QDialog(parent), estado_(estado) {
    setWindowTitle(QStringLiteral("Configuración Impresora"));
    setModal(true);

    QFont negrita(QStringLiteral("Arial"), 12);
    negrita.setBold(true);
    const QFont normal(QStringLiteral("Arial"), 12);
    const QFont lista(QStringLiteral("MS Sans Serif"), 12);

    label1_ = new QLabel(QStringLiteral("CONFIGURACIÓN DE LA IMPRESORA"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(QStringLiteral("Orientación de la impresión"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    vertical_ = new QRadioButton(QStringLiteral("Vertical"), this);
    vertical_->setObjectName(QStringLiteral("Option1_0"));
    horizontal_ = new QRadioButton(QStringLiteral("Horizontal"), this);
    horizontal_->setObjectName(QStringLiteral("Option1_1"));
    label3_ = new QLabel(QStringLiteral("Selección de la impresora"), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    // The user may type a name, but NoInsert keeps Enter from adding it to the list; a typed name
    // is only checked against the printers when "Aceptar" is pressed.
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("Command1"));
    cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("Command2"));

    for (QWidget* w : {static_cast<QWidget*>(label1_), static_cast<QWidget*>(label2_),
                       static_cast<QWidget*>(label3_), static_cast<QWidget*>(vertical_),
                       static_cast<QWidget*>(horizontal_)})
        w->setFont(negrita);
    aceptar_->setFont(normal);
    cancelar_->setFont(normal);
    combo_->setFont(lista);

    // The group gives the pair the ids 0 and 1, the same order that Option1(i) uses to return the
    // vertical and horizontal buttons.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(vertical_, 0);
    grupo->addButton(horizontal_, 1);

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(vertical_);
    opciones->addWidget(horizontal_);
    opciones->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar_);
    botones->addWidget(cancelar_);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(label1_, 0, Qt::AlignHCenter);
    todo->addSpacing(8);
    todo->addWidget(label2_);
    todo->addLayout(opciones);
    todo->addSpacing(8);
    todo->addWidget(label3_);
    todo->addWidget(combo_);
    todo->addSpacing(8);
    todo->addLayout(botones);

    connect(aceptar_, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(cancelar_, &QPushButton::clicked, this, &Form1::Command2_Click);

    // From the keyboard: the dialog opens with the focus, shown, on the marked orientation;
    // Tab goes as the controls stand (the orientation as one stop, the arrow keys choosing,
    // then the printer box, "Aceptar" and "Cancelar"); Esc is "Cancelar".
    pantalla::ordenDeTabulacion({vertical_, horizontal_, combo_, aceptar_, cancelar_});
    pantalla::escapePulsa(*this, {cancelar_});
    // The lambda chooses the button when the dialog opens, so it sees the mark that `cargar` set,
    // not the unmarked state the constructor leaves.
    pantalla::focoVisibleAlAbrir(*this, [this]() -> QWidget* { return horizontal_->isChecked() ? horizontal_ : vertical_; });
}

void Form1::mostrar(board::EstadoPrograma& estado) {
    Form1 dialogo(estado);
    // On a failed load the notice has already been shown, and the dialog is destroyed at the end
    // of this scope without ever showing.
    if (!dialogo.cargar()) return;
    pantalla::centrarSobrePrincipal(dialogo);
    dialogo.exec();
}

bool Form1::cargar() {
    try {
        const QStringList nombres = sheet::nombresImpresoras();
        const QString actual = sheet::impresoraActual();
        // An empty list or an empty current printer is handled like an exception from the sheet
        // calls, so the user gets kErrorCarga in either case.
        if (nombres.isEmpty() || actual.isEmpty()) throw std::runtime_error("sin impresoras");
        combo_->clear();
        combo_->addItems(nombres);
        // On an editable box this sets the shown text, so the current printer's name appears even
        // when no list entry matches it exactly.
        combo_->setCurrentText(actual);
        // Only 1 counts as portrait; 0 or any other value marks "Horizontal".
        const bool enVertical = estado_.orientacion_vertical == 1;
        vertical_->setChecked(enVertical);
        horizontal_->setChecked(!enVertical);
        return true;
    } catch (const std::exception&) {
        // The exception's own text is dropped; the user sees only the fixed notice.
        prompts::aviso(kErrorCarga);
        return false;
    }
}

void Form1::Command1_Click() {
    const QString elegida = combo_->currentText();
    // The first printer of the list with exactly that name (letter case included) becomes
    // the program's printer. The box can be edited: a name that matches no printer keeps
    // the current printer, and the orientation is applied all the same.
    if (sheet::nombresImpresoras().contains(elegida, Qt::CaseSensitive)) sheet::elegirImpresora(elegida);
    if (horizontal_->isChecked()) {
        // The printer gets 2 for landscape and 1 for portrait (the 1 that start-up also sets),
        // while the flag stores 0 or 1; both are updated together so they stay in step.
        sheet::ponerOrientacion(2);
        estado_.orientacion_vertical = 0;
    } else {
        sheet::ponerOrientacion(1);
        estado_.orientacion_vertical = 1;
    }
    accept();
}

// Esc and the close box both end here too, so none of the three touches the printer or the flag.
void Form1::Command2_Click() { reject(); }

}  // namespace reports
