// The font dialog of the prompts: Spanish, it chooses the font and the text colour together,
// opens on the font it is given, and the Qt prompts answer both, or nothing on Cancel.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "common/catalogo_qt.h"
#include "common/eventos.h"
#include "common/fixture.h"
#include "common/partes_fuente.h"
#include "platform/prompts/dialogo_fuente.h"
#include "platform/prompts/qt_prompts.h"

namespace {

using prompts::DialogoFuente;
using testing_support::PartesDeFuente;
using testing_support::partesDeFuente;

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

// What the Qt prompts answer for `inicial` when `responder` has worked the dialog as it opened.
std::optional<prompts::FontChoice> elegir(const QFont& inicial, std::function<void(DialogoFuente&)> responder) {
    bool abierto = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<DialogoFuente*>(QApplication::activeModalWidget());
        abierto = d != nullptr;
        if (!d) return;
        responder(*d);
        // A step that did not answer the dialog leaves it to Cancel.
        if (d->isVisible()) d->reject();
    });
    prompts::QtPrompts qt;
    auto r = qt.chooseFont(inicial, QColor(Qt::black), {});
    EXPECT_TRUE(abierto);
    return r;
}

// The texts of the style list, as shown.
QStringList estilosMostrados(const PartesDeFuente& p) {
    QStringList r;
    for (int i = 0; i < p.estilos->model()->rowCount(); ++i) r << p.estilos->model()->index(i, 0).data().toString();
    return r;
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
    EXPECT_EQ(solo_lectura[1]->text(), QStringLiteral("Negrita"));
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

// Keyboard alone: the dialog opens with the keyboard in the family list, which its box stands
// for (and shows the focus of); Tab goes through the controls in the order they stand on the screen, row by row, back
// to the family list; Escape then leaves the dialog answering nothing.
TEST(DialogoFuente, ElTecladoSigueLaPantalla) {
    QFont dada(QStringLiteral("Liberation Sans"));
    dada.setPointSize(10);
    dada.setBold(true);
    bool foco_inicial = false;
    QList<QWidget*> esperado, recorrido;
    const auto r = elegir(dada, [&](DialogoFuente& d) {
        const PartesDeFuente p = partesDeFuente(d);
        const QList<QCheckBox*> efectos = d.findChildren<QCheckBox*>();
        auto* escrituras = d.findChild<QComboBox*>();
        if (!p.completas() || efectos.size() != 2 || !escrituras) return;
        foco_inicial = d.focusWidget() == p.familias && p.familia->focusProxy() == p.familias;
        esperado = {p.estilos, p.tamanyos, efectos[0], efectos[1], p.muestra, escrituras,
                    d.botonColor(), d.aceptar(), d.cancelar(), p.familias};
        for (int i = 0; i < esperado.size(); ++i) recorrido << testing_support::tecla(&d, Qt::Key_Tab);
        testing_support::tecla(&d, Qt::Key_Escape);
    });
    EXPECT_TRUE(foco_inicial);
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(recorrido, esperado);
    EXPECT_FALSE(r.has_value());
}

// ---- the font it opens on, with and without Qt's Spanish catalogue ----

// Qt's catalogue gives Qt's own names of the styles in Spanish ("Negrita"), while the style list
// holds the font files' own names ("Bold"): the dialog opens right either way.
class DialogoFuenteCatalogo : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            catalogo_.emplace();
            if (!catalogo_->instalado()) GTEST_SKIP() << "falta el catálogo de Qt en español";
        }
    }
    std::optional<testing_support::CatalogoQtEspanyol> catalogo_;
};

// The dialog opens on the face, the style and the size of the font given, its sample drawn in
// them, and "Aceptar" clicked with nothing changed answers that very font.
TEST_P(DialogoFuenteCatalogo, AbreEnElEstiloDeLaFuenteYAceptarNoCambiaNada) {
    const bool hay_arial = QFontDatabase::hasFamily(QStringLiteral("Arial"));
    const struct {
        const char* familia;
        bool negrita, cursiva;
        const char* cara;     // the face shown; none: the machine's
        const char* estilo;   // the style shown
    } casos[] = {
        {"Liberation Sans", false, false, "Liberation Sans", "Normal"},
        {"Liberation Sans", true, false, "Liberation Sans", "Negrita"},
        {"Liberation Sans", false, true, "Liberation Sans", "Cursiva"},
        {"Liberation Sans", true, true, "Liberation Sans", "Negrita cursiva"},
        {"Liberation Serif", false, false, "Liberation Serif", "Normal"},
        {"Liberation Serif", true, false, "Liberation Serif", "Negrita"},
        {"Liberation Serif", false, true, "Liberation Serif", "Cursiva"},
        {"Liberation Serif", true, true, "Liberation Serif", "Negrita cursiva"},
        {"Liberation Mono", true, false, "Liberation Mono", "Negrita"},
        {"Liberation Mono", false, true, "Liberation Mono", "Cursiva"},
        {"DejaVu Sans", false, false, "DejaVu Sans", "Normal"},
        {"DejaVu Sans", true, false, "DejaVu Sans", "Negrita"},
        {"DejaVu Serif", false, false, "DejaVu Serif", "Normal"},
        {"DejaVu Serif", true, false, "DejaVu Serif", "Negrita"},
        {"DejaVu Sans Mono", false, false, "DejaVu Sans Mono", "Normal"},
        // A new annotation's font, shown as its metric twin where the machine lacks it.
        {"Arial", true, false, "Liberation Sans", "Negrita"},
        {"Arial", false, false, "Liberation Sans", "Normal"},
        {"Arial", false, true, "Liberation Sans", "Cursiva"},
        {"Arial", true, true, "Liberation Sans", "Negrita cursiva"},
        // A family without bold (the list's generic "Sans Serif") shows the face the bold text
        // is drawn in, whichever the machine has, and answers its own name.
        {"Sans Serif", true, false, nullptr, "Negrita"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 negrita %2 cursiva %3").arg(c.familia).arg(c.negrita).arg(c.cursiva).toStdString());
        QFont dada{QString::fromUtf8(c.familia)};
        dada.setPointSize(12);
        dada.setBold(c.negrita);
        dada.setItalic(c.cursiva);
        QString cara, estilo, tamanyo;
        std::optional<QFont> muestra;
        const auto r = elegir(dada, [&](DialogoFuente& d) {
            const PartesDeFuente p = partesDeFuente(d);
            if (!p.completas()) return;
            cara = p.familia->text();
            estilo = p.estilo->text();
            tamanyo = p.tamanyo->text();
            muestra = p.muestra->font();
            testing_support::clic(d.aceptar());
        });
        if (c.cara && !(QString::fromUtf8(c.familia) == QStringLiteral("Arial") && hay_arial)) {
            EXPECT_EQ(cara, QString::fromUtf8(c.cara));
        }
        EXPECT_EQ(estilo, QString::fromUtf8(c.estilo));
        EXPECT_EQ(tamanyo, QStringLiteral("12"));
        ASSERT_TRUE(muestra.has_value());
        EXPECT_EQ(muestra->bold(), c.negrita);
        EXPECT_EQ(muestra->italic(), c.cursiva);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->font.family(), QString::fromUtf8(c.familia));
        EXPECT_EQ(r->font.bold(), c.negrita);
        EXPECT_EQ(r->font.italic(), c.cursiva);
        EXPECT_EQ(r->font.pointSize(), 12);
    }
}

// Every style of every family the list offers: a font of that family with the style's weight
// and slant opens on a style of that weight and slant, and Enter answers the font unchanged.
TEST_P(DialogoFuenteCatalogo, CadaEstiloDeCadaFamiliaDeLaLista) {
    int casos = 0;
    for (const QString& familia : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(familia)) continue;
        for (const QString& estilo : QFontDatabase::styles(familia)) {
            const QFont cara = QFontDatabase::font(familia, estilo, 12);
            SCOPED_TRACE((familia + QStringLiteral(" / ") + estilo).toStdString());
            QFont dada(familia);
            dada.setPointSize(12);
            dada.setBold(cara.bold());
            dada.setItalic(cara.italic());
            std::optional<QFont> muestra;
            const auto r = elegir(dada, [&](DialogoFuente& d) {
                const PartesDeFuente p = partesDeFuente(d);
                if (p.muestra) muestra = p.muestra->font();
                testing_support::tecla(&d, Qt::Key_Return);
            });
            ASSERT_TRUE(muestra.has_value());
            EXPECT_EQ(muestra->bold(), cara.bold());
            EXPECT_EQ(muestra->italic(), cara.italic());
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->font.family(), familia);
            EXPECT_EQ(r->font.bold(), cara.bold());
            EXPECT_EQ(r->font.italic(), cara.italic());
            EXPECT_EQ(r->font.pointSize(), 12);
            ++casos;
        }
    }
    EXPECT_GE(casos, 8);
}

INSTANTIATE_TEST_SUITE_P(DialogoFuente, DialogoFuenteCatalogo, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "ConCatalogoDeQt" : "SinCatalogo");
                         });

// ---- style names in Spanish ----

TEST(DialogoFuente, NombresDeLosEstilosEnEspanyol) {
    const struct {
        const char* fichero;
        const char* espanyol;
    } casos[] = {
        {"Regular", "Normal"},
        {"Book", "Normal"},
        {"Roman", "Normal"},
        {"Normal", "Normal"},
        {"Bold", "Negrita"},
        {"Italic", "Cursiva"},
        {"Oblique", "Oblicua"},
        {"Bold Italic", "Negrita cursiva"},
        {"Bold Oblique", "Negrita oblicua"},
        {"Book Oblique", "Oblicua"},
        {"Demi", "Seminegrita"},
        {"Demi Oblique", "Seminegrita oblicua"},
        {"SemiBold", "Seminegrita"},
        {"BoldItalic", "Negrita cursiva"},
        {"Extra-Bold", "Extranegrita"},
        {"Semi Bold Italic", "Seminegrita cursiva"},
        {"ExtraLight", "Extrafina"},
        {"Light Italic", "Fina cursiva"},
        {"Medium Italic", "Media cursiva"},
        {"Condensed", "Condensada"},
        {"Condensed Bold Oblique", "Condensada negrita oblicua"},
        {"Black", "Negra"},
        // Spanish already, or no style word: as it is.
        {"Cursiva", "Cursiva"},
        {"Negrita cursiva", "Negrita cursiva"},
        {"Oblicua", "Oblicua"},
        {"W3", "W3"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(prompts::nombreDeEstilo(QString::fromUtf8(c.fichero)), QString::fromUtf8(c.espanyol)) << c.fichero;
}

// The style list and the style box show the styles in Spanish whatever the font files call
// them; choosing one with the keyboard still chooses that style's face.
TEST_P(DialogoFuenteCatalogo, LosEstilosSeMuestranYSeEligenEnEspanyol) {
    QFont dada(QStringLiteral("Liberation Sans"));
    dada.setPointSize(10);
    QStringList mostrados;
    struct Paso {
        QString caja, fila;
        bool negrita, cursiva;
    };
    QList<Paso> pasos;
    const auto r = elegir(dada, [&](DialogoFuente& d) {
        const PartesDeFuente p = partesDeFuente(d);
        if (!p.estilos || !p.estilo || !p.muestra) return;
        mostrados = estilosMostrados(p);
        // The style list takes the focus; Home, then Down through the list.
        p.estilos->setFocus();
        testing_support::tecla(&d, Qt::Key_Home);
        for (int i = 0; i < mostrados.size(); ++i) {
            if (i > 0) testing_support::tecla(&d, Qt::Key_Down);
            pasos << Paso{p.estilo->text(), p.estilos->currentIndex().data().toString(), p.muestra->font().bold(),
                          p.muestra->font().italic()};
        }
        testing_support::tecla(&d, Qt::Key_Return);
    });
    QStringList ordenados = mostrados;
    ordenados.sort();
    EXPECT_EQ(ordenados, QStringList({QStringLiteral("Cursiva"), QStringLiteral("Negrita"),
                                      QStringLiteral("Negrita cursiva"), QStringLiteral("Normal")}));
    ASSERT_EQ(pasos.size(), mostrados.size());
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.caja.toStdString());
        EXPECT_EQ(p.caja, p.fila);
        EXPECT_EQ(p.negrita, p.caja.startsWith(QStringLiteral("Negrita")));
        EXPECT_EQ(p.cursiva, p.caja.endsWith(QStringLiteral("ursiva")));
    }
    // The last style stays chosen: the answer is its face.
    ASSERT_TRUE(r.has_value());
    ASSERT_FALSE(pasos.isEmpty());
    EXPECT_EQ(r->font.bold(), pasos.last().negrita);
    EXPECT_EQ(r->font.italic(), pasos.last().cursiva);
}

}  // namespace
