#include "platform/prompts/qt_prompts.h"

#include "platform/pantalla/borde.h"
#include "platform/prompts/dialogo_fuente.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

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
    // The underlined letter answers the box, with or without Alt.
    case Button::Ok: return QStringLiteral("Aceptar");
    case Button::Yes: return QStringLiteral("&Sí");
    case Button::No: return QStringLiteral("&No");
    case Button::Cancel: return QStringLiteral("Cancelar");
    case Button::Retry: return QStringLiteral("&Reintentar");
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

// The file column "Tamaño" as wide as the longest size it shows ("1023,9 KiB" and the like),
// so that no size is cut.
void widenSizeColumn(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view || !view->header() || view->header()->count() < 2) return;
    const QFontMetrics fm(view->font());
    int widest = 0;
    for (const QLocale& locale : {QLocale(), QLocale::system()})
        for (qint64 unit : {qint64(1), qint64(1) << 10, qint64(1) << 20, qint64(1) << 30, qint64(1) << 40})
            widest = std::max(widest, fm.horizontalAdvance(locale.formattedDataSize(1023 * unit + unit - 1)));
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int wanted = widest + margins + fm.averageCharWidth();
    view->header()->resizeSection(1, std::max(view->header()->sectionSize(1), wanted));
}

QString fileDialog(QFileDialog::AcceptMode mode, const QString& title, const QString& path, const QString& filter,
                   bool confirmOverwrite) {
    QFileDialog dialog(parentWindow(), title, path, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    widenSizeColumn(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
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
    return fileDialog(QFileDialog::AcceptOpen, title, folder, filter, false);
}

QString QtPrompts::saveFile(const QString& title, const QString& proposedPath, const QString& filter,
                            bool replaces) {
    return fileDialog(QFileDialog::AcceptSave, title, proposedPath, filter, replaces);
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
