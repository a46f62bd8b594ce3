#pragma once
// The number boxes of the windows, in place of the old masked edit control. Every number the
// user types goes through one of them, so that what a box shows is what is stored, or the
// typing is refused with a message that names the box:
//  - a cost box shows an amount in full with a decimal comma: "####0.00" and every further
//    decimal the amount has (12,50; 12,3456; 0,004), so that nothing stored is shown cut;
//    entering it to type shows the amount with a point, all of it selected; it takes digits,
//    the decimal marks "." and "," (the Spanish keyboard's) and Backspace, holds one mark at
//    most, and at most four decimals, the places of the Currency fields where the program
//    keeps amounts: a mark typed where the amount has one already is the decimal mark from
//    then on, the old one goes and every digit stays ("1.234,5" typed gives 1234,50), and a
//    fifth decimal is refused; so is any figure that would leave an amount its field cannot
//    keep exactly: a double gives back 15 significant figures and no more, a Currency holds
//    none beyond 922337203685477,5807, and the box shows 64 characters (so "9999999999999999"
//    stops at its fifteenth nine, and a sixteenth figure of "999999999999,9999" is refused).
//    A text pasted or dropped goes in as if typed key by key, or is refused whole. Leaving the box cleans the text (limpiar_numero, which finds the same
//    decimal mark) and shows the amount again. What is stored is the amount typed, as the box
//    shows it, also when the save comes while the amount is still being typed; an amount
//    that the user has not changed is stored as it came, every figure and a null included,
//    however the box was entered and left;
//  - a whole-number box takes digits only, up to its number of figures, or, for a field, the
//    whole numbers of the field's range (a sign "-" first when the range has negative ones);
//    entering it selects what it shows. With an input mask of digit places it reads as the
//    digits it shows, wherever the cursor stood while they were typed. A stored value that it
//    does not take (a fraction, a negative number, more figures than it has places) it shows
//    whole, never cut to its first figures, and keeps as it came while the user leaves it
//    alone; typing replaces the whole of it.
// A character a box does not take (a letter, a sign, an exponent, a decimal mark in a
// whole-number box, a figure beyond the last place or the range, a fifth decimal, a figure a
// cost's field cannot keep) is refused
// at once: the box keeps what it held and the box's message is shown. A cost box and a
// whole-number box of a range refuse so a pasted or dropped text holding such a character.
// The keys that type nothing or move on (arrows, Tab, Enter, Esc) and the shortcuts (Ctrl+A
// selects all) are the box's own as in any text box.

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/db/schema.h"

class QValidator;

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace cajas {

// A focus change that the window system makes on its own (a pop-up list opening, the window
// being deactivated by a message box and activated again) rather than the user's moving
// between fields.
bool focoDeSistema(const QFocusEvent* e);

// Selects the whole text of a box that has just been entered, and again once the click that
// gave it the focus has placed the cursor, so that what is typed replaces it.
void seleccionarAlEntrar(QLineEdit* caja);

// What a box showed of a stored value, so that a save stores that value as it came, every
// figure, character and a null included, while the user has changed nothing in the box.
// Owned by its box.
class ValorGuardado : public QObject {
public:
    explicit ValorGuardado(QLineEdit* caja);
    // The box has just been given the text it shows for `valor`.
    void recordar(const QVariant& valor);
    void olvidar();
    // The value recordar() was given, as it came, while the box shows the same text and the
    // user has not edited it since; nothing otherwise.
    std::optional<QVariant> sinCambios() const;

private:
    QLineEdit* caja_;
    QVariant valor_;
    QString texto_;
    bool vigente_ = false;
};

// What the number boxes share: the key filter with its refusal.
class CajaNumero : public QObject {
public:
    QLineEdit* caja() const { return caja_; }
    const QString& rechazo() const { return rechazo_; }
    // The box's keys and focus come by way of `frente` as well: an editable list, which holds
    // the focus and hands them to its box without going through the box's event filters.
    void atenderTambien(QWidget* frente);

protected:
    // Takes charge of `caja` (no context menu, whose paste would pass by the box's own
    // handling); `rechazo` is the message of a refused character.
    CajaNumero(QLineEdit* caja, const QString& rechazo);

    enum class Tecla { Pasa, Hecha, Rechazada };
    // A printable character typed into the box (no Ctrl or Alt held): whether the box takes
    // it as the text box would (Pasa), has put it in itself (Hecha) or refuses it.
    virtual Tecla caracter(QChar c) = 0;
    // A text pasted into the box (Ctrl+V, Shift+Insert, the middle button) or dropped on it,
    // to go in at the cursor or in place of the selection: the same answers. By default the
    // text box takes it, within the box's validator or input mask.
    virtual Tecla pegado(const QString& texto) { return Tecla::Pasa; }
    // The box got the focus from the user.
    virtual void alEntrar() {}
    bool eventFilter(QObject* o, QEvent* e) override;

    QLineEdit* caja_;
    QWidget* frente_ = nullptr;

    // Whether the box has dealt with the event; a refusal shows the box's message.
    bool atender(Tecla t);

private:
    QString rechazo_;
};

class CajaImporte : public CajaNumero {
public:
    static constexpr int kLargo = 64;
    // Decimals an amount typed may have: those of a Currency field.
    static constexpr int kDecimales = 4;
    // The message of every cost box: a character it does not take, and an amount it cannot
    // store (a decimal mark with no figure, more than four decimals, a figure its field does
    // not keep).
    static const QString kRechazo;

    // Takes charge of `caja`: 64 characters at most, of an amount stored into a field of the
    // kind `campo` (db::Kind::Double or db::Kind::Currency).
    CajaImporte(QLineEdit* caja, db::Kind campo);

    // Shows a stored amount in full ("####0.00" and its further decimals), "0,00" for a null
    // field, and keeps it as it came for the save. Ends any typing.
    void mostrar(const QVariant& valor);
    // Shows a text as it stands (a new record's "0", an empty box). Ends any typing.
    void ponerTexto(const QString& texto);
    // The box entered to type: the amount with a point ("0" becomes "0.00"), all of it
    // selected, also once the click that gave the focus has placed the cursor. A digit or a
    // decimal mark typed into the box while it shows an amount (the focus stayed in it through
    // a save) enters it the same way first, so that what is typed replaces the amount shown.
    void entrar();
    // The box left: the typed text cleaned and shown as an amount, "0,00" when nothing is left;
    // the stored amount shown again as it was when nothing was changed. Nothing happens when
    // the box was not being typed into.
    void salir();
    bool escribiendo() const { return escribiendo_; }
    // The amount to store, after finishing a typing still under way as leaving the box would:
    // the amount mostrar() showed, as it came, while the box shows it unchanged; otherwise the
    // amount the box shows, 0 for an empty box. Nothing when what the box shows is no amount
    // or one its field does not keep exactly (guarda).
    std::optional<QVariant> importe();

    // Whether the box's field keeps exactly the amount that a text of digits and one decimal
    // mark at most writes: four decimals at most, figures a double gives back as they were
    // written (15 significant ones at most), for a Currency not beyond its largest amount, and
    // short enough for the box to show whole once left ("####0.00" and its decimals). A text
    // without a figure yet ("", ".") is kept: there is nothing in it to lose.
    bool guarda(const QString& texto) const;

    // The characters a cost box takes: digits, the decimal marks "." and "," and Backspace.
    static bool caracterAdmitido(QChar c);

protected:
    // A decimal mark typed where the amount has one already is the decimal mark from then on:
    // the old mark goes and every digit stays (text::escribirEnImporte), so that "1.234,5"
    // gives 1234,5, "38.5" typed over the "35" of "35.00" gives 38.500, and the box never
    // holds two marks.
    Tecla caracter(QChar c) override;
    // A text of digits and decimal marks goes in as if typed key by key; any other character
    // refuses the whole text.
    Tecla pegado(const QString& texto) override;

private:
    void prepararTexto();
    // `texto` put in place of the selection, or at the cursor, by the typing rule; refused
    // when the amount would no longer fit in the box or would gain a fifth decimal.
    Tecla poner(const QString& texto);
    // Whether the box's text may become `nuevo`: an amount of digits and one mark at most, of
    // 64 characters at most, that the field keeps (guarda). A box that holds an amount its
    // field does not keep (a stored one, shown whole) takes what replaces figures of it, but no
    // figure and no decimal more.
    bool admite(const QString& nuevo) const;
    db::Kind campo_;
    bool escribiendo_ = false;
    QVariant guardado_;              // the amount mostrar() showed, as it came
    QString textoGuardado_;          // the text mostrar() showed for it
    bool muestraGuardado_ = false;   // no text but mostrar()'s has been put in the box since
    QString preparado_;              // the text entering prepared for typing
};

// A box holding a whole number of at most `cifras` figures (0: as many as the box takes).
// Owned by its box.
class CajaEntera : public CajaNumero {
public:
    // `mascara`: an input mask of digit places ("0000;_"), or none. With a mask, a click that
    // would leave the cursor beyond the first blank puts it on that blank, so that what is
    // typed follows the digits already there.
    CajaEntera(QLineEdit* caja, int cifras, const QString& rechazo, const QString& mascara = QString());
    // The box of a whole-number field: every whole number from `minimo` to `maximo`, and no
    // other. A sign "-" is taken as the first character when `minimo` is below 0; a figure
    // that would take the number out of the range is refused, and so is a text pasted or
    // dropped that would.
    CajaEntera(QLineEdit* caja, long long minimo, long long maximo, const QString& rechazo);
    // Shows `digitos` from the first place.
    void poner(const QString& digitos);
    // Shows a stored value and keeps it, as it came, for the save (guardado). A whole number
    // the box takes shows as its figures, from the first place ("12__" in a box of four
    // places); any other value (a fraction, a negative number, more figures than the box
    // holds) shows whole, with a decimal comma and without grouping ("12,5", "-3", "12345"),
    // without the input mask, and takes no typing into it: a figure typed replaces all of it
    // and goes in on the first place, Backspace, Delete or Ctrl+X empties the box, what is
    // pasted goes in as into an empty box, and any other character is refused with the box's
    // message. A null shows as 0.
    void mostrar(const QVariant& valor);
    // The value mostrar() showed, as it came, while the user has changed nothing in the box.
    std::optional<QVariant> guardado() const { return guardado_->sinCambios(); }
    // The digits shown, its blanks and grouping dropped wherever they stand ("__12", "12__"
    // and "1.2" read "12"); an empty text when there is none.
    QString digitos() const;

protected:
    Tecla caracter(QChar c) override;
    Tecla pegado(const QString& texto) override;
    void alEntrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Whether the box takes `valor` as a number it holds: whole, and within its places or range.
    bool toma(double valor) const;
    // Back to an empty box that takes typing, from a value shown whole.
    void dejarEntero();
    void cursorTrasLasCifras();
    // For a box of a range: whether `texto` put in place of the selection, or at the cursor,
    // leaves a number of the range (or its beginning: nothing, or the sign alone).
    Tecla dentroDelRango(const QString& texto) const;
    int cifras_;
    QString mascara_;
    bool conRango_ = false;
    long long minimo_ = 0;
    long long maximo_ = 0;
    bool muestraEntero_ = false;   // shows whole a stored value it does not take
    ValorGuardado* guardado_;
};

// What a box takes by any road of its own (a paste, a drop, a text set by the program): up to
// `cifras` digits (any number when negative), after blanks when `blancosDelante` (the zoom
// list's entries begin with one), with one decimal mark "." or "," among them when
// `marcaDecimal`. Anything else is refused whole, as a pattern check would, without one.
QValidator* validadorDeCifras(QObject* padre, int cifras = -1, bool blancosDelante = false, bool marcaDecimal = false);
// What a box of the whole numbers from `minimo` to `maximo` takes by any road of its own: such
// a number, written with its figures and a leading "-" when negative, or its beginning (nothing,
// the sign alone) while it is typed.
QValidator* validadorDeRango(QObject* padre, long long minimo, long long maximo);

}  // namespace cajas
