#include "platform/cajas/cajas.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "platform/text/formato.h"
#include "platform/text/numeros.h"

namespace cajas {

CajaImporte::CajaImporte(QLineEdit* caja) : caja_(caja) {
    caja_->setMaxLength(kLargo);
    caja_->setContextMenuPolicy(Qt::NoContextMenu);
    caja_->installEventFilter(this);
}

void CajaImporte::mostrar(const QVariant& valor) { ponerTexto(text::formatoImporte(valor)); }

void CajaImporte::ponerTexto(const QString& texto) {
    escribiendo_ = false;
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
    escribiendo_ = true;
}

void CajaImporte::entrar() {
    // Back from another window with the amount still being typed: nothing to prepare.
    if (escribiendo_) return;
    prepararTexto();
    // A click that gave the focus places the cursor after this and would lose the selection.
    QPointer<QLineEdit> caja = caja_;
    QTimer::singleShot(0, caja_, [this, caja] {
        if (caja && escribiendo_ && caja->hasFocus()) caja->selectAll();
    });
}

void CajaImporte::salir() {
    if (!escribiendo_) return;
    QString t = caja_->text();
    text::limpiar_numero(t);
    ponerTexto(t.isEmpty() ? QStringLiteral("0,00") : text::formato(QVariant(t), text::kImporte));
}

std::optional<double> CajaImporte::importe() {
    salir();
    // An empty box stands for no amount at all, as "0,00" shows it.
    if (caja_->text().trimmed().isEmpty()) return 0.0;
    return text::numeroComa(caja_->text());
}

bool CajaImporte::eventFilter(QObject* o, QEvent* e) {
    if (o == caja_ && e->type() == QEvent::KeyPress && !escribiendo_ && !caja_->isReadOnly()) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (t.size() == 1 && t.at(0).isPrint() && caracterAdmitido(t.at(0))) prepararTexto();
    }
    return false;
}

bool CajaImporte::caracterAdmitido(QChar c) {
    return c == QLatin1Char('\b') || c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool CajaImporte::teclaRechazada(const QKeyEvent* tecla) {
    switch (tecla->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return false;
    default: break;
    }
    const QString t = tecla->text();
    return !t.isEmpty() && !caracterAdmitido(t.at(0));
}

CajaMascara::CajaMascara(QLineEdit* caja, const QString& mascara) : QObject(caja), caja_(caja), mascara_(mascara) {
    caja_->setInputMask(mascara_);
    caja_->installEventFilter(this);
}

void CajaMascara::poner(const QString& digitos) {
    caja_->setInputMask(QString());
    caja_->clear();
    caja_->setInputMask(mascara_);
    caja_->setText(digitos);
}

QString CajaMascara::digitos() const {
    QString d;
    for (QChar c : caja_->displayText())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d += c;
    return d;
}

void CajaMascara::cursorTrasLasCifras() {
    const QString mostrado = caja_->displayText();
    int primerHueco = 0;
    while (primerHueco < mostrado.size() && mostrado.at(primerHueco) >= QLatin1Char('0') &&
           mostrado.at(primerHueco) <= QLatin1Char('9'))
        ++primerHueco;
    if (caja_->cursorPosition() > primerHueco && !caja_->hasSelectedText()) caja_->setCursorPosition(primerHueco);
}

bool CajaMascara::eventFilter(QObject* o, QEvent* e) {
    // The press has placed the cursor by the time the button is released.
    if (o == caja_ && e->type() == QEvent::MouseButtonRelease) cursorTrasLasCifras();
    return false;
}

}  // namespace cajas
