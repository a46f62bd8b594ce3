#include "common/teclear.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "common/eventos.h"
#include "platform/prompts/scripted_prompts.h"

namespace testing_support {

namespace {

int codigoDeTecla(QChar c) {
    if (c == QLatin1Char('.')) return Qt::Key_Period;
    if (c == QLatin1Char(',')) return Qt::Key_Comma;
    if (c == QLatin1Char('-')) return Qt::Key_Minus;
    if (c == QLatin1Char(' ')) return Qt::Key_Space;
    return c.toUpper().unicode();
}

}  // namespace

void teclear(int tecla, const QString& texto, Qt::KeyboardModifiers mod, QWidget* w) {
    if (!w) w = QApplication::focusWidget();
    if (!w) return;
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(tipo, tecla, mod, texto);
        QApplication::sendEvent(w, &e);
    }
    QApplication::processEvents();
}

bool escribirHastaAviso(const QString& texto, const prompts::ScriptedPrompts& prompts) {
    const qsizetype antes = prompts.messages().size();
    for (QChar c : texto) {
        teclear(codigoDeTecla(c), QString(c));
        if (prompts.messages().size() > antes) return true;
    }
    return false;
}

bool pegarHastaAviso(const QString& texto, const prompts::ScriptedPrompts& prompts) {
    const qsizetype antes = prompts.messages().size();
    QApplication::clipboard()->setText(texto);
    teclear(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    return prompts.messages().size() > antes;
}

QList<QWidget*> recorrerConTab(QWidget* desde, int pasos, bool atras) {
    desde->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QList<QWidget*> vistos;
    for (int i = 0; i < pasos; ++i) {
        if (atras)
            teclear(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        else
            teclear(Qt::Key_Tab, QStringLiteral("\t"));
        vistos << QApplication::focusWidget();
    }
    return vistos;
}

void entrarEnCaja(QLineEdit* caja, QWidget* anterior, Entrada entrada) {
    switch (entrada) {
    case Entrada::Tab:
        anterior->setFocus(Qt::OtherFocusReason);
        teclear(Qt::Key_Tab, QStringLiteral("\t"));
        break;
    case Entrada::Clic:
        clic(caja, caja->rect().center());
        break;
    case Entrada::DobleClicEnteros: {
        // The press of the double click gives the focus; the double click itself falls on the
        // second place of the whole part.
        clic(caja, caja->rect().center());
        QApplication::processEvents();
        QPoint punto(-1, caja->height() / 2);
        for (int x = 0; x < caja->width() && punto.x() < 0; ++x)
            if (caja->cursorPositionAt(QPoint(x, punto.y())) == 1) punto.setX(x);
        for (QEvent::Type tipo : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent e(tipo, QPointF(punto), caja->mapToGlobal(QPointF(punto)), Qt::LeftButton,
                          tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(caja, &e);
        }
        break;
    }
    case Entrada::CtrlA:
        clic(caja, caja->rect().center());
        QApplication::processEvents();
        caja->setCursorPosition(1);
        teclear(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        break;
    }
    QApplication::processEvents();
}

void teclearEnCaja(QLineEdit* caja, QWidget* anterior, Entrada entrada, const QString& tecleado,
                   const QString& aviso, const QString& mostrado, const prompts::ScriptedPrompts& prompts,
                   Via via) {
    const qsizetype antes = prompts.messages().size();
    entrarEnCaja(caja, anterior, entrada);
    ASSERT_EQ(QApplication::focusWidget(), caja);
    if (entrada != Entrada::DobleClicEnteros) {
        EXPECT_EQ(caja->selectedText().size(), caja->displayText().size());
    }
    const bool avisado =
        via == Via::Pegar ? pegarHastaAviso(tecleado, prompts) : escribirHastaAviso(tecleado, prompts);
    EXPECT_EQ(avisado, !aviso.isEmpty());
    EXPECT_EQ(prompts.messages().mid(antes), aviso.isEmpty() ? QStringList() : QStringList{aviso});
    teclear(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_NE(QApplication::focusWidget(), caja);
    EXPECT_EQ(caja->displayText(), mostrado);
}

const std::vector<CasoImporte>& casosImporte() {
    static const std::vector<CasoImporte> casos = {
        {"coma decimal", 12.5, Entrada::Tab, Via::Teclas, "3,5", false, "3,50", 3.5},
        {"punto decimal", 12.5, Entrada::Tab, Via::Teclas, "3.5", false, "3,50", 3.5},
        {"clic", 12.5, Entrada::Clic, Via::Teclas, "7,25", false, "7,25", 7.25},
        {"Ctrl+A", 12.5, Entrada::CtrlA, Via::Teclas, "9", false, "9,00", 9},
        {"sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Teclas, "38.5", false, "38,50", 38.5},
        // The decimals shown stay after the mark typed: no figure goes.
        {"sobre la parte entera, con coma", 35.25, Entrada::DobleClicEnteros, Via::Teclas, "38,5", false, "38,525",
         38.525},
        {"solo la parte entera", 35.25, Entrada::DobleClicEnteros, Via::Teclas, "38", false, "38,25", 38.25},
        // A second mark typed is the decimal mark; the first one goes and its figures stay.
        {"punto de millares y coma decimal", 12.5, Entrada::Tab, Via::Teclas, "1.234,5", false, "1234,50", 1234.5},
        {"dos puntos", 12.5, Entrada::Tab, Via::Teclas, "1.234.5", false, "1234,50", 1234.5},
        {"coma y luego punto", 12.5, Entrada::Tab, Via::Teclas, "1,234.5", false, "1234,50", 1234.5},
        // Up to four decimals are stored as typed; a fifth is refused as it is typed.
        {"cuatro decimales", 12.5, Entrada::Tab, Via::Teclas, "12.3456", false, "12,3456", 12.3456},
        {"céntimo y cuarto", 12.5, Entrada::Clic, Via::Teclas, "0,0125", false, "0,0125", 0.0125},
        {"menos de un céntimo", 12.5, Entrada::Tab, Via::Teclas, "0.004", false, "0,004", 0.004},
        {"quinto decimal", 12.5, Entrada::Tab, Via::Teclas, "1.23456", true, "1,2345", 1.2345},
        {"exponente", 12.5, Entrada::Tab, Via::Teclas, "1e3", true, "1,00", 1},
        {"signo", 12.5, Entrada::Tab, Via::Teclas, "-5", true, "12,50", 12.5},
        {"letra tras cifras", 12.5, Entrada::Tab, Via::Teclas, "4a", true, "4,00", 4},
        // What is pasted goes in as if typed key by key, or is refused whole with the message.
        {"pegado con punto de millares", 12.5, Entrada::Tab, Via::Pegar, "1.234,5", false, "1234,50", 1234.5},
        {"pegado con punto decimal", 12.5, Entrada::Clic, Via::Pegar, "38.5", false, "38,50", 38.5},
        {"pegado sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Pegar, "1.234,5", false, "1234,50",
         1234.5},
        {"pegado con letra", 12.5, Entrada::Tab, Via::Pegar, "12a", true, "12,50", 12.5},
        {"pegado con signo", 12.5, Entrada::Tab, Via::Pegar, "-5", true, "12,50", 12.5},
        {"pegado con cinco decimales", 12.5, Entrada::Tab, Via::Pegar, "1,23456", true, "12,50", 12.5},
    };
    return casos;
}

}  // namespace testing_support
