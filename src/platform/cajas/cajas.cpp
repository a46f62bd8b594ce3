#include "platform/cajas/cajas.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QValidator>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/prompts/prompts.h"
#include "platform/text/formato.h"
#include "platform/text/numeros.h"

namespace cajas {

namespace {

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool esMarcaDecimal(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }

// The digits of a text.
int cifras(const QString& t) { return int(std::count_if(t.begin(), t.end(), esDigito)); }

// The digits of a text, in order, every other character dropped.
QString soloCifras(const QString& t) {
    QString d;
    for (QChar c : t)
        if (esDigito(c)) d += c;
    return d;
}

// The figures after the decimal comma of an amount's digits and mark (0 when it has none).
int decimales(const QString& importe) {
    const qsizetype coma = importe.indexOf(QLatin1Char(','));
    return coma < 0 ? 0 : int(importe.size() - coma - 1);
}

// Whether a text holds only digits and marks.
bool soloCifrasYMarcas(const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return esDigito(c) || esMarcaDecimal(c); });
}

// The largest amount a box of a Currency field takes: the field holds none beyond
// 922337203685477,5807, and the box no more figures than the 15 significant ones a double gives
// back, which that amount's whole part already has.
const text::Decimal& mayorMoneda() {
    static const text::Decimal kMayor = *text::Decimal::leer(QStringLiteral("922337203685477"));
    return kMayor;
}

// Where what is typed into a box goes: in place of its selection, or at its cursor.
struct Tramo {
    int desde;
    int hasta;
};
Tramo tramo(const QLineEdit* caja) {
    const int desde = caja->hasSelectedText() ? caja->selectionStart() : caja->cursorPosition();
    return {desde, caja->hasSelectedText() ? desde + int(caja->selectedText().size()) : desde};
}

// A box's text once `puesto` goes in where typing goes.
QString conPuesto(const QLineEdit* caja, const QString& puesto) {
    QString t = caja->text();
    const Tramo donde = tramo(caja);
    t.replace(donde.desde, donde.hasta - donde.desde, puesto);
    return t;
}

// Whether `t` is a whole number from `minimo` to `maximo` (a "-" first for a negative one),
// or its beginning while typed: nothing, or the sign alone when the range has negatives.
enum class EnRango { Si, Comienzo, No };
EnRango enRango(const QString& t, long long minimo, long long maximo) {
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo && minimo >= 0) return EnRango::No;
    const QString cifras = negativo ? t.mid(1) : t;
    if (cifras.isEmpty()) return EnRango::Comienzo;
    // Nineteen figures are within a long long; a range of the program's fields has at most five.
    if (cifras.size() > 18) return EnRango::No;
    for (QChar c : cifras)
        if (!esDigito(c)) return EnRango::No;
    const long long v = negativo ? -cifras.toLongLong() : cifras.toLongLong();
    return v >= minimo && v <= maximo ? EnRango::Si : EnRango::No;
}

}  // namespace

bool focoDeSistema(const QFocusEvent* e) {
    return e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason;
}

bool dejaLaCaja(const QFocusEvent* e, const QWidget* caja) {
    if (e->reason() == Qt::PopupFocusReason) return false;
    if (e->reason() != Qt::ActiveWindowFocusReason) return true;
    // The window now active, when it is one over the box's own window.
    const QWidget* propia = caja->window();
    const QWidget* activa = QApplication::activeWindow();
    if (!activa || activa == propia) return true;
    for (const QWidget* w = activa; w; w = w->parentWidget())
        if (w == propia) return false;
    return true;
}

void seleccionarAlEntrar(QLineEdit* caja) {
    caja->selectAll();
    // A click that gave the focus places the cursor after this, and Tab into a masked box
    // puts it on the first place: both would lose the selection.
    QPointer<QLineEdit> p = caja;
    QTimer::singleShot(0, caja, [p] {
        if (p && p->hasFocus()) p->selectAll();
    });
}

void crecerConElTexto(QLineEdit* caja, const QWidget* limite) {
    const int diseno = caja->width();
    QPointer<const QWidget> hasta = limite;
    QObject::connect(caja, &QLineEdit::textChanged, caja, [caja, diseno, hasta] {
        // The frame on either side, the text box's own margin of 2 pixels each side and the
        // cursor.
        const int bordes = 2 * caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja) + 4 + 2;
        const int necesario = caja->fontMetrics().horizontalAdvance(caja->displayText()) + bordes;
        const int tope = hasta ? hasta->geometry().right() + 1 - caja->x() : diseno;
        caja->resize(std::clamp(necesario, diseno, std::max(diseno, tope)), caja->height());
    });
}

// ---------------------------------------------------------------------------------------

ValorGuardado::ValorGuardado(QLineEdit* caja) : QObject(caja), caja_(caja) {
    // Whatever the user does to the text (typing, deleting, pasting, dropping) changes it.
    connect(caja_, &QLineEdit::textEdited, this, [this] { vigente_ = false; });
}

void ValorGuardado::recordar(const QVariant& valor) {
    valor_ = valor;
    texto_ = caja_->displayText();
    vigente_ = true;
}

void ValorGuardado::olvidar() {
    vigente_ = false;
    valor_ = QVariant();
}

std::optional<QVariant> ValorGuardado::sinCambios() const {
    if (vigente_ && caja_->displayText() == texto_) return valor_;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------

CajaNumero::CajaNumero(QLineEdit* caja, const QString& rechazo) : caja_(caja), rechazo_(rechazo) {
    caja_->installEventFilter(this);
}

void CajaNumero::pegarDelMenu() {
    if (!atender(pegar(QGuiApplication::clipboard()->text()))) caja_->paste();
}

CajaNumero::Tecla CajaNumero::pegar(const QString& texto) {
    // Blanks and line breaks around a text (a spreadsheet's cell copied ends in one) are no
    // part of what the user sees to paste; nothing pasted changes nothing.
    const QString puesto = texto.trimmed();
    if (puesto.isEmpty()) return Tecla::Hecha;
    const Tecla t = pegado(puesto);
    if (t != Tecla::Pasa || puesto == texto) return t;
    // The text box would take the text with them: what is inside goes in.
    caja_->insert(puesto);
    return Tecla::Hecha;
}

void CajaNumero::menuContextual(const QPoint& donde) {
    std::unique_ptr<QMenu> menu(caja_->createStandardContextMenu());
    // The text box's own "Pegar", by its caption (and its shortcut after a tab).
    const QString pegarTexto = QCoreApplication::translate("QLineEdit", "&Paste");
    QAction* pegar = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0) == pegarTexto) pegar = a;
    if (pegar) {
        // The text box's own paste would pass by what the box takes.
        QObject::disconnect(pegar, &QAction::triggered, caja_, nullptr);
    } else if (pegaSinEditar()) {
        pegar = new QAction(pegarTexto, menu.get());
        pegar->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
        const QList<QAction*> acciones = menu->actions();
        menu->insertAction(acciones.isEmpty() ? nullptr : acciones.first(), pegar);
    }
    if (pegar) connect(pegar, &QAction::triggered, this, [this] { pegarDelMenu(); });
    menu->exec(donde);
}

void CajaNumero::atenderTambien(QWidget* frente) {
    frente_ = frente;
    frente_->installEventFilter(this);
}

bool CajaNumero::eventFilter(QObject* o, QEvent* e) {
    if (o != caja_ && (!frente_ || o != frente_)) return false;
    if (e->type() == QEvent::FocusIn && !focoDeSistema(static_cast<QFocusEvent*>(e))) alEntrar();
    if (e->type() == QEvent::ContextMenu && o == caja_ && caja_->isEnabled()) {
        // Only for a box the user is in: a window may have sent the focus elsewhere as the
        // click gave it (a box it does not let be edited now).
        if (caja_->hasFocus() || (frente_ && frente_->hasFocus()))
            menuContextual(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    }
    if (caja_->isReadOnly() || !caja_->isEnabled()) return false;
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->matches(QKeySequence::Paste)) return atender(pegar(QGuiApplication::clipboard()->text()));
        // Shortcuts (Ctrl+A, Ctrl+C, mnemonics) are not typing.
        if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString t = tecla->text();
        // Keys that type nothing or move on, Backspace among them.
        if (t.size() != 1 || !t.at(0).isPrint()) return false;
        return atender(caracter(t.at(0)));
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the text selected anywhere, where the press put the cursor.
        QClipboard* portapapeles = QGuiApplication::clipboard();
        if (o != caja_ || static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton ||
            !portapapeles->supportsSelection())
            return false;
        caja_->deselect();
        return atender(pegar(portapapeles->text(QClipboard::Selection)));
    }
    case QEvent::Drop: {
        // A text dropped on the box goes in where it falls.
        auto* soltado = static_cast<QDropEvent*>(e);
        if (o != caja_ || !soltado->mimeData()->hasText()) return false;
        return atenderSoltado(soltado, soltar(soltado->position().toPoint(), soltado->mimeData()->text()));
    }
    default:
        return false;
    }
}

CajaNumero::Tecla CajaNumero::soltar(const QPoint& donde, const QString& texto) {
    caja_->setCursorPosition(caja_->cursorPositionAt(donde));
    return pegar(texto);
}

bool CajaNumero::atenderSoltado(QDropEvent* soltado, Tecla t) {
    if (t == Tecla::Pasa) return false;
    if (t == Tecla::Hecha)
        soltado->acceptProposedAction();
    else
        soltado->ignore();
    return atender(t);
}

bool CajaNumero::atender(Tecla t) {
    switch (t) {
    case Tecla::Pasa: return false;
    case Tecla::Hecha: return true;
    case Tecla::Rechazada: break;
    }
    prompts::aviso(mensajeRechazo());
    return true;
}

// ---------------------------------------------------------------------------------------

QString CajaImporte::mensaje(Motivo motivo, db::Kind campo) {
    QString que;
    switch (motivo) {
    case Motivo::Caracter: que = QStringLiteral("sólo cifras, la coma decimal y los puntos de los miles."); break;
    case Motivo::Marcas:
        que = QStringLiteral("una sola coma decimal, y los puntos de los miles entre grupos de tres cifras.");
        break;
    case Motivo::SinCifras: que = QStringLiteral("con alguna cifra, no sólo la coma decimal."); break;
    case Motivo::Decimales: que = QStringLiteral("con cuatro decimales como mucho."); break;
    case Motivo::Cifras: que = QStringLiteral("con quince cifras significativas como mucho."); break;
    case Motivo::Mayor:
        // A Currency takes no more, and the amount named can be typed; a double holds more
        // than the box shows, whose 64 characters hold 61 whole figures and ",00".
        static_assert(kLargo == 64 && kCifras == 15 && kDecimales == 4);
        que = campo == db::Kind::Currency
                  ? QStringLiteral("no mayor que ") + text::formato(mayorMoneda(), text::kEnteroAgrupado) +
                        QLatin1Char('.')
                  : QStringLiteral("con sesenta y una cifras enteras como mucho.");
        break;
    case Motivo::Largo: que = QStringLiteral("con sesenta y cuatro caracteres como mucho."); break;
    }
    return QStringLiteral("Introduzca el Coste correctamente: ") + que;
}

QString CajaImporte::avisoRedondeo(const QString& guardado, const QString& redondeado) {
    return QStringLiteral("El Coste guardado, %1, tiene más de cuatro decimales: se muestra redondeado a %2, y así "
                          "se guarda si lo cambia. Si no lo cambia, se guarda como estaba.")
        .arg(guardado, redondeado);
}

CajaImporte::CajaImporte(QLineEdit* caja, db::Kind campo) : CajaNumero(caja, QString()), campo_(campo) {
    caja_->setMaxLength(kLargo);
    // Whatever reaches the text box by a road of its own keeps to digits and marks too.
    caja_->setValidator(validadorDeImporte(caja_));
    // A key that takes text away from the amount shown (Backspace, Delete, Ctrl+X) while the
    // box was not entered, the focus having stayed in it through a save, makes what is left an
    // amount being typed: leaving the box or a save shows it as an amount again, "0,00" when
    // nothing is left, as they show what was typed.
    connect(caja_, &QLineEdit::textEdited, this, [this] {
        cambiado_ = true;
        if (escribiendo_) return;
        escribiendo_ = true;
        muestraGuardado_ = false;
    });
}

void CajaImporte::mostrar(const QVariant& valor) {
    const QString texto = text::formato(valor, text::kImporteCompleto);
    ponerTexto(texto.isEmpty() ? QStringLiteral("0,00") : texto);
    guardado_ = valor;
    textoGuardado_ = caja_->text();
    muestraGuardado_ = true;
    avisado_ = false;
}

void CajaImporte::ponerTexto(const QString& texto) {
    escribiendo_ = false;
    muestraGuardado_ = false;
    caja_->clear();
    caja_->setText(texto);
    // A text box shows the part of its text around the cursor, which a text set puts at its
    // end: an amount longer than the box shows from its first figure.
    if (!caja_->hasFocus()) caja_->setCursorPosition(0);
}

bool CajaImporte::porRedondear() const {
    return muestraGuardado_ && caja_->text() == textoGuardado_ &&
           text::Decimal::deVariante(guardado_).decimalesPropios() > kDecimales;
}

bool CajaImporte::prepararTexto(bool seleccionar) {
    // The amount as it shows outside, with its decimal comma: a point there would read as a
    // thousands point to whoever types after it.
    QString t = caja_->text().trimmed();
    if (t == QStringLiteral("0")) t = QStringLiteral("0,00");
    // A stored amount of more decimals than the box takes is taken as any other: rounded to
    // the fourth, halves away from zero, as a listing prints it and a Currency field keeps it.
    const bool redondeado = porRedondear();
    if (redondeado)
        t = text::formato(text::Decimal::deVariante(guardado_).redondeado(kDecimales), text::kImporteCompleto);
    const bool todo = caja_->hasSelectedText() && caja_->selectedText().size() == caja_->text().size();
    const Tramo donde = tramo(caja_);
    caja_->clear();
    caja_->setText(t);
    const int largo = int(t.size());
    if (seleccionar || todo)
        caja_->selectAll();
    else if (donde.hasta > donde.desde)
        caja_->setSelection(std::min(donde.desde, largo), std::min(donde.hasta, largo) - std::min(donde.desde, largo));
    else
        caja_->setCursorPosition(std::min(donde.desde, largo));
    preparado_ = t;
    escribiendo_ = true;
    cambiado_ = false;
    return redondeado;
}

void CajaImporte::avisarDelRedondeo() {
    if (avisado_) return;
    avisado_ = true;
    prompts::aviso(avisoRedondeo(textoGuardado_, preparado_));
}

void CajaImporte::empezarAEscribir(bool seleccionar) {
    if (!escribiendo_ && prepararTexto(seleccionar)) avisarDelRedondeo();
}

void CajaImporte::entrar() {
    // Back from another window with the amount still being typed: nothing to prepare.
    if (escribiendo_) return;
    const bool redondeado = prepararTexto();
    seleccionarAlEntrar(caja_);
    if (!redondeado) return;
    // Said once the focus is given and the click that gave it has placed the cursor: a message
    // opened while the focus is being given would keep the click's release from the box.
    QTimer::singleShot(0, this, [this] {
        if (caja_->hasFocus() && escribiendo_) avisarDelRedondeo();
    });
}

void CajaImporte::salir() {
    if (!escribiendo_) return;
    if (muestraGuardado_ && !cambiado_ && caja_->text() == preparado_) {
        // Entered and left with nothing changed: the stored amount, as it was shown.
        escribiendo_ = false;
        caja_->clear();
        caja_->setText(textoGuardado_);
        return;
    }
    const QString tecleado = caja_->text();
    const text::LecturaImporte lectura = text::leerImporteLimpio(tecleado);
    if (lectura.estado != text::Tecleado::Importe) {
        // No amount to show: what was typed stays for the user to mend, and the save says why.
        ponerTexto(tecleado);
        return;
    }
    ponerTexto(lectura.importe.isEmpty() ? QStringLiteral("0,00")
                                         : text::formato(QVariant(lectura.importe), text::kImporteCompleto));
}

std::optional<QVariant> CajaImporte::importe() {
    rechazoDelImporte_.clear();
    salir();
    if (muestraGuardado_ && caja_->text() == textoGuardado_) return guardado_;
    // An empty box stands for no amount at all, as "0,00" shows it.
    if (caja_->text().trimmed().isEmpty()) return QVariant(0.0);
    const text::LecturaImporte lectura = text::leerImporteLimpio(caja_->text());
    std::optional<Motivo> fallo;
    if (lectura.estado != text::Tecleado::Importe)
        fallo = Motivo::Marcas;
    else if (cifras(lectura.importe) == 0)
        fallo = Motivo::SinCifras;
    else
        fallo = falloDelImporte(lectura.importe);
    if (fallo) {
        rechazoDelImporte_ = mensaje(*fallo, campo_);
        return std::nullopt;
    }
    return QVariant(*text::numeroComa(lectura.importe));
}

bool CajaImporte::caracterAdmitido(QChar c) { return c == QLatin1Char('\b') || esDigito(c) || esMarcaDecimal(c); }

std::optional<CajaImporte::Motivo> CajaImporte::falloAlTeclear(const QString& antes, const QString& nuevo) const {
    if (nuevo.size() > kLargo) return Motivo::Largo;
    const text::LecturaImporte lectura = text::leerImporteTecleado(nuevo);
    if (lectura.estado == text::Tecleado::NoImporte)
        return soloCifrasYMarcas(nuevo) ? Motivo::Marcas : Motivo::Caracter;
    const std::optional<Motivo> fallo = falloDelImporte(lectura.importe);
    if (!fallo) return std::nullopt;
    // A stored amount shown whole that its field does not keep: what replaces figures of it.
    const text::LecturaImporte actual = text::leerImporteTecleado(antes);
    if (actual.estado != text::Tecleado::NoImporte && falloDelImporte(actual.importe) &&
        decimales(lectura.importe) <= std::max(kDecimales, decimales(actual.importe)) &&
        cifras(lectura.importe) <= cifras(actual.importe))
        return std::nullopt;
    return fallo;
}

std::optional<CajaImporte::Motivo> CajaImporte::falloDelImporte(const QString& importe) const {
    if (decimales(importe) > kDecimales) return Motivo::Decimales;
    const std::optional<text::Decimal> escrito = text::Decimal::leer(importe);
    if (!escrito) return std::nullopt;
    // The figures the double that stores it is written with are those typed.
    if (escrito->significativas() > kCifras) return Motivo::Cifras;
    if (campo_ == db::Kind::Currency && comparar(*escrito, mayorMoneda()) > 0) return Motivo::Mayor;
    if (text::formato(*escrito, text::kImporteCompleto).size() > kLargo) return Motivo::Mayor;
    return std::nullopt;
}

std::optional<CajaImporte::Motivo> CajaImporte::tecleado(const QString& texto, QString& nuevo,
                                                          text::Seleccion& tras) const {
    nuevo = caja_->text();
    const Tramo donde = tramo(caja_);
    tras = {donde.desde, donde.hasta};
    if (texto.isEmpty()) {
        nuevo.remove(tras.desde, tras.hasta - tras.desde);
        tras.hasta = tras.desde;
        return std::nullopt;
    }
    // Key by key, each checked as it would be typed, so that a text pasted gives what the same
    // text typed gives, or is refused for the reason the key that typed would be refused for.
    for (QChar tecla : texto) {
        if (!esDigito(tecla) && !esMarcaDecimal(tecla)) return Motivo::Caracter;
        QString siguiente = nuevo;
        const std::optional<text::Seleccion> puesta =
            text::escribirEnImporte(siguiente, tras.desde, tras.hasta, QString(tecla));
        if (!puesta) return Motivo::Marcas;
        if (const std::optional<Motivo> fallo = falloAlTeclear(nuevo, siguiente)) return fallo;
        nuevo = siguiente;
        tras = *puesta;
    }
    return std::nullopt;
}

CajaNumero::Tecla CajaImporte::caracter(QChar c) {
    if (!esDigito(c) && !esMarcaDecimal(c)) {
        motivo_ = Motivo::Caracter;
        return Tecla::Rechazada;
    }
    empezarAEscribir();
    if (esMarcaDecimal(c)) return poner(QString(c));
    // A digit goes in as in any text box, where it leaves an amount the field keeps.
    QString nuevo;
    text::Seleccion tras{};
    const std::optional<Motivo> fallo = tecleado(QString(c), nuevo, tras);
    if (!fallo) return Tecla::Pasa;
    motivo_ = *fallo;
    return Tecla::Rechazada;
}

CajaNumero::Tecla CajaImporte::pegado(const QString& texto) {
    empezarAEscribir();
    return poner(texto);
}

CajaNumero::Tecla CajaImporte::soltar(const QPoint& donde, const QString& texto) {
    // On a box not being typed into, the text goes in where it falls in the amount shown, as if
    // typed there, and the box then shows the amount as leaving it would, unless the user is
    // in it.
    const bool sinEscribir = !escribiendo_;
    empezarAEscribir(false);
    const Tecla t = CajaNumero::soltar(donde, texto);
    if (sinEscribir && !caja_->hasFocus()) salir();
    return t;
}

bool CajaImporte::eventFilter(QObject* o, QEvent* e) {
    if (!escribiendo_ && e->type() == QEvent::KeyPress && (o == caja_ || (frente_ && o == frente_)) &&
        caja_->isEnabled() && !caja_->isReadOnly() && porRedondear()) {
        // A key that takes figures away from a stored amount the box has not been entered to type
        // (the focus stayed in it through a save) finds it taken as entering takes it, rounded,
        // where the cursor stands.
        const auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete ||
            tecla->matches(QKeySequence::Cut) || tecla->matches(QKeySequence::DeleteEndOfLine) ||
            tecla->matches(QKeySequence::DeleteCompleteLine)) {
            empezarAEscribir(false);
        }
    }
    return CajaNumero::eventFilter(o, e);
}

CajaNumero::Tecla CajaImporte::poner(const QString& texto) {
    QString nuevo;
    text::Seleccion tras{};
    if (const std::optional<Motivo> fallo = tecleado(texto, nuevo, tras)) {
        motivo_ = *fallo;
        return Tecla::Rechazada;
    }
    caja_->setText(nuevo);
    cambiado_ = true;
    if (tras.hasta > tras.desde)
        caja_->setSelection(tras.desde, tras.hasta - tras.desde);
    else
        caja_->setCursorPosition(tras.desde);
    return Tecla::Hecha;
}

// ---------------------------------------------------------------------------------------

CajaEntera::CajaEntera(QLineEdit* caja, int cifras, const QString& rechazo, const QString& mascara,
                       const QString& rechazoCifras)
    : CajaNumero(caja, rechazo),
      cifras_(cifras),
      mascara_(mascara),
      rechazoCifras_(rechazoCifras),
      guardado_(new ValorGuardado(caja)) {
    setParent(caja);
    if (!mascara_.isEmpty())
        caja_->setInputMask(mascara_);
    else
        // What is pasted or dropped keeps to digits too.
        caja_->setValidator(validadorDeCifras(caja_));
}

CajaEntera::CajaEntera(QLineEdit* caja, long long minimo, long long maximo, const QString& rechazo)
    : CajaNumero(caja, rechazo),
      cifras_(0),
      conRango_(true),
      minimo_(minimo),
      maximo_(maximo),
      guardado_(new ValorGuardado(caja)) {
    setParent(caja);
    caja_->setValidator(validadorDeRango(caja_, minimo, maximo));
}

void CajaEntera::poner(const QString& digitos) {
    guardado_->olvidar();
    muestraEntero_ = false;
    caja_->setReadOnly(false);
    if (mascara_.isEmpty()) {
        caja_->setText(digitos);
        return;
    }
    caja_->setInputMask(QString());
    caja_->clear();
    caja_->setInputMask(mascara_);
    caja_->setText(digitos);
}

bool CajaEntera::toma(double valor) const {
    if (!std::isfinite(valor) || valor != std::trunc(valor)) return false;
    if (conRango_) return valor >= double(minimo_) && valor <= double(maximo_);
    // Without a number of figures, as many as a whole number of the program holds.
    return valor >= 0 && valor < (cifras_ > 0 ? std::pow(10.0, cifras_) : 1e18);
}

void CajaEntera::mostrar(const QVariant& valor) {
    const double x = valor.isValid() && !valor.isNull() ? valor.toDouble() : 0.0;
    if (toma(x)) {
        poner(QString::number(static_cast<long long>(x)));
    } else {
        // Shown whole, as the field holds it: no mask of places would hold it.
        poner(QString());
        caja_->setInputMask(QString());
        caja_->setText(text::formatoPropio(x));
        caja_->setReadOnly(true);
        muestraEntero_ = true;
    }
    guardado_->recordar(valor.isValid() && !valor.isNull() ? valor : QVariant());
}

void CajaEntera::dejarEntero() {
    poner(QString());
    caja_->setCursorPosition(0);
}

CajaNumero::Tecla CajaEntera::reemplazarEntero(const QString& texto) {
    const std::optional<QVariant> mostrado = guardado_->sinCambios();
    dejarEntero();
    const Tecla t = pegado(texto);
    // Refused, the value stays shown whole, and kept as it came.
    if (t == Tecla::Rechazada && mostrado) mostrar(*mostrado);
    return t;
}

QString CajaEntera::digitos() const { return soloCifras(caja_->displayText()); }

CajaNumero::Tecla CajaEntera::dentroDelRango(const QString& texto) const {
    return enRango(conPuesto(caja_, texto), minimo_, maximo_) == EnRango::No ? Tecla::Rechazada : Tecla::Pasa;
}

CajaNumero::Tecla CajaEntera::pegado(const QString& texto) {
    if (muestraEntero_) return reemplazarEntero(texto);
    if (conRango_) return dentroDelRango(texto);
    // Key by key, as typing it would go: the first key typing would refuse refuses the whole
    // text, for that key's reason, so that nothing of it goes in.
    const int sitio = cifras_ > 0 ? cifras_ - cifrasQueQuedan() : int(texto.size());
    int puestas = 0;
    for (QChar c : texto) {
        if (!esDigito(c)) return rechazar(false);
        if (++puestas > sitio) return rechazar(true);
    }
    return ponerCifras(texto);
}

CajaNumero::Tecla CajaEntera::ponerCifras(const QString& puestas) {
    const QString mostrado = caja_->displayText();
    const bool blancosDelante =
        mostrado.startsWith(QLatin1Char(' ')) &&
        std::all_of(mostrado.begin(), mostrado.end(), [](QChar c) { return esDigito(c) || c == QLatin1Char(' '); });
    if (mascara_.isEmpty() && !blancosDelante) {
        // A box of figures takes them as any text box does; one that holds what is no whole
        // number (a fraction another program stored) takes none, which its validator would
        // drop without a word.
        QString puesto = conPuesto(caja_, puestas);
        int cursor = 0;
        if (caja_->validator() && caja_->validator()->validate(puesto, cursor) == QValidator::Invalid)
            return rechazar(false);
        return Tecla::Pasa;
    }
    // The places of a mask would write over the figures after the cursor, and a blank before
    // the figures would refuse a figure typed before it: the box's figures as it reads them go
    // in again, those put among them where the cursor stands or in place of the selection.
    const int desde = caja_->hasSelectedText() ? caja_->selectionStart() : caja_->cursorPosition();
    const int hasta = caja_->hasSelectedText() ? caja_->selectionEnd() : desde;
    const QString antes = soloCifras(mostrado.left(desde));
    caja_->selectAll();
    caja_->insert(antes + puestas + soloCifras(mostrado.mid(hasta)));
    caja_->setCursorPosition(int(antes.size() + puestas.size()));
    return Tecla::Hecha;
}

int CajaEntera::cifrasQueQuedan() const {
    const QString mostrado = caja_->displayText();
    const int desde = caja_->hasSelectedText() ? caja_->selectionStart() : -1;
    const int hasta = desde < 0 ? -1 : desde + int(caja_->selectedText().size());
    int quedan = 0;
    for (int i = 0; i < mostrado.size(); ++i)
        if (esDigito(mostrado.at(i)) && (i < desde || i >= hasta)) ++quedan;
    return quedan;
}

CajaNumero::Tecla CajaEntera::rechazar(bool porCifras) {
    porCifras_ = porCifras;
    return Tecla::Rechazada;
}

QString CajaEntera::mensajeRechazo() const {
    return porCifras_ && !rechazoCifras_.isEmpty() ? rechazoCifras_ : CajaNumero::mensajeRechazo();
}

CajaNumero::Tecla CajaEntera::caracter(QChar c) {
    if (conRango_) return dentroDelRango(QString(c));
    if (!esDigito(c)) return rechazar(false);
    if (cifras_ > 0 && cifrasQueQuedan() >= cifras_) return rechazar(true);
    // A figure typed goes in as one pasted does: where the cursor stands or in place of the
    // selection, the figures after it staying after it, also among a mask's places, whose
    // text box would write it over the figure at the cursor.
    return ponerCifras(QString(c));
}

void CajaEntera::alEntrar() { seleccionarAlEntrar(caja_); }

void CajaEntera::cursorTrasLasCifras() {
    const QString mostrado = caja_->displayText();
    int primerHueco = 0;
    while (primerHueco < mostrado.size() && esDigito(mostrado.at(primerHueco))) ++primerHueco;
    if (caja_->cursorPosition() > primerHueco && !caja_->hasSelectedText()) caja_->setCursorPosition(primerHueco);
}

bool CajaEntera::eventFilter(QObject* o, QEvent* e) {
    if (muestraEntero_ && (o == caja_ || o == frente_) && e->type() == QEvent::KeyPress && caja_->isEnabled()) {
        // A value shown whole is replaced, never edited in part.
        const auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->matches(QKeySequence::Cut)) {
            caja_->copy();
            dejarEntero();
            return true;
        }
        if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete) {
            dejarEntero();
            return true;
        }
        if (tecla->matches(QKeySequence::Paste)) return atender(pegar(QGuiApplication::clipboard()->text()));
        if (!(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            tecla->text().size() == 1 && tecla->text().at(0).isPrint()) {
            if (!esDigito(tecla->text().at(0))) return atender(rechazar(false));
            dejarEntero();
        }
    }
    if (muestraEntero_ && o == caja_ && caja_->isEnabled()) {
        // A text dragged onto a value shown whole replaces it, as one pasted does.
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* arrastre = static_cast<QDragMoveEvent*>(e);
            if (!arrastre->mimeData()->hasText()) return false;
            arrastre->acceptProposedAction();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* soltado = static_cast<QDropEvent*>(e);
            if (!soltado->mimeData()->hasText()) return false;
            return atenderSoltado(soltado, pegar(soltado->mimeData()->text()));
        }
    }
    // The press has placed the cursor by the time the button is released.
    if (o == caja_ && !mascara_.isEmpty() && !muestraEntero_ && e->type() == QEvent::MouseButtonRelease)
        cursorTrasLasCifras();
    return CajaNumero::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------

namespace {

// A check of plain characters, so that no pattern engine is compiled for it.
class ValidadorDeCifras : public QValidator {
public:
    ValidadorDeCifras(QObject* padre, int cifras, bool blancosDelante)
        : QValidator(padre), cifras_(cifras), blancosDelante_(blancosDelante) {}

    State validate(QString& texto, int&) const override {
        int i = 0;
        if (blancosDelante_)
            while (i < texto.size() && texto[i] == QLatin1Char(' ')) ++i;
        int cifras = 0;
        for (; i < texto.size(); ++i) {
            if (!esDigito(texto[i])) return Invalid;
            ++cifras;
        }
        return cifras_ >= 0 && cifras > cifras_ ? Invalid : Acceptable;
    }

private:
    int cifras_;
    bool blancosDelante_;
};

class ValidadorDeImporte : public QValidator {
public:
    explicit ValidadorDeImporte(QObject* padre) : QValidator(padre) {}

    State validate(QString& texto, int&) const override {
        if (!soloCifrasYMarcas(texto)) return Invalid;
        return text::leerImporteTecleado(texto).estado == text::Tecleado::Importe ? Acceptable : Intermediate;
    }
};

class ValidadorDeRango : public QValidator {
public:
    ValidadorDeRango(QObject* padre, long long minimo, long long maximo)
        : QValidator(padre), minimo_(minimo), maximo_(maximo) {}

    State validate(QString& texto, int&) const override {
        switch (enRango(texto, minimo_, maximo_)) {
        case EnRango::Si: return Acceptable;
        case EnRango::Comienzo: return Intermediate;
        case EnRango::No: break;
        }
        return Invalid;
    }

private:
    long long minimo_;
    long long maximo_;
};

}  // namespace

QValidator* validadorDeCifras(QObject* padre, int cifras, bool blancosDelante) {
    return new ValidadorDeCifras(padre, cifras, blancosDelante);
}

QValidator* validadorDeImporte(QObject* padre) { return new ValidadorDeImporte(padre); }

QValidator* validadorDeRango(QObject* padre, long long minimo, long long maximo) {
    return new ValidadorDeRango(padre, minimo, maximo);
}

}  // namespace cajas
