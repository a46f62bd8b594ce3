#include "common/teclear.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

#include "common/eventos.h"
#include "common/portapapeles.h"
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

// Amounts longer than a double or a cost box keeps.
const std::string kNueves64(64, '9');
const std::string kUnoYCeros = "1" + std::string(61, '0');
const std::string kUnoYCerosMostrado = "1" + std::string(60, '0') + ",00";
const std::string kCeros65(65, '0');

// The largest amount a cost box of a Currency field takes, as its message writes it.
const std::string& topeDelMensaje() {
    static const std::string tope = [] {
        const QString prefijo = QStringLiteral("no mayor que ");
        QString t = coste::kMayorMoneda.mid(coste::kMayorMoneda.indexOf(prefijo) + prefijo.size());
        t.chop(1);
        return t.toStdString();
    }();
    return tope;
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
    const PortapapelesComoEstaba portapapeles;
    QApplication::clipboard()->setText(texto);
    teclear(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    return prompts.messages().size() > antes;
}

bool pegarConElMenuHastaAviso(const QString& texto, const prompts::ScriptedPrompts& prompts) {
    const qsizetype antes = prompts.messages().size();
    const PortapapelesComoEstaba portapapeles;
    QApplication::clipboard()->setText(texto);
    QWidget* caja = QApplication::focusWidget();
    EXPECT_NE(caja, nullptr);
    if (!caja) return false;
    bool pegado = false;
    // The menu runs its own loop: "Pegar" is chosen from inside it, once it shows.
    QTimer::singleShot(0, caja, [&pegado] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        const QString pegar = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* a : menu->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == pegar && a->isEnabled()) {
                menu->close();
                a->trigger();
                pegado = true;
                return;
            }
        menu->close();
    });
    const QPoint centro = caja->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centro, caja->mapToGlobal(centro));
    QApplication::sendEvent(caja, &menu);
    // The window the menu came from is active again once it closes, as a window system makes
    // it (the offscreen platform does not), and the box holds the focus again.
    QApplication::setActiveWindow(caja->window());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), caja);
    EXPECT_TRUE(pegado) << "no \"Pegar\" in the box's context menu";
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
    case Entrada::TrasLaPrimera:
        anterior->setFocus(Qt::OtherFocusReason);
        teclear(Qt::Key_Tab, QStringLiteral("\t"));
        teclear(Qt::Key_Home);
        teclear(Qt::Key_Right);
        break;
    case Entrada::AlFinal:
        anterior->setFocus(Qt::OtherFocusReason);
        teclear(Qt::Key_Tab, QStringLiteral("\t"));
        teclear(Qt::Key_End);
        break;
    }
    QApplication::processEvents();
}

void teclearEnCaja(QLineEdit* caja, QWidget* anterior, Entrada entrada, const QString& tecleado,
                   const QString& aviso, const QString& mostrado, const prompts::ScriptedPrompts& prompts,
                   Via via, const QString& avisoAlEntrar) {
    const qsizetype antes = prompts.messages().size();
    entrarEnCaja(caja, anterior, entrada);
    EXPECT_EQ(prompts.messages().mid(antes), avisoAlEntrar.isEmpty() ? QStringList() : QStringList{avisoAlEntrar});
    ASSERT_EQ(QApplication::focusWidget(), caja);
    if (entrada == Entrada::TrasLaPrimera || entrada == Entrada::AlFinal) {
        EXPECT_EQ(caja->cursorPosition(), entrada == Entrada::AlFinal ? caja->text().size() : 1);
        EXPECT_FALSE(caja->hasSelectedText());
    } else if (entrada != Entrada::DobleClicEnteros) {
        EXPECT_EQ(caja->selectedText().size(), caja->displayText().size());
    }
    const bool avisado = via == Via::Pegar  ? pegarHastaAviso(tecleado, prompts)
                         : via == Via::Menu ? pegarConElMenuHastaAviso(tecleado, prompts)
                                            : escribirHastaAviso(tecleado, prompts);
    EXPECT_EQ(avisado, !aviso.isEmpty());
    QStringList avisos;
    if (!avisoAlEntrar.isEmpty()) avisos << avisoAlEntrar;
    if (!aviso.isEmpty()) avisos << aviso;
    EXPECT_EQ(prompts.messages().mid(antes), avisos);
    teclear(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_NE(QApplication::focusWidget(), caja);
    EXPECT_EQ(caja->displayText(), mostrado);
}

void soltarEnCaja(QLineEdit* caja, int posicion, const QString& texto) {
    QPoint donde(caja->width() - 3, caja->height() / 2);
    if (posicion >= 0) {
        // The first point of the box where its cursor would stand at that place.
        donde.setX(-1);
        for (int x = 0; x < caja->width() && donde.x() < 0; ++x)
            if (caja->cursorPositionAt(QPoint(x, donde.y())) == posicion) donde.setX(x);
        EXPECT_GE(donde.x(), 0) << "no point of the box at place " << posicion;
    }
    QMimeData datos;
    datos.setText(texto);
    QDragEnterEvent entra(donde, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caja, &entra);
    EXPECT_TRUE(entra.isAccepted());
    QDragMoveEvent mueve(donde, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caja, &mueve);
    QDropEvent suelta(QPointF(donde), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caja, &suelta);
    QApplication::processEvents();
}

void seVeEntero(QLineEdit* caja) {
    const QString texto = caja->displayText();
    const int antes = caja->cursorPosition();
    // The box draws its text where the cursor can be seen: at its end, the text's start is as
    // far to the left as its whole width.
    caja->setCursorPosition(int(texto.size()));
    caja->grab();
    const int fin = caja->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const int principio = fin - caja->fontMetrics().horizontalAdvance(texto);
    EXPECT_GE(principio, caja->contentsRect().left()) << texto.toStdString();
    EXPECT_LE(fin, caja->contentsRect().right()) << texto.toStdString();
    caja->setCursorPosition(antes);
}

const std::vector<CasoSoltado>& casosSoltado() {
    using namespace coste;
    static const std::vector<CasoSoltado> casos = {
        // Where it falls, among the figures shown, checked as typing there is checked.
        {"antes de la primera cifra", 35, 0, "5", {}, "535,00", 535},
        {"entre las cifras", 35, 1, "0", {}, "305,00", 305},
        {"tras los decimales", 35, -1, "5", {}, "35,005", 35.005},
        {"decimales ante la coma", 1234.5, 4, ",75", {}, "1234,75", 1234.75},
        {"punto de millares", 1234.5, 1, ".", {}, "1234,50", 1234.5},
        // Refused with the reason typing it there gives, the amount left as it was.
        {"coma tras los decimales", 1234.5, -1, ",75", {kMarcas}, "1234,50", 1234.5},
        {"con una letra", 35, 0, "7a", {kCaracter}, "35,00", 35},
        {"un quinto decimal", 0.125, -1, "55", {kDecimales}, "0,125", 0.125},
        {"blancos solos", 35, 0, " \n", {}, "35,00", 35},
        // On a stored amount of more decimals than the box takes, rounded as entering it does.
        {"sobre un importe de siete decimales", 12.3456789, 0, "5", {redondeo("12,3456789", "12,3457")}, "512,3457",
         512.3457},
        {"rechazado sobre un importe de siete decimales", 12.3456789, 0, "a",
         {redondeo("12,3456789", "12,3457"), kCaracter}, "12,3456789", 12.3456789},
    };
    return casos;
}

const std::vector<CasoVaciado>& casosVaciado() {
    static const std::vector<CasoVaciado> casos = {
        {"retroceso y Alt+A", Qt::Key_Backspace, Qt::NoModifier, false},
        {"Supr y el ratón", Qt::Key_Delete, Qt::NoModifier, true},
        {"Ctrl+X y Alt+A", Qt::Key_X, Qt::ControlModifier, false},
    };
    return casos;
}

void vaciar(const CasoVaciado& caso) {
    // Ctrl+X puts what it takes away on the clipboard.
    const PortapapelesComoEstaba portapapeles;
    teclear(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    teclear(caso.tecla, QString(), caso.mod);
}

const std::vector<CasoImporte>& casosImporte(CampoCoste campo) {
    using namespace coste;
    static const std::vector<CasoImporte> comunes = {
        {"coma decimal", 12.5, Entrada::Tab, Via::Teclas, "3,5", {}, "3,50", 3.5},
        {"punto decimal", 12.5, Entrada::Tab, Via::Teclas, "3.5", {}, "3,50", 3.5},
        {"clic", 12.5, Entrada::Clic, Via::Teclas, "7,25", {}, "7,25", 7.25},
        {"Ctrl+A", 12.5, Entrada::CtrlA, Via::Teclas, "9", {}, "9,00", 9},
        {"solo la parte entera", 35.25, Entrada::DobleClicEnteros, Via::Teclas, "38", {}, "38,25", 38.25},
        // A decimal mark typed over the whole part stands before the decimal mark the amount
        // keeps: it takes the cursor past that mark and selects the decimals, which what follows
        // replaces, typed or pasted alike; the amount keeps the meaning the user gave it.
        {"coma decimal sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Teclas, "38,5", {}, "38,50", 38.5},
        {"coma decimal pegada sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Pegar, "38,5", {}, "38,50",
         38.5},
        {"decimales sobre la parte entera", 35.25, Entrada::DobleClicEnteros, Via::Teclas, "0,75", {}, "0,75", 0.75},
        {"decimales pegados sobre la parte entera", 35.25, Entrada::DobleClicEnteros, Via::Pegar, "0,75", {}, "0,75",
         0.75},
        {"punto decimal sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Teclas, "38.5", {}, "38,50", 38.5},
        {"punto decimal pegado sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Pegar, "38.5", {}, "38,50",
         38.5},
        {"coma sola sobre la parte entera", 35.25, Entrada::DobleClicEnteros, Via::Teclas, ",5", {}, "0,50", 0.5},
        // An amount typed over the whole part reads as the same keys typed into an empty box:
        // a point right after the figures becomes the decimal mark, a thousands point once a
        // comma or another group of three follows.
        {"millares sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Teclas, "1.234,5", {}, "1234,50",
         1234.5},
        {"millares pegados sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Pegar, "1.234,5", {},
         "1234,50", 1234.5},
        {"millares pegados con el menú sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Menu, "1.234,5",
         {}, "1234,50", 1234.5},
        {"millares sobre la parte entera con decimales", 35.25, Entrada::DobleClicEnteros, Via::Teclas, "1.234,5",
         {}, "1234,50", 1234.5},
        {"puntos de millares sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Teclas, "1.234.567,25", {},
         "1234567,25", 1234567.25},
        {"millares y coma sola sobre la parte entera", 35.25, Entrada::DobleClicEnteros, Via::Teclas, "1.234,", {},
         "1234,00", 1234},
        {"un punto sobre la parte entera", 35.25, Entrada::DobleClicEnteros, Via::Teclas, "1.234", {}, "1,234", 1.234},
        {"punto sin decimales sobre la parte entera", 35.25, Entrada::DobleClicEnteros, Via::Teclas, "38.", {},
         "38,25", 38.25},
        // Past the decimal mark, a mark more is refused, as in an empty box: the amount's
        // figures as the user gave them stay.
        {"coma de más sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Teclas, "38,5,", kMarcas, "38,50",
         38.5},
        // A stored amount of more decimals than the box takes (as another program leaves it) is
        // taken as any other once the box is entered: rounded to the fourth, halves away from
        // zero, with a notice; what is typed over it is what any amount would give, and left
        // as it is, it is stored as it came.
        {"parte entera de un importe de siete decimales", 12.3456789, Entrada::DobleClicEnteros, Via::Teclas, "13", {},
         "13,3457", 13.3457, {}, redondeo("12,3456789", "12,3457")},
        {"parte entera pegada de un importe de siete decimales", 12.3456789, Entrada::DobleClicEnteros, Via::Pegar,
         "13", {}, "13,3457", 13.3457, {}, redondeo("12,3456789", "12,3457")},
        {"importe de siete decimales sustituido", 12.3456789, Entrada::Clic, Via::Teclas, "7", {}, "7,00", 7, {},
         redondeo("12,3456789", "12,3457")},
        {"importe de siete decimales tecleado redondeado", 12.3456789, Entrada::Tab, Via::Teclas, "12,3457", {},
         "12,3457", 12.3457, {}, redondeo("12,3456789", "12,3457")},
        {"importe de siete decimales sin cambiar", 12.3456789, Entrada::AlFinal, Via::Teclas, "", {}, "12,3456789",
         12.3456789, {}, redondeo("12,3456789", "12,3457")},
        {"decimal de más en un importe de siete decimales", 12.3456789, Entrada::AlFinal, Via::Teclas, "5", kDecimales,
         "12,3456789", 12.3456789, {}, redondeo("12,3456789", "12,3457")},
        {"mitad de un importe de cinco decimales", 12.00005, Entrada::DobleClicEnteros, Via::Teclas, "13", {},
         "13,0001", 13.0001, {}, redondeo("12,00005", "12,0001")},
        {"importe de cinco decimales que redondea a un entero", 9.99995, Entrada::CtrlA, Via::Teclas, "", {},
         "9,99995", 9.99995, {}, redondeo("9,99995", "10,00")},
        {"millares mal agrupados sobre la parte entera", 35, Entrada::DobleClicEnteros, Via::Teclas, "1.23,5",
         kMarcas, "1,23", 1.23},
        // A point typed before the decimal mark is a thousands point where the groups of three
        // allow it, and the amount stays; any other mark there goes to the decimals.
        {"punto de millares antes del punto decimal", 1234.5, Entrada::TrasLaPrimera, Via::Teclas, ".", {}, "1234,50",
         1234.5},
        {"punto de millares pegado antes del punto decimal", 1234.5, Entrada::TrasLaPrimera, Via::Pegar, ".", {},
         "1234,50", 1234.5},
        {"punto de millares en un importe redondo", 3305, Entrada::TrasLaPrimera, Via::Teclas, ".", {}, "3305,00",
         3305},
        {"punto que no separa millares", 12345.5, Entrada::TrasLaPrimera, Via::Teclas, ".", {}, "12345,50", 12345.5},
        {"coma antes de la coma decimal", 1234.5, Entrada::TrasLaPrimera, Via::Teclas, ",", {}, "1234,50", 1234.5},
        {"coma pegada antes de la coma decimal", 1234.5, Entrada::TrasLaPrimera, Via::Pegar, ",", {}, "1234,50",
         1234.5},
        {"coma antes de la coma decimal y decimales", 1234.5, Entrada::TrasLaPrimera, Via::Teclas, ",75", {},
         "1234,75", 1234.75},
        // The box is entered with the amount as it shows outside, its decimal comma: a mark
        // typed after its decimals is refused, and the amount stays readable.
        {"coma tras los decimales", 1.234, Entrada::AlFinal, Via::Teclas, ",5", kMarcas, "1,234", 1.234},
        {"punto tras los decimales", 1.234, Entrada::AlFinal, Via::Teclas, ".5", kMarcas, "1,234", 1.234},
        {"cifra tras los decimales", 1.234, Entrada::AlFinal, Via::Teclas, "5", {}, "1,2345", 1.2345},
        // A single point is the decimal mark; points between groups of three digits are
        // thousands points, before a decimal comma or without one.
        {"un punto", 12.5, Entrada::Tab, Via::Teclas, "1.234", {}, "1,234", 1.234},
        {"punto de millares y coma decimal", 12.5, Entrada::Tab, Via::Teclas, "1.234,5", {}, "1234,50", 1234.5},
        {"punto de millares y céntimos", 12.5, Entrada::Tab, Via::Teclas, "1.234,56", {}, "1234,56", 1234.56},
        {"puntos de millares", 12.5, Entrada::Tab, Via::Teclas, "1.234.567", {}, "1234567,00", 1234567},
        {"puntos de millares y coma", 12.5, Entrada::Clic, Via::Teclas, "12.345.678,25", {}, "12345678,25",
         12345678.25},
        // Points that stand between no groups of three: refused as they are typed, or, when the
        // last group still lacks figures, left as typed and refused by the save.
        {"grupo de cuatro cifras", 12.5, Entrada::Tab, Via::Teclas, "1.234.5678", kMarcas, "1234567,00", 1234567},
        {"grupo sin completar", 12.5, Entrada::Tab, Via::Teclas, "1.234.5", {}, "1.234.5", 12.5, kMarcas},
        {"punto tras los decimales tecleados", 12.5, Entrada::Tab, Via::Teclas, "12.50.", kMarcas, "12,50", 12.5},
        {"punto tras la coma", 12.5, Entrada::Tab, Via::Teclas, "1,234.5", kMarcas, "1,234", 1.234},
        {"solo la marca", 12.5, Entrada::Tab, Via::Teclas, ".", {}, ",", 12.5, kSinCifras},
        // Up to four decimals are stored as typed; a fifth is refused as it is typed.
        {"cuatro decimales", 12.5, Entrada::Tab, Via::Teclas, "12.3456", {}, "12,3456", 12.3456},
        {"céntimo y cuarto", 12.5, Entrada::Clic, Via::Teclas, "0,0125", {}, "0,0125", 0.0125},
        {"menos de un céntimo", 12.5, Entrada::Tab, Via::Teclas, "0.004", {}, "0,004", 0.004},
        {"quinto decimal", 12.5, Entrada::Tab, Via::Teclas, "1.23456", kDecimales, "1,2345", 1.2345},
        {"exponente", 12.5, Entrada::Tab, Via::Teclas, "1e3", kCaracter, "1,00", 1},
        {"signo", 12.5, Entrada::Tab, Via::Teclas, "-5", kCaracter, "12,50", 12.5},
        {"letra tras cifras", 12.5, Entrada::Tab, Via::Teclas, "4a", kCaracter, "4,00", 4},
        // What is pasted goes in as if typed key by key, or is refused whole with the message of
        // the key that would be.
        {"pegado con punto de millares", 12.5, Entrada::Tab, Via::Pegar, "1.234,5", {}, "1234,50", 1234.5},
        {"pegado con puntos de millares", 12.5, Entrada::Tab, Via::Pegar, "1.234.567", {}, "1234567,00", 1234567},
        {"pegado con punto decimal", 12.5, Entrada::Clic, Via::Pegar, "38.5", {}, "38,50", 38.5},
        {"pegado con letra", 12.5, Entrada::Tab, Via::Pegar, "12a", kCaracter, "12,50", 12.5},
        {"pegado con signo", 12.5, Entrada::Tab, Via::Pegar, "-5", kCaracter, "12,50", 12.5},
        {"pegado con cinco decimales", 12.5, Entrada::Tab, Via::Pegar, "1,23456", kDecimales, "12,50", 12.5},
        {"pegado con un grupo de dos cifras", 12.5, Entrada::Tab, Via::Pegar, "12.34.567", kMarcas, "12,50", 12.5},
        // Blanks and line breaks around what is pasted (a spreadsheet's cell copied) are none of
        // it; inside it they are characters the box does not take.
        {"pegado con salto de línea", 12.5, Entrada::Tab, Via::Pegar, "38,5\n", {}, "38,50", 38.5},
        {"pegado con blancos alrededor", 12.5, Entrada::Clic, Via::Pegar, " 1.234,5\t", {}, "1234,50", 1234.5},
        {"pegado con un blanco dentro", 12.5, Entrada::Tab, Via::Pegar, "1 234", kCaracter, "12,50", 12.5},
        // A paste says what typing would say: the first key typing refuses names the reason.
        {"pegado con letra tras un quinto decimal", 0.004, Entrada::AlFinal, Via::Pegar, "89x", kDecimales, "0,004",
         0.004},
        {"pegado con blanco tras un quinto decimal", 0.004, Entrada::AlFinal, Via::Pegar, "89 ", kDecimales, "0,004",
         0.004},
        {"pegado con letra tras una marca de más", 1.5, Entrada::AlFinal, Via::Pegar, ",5a", kMarcas, "1,50", 1.5},
        // The context menu's "Pegar" pastes as Ctrl+V does.
        {"pegado con el menú", 12.5, Entrada::Tab, Via::Menu, "1.234,5", {}, "1234,50", 1234.5},
        {"pegado con el menú con letra", 12.5, Entrada::Clic, Via::Menu, "12a", kCaracter, "12,50", 12.5},
        {"pegado con el menú sobre la parte entera", 35.25, Entrada::DobleClicEnteros, Via::Menu, "0,75", {}, "0,75",
         0.75},
        {"pegado con el menú con salto de línea", 12.5, Entrada::Tab, Via::Menu, "7,25\r\n", {}, "7,25", 7.25},
        // A figure the field cannot keep exactly is refused as it is typed, as a fifth decimal
        // is: a double gives back 15 significant figures, no more.
        {"dieciséis cifras", 12.5, Entrada::Tab, Via::Teclas, "1234567890123456", kCifras, "123456789012345,00",
         123456789012345.0},
        {"dieciséis cifras con decimales", 12.5, Entrada::Tab, Via::Teclas, "999999999999,9999", kCifras,
         "999999999999,999", 999999999999.999},
        {"la moneda mayor", 12.5, Entrada::Tab, Via::Teclas, "922337203685477,5807", kCifras, "922337203685477,00",
         922337203685477.0},
        // Zeros that end an amount are no figures it loses.
        {"quince cifras y ceros", 12.5, Entrada::Tab, Via::Teclas, "12345678901234,5000", {}, "12345678901234,50",
         12345678901234.5},
        // The box holds 64 characters.
        {"sesenta y cinco ceros", 12.5, Entrada::Tab, Via::Teclas, kCeros65.c_str(), kLargo, "0,00", 0},
    };
    // A Double holds any amount of 15 figures the box can show whole; a Currency (four decimals
    // on a 64-bit whole number) none beyond 922337203685477,5807.
    static const std::vector<CasoImporte> doble = [] {
        std::vector<CasoImporte> c = comunes;
        c.push_back({"sesenta y cuatro nueves", 12.5, Entrada::Tab, Via::Teclas, kNueves64.c_str(), kCifras,
                     "999999999999999,00", 999999999999999.0});
        c.push_back({"pegado de sesenta y cuatro nueves", 12.5, Entrada::Tab, Via::Pegar, kNueves64.c_str(), kCifras,
                     "12,50", 12.5});
        c.push_back({"tope de la moneda", 12.5, Entrada::Tab, Via::Teclas, "922337203685478", {}, "922337203685478,00",
                     922337203685478.0});
        // The box shows 64 characters: a one and 60 zeros with ",00", and not a zero more.
        c.push_back({"tan largo como la caja", 12.5, Entrada::Tab, Via::Teclas, kUnoYCeros.c_str(), kMayorDoble,
                     kUnoYCerosMostrado.c_str(), 1e60});
        return c;
    }();
    static const std::vector<CasoImporte> moneda = [] {
        std::vector<CasoImporte> c = comunes;
        c.push_back({"sesenta y cuatro nueves", 12.5, Entrada::Tab, Via::Teclas, kNueves64.c_str(), kMayorMoneda,
                     "99999999999999,00", 99999999999999.0});
        // Pasted, the nines are refused for the figure that typed would be refused first.
        c.push_back({"pegado de sesenta y cuatro nueves", 12.5, Entrada::Tab, Via::Pegar, kNueves64.c_str(),
                     kMayorMoneda, "12,50", 12.5});
        c.push_back({"tope de la moneda", 12.5, Entrada::Tab, Via::Teclas, "922337203685478", kMayorMoneda,
                     "92233720368547,00", 92233720368547.0});
        c.push_back({"al tope de la moneda", 12.5, Entrada::Tab, Via::Teclas, "922337203685477", {},
                     "922337203685477,00", 922337203685477.0});
        // The largest amount the message names can be typed, as it writes it.
        c.push_back({"el tope que dice el mensaje", 12.5, Entrada::Tab, Via::Teclas, topeDelMensaje().c_str(), {},
                     "922337203685477,00", 922337203685477.0});
        return c;
    }();
    return campo == CampoCoste::Moneda ? moneda : doble;
}

}  // namespace testing_support
