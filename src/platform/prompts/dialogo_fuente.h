#pragma once
// The font dialog of the prompts: Qt's font choice (family, style, size) with the text colour
// beside it, since a text's colour is chosen together with its font. Its buttons speak
// Spanish. QtPrompts shows it modally; tests build it to drive it with events.
//
// It opens on the font it is given, bold and italic included, at the family's own style of
// that weight and slant, so that "Aceptar" with nothing changed answers the font given. A
// name the machine does not have ("Arial" where only its metric twin Liberation Sans is
// installed), or a family without a style of that weight and slant, shows as the face the
// text is drawn in, and comes back under the name given while that face stays chosen.
//
// The styles show by their Spanish names (nombreDeEstilo) and are chosen by the font files'
// own; the rest of Qt's font choice speaks Spanish through Qt's catalogue.

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

namespace prompts {

class DialogoFuente : public QDialog {
    Q_OBJECT
public:
    DialogoFuente(const QFont& fuente, const QColor& color, const QString& titulo, QWidget* parent = nullptr);

    QFont fuente() const;
    QColor color() const { return color_; }
    void ponerFuente(const QFont& fuente);
    void ponerColor(const QColor& color);

    // The button that opens the colour choice, and the dialog's OK and Cancel buttons.
    QPushButton* botonColor() const { return boton_color_; }
    QPushButton* aceptar() const { return aceptar_; }
    QPushButton* cancelar() const { return cancelar_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void enEspanyol();
    void elegirColor();

    QFontDialog* fuentes_ = nullptr;
    QPushButton* boton_color_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QColor color_;
    QString nombre_;   // the font name given
    QString cara_;     // the row of the family list shown for it
};

// The Spanish name shown for a style name of a font file: "Bold Italic" is "Negrita cursiva",
// "Book" and "Regular" are "Normal". A word that names no style stays as it is.
QString nombreDeEstilo(const QString& estilo);

}  // namespace prompts
