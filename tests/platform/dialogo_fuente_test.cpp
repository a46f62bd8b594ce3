// The font dialog of the prompts: Spanish, it chooses the font and the text colour together,
// and the Qt prompts answer both, or nothing on Cancel.

#include <QApplication>
#include <QFontDatabase>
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

// A name the machine lacks opens on the face the text is drawn in, with the font's styles; the
// dialog answers the name it was given while that face stays chosen, and another face by its
// own name.
TEST(DialogoFuente, AbreEnLaCaraDeLaFuenteConSuEstiloYDevuelveSuNombre) {
    if (QFontDatabase::hasFamily(QStringLiteral("Arial"))) GTEST_SKIP() << "Arial está instalada";
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(10);
    arial.setBold(true);
    DialogoFuente d(arial, QColor(Qt::black), {});
    QList<QLineEdit*> solo_lectura;
    for (QLineEdit* e : d.findChildren<QLineEdit*>())
        if (e->isReadOnly()) solo_lectura << e;
    ASSERT_GE(solo_lectura.size(), 2);
    EXPECT_EQ(solo_lectura[0]->text(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(solo_lectura[1]->text(), QStringLiteral("Bold"));
    QFont f = d.fuente();
    EXPECT_EQ(f.family(), QStringLiteral("Arial"));
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_EQ(f.pointSize(), 10);

    QFont cursiva(QStringLiteral("Arial"));
    cursiva.setPointSize(12);
    cursiva.setItalic(true);
    d.ponerFuente(cursiva);
    f = d.fuente();
    EXPECT_EQ(f.family(), QStringLiteral("Arial"));
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(f.bold());
    EXPECT_EQ(f.pointSize(), 12);

    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSize(12);
    d.ponerFuente(serif);
    EXPECT_EQ(d.fuente().family(), QStringLiteral("DejaVu Serif"));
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
