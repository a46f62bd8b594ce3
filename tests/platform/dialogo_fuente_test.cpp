// The font dialog of the prompts: Spanish, it chooses the font and the text colour together,
// and the Qt prompts answer both, or nothing on Cancel.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/prompts/dialogo_fuente.h"
#include "platform/prompts/qt_prompts.h"

namespace {

using prompts::DialogoFuente;

void tecla(QWidget* w, int key, const QString& texto = {}) {
    QKeyEvent pulsa(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QKeyEvent suelta(QEvent::KeyRelease, key, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsa);
    QApplication::sendEvent(w, &suelta);
}

// While the Qt prompts' dialog is up: picks a font and a colour, then a key answers it.
void alAbrirse(const QFont& fuente, const QColor& color, std::function<void(DialogoFuente&)> responder) {
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<DialogoFuente*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->ponerFuente(fuente);
        d->ponerColor(color);
        responder(*d);
    });
}

TEST(DialogoFuente, EnEspanyolConElColorJuntoALaFuente) {
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPointSize(10);
    DialogoFuente d(arial, QColor(0, 128, 0), {});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Fuente"));
    EXPECT_EQ(d.aceptar()->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(d.cancelar()->text(), QStringLiteral("Cancelar"));
    ASSERT_NE(d.botonColor(), nullptr);
    EXPECT_EQ(d.color(), QColor(0, 128, 0));
    EXPECT_EQ(d.fuente().family(), QStringLiteral("Liberation Sans"));
}

TEST(DialogoFuente, LosPromptsDeQtDevuelvenFuenteYColor) {
    prompts::QtPrompts qt;
    QFont inicial(QStringLiteral("Liberation Sans"));
    inicial.setPointSize(10);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSize(14);
    serif.setItalic(true);

    // Space on the focused "Aceptar".
    alAbrirse(serif, QColor(200, 10, 20), [](DialogoFuente& d) {
        d.aceptar()->setFocus();
        tecla(d.aceptar(), Qt::Key_Space, QStringLiteral(" "));
    });
    auto r = qt.chooseFont(inicial, QColor(Qt::blue), {});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(r->font.pointSize(), 14);
    EXPECT_TRUE(r->font.italic());
    EXPECT_EQ(r->color, QColor(200, 10, 20));

    // Escape in the box of the font's name is Cancel: nothing, and the dialog goes.
    alAbrirse(serif, QColor(200, 10, 20), [](DialogoFuente& d) {
        auto* nombre = d.findChild<QLineEdit*>();
        ASSERT_NE(nombre, nullptr);
        tecla(nombre, Qt::Key_Escape);
    });
    EXPECT_FALSE(qt.chooseFont(inicial, QColor(Qt::blue), {}).has_value());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Enter there is Aceptar.
    alAbrirse(serif, QColor(200, 10, 20), [](DialogoFuente& d) { tecla(d.findChild<QLineEdit*>(), Qt::Key_Return); });
    r = qt.chooseFont(inicial, QColor(Qt::blue), {});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->color, QColor(200, 10, 20));
}

}  // namespace
