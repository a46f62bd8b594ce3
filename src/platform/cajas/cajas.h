#pragma once
// The number boxes of the windows, in place of the old masked edit control. Every number the
// user types goes through one of them, so that what a box shows is what is stored, or the
// typing is refused with a message that names the box and says why:
//  - a cost box shows an amount in full with a decimal comma: "####0.00" and every further
//    decimal the amount has (12,50; 12,3456; 0,004), so that nothing stored is shown cut;
//    entering it to type shows the amount as it shows outside, with its decimal comma, all of
//    it selected; it takes digits, the marks "." and "," (the Spanish keyboard's) and
//    Backspace, and reads what is typed as text::leerImporteTecleado does: one mark is the
//    decimal mark, a point as well as a comma, and with more, the points are thousands points
//    between groups of three ("1.234.567" is 1234567, "1.234,5" is 1234,5). A mark typed
//    follows text::escribirEnImporte: one typed before the amount's decimal mark never moves
//    it; a point there is a thousands point where the groups of three allow it ("." after the
//    "1" of "1234,5" leaves 1234,5), and any other mark there takes the cursor past the
//    decimal mark and selects the decimals, which what is typed next replaces ("38,5" typed
//    over the "35" of "35,00" gives 38,50); a point typed right after the whole part becomes
//    the decimal mark, so that keys typed over the whole part read as they read in an empty
//    box ("1.234,5" typed over the "35" of "35,00" gives 1234,50); a mark that leaves no
//    amount (one after the decimals) is refused. It holds at most four decimals, the places
//    of the Currency fields where the program keeps amounts, and no figure that would leave
//    an amount its field cannot keep exactly: a double gives back 15 significant figures and
//    no more, a Currency holds none beyond 922337203685477,5807 (so that no amount beyond
//    922337203685477 can be typed for one), and the box shows 64 characters. A stored amount
//    of more decimals (12,3456789, as another program leaves it) is taken as any other once
//    the box is entered or worked in: rounded to the fourth, halves away from zero (12,3457),
//    with a notice that says so (CajaImporte::avisoRedondeo). A text pasted, without the
//    blanks and line breaks around it, goes in as if typed key by key, and gives what typing
//    it gives, or is refused whole for the reason its first key refused would be; one dropped
//    goes in so where it falls, also on an amount the box shows without being typed into
//    (35,00 with "5" dropped before the 3 gives 535,00). Every refusal names its reason
//    (CajaImporte::mensaje). Leaving the box shows the amount again with a decimal comma
//    (limpiar_numero); a text that reads as no amount, as thousands points whose last group
//    lacks digits, stays as typed, and the save refuses it with its reason. What is stored is
//    the amount typed, as the box shows it, also when the save comes while the amount is
//    still being typed; an amount that the user has not changed is stored as it came, every
//    figure and a null included, however the box was entered and left;
//  - a whole-number box takes digits only, up to its number of figures, or, for a field, the
//    whole numbers of the field's range (a sign "-" first when the range has negative ones);
//    entering it selects what it shows. With an input mask of digit places it reads as the
//    digits it shows. A figure typed goes in where the cursor stands or in place of the
//    selection, the figures after it staying after it, as in any text box, also among a mask's
//    places ("5" typed before the 1 of 123 gives 5123). A text pasted or dropped, without the
//    blanks and line breaks around it, goes in whole where the cursor stands or in place of
//    the selection, the figures after it staying after it, or not at all: never some
//    of its figures, nor a number its places or its check make of it, and it is refused for
//    the reason its first key typed would be. A stored value that it does not take (a
//    fraction, a negative number, more figures than it has places) it shows whole, never cut
//    to its first figures, and keeps as it came while the user leaves it alone; typing,
//    pasting or dropping replaces the whole of it.
// A character a box does not take (a letter, a sign, an exponent, a decimal mark in a
// whole-number box, a figure beyond the last place or the range, a fifth decimal, a figure a
// cost's field cannot keep, a mark that leaves no amount) is refused at once: the box keeps
// what it held and the message of the reason is shown. Every box refuses so a pasted or
// dropped text holding such a character. Nothing pasted (an empty clipboard, blanks alone)
// changes nothing.
// The keys that type nothing or move on (arrows, Tab, Enter, Esc) and the shortcuts (Ctrl+A
// selects all) are the box's own as in any text box.

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/db/schema.h"
#include "platform/text/numeros.h"

class QValidator;

class QDropEvent;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace cajas {

// A focus change that the window system makes on its own (a pop-up list opening, the window
// being deactivated by a message box and activated again) rather than the user's moving
// between fields.
bool focoDeSistema(const QFocusEvent* e);

// Whether a focus leaving `caja` is the user's leaving it, which a window acts on (a count
// made a number of its range, a column number written whole): not a pop-up opening over it
// (its context menu, whose "Pegar" pastes into it), nor a window of the box's own coming over
// it (the message of a refused key), both of which give the focus back to the box.
bool dejaLaCaja(const QFocusEvent* e, const QWidget* caja);

// Selects the whole text of a box that has just been entered, and again once the click that
// gave it the focus has placed the cursor, so that what is typed replaces it.
void seleccionarAlEntrar(QLineEdit* caja);

// Keeps `caja` as wide as its text needs to show whole, never narrower than it is laid out
// now, and growing to the right as far as the right edge of `limite` (a control of the same
// window beside or above it) reaches. (A text that even that cannot hold shows the part around
// the cursor: its owner puts the cursor on the first character of a text it shows.)
void crecerConElTexto(QLineEdit* caja, const QWidget* limite);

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
    // Takes charge of `caja`, its context menu included, whose "Pegar" goes the way of Ctrl+V;
    // `rechazo` is the message of a refused character.
    CajaNumero(QLineEdit* caja, const QString& rechazo);

    enum class Tecla { Pasa, Hecha, Rechazada };
    // A printable character typed into the box (no Ctrl or Alt held): whether the box takes
    // it as the text box would (Pasa), has put it in itself (Hecha) or refuses it.
    virtual Tecla caracter(QChar c) = 0;
    // A text pasted into the box (Ctrl+V, Shift+Insert, the middle button) or dropped on it,
    // to go in at the cursor or in place of the selection, without the blanks and line breaks
    // around it and never empty (pegar): the same answers. By default the text box takes it,
    // within the box's validator or input mask.
    virtual Tecla pegado(const QString& texto) { return Tecla::Pasa; }
    // What is pasted or dropped, as it comes: the blanks and line breaks around it dropped
    // (a spreadsheet's cell copied ends in a line break), what is left to pegado(); the text
    // box takes what pegado() lets pass without them. Nothing pasted (an empty clipboard, or
    // blanks alone) changes nothing.
    Tecla pegar(const QString& texto);
    // The box got the focus from the user.
    virtual void alEntrar() {}
    // The context menu's "Pegar": what the clipboard holds, as Ctrl+V pastes it.
    virtual void pegarDelMenu();
    // A text dropped at `donde`: by default pasted where it falls (pegar).
    virtual Tecla soltar(const QPoint& donde, const QString& texto);
    // Whether the box takes a paste while the user cannot edit its text (a value it shows
    // whole, which a paste replaces).
    virtual bool pegaSinEditar() const { return false; }
    bool eventFilter(QObject* o, QEvent* e) override;

    QLineEdit* caja_;
    QWidget* frente_ = nullptr;

    // The message of the refusal the box has just given: the box's message, unless the box says
    // a reason of its own.
    virtual QString mensajeRechazo() const { return rechazo_; }
    // Whether the box has dealt with the event; a refusal shows mensajeRechazo().
    bool atender(Tecla t);
    // The same for a text dropped on the box, the drop accepted when the box took it in itself.
    bool atenderSoltado(QDropEvent* soltado, Tecla t);

private:
    // The text box's own context menu, with its "Pegar" going the box's way.
    void menuContextual(const QPoint& donde);
    QString rechazo_;
};

class CajaImporte : public CajaNumero {
public:
    static constexpr int kLargo = 64;
    // Decimals an amount typed may have: those of a Currency field.
    static constexpr int kDecimales = 4;
    // Significant figures a double gives back as they were written.
    static constexpr int kCifras = 15;

    // Why a cost box refuses what is typed into it, or what it shows when it is to be stored.
    enum class Motivo {
        Caracter,    // a character that is neither a figure nor a mark
        Marcas,      // a mark that leaves no amount: a second decimal mark, a point not between
                     // groups of three
        SinCifras,   // a decimal mark without a figure
        Decimales,   // a fifth decimal
        Cifras,      // more significant figures than the field keeps
        Mayor,       // an amount beyond the largest the field holds, or the box shows
        Largo,       // more characters than the box holds
    };
    // The message of a refusal, for a box of a field of the kind `campo`: "Introduzca el Coste
    // correctamente: " and what the amount must be.
    static QString mensaje(Motivo motivo, db::Kind campo);
    // The notice of a stored amount (`guardado`, as the box shows it) of more decimals than the
    // box takes, which it takes rounded (`redondeado`) to be typed into.
    static QString avisoRedondeo(const QString& guardado, const QString& redondeado);

    // Takes charge of `caja`: 64 characters at most, of an amount stored into a field of the
    // kind `campo` (db::Kind::Double or db::Kind::Currency).
    CajaImporte(QLineEdit* caja, db::Kind campo);

    // Shows a stored amount in full ("####0.00" and its further decimals), "0,00" for a null
    // field, and keeps it as it came for the save. Ends any typing. An amount of more decimals
    // than the box takes is taken, once the box is entered or worked in, rounded to the fourth
    // (halves away from zero), with a notice (avisoRedondeo), the first time for each amount
    // shown.
    void mostrar(const QVariant& valor);
    // Shows a text as it stands (a new record's "0", an empty box), from its first character
    // when the box does not hold the focus. Ends any typing.
    void ponerTexto(const QString& texto);
    // The box entered to type: the amount as it shows outside, with its decimal comma ("0"
    // becomes "0,00"), or a stored amount of more decimals than the box takes rounded to the
    // fourth, all of it selected, also once the click that gave the focus has placed the
    // cursor. A digit or a decimal mark typed into the box while it shows an amount (the
    // focus stayed in it through a save) enters it the same way first, so that what is typed
    // replaces the amount shown; a key that takes text away from it there (Backspace, Delete,
    // Ctrl+X) makes what is left an amount being typed, which leaving or a save shows as one
    // ("0,00" when nothing is left).
    void entrar();
    // The box left: the typed amount shown with a decimal comma, "0,00" when nothing is left;
    // the stored amount shown again as it was, every decimal, when nothing was typed, pasted or
    // dropped into it; a text that reads as no amount left as typed. Nothing happens when the
    // box was not being typed into.
    void salir();
    bool escribiendo() const { return escribiendo_; }
    // The amount to store, after finishing a typing still under way as leaving the box would:
    // the amount mostrar() showed, as it came, while the box shows it unchanged; otherwise the
    // amount the box shows, 0 for an empty box. Nothing when what the box shows is no amount,
    // or one its field does not keep exactly: rechazoDelImporte() then says why.
    std::optional<QVariant> importe();
    const QString& rechazoDelImporte() const { return rechazoDelImporte_; }

    // The characters a cost box takes: digits, the decimal marks "." and "," and Backspace.
    static bool caracterAdmitido(QChar c);

protected:
    // A digit goes in where it is typed, a mark by the rule of text::escribirEnImporte; either is
    // refused, with its reason, when it leaves no amount or one the field cannot keep.
    Tecla caracter(QChar c) override;
    // A text goes in as if typed key by key, and gives what typing it gives: the first key that
    // typed would be refused (a character that is neither a figure nor a mark, a mark that
    // leaves no amount, a figure the field cannot keep) refuses the whole text with its reason.
    Tecla pegado(const QString& texto) override;
    // A text dropped on the box goes in where it falls, as if typed there, also on an amount the
    // box shows without being typed into; the amount is then shown as on leaving the box,
    // unless the user is in it.
    Tecla soltar(const QPoint& donde, const QString& texto) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    QString mensajeRechazo() const override { return mensaje(motivo_, campo_); }

private:
    // Whether the box shows, unchanged, a stored amount of more decimals than it takes.
    bool porRedondear() const;
    // The box's text made ready to be typed into (the amount as it shows outside, or rounded to
    // the fourth decimal when porRedondear()), all of it selected, or when not `seleccionar`
    // with the cursor and the selection where they stood; answers whether it rounded.
    bool prepararTexto(bool seleccionar = true);
    // The notice of the rounding, once for each amount mostrar() shows.
    void avisarDelRedondeo();
    // Typing begun in a box not being typed into: its text made ready (prepararTexto), and the
    // notice given when that rounded the amount.
    void empezarAEscribir(bool seleccionar = true);
    // `texto` put in place of the selection, or at the cursor, key by key (text::
    // escribirEnImporte), each key checked as if typed: the box's text it leaves and what it
    // leaves selected, or why the first key refused is refused: a character that is neither a
    // figure nor a mark, a mark that leaves no amount, or an amount that the field does not
    // keep (falloAlTeclear).
    std::optional<Motivo> tecleado(const QString& texto, QString& nuevo, text::Seleccion& tras) const;
    // `texto` put in so; refused, the box unchanged and motivo_ set, when tecleado() says why.
    Tecla poner(const QString& texto);
    // Why the box's text may not go from `antes` to `nuevo`, once a key has gone in: nothing
    // when it may. The figures of an amount, or of the least one that a beginning can become,
    // must be kept by the field (falloDelImporte). A box that holds an amount its field does
    // not keep (a stored one, shown whole) takes what replaces figures of it, but no figure and
    // no decimal more.
    std::optional<Motivo> falloAlTeclear(const QString& antes, const QString& nuevo) const;
    // Why the field does not keep exactly the amount that a text of digits and one decimal mark
    // "," at most writes: a fifth decimal, more than 15 significant figures, for a Currency an
    // amount beyond its largest, an amount too long for the box to show whole once left
    // ("####0.00" and its decimals). Nothing when it does, and for a text without a figure.
    std::optional<Motivo> falloDelImporte(const QString& importe) const;
    db::Kind campo_;
    bool escribiendo_ = false;
    QVariant guardado_;              // the amount mostrar() showed, as it came
    QString textoGuardado_;          // the text mostrar() showed for it
    bool muestraGuardado_ = false;   // no text but mostrar()'s has been put in the box since
    QString preparado_;              // the text entering prepared for typing
    bool cambiado_ = false;          // typed, pasted or dropped into since it was prepared
    bool avisado_ = false;           // the rounding of the amount shown has been told
    Motivo motivo_ = Motivo::Caracter;   // of the last refusal of a key
    QString rechazoDelImporte_;
};

// A box holding a whole number of at most `cifras` figures (0: as many as the box takes).
// Owned by its box.
class CajaEntera : public CajaNumero {
public:
    // `mascara`: an input mask of digit places ("0000;_"), or none. With a mask, what is typed,
    // pasted or dropped goes in among the digits where the cursor stands, the digits after it
    // staying after it ("5" typed before the 1 of 123 gives 5123, as pasted), or after them
    // when it stands beyond them, as does the cursor of a click, so that it follows the digits
    // already there; a figure that has no place left is refused, typed or pasted alike.
    // `rechazo` is the message of a character that is no figure;
    // `rechazoCifras`, when given, that of a figure beyond the last place, which is otherwise
    // refused with `rechazo` too. A text pasted or dropped that the box cannot take whole (one
    // holding what is no figure, or more figures than the places left) is refused with the
    // message of the reason its first key typed would be refused for, never taken in part.
    CajaEntera(QLineEdit* caja, int cifras, const QString& rechazo, const QString& mascara = QString(),
               const QString& rechazoCifras = QString());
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
    // message. A text dropped on it replaces it as one pasted does. A null shows as 0.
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
    QString mensajeRechazo() const override;
    bool pegaSinEditar() const override { return muestraEntero_; }

private:
    // The figures that stay in the box once what is typed replaces its selection.
    int cifrasQueQuedan() const;
    // A refusal of a figure beyond the last place (true) or of a character (false).
    Tecla rechazar(bool porCifras);
    // Figures pasted or dropped (or typed, without a mask) that the box has room for, put in
    // place of the selection or at the cursor, the figures after it staying after them: as any
    // text box does in a box of figures, refused when the box holds what is no whole number;
    // in a box of a mask's places, or with blanks before its figures (the zoom list's entries),
    // the box's figures as it reads them are written again from the first place with the new
    // ones among them, the cursor after these.
    Tecla ponerCifras(const QString& puestas);
    // Whether the box takes `valor` as a number it holds: whole, and within its places or range.
    bool toma(double valor) const;
    // Back to an empty box that takes typing, from a value shown whole.
    void dejarEntero();
    // A text pasted or dropped on a value shown whole: in its place, as into an empty box, or
    // refused with the value left shown.
    Tecla reemplazarEntero(const QString& texto);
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
    QString rechazoCifras_;
    bool porCifras_ = false;       // the last refusal was of a figure beyond the last place
    ValorGuardado* guardado_;
};

// What a box takes by any road of its own (a paste, a drop, a text set by the program): up to
// `cifras` digits (any number when negative), after blanks when `blancosDelante` (the zoom
// list's entries begin with one). Anything else is refused whole, as a pattern check would,
// without one.
QValidator* validadorDeCifras(QObject* padre, int cifras = -1, bool blancosDelante = false);
// What a cost box takes by any road of its own: digits and the marks "." and ","; a text that
// reads as an amount (text::leerImporteTecleado) is acceptable, any other is one being typed,
// so that Backspace and Delete take away any character, whatever is left.
QValidator* validadorDeImporte(QObject* padre);
// What a box of the whole numbers from `minimo` to `maximo` takes by any road of its own: such
// a number, written with its figures and a leading "-" when negative, or its beginning (nothing,
// the sign alone) while it is typed.
QValidator* validadorDeRango(QObject* padre, long long minimo, long long maximo);

}  // namespace cajas
