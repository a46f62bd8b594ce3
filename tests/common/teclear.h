#pragma once
// Typing into a window as a user does: every key goes to the widget that holds the focus, as
// the window system delivers it, and a number box is entered by Tab, by a click, by a double
// click on a part of its text or with Ctrl+A once inside. The table of amounts that every
// window with a cost box runs through is here too.

#include <QList>
#include <QString>
#include <vector>

class QLineEdit;
class QWidget;

namespace prompts {
class ScriptedPrompts;
}

namespace testing_support {

// A key pressed and released on the widget that holds the focus (or on `w` when given).
void teclear(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers mod = Qt::NoModifier,
             QWidget* w = nullptr);
// The characters of `texto` typed one by one. A message shown stops the typing, as the keys
// typed after it would go to the message box: answers whether one was shown.
bool escribirHastaAviso(const QString& texto, const prompts::ScriptedPrompts& prompts);

// The widgets that hold the focus after each of `pasos` presses of Tab (Shift+Tab when
// `atras`), starting with the focus on `desde`.
QList<QWidget*> recorrerConTab(QWidget* desde, int pasos, bool atras = false);

// How a box is entered before typing.
enum class Entrada {
    Tab,               // Tab from the control before it in the Tab order
    Clic,              // a click in the middle of the box
    DobleClicEnteros,  // a double click on the whole part of the number it shows
    CtrlA,             // a click in the box, then Ctrl+A
    TrasLaPrimera,     // Tab, then Home and Right: the cursor after the first figure
    AlFinal,           // Tab, then End: the cursor after the last figure
};
// Puts the focus into `caja` as `entrada` says; `anterior` is the control before it in the
// Tab order.
void entrarEnCaja(QLineEdit* caja, QWidget* anterior, Entrada entrada);

// How a text goes into a box once it is entered.
enum class Via {
    Teclas,   // typed key by key
    Pegar,    // put on the clipboard and pasted with Ctrl+V
    Menu,     // put on the clipboard and pasted with "Pegar" of the box's context menu
};
// `texto` put on the clipboard and pasted with Ctrl+V where the focus is: answers whether a
// message was shown.
bool pegarHastaAviso(const QString& texto, const prompts::ScriptedPrompts& prompts);
// `texto` put on the clipboard and pasted with "Pegar" of the context menu of the box that
// holds the focus, opened by the right button in its middle: answers whether a message was
// shown. Fails the test when the menu or its "Pegar" is not there, or "Pegar" is disabled.
bool pegarConElMenuHastaAviso(const QString& texto, const prompts::ScriptedPrompts& prompts);

// A number typed into a box as a user types it: the box entered as `entrada` says (`anterior`
// is the control before it in the Tab order), `tecleado` typed key by key until a message
// stops it (or pasted at once, as `via` says), Tab to leave. Checks that the box took the
// focus with what it showed selected (all of it, but for a double click on a part), that the
// messages shown are `avisoAlEntrar` as the box is entered and `aviso` as it is typed into
// (none when empty), and that the box shows `mostrado` once left.
void teclearEnCaja(QLineEdit* caja, QWidget* anterior, Entrada entrada, const QString& tecleado,
                   const QString& aviso, const QString& mostrado, const prompts::ScriptedPrompts& prompts,
                   Via via = Via::Teclas, const QString& avisoAlEntrar = QString());

// `texto` dragged onto `caja` and let go where its cursor would stand at `posicion` (its first
// place at 0; -1: past its right end), with the button pressed there, as a user drops it.
void soltarEnCaja(QLineEdit* caja, int posicion, const QString& texto);

// Checks that the text `caja` shows lies whole inside it, its first character and its last.
void seVeEntero(QLineEdit* caja);

// A whole number typed into a box of a window: the box (in the window's numbering), how it is
// entered, the keys typed (or the text pasted), the message that refuses them (none when
// empty) and what the box shows once left, which is what is stored.
struct CasoEntero {
    const char* nombre;
    int caja;
    Entrada entrada;
    const char* tecleado;
    QString aviso;
    const char* mostrado;
    Via via = Via::Teclas;
};

// One amount typed into a cost box: the amount stored before, how the box is entered, the
// keys typed (or the text pasted), the message that refuses them (none when empty), and then,
// once the box is left with Tab, what it shows and what the save stores, or the message the
// save refuses the amount with (and then the amount before stays); last, the notice the box
// gives as it is entered (none when empty).
struct CasoImporte {
    const char* nombre;
    double antes;
    Entrada entrada;
    Via via;
    const char* tecleado;
    QString aviso;
    const char* mostrado;
    double guardado;
    QString avisoAlGuardar = QString();
    QString avisoAlEntrar = QString();
};
// The field a cost box stores into: a Double (the cost of a component or of an additional
// component) or a Currency (that of a variable component).
enum class CampoCoste { Doble, Moneda };
// The amounts every cost box is tried with, and those the kind of its field decides.
const std::vector<CasoImporte>& casosImporte(CampoCoste campo);

// A text dropped on a cost box that the user is not typing into (the focus in another box of
// the window being edited): the amount stored before, where the text falls (the box's cursor
// position there; -1: past its right end), the text, the messages shown, and what the box shows
// and the save stores.
struct CasoSoltado {
    const char* nombre;
    double antes;
    int posicion;
    const char* soltado;
    QStringList avisos;
    const char* mostrado;
    double guardado;
};
const std::vector<CasoSoltado>& casosSoltado();

// A cost box emptied while it holds the focus through a save: the key that takes away the whole
// of what it shows once Ctrl+A has selected it, and whether the save that follows is pressed
// with the mouse or by its key (the box keeping the focus).
struct CasoVaciado {
    const char* nombre;
    int tecla;
    Qt::KeyboardModifiers mod;
    bool guardarConRaton;
};
const std::vector<CasoVaciado>& casosVaciado();
// Selects the whole of what the box holding the focus shows with Ctrl+A and takes it away as
// `caso` says.
void vaciar(const CasoVaciado& caso);

// The cost box's messages, one for each reason it refuses what is typed or what it shows.
namespace coste {
inline const QString kCaracter =
    QStringLiteral("Introduzca el Coste correctamente: sólo cifras, la coma decimal y los puntos de los miles.");
inline const QString kMarcas = QStringLiteral(
    "Introduzca el Coste correctamente: una sola coma decimal, y los puntos de los miles entre grupos de tres cifras.");
inline const QString kSinCifras =
    QStringLiteral("Introduzca el Coste correctamente: con alguna cifra, no sólo la coma decimal.");
inline const QString kDecimales = QStringLiteral("Introduzca el Coste correctamente: con cuatro decimales como mucho.");
inline const QString kCifras =
    QStringLiteral("Introduzca el Coste correctamente: con quince cifras significativas como mucho.");
inline const QString kMayorMoneda =
    QStringLiteral("Introduzca el Coste correctamente: no mayor que 922.337.203.685.477.");
inline const QString kMayorDoble =
    QStringLiteral("Introduzca el Coste correctamente: con sesenta y una cifras enteras como mucho.");
inline const QString kLargo =
    QStringLiteral("Introduzca el Coste correctamente: con sesenta y cuatro caracteres como mucho.");
// The notice of a stored amount of more decimals than the box takes, which it takes rounded.
inline QString redondeo(const char* guardado, const char* redondeado) {
    return QStringLiteral("El Coste guardado, %1, tiene más de cuatro decimales: se muestra redondeado a %2, y así "
                          "se guarda si lo cambia. Si no lo cambia, se guarda como estaba.")
        .arg(QLatin1String(guardado), QLatin1String(redondeado));
}
}  // namespace coste

}  // namespace testing_support
