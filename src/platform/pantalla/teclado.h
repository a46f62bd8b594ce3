#pragma once
// The keyboard in the program's windows.
//
// - The Tab order of a window, given once as its controls stand on the screen.
// - The fields of a record window that take the keyboard only while a record is edited. While
//   browsing, the window's focus guards send the focus on from such a field (to "&Modificar",
//   to the code box); Tab and Shift+Tab then pass these fields by, so that the keyboard reaches
//   every other control (the buttons, the navigation, the lists) instead of bouncing back from
//   a guard, while a click on one still reaches it and its guard.
// - Escape as a window's way out: it presses the button the window itself offers to leave by
//   in the state it is in.
// - The focus shown from a window's opening: the window system draws the mark of a focused
//   button or option only once a key (Tab, an underlined letter) has moved the focus, so a
//   window that opens with its focus on one would show none at all.
// - Alt with a letter is a command, never typing: it presses the control whose caption
//   underlines the letter, opens a menu, or does nothing; the window system here would
//   otherwise type a letter that no control takes into the box that has the focus.

#include <QPointer>
#include <QVector>
#include <Qt>
#include <functional>
#include <initializer_list>
#include <memory>

class QAbstractButton;
class QApplication;
class QObject;
class QWidget;

namespace pantalla {

// Tab goes from each control of `orden` to the next.
void ordenDeTabulacion(std::initializer_list<QWidget*> orden);

class CamposDeEdicion {
public:
    // Adds a field; it follows the mode last set (browsing until then).
    void anyadir(QWidget* campo);
    // Editing: the fields are in the Tab order as built; browsing: only a click reaches them.
    void editando(bool si);

private:
    struct Campo {
        QPointer<QWidget> campo;
        Qt::FocusPolicy politica;
    };
    void aplicar(const Campo& c) const;
    QVector<Campo> campos_;
    bool editando_ = false;
};

// Escape in `ventana` presses the first of `salidas` that is shown and enabled at the time, as
// a click on it would: a window that edits a record lists its "Cancelar" before its "Salir", so
// that Escape cancels an edit (the window shows only "Cancelar" then) and leaves the window
// while browsing. When none of them is shown Escape does nothing; it never closes the window by
// itself. A list that Escape closes (an open drop-down, a message box) takes it first.
void escapePulsa(QWidget& ventana, std::initializer_list<QAbstractButton*> salidas);

// Each time `ventana` is shown the focus goes to what `inicio` answers (the control the window
// starts on in the state it is in; nothing: where the window system puts it), and the window
// draws the mark of the focused control from that moment on, as it does once Tab has moved it.
void focoVisibleAlAbrir(QWidget& ventana, std::function<QWidget*()> inicio = {});

// From now on, in every window of `aplicacion`, a key pressed with Alt (and neither Ctrl nor
// the logo key) that no accelerator took reaches a box that takes typing without its
// character: the box and the window around it still see the key, so a window's own
// accelerators keep working, but no letter is typed. For as long as the object answered lives.
std::unique_ptr<QObject> altNoEscribe(QApplication& aplicacion);

// A control that would write the character of a key it is given into its text (a text box, a
// spin box, a list that can be typed into); such a control shows its focus by its cursor.
bool tomaEscritura(const QObject* o);

}  // namespace pantalla
