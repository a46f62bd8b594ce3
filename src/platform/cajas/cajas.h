#pragma once
// The number boxes of the windows, in place of the old masked edit control:
//  - a cost box shows an amount "####0.00" with a decimal comma; entering it to type shows the
//    amount with a point, all of it selected; it takes digits, "." and Backspace; leaving it
//    cleans the text (limpiar_numero) and shows the amount again. What is stored is the amount
//    the box shows, also when the save comes while the amount is still being typed;
//  - a box with an input mask of digit places holds a whole number; it reads as the digits it
//    shows, wherever the cursor stood while they were typed.

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace cajas {

class CajaImporte : public QObject {
public:
    static constexpr int kLargo = 64;

    // Takes charge of `caja`: 64 characters at most, no context menu (only what the key
    // filter lets through reaches it).
    explicit CajaImporte(QLineEdit* caja);
    QLineEdit* caja() const { return caja_; }

    // Shows a stored amount: "####0.00", "0,00" for a null field. Ends any typing.
    void mostrar(const QVariant& valor);
    // Shows a text as it stands (a new record's "0", an empty box). Ends any typing.
    void ponerTexto(const QString& texto);
    // The box entered to type: the amount with a point ("0" becomes "0.00"), all of it
    // selected, also once the click that gave the focus has placed the cursor. A digit or a
    // point typed into the box while it shows an amount (the focus stayed in it through a save)
    // enters it the same way first, so that what is typed replaces the amount shown.
    void entrar();
    // The box left: the typed text cleaned and shown as an amount, "0,00" when nothing is left.
    // Nothing happens when the box was not being typed into.
    void salir();
    bool escribiendo() const { return escribiendo_; }
    // The amount the box shows, after finishing a typing still under way as leaving the box
    // would; 0 for an empty box. Nothing when what the box shows is no amount (two points
    // typed).
    std::optional<double> importe();

    // The characters a cost box takes: digits, "." and Backspace.
    static bool caracterAdmitido(QChar c);
    // True when a key press must not reach a cost box: it types a character that the box does
    // not take. The keys that type nothing or move on (arrows, Tab, Enter, Esc) pass.
    static bool teclaRechazada(const QKeyEvent* tecla);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void prepararTexto();
    QLineEdit* caja_;
    bool escribiendo_ = false;
};

// A box with an input mask of digit places ("0000;_") holding a whole number. A click that
// would leave the cursor beyond the first blank puts it on that blank, so that what
// is typed follows the digits already there; the box reads as the digits it shows, its blanks
// dropped wherever they stand ("__12" and "12__" both read "12").
class CajaMascara : public QObject {
public:
    CajaMascara(QLineEdit* caja, const QString& mascara);
    QLineEdit* caja() const { return caja_; }
    // Shows `digitos` from the first place.
    void poner(const QString& digitos);
    // The digits shown; an empty text when there is none.
    QString digitos() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cursorTrasLasCifras();
    QLineEdit* caja_;
    QString mascara_;
};

}  // namespace cajas
