#include "platform/cajas/cajas.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/prompts/prompts.h"
#include "platform/text/formato.h"
#include "platform/text/numeros.h"

namespace cajas {

namespace {

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool esMarcaDecimal(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }

// The digits of a text.
int cifras(const QString& t) { return int(std::count_if(t.begin(), t.end(), esDigito)); }

// The figures after the last decimal mark of an amount (0 when it has none).
int decimales(const QString& t) {
    int n = 0;
    for (int i = int(t.size()) - 1; i >= 0; --i) {
        if (esMarcaDecimal(t[i])) return n;
        if (esDigito(t[i])) ++n;
    }
    return 0;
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

void seleccionarAlEntrar(QLineEdit* caja) {
    caja->selectAll();
    // A click that gave the focus places the cursor after this, and Tab into a masked box
    // puts it on the first place: both would lose the selection.
    QPointer<QLineEdit> p = caja;
    QTimer::singleShot(0, caja, [p] {
        if (p && p->hasFocus()) p->selectAll();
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
    caja_->setContextMenuPolicy(Qt::NoContextMenu);
    caja_->installEventFilter(this);
}

void CajaNumero::atenderTambien(QWidget* frente) {
    frente_ = frente;
    frente_->installEventFilter(this);
}

bool CajaNumero::eventFilter(QObject* o, QEvent* e) {
    if (o != caja_ && (!frente_ || o != frente_)) return false;
    if (e->type() == QEvent::FocusIn && !focoDeSistema(static_cast<QFocusEvent*>(e))) alEntrar();
    if (caja_->isReadOnly() || !caja_->isEnabled()) return false;
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->matches(QKeySequence::Paste)) return atender(pegado(QGuiApplication::clipboard()->text()));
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
        return atender(pegado(portapapeles->text(QClipboard::Selection)));
    }
    case QEvent::Drop: {
        // A text dropped on the box goes in where it falls.
        auto* soltado = static_cast<QDropEvent*>(e);
        if (o != caja_ || !soltado->mimeData()->hasText()) return false;
        caja_->setCursorPosition(caja_->cursorPositionAt(soltado->position().toPoint()));
        const Tecla t = pegado(soltado->mimeData()->text());
        if (t == Tecla::Pasa) return false;
        if (t == Tecla::Hecha)
            soltado->acceptProposedAction();
        else
            soltado->ignore();
        return atender(t);
    }
    default:
        return false;
    }
}

bool CajaNumero::atender(Tecla t) {
    switch (t) {
    case Tecla::Pasa: return false;
    case Tecla::Hecha: return true;
    case Tecla::Rechazada: break;
    }
    prompts::aviso(rechazo_);
    return true;
}

// ---------------------------------------------------------------------------------------

const QString CajaImporte::kRechazo = QStringLiteral(
    "Introduzca el Coste correctamente: sólo cifras y una coma decimal, con cuatro decimales como mucho.");

CajaImporte::CajaImporte(QLineEdit* caja, db::Kind campo) : CajaNumero(caja, kRechazo), campo_(campo) {
    caja_->setMaxLength(kLargo);
    // Whatever reaches the text box by a road of its own keeps to one amount too.
    caja_->setValidator(validadorDeCifras(caja_, -1, false, true));
}

void CajaImporte::mostrar(const QVariant& valor) {
    const QString texto = text::formato(valor, text::kImporteCompleto);
    ponerTexto(texto.isEmpty() ? QStringLiteral("0,00") : texto);
    guardado_ = valor;
    textoGuardado_ = caja_->text();
    muestraGuardado_ = true;
}

void CajaImporte::ponerTexto(const QString& texto) {
    escribiendo_ = false;
    muestraGuardado_ = false;
    caja_->clear();
    caja_->setText(texto);
}

void CajaImporte::prepararTexto() {
    QString t = caja_->text().trimmed();
    if (t == QStringLiteral("0")) t = QStringLiteral("0.00");
    const int coma = t.indexOf(QLatin1Char(','));
    if (coma >= 0) t[coma] = QLatin1Char('.');
    caja_->clear();
    caja_->setText(t);
    caja_->selectAll();
    preparado_ = t;
    escribiendo_ = true;
}

void CajaImporte::entrar() {
    // Back from another window with the amount still being typed: nothing to prepare.
    if (escribiendo_) return;
    prepararTexto();
    seleccionarAlEntrar(caja_);
}

void CajaImporte::salir() {
    if (!escribiendo_) return;
    if (muestraGuardado_ && caja_->text() == preparado_) {
        // Entered and left with nothing changed: the stored amount, as it was shown.
        escribiendo_ = false;
        caja_->clear();
        caja_->setText(textoGuardado_);
        return;
    }
    QString t = caja_->text();
    text::limpiar_numero(t);
    ponerTexto(t.isEmpty() ? QStringLiteral("0,00") : text::formato(QVariant(t), text::kImporteCompleto));
}

std::optional<QVariant> CajaImporte::importe() {
    salir();
    if (muestraGuardado_ && caja_->text() == textoGuardado_) return guardado_;
    // An empty box stands for no amount at all, as "0,00" shows it.
    if (caja_->text().trimmed().isEmpty()) return QVariant(0.0);
    if (!guarda(caja_->text())) return std::nullopt;
    const std::optional<double> n = text::numeroComa(caja_->text());
    if (!n) return std::nullopt;
    return QVariant(*n);
}

bool CajaImporte::caracterAdmitido(QChar c) { return c == QLatin1Char('\b') || esDigito(c) || esMarcaDecimal(c); }

bool CajaImporte::admite(const QString& nuevo) const {
    if (nuevo.size() > kLargo) return false;
    int marcas = 0;
    for (QChar c : nuevo) {
        if (esMarcaDecimal(c))
            ++marcas;
        else if (!esDigito(c))
            return false;
    }
    if (marcas > 1) return false;
    if (guarda(nuevo)) return true;
    const QString actual = caja_->text();
    return !guarda(actual) && decimales(nuevo) <= std::max(kDecimales, decimales(actual)) &&
           cifras(nuevo) <= cifras(actual);
}

bool CajaImporte::guarda(const QString& texto) const {
    if (decimales(texto) > kDecimales) return false;
    const std::optional<text::Decimal> escrito = text::Decimal::leer(texto);
    if (!escrito) return true;
    // The figures the double that stores it is written with are those typed.
    if (!(text::Decimal::deDouble(escrito->aDouble()) == *escrito)) return false;
    static const text::Decimal kMayorMoneda = *text::Decimal::leer(QStringLiteral("922337203685477.5807"));
    if (campo_ == db::Kind::Currency && comparar(*escrito, kMayorMoneda) > 0) return false;
    return text::formato(*escrito, text::kImporteCompleto).size() <= kLargo;
}

CajaNumero::Tecla CajaImporte::caracter(QChar c) {
    if (!esDigito(c) && !esMarcaDecimal(c)) return Tecla::Rechazada;
    if (!escribiendo_) prepararTexto();
    if (esMarcaDecimal(c)) return poner(QString(c));
    // A digit goes in as in any text box, where it leaves an amount.
    return admite(conPuesto(caja_, QString(c))) ? Tecla::Pasa : Tecla::Rechazada;
}

CajaNumero::Tecla CajaImporte::pegado(const QString& texto) {
    if (texto.isEmpty()) return Tecla::Hecha;
    for (QChar c : texto)
        if (!esDigito(c) && !esMarcaDecimal(c)) return Tecla::Rechazada;
    if (!escribiendo_) prepararTexto();
    return poner(texto);
}

CajaNumero::Tecla CajaImporte::poner(const QString& texto) {
    QString t = caja_->text();
    const Tramo donde = tramo(caja_);
    const int cursor = text::escribirEnImporte(t, donde.desde, donde.hasta, texto);
    // What would not fit, or not be an amount of four decimals, is refused rather than cut.
    if (!admite(t)) return Tecla::Rechazada;
    caja_->setText(t);
    caja_->setCursorPosition(cursor);
    return Tecla::Hecha;
}

// ---------------------------------------------------------------------------------------

CajaEntera::CajaEntera(QLineEdit* caja, int cifras, const QString& rechazo, const QString& mascara)
    : CajaNumero(caja, rechazo), cifras_(cifras), mascara_(mascara), guardado_(new ValorGuardado(caja)) {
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

QString CajaEntera::digitos() const {
    QString d;
    for (QChar c : caja_->displayText())
        if (esDigito(c)) d += c;
    return d;
}

CajaNumero::Tecla CajaEntera::dentroDelRango(const QString& texto) const {
    return enRango(conPuesto(caja_, texto), minimo_, maximo_) == EnRango::No ? Tecla::Rechazada : Tecla::Pasa;
}

CajaNumero::Tecla CajaEntera::pegado(const QString& texto) {
    return conRango_ ? dentroDelRango(texto) : Tecla::Pasa;
}

CajaNumero::Tecla CajaEntera::caracter(QChar c) {
    if (conRango_) return dentroDelRango(QString(c));
    if (!esDigito(c)) return Tecla::Rechazada;
    if (cifras_ > 0) {
        // The figures that stay once the typed one replaces the selection.
        const QString mostrado = caja_->displayText();
        const int desde = caja_->hasSelectedText() ? caja_->selectionStart() : -1;
        const int hasta = desde < 0 ? -1 : desde + int(caja_->selectedText().size());
        int quedan = 0;
        for (int i = 0; i < mostrado.size(); ++i)
            if (esDigito(mostrado.at(i)) && (i < desde || i >= hasta)) ++quedan;
        if (quedan >= cifras_) return Tecla::Rechazada;
    }
    return Tecla::Pasa;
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
        if (tecla->matches(QKeySequence::Paste)) {
            dejarEntero();
        } else if (!(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                   tecla->text().size() == 1 && tecla->text().at(0).isPrint()) {
            if (!esDigito(tecla->text().at(0))) return atender(Tecla::Rechazada);
            dejarEntero();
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
    ValidadorDeCifras(QObject* padre, int cifras, bool blancosDelante, bool marcaDecimal)
        : QValidator(padre), cifras_(cifras), blancosDelante_(blancosDelante), marcaDecimal_(marcaDecimal) {}

    State validate(QString& texto, int&) const override {
        int i = 0;
        if (blancosDelante_)
            while (i < texto.size() && texto[i] == QLatin1Char(' ')) ++i;
        int cifras = 0;
        bool conMarca = false;
        for (; i < texto.size(); ++i) {
            const QChar c = texto[i];
            if (esDigito(c))
                ++cifras;
            else if (marcaDecimal_ && !conMarca && esMarcaDecimal(c))
                conMarca = true;
            else
                return Invalid;
        }
        return cifras_ >= 0 && cifras > cifras_ ? Invalid : Acceptable;
    }

private:
    int cifras_;
    bool blancosDelante_;
    bool marcaDecimal_;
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

QValidator* validadorDeCifras(QObject* padre, int cifras, bool blancosDelante, bool marcaDecimal) {
    return new ValidadorDeCifras(padre, cifras, blancosDelante, marcaDecimal);
}

QValidator* validadorDeRango(QObject* padre, long long minimo, long long maximo) {
    return new ValidadorDeRango(padre, minimo, maximo);
}

}  // namespace cajas
