#include "platform/prompts/qt_prompts.h"

#include "platform/pantalla/borde.h"
#include "platform/prompts/dialogo_fuente.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace prompts {

Prompts* installedPrompts();
void installPrompts(Prompts* p);

Prompts& current() {
    static QtPrompts qt;
    Prompts* p = installedPrompts();
    return p ? *p : qt;
}

void setCurrent(Prompts* p) { installPrompts(p); }

namespace {

QWidget* parentWindow() { return QApplication::activeWindow(); }

QMessageBox::Icon qtIcon(Icon i) {
    switch (i) {
    case Icon::Question: return QMessageBox::Question;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
    }
}

QString buttonText(Button b) {
    switch (b) {
    case Button::Ok: return QStringLiteral("Aceptar");
    case Button::Yes: return QStringLiteral("Sí");
    case Button::No: return QStringLiteral("No");
    case Button::Cancel: return QStringLiteral("Cancelar");
    case Button::Retry: return QStringLiteral("Reintentar");
    }
    return {};
}

QList<Button> buttonsOf(Buttons b) {
    switch (b) {
    case Buttons::Ok: return {Button::Ok};
    case Buttons::OkCancel: return {Button::Ok, Button::Cancel};
    case Buttons::YesNo: return {Button::Yes, Button::No};
    case Buttons::YesNoCancel: return {Button::Yes, Button::No, Button::Cancel};
    case Buttons::RetryCancel: return {Button::Retry, Button::Cancel};
    }
    return {Button::Ok};
}

QMessageBox::ButtonRole roleOf(Button b) {
    switch (b) {
    case Button::Ok:
    case Button::Yes:
    case Button::Retry: return QMessageBox::AcceptRole;
    case Button::No: return QMessageBox::NoRole;
    default: return QMessageBox::RejectRole;
    }
}

}  // namespace

void QtPrompts::message(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(qtIcon(icon), title.isEmpty() ? kProgramTitle : title, text, QMessageBox::NoButton, parentWindow());
    pantalla::bordeFijo(box);
    box.addButton(buttonText(Button::Ok), QMessageBox::AcceptRole);
    box.exec();
}

Button QtPrompts::ask(const QString& text, const QString& title, Buttons buttons, Button defaultButton, Icon icon) {
    QMessageBox box(qtIcon(icon), title.isEmpty() ? kProgramTitle : title, text, QMessageBox::NoButton, parentWindow());
    pantalla::bordeFijo(box);
    QList<QPair<QAbstractButton*, Button>> made;
    const QList<Button> list = buttonsOf(buttons);
    for (Button b : list) {
        QPushButton* pb = box.addButton(buttonText(b), roleOf(b));
        made.append({pb, b});
        if (b == defaultButton) box.setDefaultButton(pb);
    }
    // Escape answers Cancel where there is one, else the last button.
    box.setEscapeButton(made.last().first);
    box.exec();
    for (const auto& [pb, b] : made)
        if (box.clickedButton() == pb) return b;
    return list.contains(Button::Cancel) ? Button::Cancel : list.last();
}

QString QtPrompts::input(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog dlg(parentWindow());
    pantalla::bordeFijo(dlg);
    dlg.setWindowTitle(title.isEmpty() ? kProgramTitle : title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(buttonText(Button::Ok));
    dlg.setCancelButtonText(buttonText(Button::Cancel));
    if (dlg.exec() != QDialog::Accepted) return {};
    return dlg.textValue();
}

QString QtPrompts::openFile(const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parentWindow(), title, folder, filter);
}

QString QtPrompts::saveFile(const QString& title, const QString& proposedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(parentWindow(), title, proposedPath, filter);
}

std::optional<FontChoice> QtPrompts::chooseFont(const QFont& initial, const QColor& initialColor,
                                                const QString& title) {
    DialogoFuente dialogo(initial, initialColor, title, parentWindow());
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return FontChoice{dialogo.fuente(), dialogo.color()};
}

std::optional<QColor> QtPrompts::chooseColor(const QColor& initial, const QString& title) {
    QColor c = QColorDialog::getColor(initial, parentWindow(), title);
    if (!c.isValid()) return std::nullopt;
    return c;
}

void QtPrompts::beep() { QApplication::beep(); }

}  // namespace prompts
