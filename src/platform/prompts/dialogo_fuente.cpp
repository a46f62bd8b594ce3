#include "platform/prompts/dialogo_fuente.h"

#include "platform/pantalla/borde.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringListModel>
#include <QVBoxLayout>
#include <cstdlib>
#include <limits>

#include "platform/sheet/sheet.h"

namespace prompts {

namespace {

// ---- style names in Spanish ----

// The words of the font files' style names, each as one lower-case word, and their Spanish
// (an adjective of "letra"). A word of the regular style says nothing beside another word:
// "Book Oblique" is "Oblicua".
struct PalabraDeEstilo {
    const char* fichero;
    const char* espanyol;
};
constexpr PalabraDeEstilo kPalabrasDeEstilo[] = {
    {"regular", "Normal"},           {"normal", "Normal"},
    {"book", "Normal"},              {"roman", "Normal"},
    {"plain", "Normal"},             {"thin", "Delgada"},
    {"hairline", "Delgada"},         {"extralight", "Extrafina"},
    {"ultralight", "Extrafina"},     {"light", "Fina"},
    {"semilight", "Semifina"},       {"demilight", "Semifina"},
    {"medium", "Media"},             {"semibold", "Seminegrita"},
    {"demibold", "Seminegrita"},     {"demi", "Seminegrita"},
    {"bold", "Negrita"},             {"extrabold", "Extranegrita"},
    {"ultrabold", "Extranegrita"},   {"black", "Negra"},
    {"heavy", "Negra"},              {"extrablack", "Extranegra"},
    {"ultrablack", "Extranegra"},    {"italic", "Cursiva"},
    {"oblique", "Oblicua"},          {"slanted", "Inclinada"},
    {"inclined", "Inclinada"},       {"ultracondensed", "Ultracondensada"},
    {"extracondensed", "Extracondensada"}, {"condensed", "Condensada"},
    {"semicondensed", "Semicondensada"},   {"narrow", "Estrecha"},
    {"semiexpanded", "Semiexpandida"},     {"expanded", "Expandida"},
    {"extraexpanded", "Extraexpandida"},   {"ultraexpanded", "Ultraexpandida"},
};

const PalabraDeEstilo* palabraDeEstilo(const QString& palabra) {
    const QString minusculas = palabra.toLower();
    for (const auto& p : kPalabrasDeEstilo)
        if (minusculas == QLatin1String(p.fichero)) return &p;
    return nullptr;
}

// The words of a style name: split at blanks, hyphens and underscores, and where a capital
// follows a small letter ("SemiBold", "BoldItalic").
QStringList palabrasDe(const QString& estilo) {
    QString separadas;
    for (int i = 0; i < estilo.size(); ++i) {
        if (i > 0 && estilo[i].isUpper() && estilo[i - 1].isLower()) separadas += QLatin1Char(' ');
        separadas += estilo[i];
    }
    static const QRegularExpression kSeparador(QStringLiteral("[\\s_-]+"));
    return separadas.split(kSeparador, Qt::SkipEmptyParts);
}

}  // namespace

QString nombreDeEstilo(const QString& estilo) {
    struct Palabra {
        QString texto;
        bool traducida;
        bool regular;
    };
    QList<Palabra> palabras;
    const QStringList fichero = palabrasDe(estilo);
    for (int i = 0; i < fichero.size(); ++i) {
        // "Semi Bold", "Extra Light": two words of the file, one style word.
        const PalabraDeEstilo* p = i + 1 < fichero.size() ? palabraDeEstilo(fichero[i] + fichero[i + 1]) : nullptr;
        if (p) ++i;
        else p = palabraDeEstilo(fichero[i]);
        if (p) palabras << Palabra{QString::fromUtf8(p->espanyol), true, QLatin1String(p->espanyol) == QLatin1String("Normal")};
        else palabras << Palabra{fichero[i], false, false};
    }
    if (palabras.size() > 1)
        palabras.removeIf([](const Palabra& p) { return p.regular; });
    QStringList r;
    for (const Palabra& p : palabras) r << (p.traducida && !r.isEmpty() ? p.texto.toLower() : p.texto);
    return r.join(QLatin1Char(' '));
}

namespace {

// The style list of the font choice: the font files' own style names, by which the font choice
// finds and chooses a style, shown (and searched by the keyboard) by their Spanish names.
class EstilosEnEspanyol : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex& indice, int rol) const override {
        const QVariant v = QStringListModel::data(indice, rol);
        return rol == Qt::DisplayRole ? QVariant(nombreDeEstilo(v.toString())) : v;
    }
};

// The names of the writing systems that Qt's Spanish catalogue leaves in English.
QString escrituraEnEspanyol(QFontDatabase::WritingSystem escritura) {
    switch (escritura) {
    case QFontDatabase::Bengali: return QStringLiteral("Bengalí");
    case QFontDatabase::Gujarati: return QStringLiteral("Guyaratí");
    default: return {};
    }
}

// The boxes of the font choice that show the names chosen, the family's and the style's, in
// that order; each hands the focus on to its list.
QList<QLineEdit*> cajasDeNombre(QFontDialog& fuentes) {
    QList<QLineEdit*> r;
    for (QLineEdit* caja : fuentes.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (caja->isReadOnly()) r << caja;
    return r;
}

// ---- the face shown for a font ----

// The rows of the font choice's family list: every family but the private ones, a family the
// machine has from more than one foundry once for each ("C059 [urw]").
QStringList filasDeFamilias() {
    QStringList r;
    for (const QString& f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f)) r << f;
    return r;
}

QString sinFundicion(const QString& fila) {
    const int i = fila.indexOf(QLatin1Char('['));
    return (i < 0 ? fila : fila.left(i)).trimmed();
}

// The row of the family list for a family name, in any letter case: its own, else the row of
// that family from the foundry the text is drawn in, else from the first one. Empty when the
// list lacks the family.
QString filaDe(const QString& nombre, const QStringList& filas, const QFont& fuente) {
    if (nombre.isEmpty()) return {};
    QStringList mismas;
    for (const QString& f : filas) {
        if (f.compare(nombre, Qt::CaseInsensitive) == 0) return f;
        if (sinFundicion(f).compare(sinFundicion(nombre), Qt::CaseInsensitive) == 0) mismas << f;
    }
    if (mismas.size() > 1) {
        QFont buscada(fuente);
        buscada.setFamily(nombre);
        const QString dibujada = QFontInfo(buscada).family();
        if (mismas.contains(dibujada)) return dibujada;
    }
    return mismas.value(0);
}

// The style of row `fila` for the font: the font's own style name when the row has it; else,
// of the row's styles as bold and as slanted as the font, the one the text is drawn in, or the
// one nearest in weight, italic before oblique. With `exacto` false the nearest of all when
// none is as bold and as slanted. Empty when there is none.
QString estiloDe(const QString& fila, const QFont& fuente, bool exacto) {
    const QStringList estilos = QFontDatabase::styles(fila);
    if (!fuente.styleName().isEmpty() && estilos.contains(fuente.styleName())) return fuente.styleName();
    QFont buscada(fuente);
    buscada.setFamily(fila);
    buscada.setStyleName({});
    const QFontInfo dibujada(buscada);
    QString mejor;
    int distancia = std::numeric_limits<int>::max();
    for (const QString& estilo : estilos) {
        const QFont cara = QFontDatabase::font(fila, estilo, 12);
        const bool igual = cara.bold() == fuente.bold() && cara.italic() == fuente.italic();
        if (igual && dibujada.family() == fila && dibujada.styleName() == estilo) return estilo;
        if (!igual && exacto) continue;
        const int d = (igual ? 0 : 10000) + 2 * std::abs(cara.weight() - fuente.weight()) +
                      (cara.italic() != fuente.italic() ? 5000 : 0) + (cara.style() != fuente.style() ? 1 : 0);
        if (d < distancia) {
            distancia = d;
            mejor = estilo;
        }
    }
    return mejor;
}

struct Cara {
    QString fila;     // the row of the family list; empty when the list lacks the font's family
    QString estilo;   // the font file's style name; empty when the row has none
};

// The face the dialog shows for a font: the row of its name, or of the face of the same metrics
// where the machine lacks the name ("Arial" shows Liberation Sans), at the style of the font's
// weight and slant. Where that row has no style as bold and as slanted as the font ("Sans
// Serif" has no bold), the face the text is drawn in, when the list has one that is.
Cara caraMostrada(const QFont& fuente) {
    const QStringList filas = filasDeFamilias();
    QString fila = filaDe(fuente.family(), filas, fuente);
    if (fila.isEmpty()) fila = filaDe(sheet::familiaReal(fuente.family()), filas, fuente);
    if (fila.isEmpty()) return {};
    const QString estilo = estiloDe(fila, fuente, true);
    if (!estilo.isEmpty()) return {fila, estilo};
    QFont buscada(fuente);
    buscada.setFamily(fila);
    const QString dibujada = filaDe(QFontInfo(buscada).family(), filas, fuente);
    if (!dibujada.isEmpty() && dibujada != fila) {
        const QString suyo = estiloDe(dibujada, fuente, true);
        if (!suyo.isEmpty()) return {dibujada, suyo};
    }
    return {fila, estiloDe(fila, fuente, false)};
}

}  // namespace

DialogoFuente::DialogoFuente(const QFont& fuente, const QColor& color, const QString& titulo, QWidget* parent)
    : QDialog(parent), color_(color.isValid() ? color : QColor(Qt::black)) {
    setWindowTitle(titulo.isEmpty() ? QStringLiteral("Fuente") : titulo);
    setObjectName(QStringLiteral("DialogoFuente"));
    pantalla::bordeFijo(*this);

    // Qt's font choice, shown inside this dialog without buttons of its own.
    fuentes_ = new QFontDialog(this);
    fuentes_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fuentes_->setWindowFlags(Qt::Widget);
    fuentes_->setSizeGripEnabled(false);
    enEspanyol();

    auto* fila_color = new QHBoxLayout;
    auto* etiqueta = new QLabel(QStringLiteral("C&olor:"), this);
    boton_color_ = new QPushButton(this);
    boton_color_->setObjectName(QStringLiteral("Color"));
    boton_color_->setAutoDefault(false);
    boton_color_->setIconSize(QSize(48, 16));
    etiqueta->setBuddy(boton_color_);
    fila_color->addWidget(etiqueta);
    fila_color->addWidget(boton_color_);
    fila_color->addStretch();

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    aceptar_ = botones->button(QDialogButtonBox::Ok);
    cancelar_ = botones->button(QDialogButtonBox::Cancel);
    aceptar_->setText(QStringLiteral("Aceptar"));
    cancelar_->setText(QStringLiteral("Cancelar"));

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fuentes_);
    capa->addLayout(fila_color);
    capa->addWidget(botones);

    connect(boton_color_, &QPushButton::clicked, this, &DialogoFuente::elegirColor);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The font choice is a dialog of its own: Escape (or Enter) pressed in one of its boxes
    // answers it, and so the whole dialog.
    connect(fuentes_, &QDialog::rejected, this, &QDialog::reject);
    connect(fuentes_, &QDialog::accepted, this, &QDialog::accept);
    fuentes_->installEventFilter(this);
    fuentes_->setVisible(true);
    ponerFuente(fuente);
    ponerColor(color_);
    // The dialog opens with the keyboard in the family list (which the face box hands the
    // focus on to), as the font choice does on its own.
    if (QLineEdit* caja_familia = cajasDeNombre(*fuentes_).value(0)) caja_familia->setFocus();
}

// The style names come from the font files, in English whatever the language, so no catalogue
// gives them in Spanish: the style list shows them through its own model, and the style box,
// which the font choice fills with the list's name, is given the Spanish name of each. The
// font choice goes on finding and choosing styles by the files' names.
void DialogoFuente::enEspanyol() {
    QLineEdit* caja_estilo = cajasDeNombre(*fuentes_).value(1);
    // The style box hands the focus on to the style list.
    auto* lista = caja_estilo ? qobject_cast<QListView*>(caja_estilo->focusProxy()) : nullptr;
    auto* anterior = lista ? qobject_cast<QStringListModel*>(lista->model()) : nullptr;
    if (anterior) {
        QItemSelectionModel* seleccion = lista->selectionModel();
        lista->setModel(new EstilosEnEspanyol(fuentes_));
        delete seleccion;
        delete anterior;
        connect(caja_estilo, &QLineEdit::textChanged, caja_estilo, [caja_estilo](const QString& texto) {
            const QString espanyol = nombreDeEstilo(texto);
            if (espanyol != texto) caja_estilo->setText(espanyol);
        });
        caja_estilo->setText(nombreDeEstilo(caja_estilo->text()));
    }
    if (auto* escrituras = fuentes_->findChild<QComboBox*>()) {
        for (int i = 0; i < escrituras->count(); ++i) {
            const QString nombre = escrituraEnEspanyol(QFontDatabase::WritingSystem(i));
            if (!nombre.isEmpty()) escrituras->setItemText(i, nombre);
        }
    }
}

bool DialogoFuente::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter in the font choice, which has no buttons of its own, is "Aceptar".
    if (objeto == fuentes_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

QFont DialogoFuente::fuente() const {
    QFont f = fuentes_->currentFont();
    // The face shown for another name answers that name, as it was given, while it stays chosen.
    if (!cara_.isEmpty() && cara_ != nombre_ && f.family() == cara_) f.setFamily(nombre_);
    return f;
}

void DialogoFuente::ponerFuente(const QFont& fuente) {
    nombre_ = fuente.family();
    const Cara cara = caraMostrada(fuente);
    QFont mostrada(fuente);
    if (!cara.fila.isEmpty()) mostrada.setFamily(cara.fila);
    // The font choice opens on the style of this name, one of the row's own; without it, it
    // looks for Qt's generic name of the weight and slant ("Bold", or "Negrita" in Spanish),
    // which many families lack, and opens on the first style of the row instead.
    mostrada.setStyleName(cara.estilo);
    cara_ = cara.fila;
    fuentes_->setCurrentFont(mostrada);
}

void DialogoFuente::ponerColor(const QColor& color) {
    if (!color.isValid()) return;
    color_ = color;
    // The button shows the colour as a swatch, and its name for those who cannot see it.
    QPixmap muestra(boton_color_->iconSize());
    muestra.fill(color_);
    QPainter pintor(&muestra);
    pintor.setPen(palette().color(QPalette::WindowText));
    pintor.drawRect(muestra.rect().adjusted(0, 0, -1, -1));
    pintor.end();
    boton_color_->setIcon(QIcon(muestra));
    boton_color_->setAccessibleName(QStringLiteral("Color %1").arg(color_.name()));
}

void DialogoFuente::elegirColor() {
    const QColor elegido = QColorDialog::getColor(color_, this, QStringLiteral("Color"));
    if (elegido.isValid()) ponerColor(elegido);
}

}  // namespace prompts
