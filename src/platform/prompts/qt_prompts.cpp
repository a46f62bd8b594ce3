#include "platform/prompts/qt_prompts.h"

#include "platform/pantalla/borde.h"
#include "platform/prompts/dialogo_fuente.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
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

// Every column of a file dialog's list readable from its opening: "Tamaño", "Tipo" and "Última
// modificación" as wide as their heading and every entry they show, following the folder's
// contents as they are read (the types come after the names) and as the user moves between
// folders; "Nombre" takes the rest. The dialog opens wide enough (never wider than the screen)
// for the name column to keep room for a name of kLetrasNombre characters beside the others.
class ColumnasLegibles : public QObject {
public:
    explicit ColumnasLegibles(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {
        // The dialog makes its list when it is shown.
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &dialog_ && e->type() == QEvent::Show && !vista_) preparar();
        return false;
    }

private:
    static constexpr int kLetrasNombre = 30;

    void preparar() {
        vista_ = dialog_.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!vista_ || !vista_->header() || !vista_->model()) return;
        QHeaderView* cabecera = vista_->header();
        cabecera->setStretchLastSection(false);
        cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < cabecera->count(); ++c) cabecera->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        QAbstractItemModel* modelo = vista_->model();
        connect(modelo, &QAbstractItemModel::layoutChanged, this, &ColumnasLegibles::medirLuego);
        connect(modelo, &QAbstractItemModel::modelReset, this, &ColumnasLegibles::medirLuego);
        connect(modelo, &QAbstractItemModel::rowsInserted, this, &ColumnasLegibles::medirLuego);
        connect(modelo, &QAbstractItemModel::dataChanged, this, &ColumnasLegibles::medirLuego);
        medir();
    }

    // Once the changes of the moment have all arrived.
    void medirLuego() {
        if (pendiente_) return;
        pendiente_ = true;
        QMetaObject::invokeMethod(this, [this] {
            pendiente_ = false;
            medir();
        }, Qt::QueuedConnection);
    }

    void medir() {
        if (!vista_) return;
        QHeaderView* cabecera = vista_->header();
        cabecera->resizeSections(QHeaderView::ResizeToContents);
        int otras = 0;
        for (int c = 1; c < cabecera->count(); ++c)
            if (!cabecera->isSectionHidden(c)) otras += cabecera->sectionSize(c);
        const int nombre = vista_->fontMetrics().averageCharWidth() * kLetrasNombre;
        const int falta = nombre + otras - vista_->viewport()->width();
        if (falta <= 0) return;
        int ancho = dialog_.width() + falta;
        if (const QScreen* pantalla = dialog_.screen()) ancho = std::min(ancho, pantalla->availableGeometry().width());
        if (ancho > dialog_.width()) dialog_.resize(ancho, dialog_.height());
    }

    QFileDialog& dialog_;
    QPointer<QTreeView> vista_;
    bool pendiente_ = false;
};

// How wide a box must be for the window manager to write its title whole: the title in a bold
// font of the box's size (title bars write in bold), and room for the window's icon, its close
// box and the bar's margins. Never wider than the screen.
int anchoDelTitulo(const QWidget& caja, const QString& titulo) {
    QFont negrita = caja.font();
    negrita.setBold(true);
    const QFontMetrics medidas(negrita);
    int ancho = medidas.horizontalAdvance(titulo) + 6 * medidas.height();
    if (const QScreen* pantalla = caja.screen()) ancho = std::min(ancho, pantalla->availableGeometry().width() * 9 / 10);
    return ancho;
}

// A message box sizes itself to its text and buttons when it is shown; a row of the title's
// width under its contents keeps it from being narrower than its title ("Columna Inexistente"
// under "VORTELIN" read "VOR... LIN").
void tituloEntero(QMessageBox& caja) {
    auto* capa = qobject_cast<QGridLayout*>(caja.layout());
    if (!capa) return;
    capa->addItem(new QSpacerItem(anchoDelTitulo(caja, caja.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  capa->rowCount(), 0, 1, std::max(1, capa->columnCount()));
}

// The same for a dialog whose layout sets its smallest size when it is shown (the input box):
// widened, if need be, as it is shown, before its border fixes its size.
class TituloEntero : public QObject {
public:
    explicit TituloEntero(QWidget& caja) : QObject(&caja) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o == parent()) {
            auto& caja = *static_cast<QWidget*>(o);
            const int ancho = anchoDelTitulo(caja, caja.windowTitle());
            if (caja.width() < ancho) {
                caja.setMinimumWidth(ancho);
                caja.resize(ancho, caja.height());
            }
        }
        return false;
    }
};

QString fileDialog(QFileDialog::AcceptMode mode, const QString& title, const QString& path, const QString& filter,
                   bool confirmOverwrite) {
    QFileDialog dialog(parentWindow(), title, path, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    new ColumnasLegibles(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

void QtPrompts::message(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(qtIcon(icon), title.isEmpty() ? kProgramTitle : title, text, QMessageBox::NoButton, parentWindow());
    pantalla::bordeFijo(box);
    box.addButton(buttonText(Button::Ok), QMessageBox::AcceptRole);
    tituloEntero(box);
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
    tituloEntero(box);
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
    dlg.installEventFilter(new TituloEntero(dlg));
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
