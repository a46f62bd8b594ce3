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
}

void CajaImporte::mostrar(const QVariant& valor) { ponerTexto(text::formatoImporte(valor)); }

void CajaImporte::ponerTexto(const QString& texto) {
    escribiendo_ = false;
    caja_->clear();
    caja_->setText(texto);
}

void CajaImporte::entrar() {
    // Back from another window with the amount still being typed: nothing to prepare.
    if (escribiendo_) return;
    QString t = caja_->text().trimmed();
    if (t == QStringLiteral("0")) t = QStringLiteral("0.00");
    const int coma = t.indexOf(QLatin1Char(','));
    if (coma >= 0) t[coma] = QLatin1Char('.');
    caja_->clear();
    caja_->setText(t);
    caja_->selectAll();
    escribiendo_ = true;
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

bool CajaImporte::teclaRechazada(const QKeyEvent* tecla) {
    const QString t = tecla->text();
    if (t.isEmpty()) return false;
    const QChar c = t.at(0);
    // Tab, Enter and Esc keep their work of moving on and closing.
    if (!c.isPrint()) return false;
    return !(c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')));
}

void ponerMascara(QLineEdit* caja, const QString& mascara, const QString& digitos) {
    caja->setInputMask(QString());
    caja->clear();
    caja->setInputMask(mascara);
    caja->setText(digitos);
}

QString digitosMascara(const QLineEdit* caja) {
    QString d;
    for (QChar c : caja->displayText())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d += c;
    return d;
}

}  // namespace cajas
