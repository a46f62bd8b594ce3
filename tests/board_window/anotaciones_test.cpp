// Text annotations on a board: a new one at the mouse point, font, background colour,
// deletion, the in-use marks of each board, and what pressing an annotation, its focus, its
// sizing border and its keys do.

#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "board_window/cuadro_texto.h"
#include "board_window/ventanas.h"
#include "common/catalogo_qt.h"
#include "common/eventos.h"
#include "common/partes_fuente.h"
#include "common/pdf.h"
#include "platform/prompts/dialogo_fuente.h"
#include "platform/prompts/qt_prompts.h"
#include "platform/sheet/system_printers.h"
#include "printing/imprimir_esquema.h"
#include "printing/marcos_datos.h"
#include "prueba_herramientas.h"

namespace bw_test {
namespace {

using board_window::Arrastrado;
using board_window::CuadroTexto;
using board_window::Pizarra;

class Anotaciones : public PruebaHerramientas {
protected:
    void SetUp() override {
        PruebaHerramientas::SetUp();
        p = pizarra();
        p->modelo().guardado = true;
    }
    // A new annotation through the board menu, at (x, y).
    int nueva(Pizarra* q, int x, int y) {
        q->modelo().raton_x = x;
        q->modelo().raton_y = y;
        const auto antes = q->modelo().indices_texto();
        q->pulsarCommand(2);
        for (int i : q->modelo().indices_texto())
            if (std::find(antes.begin(), antes.end(), i) == antes.end()) return i;
        return 0;
    }
    CuadroTexto* editor(Pizarra* q, int i) { return dynamic_cast<CuadroTexto*>(q->cuadroTexto(i)); }
    bool botones(bool visibles, bool habilitados) {
        for (int b : {8, 9, 10})
            if (app.principal_.botonVisible(b) != visibles || app.principal_.botonHabilitado(b) != habilitados) return false;
        return true;
    }
    Pizarra* p = nullptr;
};

// ---- new annotation ----

TEST_F(Anotaciones, LaPrimeraAnotacionDeUnaPizarra) {
    p->modelo().raton_x = 30;
    p->modelo().raton_y = 40;
    board_window::pulsarEnPizarraActiva(app, 2);   // the board menu's "Añadir cuadro de texto"
    ASSERT_EQ(p->modelo().indices_texto(), std::vector<int>{1});
    const board::Anotacion& a = p->modelo().texto(1);
    EXPECT_DOUBLE_EQ(a.left, 30);
    EXPECT_DOUBLE_EQ(a.top, 40);
    EXPECT_DOUBLE_EQ(a.width, 48);
    EXPECT_DOUBLE_EQ(a.height, 10);
    EXPECT_EQ(a.fuente, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(a.tamanyo, 10);
    EXPECT_TRUE(a.negrita);
    EXPECT_TRUE(a.visible);
    EXPECT_TRUE(a.texto.isEmpty());
    EXPECT_EQ(p->modelo().cuadros_usados(1), 1);
    EXPECT_EQ(estado().cuadro_actual, 0) << "the new annotation does not become current";
    // Shown on the board in millimetres, and the board has changed.
    ASSERT_NE(editor(p, 1), nullptr);
    EXPECT_EQ(editor(p, 1)->geometry(), QRectF(30 * p->pxPorMmX(), 40 * p->pxPorMmY(), 48 * p->pxPorMmX(),
                                               10 * p->pxPorMmY()).toRect());
    EXPECT_FALSE(p->modelo().guardado);
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(Anotaciones, UnIndiceLibreSeUsaDeNuevo) {
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(nueva(p, 10 * i, 10), i);
    h().Text1_MouseDown(*p, 3, 1, 0, 0, 0);
    prompts.answer(prompts::Button::Yes);
    p->pulsarCommand(5);
    EXPECT_EQ(p->modelo().cuadros_usados(3), 0);
    EXPECT_EQ(nueva(p, 60, 60), 3);
    EXPECT_EQ(p->modelo().cuadros_usados(3), 1);
    EXPECT_DOUBLE_EQ(p->modelo().texto(3).left, 60);
}

TEST_F(Anotaciones, QuinientasNoAdmitenOtra) {
    auto& m = p->modelo();
    for (int i = 1; i <= 500; ++i) {
        m.crear_texto(i);
        m.cuadros_usados(i) = 1;
    }
    const board::BoardModel antes = m;
    p->pulsarCommand(2);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Ha Habido un error insertando el cuadro de texto.")});
    EXPECT_EQ(m.indices_texto().size(), 500u);
    EXPECT_TRUE(m.guardado);
    EXPECT_EQ(m.texto(500), antes.texto(500));
}

// Each board keeps its own marks: a new board, and what it adds, leave the marks of the
// others as they were.
TEST_F(Anotaciones, CadaPizarraTieneSusMarcas) {
    nueva(p, 10, 10);
    nueva(p, 20, 20);
    Pizarra* q = pizarra();
    EXPECT_EQ(q->modelo().cuadros_usados(1), 0);
    EXPECT_EQ(nueva(q, 30, 30), 1);
    EXPECT_EQ(p->modelo().cuadros_usados(1), 1);
    EXPECT_EQ(p->modelo().cuadros_usados(2), 1);
    EXPECT_EQ(q->modelo().cuadros_usados(2), 0);
}

// ---- font, colour, delete ----

TEST_F(Anotaciones, SinAnotacionActualLosBotonesAvisan) {
    nueva(p, 10, 10);
    for (int n : {3, 4, 5}) p->pulsarCommand(n);
    EXPECT_EQ(prompts.messages(), QStringList(3, QStringLiteral("No ha seleccionado ningun cuadro de texto")));
    // The current annotation was pressed on another board: this board's annotation of the
    // same index is not touched.
    Pizarra* q = pizarra();
    nueva(q, 10, 10);
    h().Text1_MouseDown(*q, 1, 1, 0, 0, 0);
    prompts.clear();
    p->pulsarCommand(5);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No ha seleccionado ningun cuadro de texto")});
    EXPECT_TRUE(p->modelo().existe_texto(1));
}

TEST_F(Anotaciones, LaFuente) {
    nueva(p, 10, 10);
    h().Text1_MouseDown(*p, 1, 1, 0, 0, 0);
    p->modelo().guardado = true;

    prompts.answerFont(std::nullopt);   // Cancel
    p->pulsarCommand(3);
    EXPECT_EQ(p->modelo().texto(1).fuente, QStringLiteral("Arial"));
    EXPECT_TRUE(p->modelo().guardado);

    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSizeF(14);
    f.setBold(false);
    f.setItalic(true);
    prompts.answerFont(f);
    p->pulsarCommand(3);
    const board::Anotacion& a = p->modelo().texto(1);
    EXPECT_EQ(a.fuente, QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(a.tamanyo, 14);
    EXPECT_FALSE(a.negrita);
    EXPECT_TRUE(a.cursiva);
    EXPECT_FALSE(p->modelo().guardado);
    EXPECT_EQ(editor(p, 1)->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(editor(p, 1)->font().italic());
    EXPECT_EQ(prompts.messages(), QStringList{});
}

// The font dialog is given the annotation's text colour and gives back the colour chosen with the
// font; the annotation shows it.
// The font dialog opens on the annotation's own font: a new annotation is Arial 10 bold, and
// the dialog shows its face (Liberation Sans, Arial's metric twin, where Arial is not
// installed) in bold. A change of size keeps the bold and the stored name "Arial".
TEST_F(Anotaciones, ElDialogoDeFuenteAbreEnSuFuenteYConservaNegritaYNombre) {
    nueva(p, 10, 10);
    h().Text1_MouseDown(*p, 1, 1, 0, 0, 0);
    p->modelo().guardado = true;
    prompts::QtPrompts qt;
    prompts::setCurrent(&qt);
    QString cara, estilo, tamanyo;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<prompts::DialogoFuente*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QList<QLineEdit*> solo_lectura;
        QLineEdit* caja_tamanyo = nullptr;
        for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
            if (e->isReadOnly()) solo_lectura << e;
            else if (e->validator() && !caja_tamanyo) caja_tamanyo = e;
        }
        if (solo_lectura.size() >= 2 && caja_tamanyo) {
            cara = solo_lectura[0]->text();
            estilo = solo_lectura[1]->text();
            tamanyo = caja_tamanyo->text();
            // The user types another size and accepts.
            caja_tamanyo->setFocus();
            caja_tamanyo->selectAll();
            tecla(caja_tamanyo, Qt::Key_1, Qt::NoModifier, "1");
            tecla(caja_tamanyo, Qt::Key_4, Qt::NoModifier, "4");
        }
        d->aceptar()->click();
    });
    p->pulsarCommand(3);
    prompts::setCurrent(&prompts);

    EXPECT_EQ(cara, QFontDatabase::hasFamily(QStringLiteral("Arial")) ? QStringLiteral("Arial")
                                                                        : QStringLiteral("Liberation Sans"));
    EXPECT_EQ(estilo, QStringLiteral("Negrita"));
    EXPECT_EQ(tamanyo, QStringLiteral("10"));
    const board::Anotacion& a = p->modelo().texto(1);
    EXPECT_TRUE(a.negrita);
    EXPECT_FALSE(a.cursiva);
    EXPECT_EQ(a.fuente, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(a.tamanyo, 14);
    EXPECT_TRUE(editor(p, 1)->font().bold());
}

// The toolbar's "A" on an annotation pressed with the mouse: the font dialog opens on the
// annotation's face and its style, named in Spanish as the program shows it with Qt's
// catalogue, its sample drawn in that style; "Aceptar" clicked, Enter or Escape with nothing
// changed leave the annotation, and the board's saved state, as they were. A new annotation
// is Arial bold.
TEST_F(Anotaciones, ElDialogoDeFuenteAbreEnLaFuenteDeLaAnotacionYSinCambiosNoLaCambia) {
    testing_support::CatalogoQtEspanyol catalogo;
    ASSERT_TRUE(catalogo.instalado());
    prompts::QtPrompts qt;
    const struct {
        const char* fuente;
        bool negrita, cursiva;
        const char* estilo;   // the style shown
        int tecla;            // the key that answers; none: "Aceptar" clicked
    } casos[] = {
        {"Arial", true, false, "Negrita", 0},
        {"Arial", false, false, "Normal", 0},
        {"Arial", false, true, "Cursiva", Qt::Key_Return},
        {"Arial", true, true, "Negrita cursiva", 0},
        {"DejaVu Serif", true, false, "Negrita", Qt::Key_Return},
        {"DejaVu Sans", false, false, "Normal", 0},
        {"Liberation Serif", false, true, "Cursiva", Qt::Key_Escape},
    };
    p->show();
    QApplication::setActiveWindow(p);
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 negrita %2 cursiva %3").arg(c.fuente).arg(c.negrita).arg(c.cursiva).toStdString());
        const int k = nueva(p, 10, 10);
        ASSERT_GT(k, 0);
        board::Anotacion& a = p->modelo().texto(k);
        if (std::string_view(c.fuente) != "Arial") a.fuente = QString::fromUtf8(c.fuente);
        a.negrita = c.negrita;
        a.cursiva = c.cursiva;
        p->refrescar();
        CuadroTexto* e = editor(p, k);
        ASSERT_NE(e, nullptr);
        raton(e->viewport(), QEvent::MouseButtonPress, QPoint(12, 8));
        raton(e->viewport(), QEvent::MouseButtonRelease, QPoint(12, 8));
        ASSERT_EQ(estado().cuadro_actual, k);
        p->modelo().guardado = true;

        QString estilo;
        std::optional<QFont> muestra;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<prompts::DialogoFuente*>(QApplication::activeModalWidget());
            if (!d) return;
            const testing_support::PartesDeFuente partes = testing_support::partesDeFuente(*d);
            if (partes.completas()) {
                estilo = partes.estilo->text();
                muestra = partes.muestra->font();
            }
            if (c.tecla) testing_support::tecla(d, c.tecla);
            else testing_support::clic(d->aceptar());
            if (d->isVisible()) d->reject();
        });
        prompts::setCurrent(&qt);
        board_window::pulsarEnPizarraActiva(app, board_window::commandDeBoton(8));
        prompts::setCurrent(&prompts);

        EXPECT_EQ(estilo, QString::fromUtf8(c.estilo));
        ASSERT_TRUE(muestra.has_value());
        EXPECT_EQ(muestra->bold(), c.negrita);
        EXPECT_EQ(muestra->italic(), c.cursiva);
        const board::Anotacion& b = p->modelo().texto(k);
        EXPECT_EQ(b.fuente, QString::fromUtf8(c.fuente));
        EXPECT_DOUBLE_EQ(b.tamanyo, 10);
        EXPECT_EQ(b.negrita, c.negrita);
        EXPECT_EQ(b.cursiva, c.cursiva);
        EXPECT_EQ(b.color_texto, board::kColorTextoVentana);
        EXPECT_TRUE(p->modelo().guardado);
        EXPECT_EQ(editor(p, k)->font().bold(), c.negrita);
        EXPECT_EQ(editor(p, k)->font().italic(), c.cursiva);
        EXPECT_EQ(prompts.messages(), QStringList{});
    }
    p->hide();
}

TEST_F(Anotaciones, LaFuenteEligeTambienElColorDelTexto) {
    nueva(p, 10, 10);
    h().Text1_MouseDown(*p, 1, 1, 0, 0, 0);
    p->modelo().texto(1).color_texto = 0x00FF00;   // green
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSizeF(12);
    prompts.answerFont(f);   // the colour left as the dialog got it
    p->pulsarCommand(3);
    EXPECT_EQ(p->modelo().texto(1).color_texto, 0x00FF00);

    prompts.answerFont(f, QColor(200, 10, 20));
    p->pulsarCommand(3);
    EXPECT_EQ(p->modelo().texto(1).color_texto, 0x140AC8);
    EXPECT_EQ(editor(p, 1)->palette().color(QPalette::Text), QColor(200, 10, 20));
    EXPECT_EQ(p->modelo().texto(1).fuente, QStringLiteral("DejaVu Serif"));
}

TEST_F(Anotaciones, ElColorDeFondo) {
    nueva(p, 10, 10);
    h().Text1_MouseDown(*p, 1, 1, 0, 0, 0);
    prompts.answerColor(std::nullopt);
    p->pulsarCommand(4);
    EXPECT_EQ(p->modelo().texto(1).color_fondo, board::kColorFondoVentana);
    prompts.answerColor(QColor(10, 20, 30));
    p->pulsarCommand(4);
    EXPECT_EQ(p->modelo().texto(1).color_fondo, 0x1E140A);
    EXPECT_EQ(editor(p, 1)->palette().color(QPalette::Base), QColor(10, 20, 30));
}

TEST_F(Anotaciones, BorrarPreguntaPrimero) {
    nueva(p, 10, 10);
    nueva(p, 20, 20);
    h().Text1_GotFocus(*p, 2);
    h().Text1_MouseDown(*p, 2, 1, 0, 0, 0);
    ASSERT_TRUE(botones(true, true));

    prompts.answer(prompts::Button::No);
    p->pulsarCommand(5);
    ASSERT_EQ(prompts.calls().size(), 1);
    EXPECT_EQ(prompts.calls()[0].text, QStringLiteral("¿Desea Borrar este cuadro de texto?"));
    EXPECT_EQ(prompts.calls()[0].title, QStringLiteral("SELVANE"));
    EXPECT_EQ(prompts.calls()[0].buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(prompts.calls()[0].defaultButton, prompts::Button::No);
    EXPECT_TRUE(p->modelo().existe_texto(2));
    EXPECT_TRUE(botones(true, true));

    prompts.answer(prompts::Button::Yes);
    p->pulsarCommand(5);
    EXPECT_FALSE(p->modelo().existe_texto(2));
    EXPECT_EQ(p->modelo().cuadros_usados(2), 0);
    EXPECT_EQ(p->cuadroTexto(2), nullptr);
    EXPECT_TRUE(p->modelo().cuadro_borrado);
    EXPECT_EQ(estado().cuadro_actual, 2);
    for (int b : {8, 9, 10}) EXPECT_FALSE(app.principal_.botonVisible(b));
    EXPECT_TRUE(p->modelo().existe_texto(1));

    // Its focus loss only disables the buttons.
    h().Text1_LostFocus(*p, 2);
    EXPECT_TRUE(p->modelo().cuadro_borrado);
    EXPECT_TRUE(botones(false, false));
}

// A deleted annotation is current no more once a new one takes its index: font, background
// colour and delete say that none is chosen, and the new annotation, never pressed, stays as
// it is.
TEST_F(Anotaciones, UnaAnotacionNuevaEnElIndiceDeLaBorradaNoEsLaActual) {
    nueva(p, 10, 10);
    nueva(p, 20, 20);
    ASSERT_NE(editor(p, 2), nullptr);
    p->show();
    raton(editor(p, 2)->viewport(), QEvent::MouseButtonPress, QPoint(3, 3));
    raton(editor(p, 2)->viewport(), QEvent::MouseButtonRelease, QPoint(3, 3));
    ASSERT_EQ(estado().cuadro_actual, 2);
    prompts.answer(prompts::Button::Yes);
    p->pulsarCommand(5);
    ASSERT_FALSE(p->modelo().existe_texto(2));
    ASSERT_EQ(nueva(p, 40, 40), 2);
    const board::Anotacion antes = p->modelo().texto(2);
    for (int n : {3, 4, 5}) {
        SCOPED_TRACE(n);
        prompts.clear();
        prompts.answer(prompts::Button::Yes);
        prompts.answerFont(QFont(QStringLiteral("DejaVu Serif")));
        prompts.answerColor(QColor(10, 20, 30));
        p->pulsarCommand(n);
        EXPECT_EQ(prompts.texts(prompts::PromptCall::Kind::Message),
                  QStringList{QStringLiteral("No ha seleccionado ningun cuadro de texto")});
        EXPECT_TRUE(prompts.questions().isEmpty());
        ASSERT_TRUE(p->modelo().existe_texto(2));
        EXPECT_EQ(p->modelo().texto(2), antes);
    }
    p->hide();
}

// ---- pressing, focus, sizing border ----

TEST_F(Anotaciones, PulsarLaHaceActualConBordeDeTamanyo) {
    const int caja = this->caja(p, "SL540/4K", 100, 100);
    h().seleccionar_caja(*p, caja);
    nueva(p, 10, 10);
    h().Text1_LostFocus(*p, 1);
    ASSERT_TRUE(botones(false, false));
    h().Text1_MouseDown(*p, 1, 1, 0, 540, 550);
    EXPECT_TRUE(botones(false, true));
    // The grab offset is the press point (in twips) in millimetres.
    EXPECT_DOUBLE_EQ(p->modelo().desplaz_x, 540 * 25.4 / 1440);
    EXPECT_DOUBLE_EQ(p->modelo().desplaz_y, 550 * 25.4 / 1440);
    EXPECT_TRUE(p->modelo().texto(1).marco_tamanyo);
    EXPECT_EQ(estado().cuadro_actual, 1);
    EXPECT_EQ(p->arrastre(), (Arrastrado{Arrastrado::Tipo::Anotacion, 1}));
    // The selected box loses its border but stays selected.
    EXPECT_FALSE(p->modelo().imagen(caja).borde);
    EXPECT_EQ(p->modelo().elemento_sel, caja);
    p->refrescar();
    EXPECT_TRUE(editor(p, 1)->marcoTamanyo());

    // Losing the focus: the buttons are disabled and the border goes; the size chosen stays.
    p->modelo().texto(1).width = 70;
    h().Text1_LostFocus(*p, 1);
    EXPECT_TRUE(botones(false, false));
    EXPECT_FALSE(p->modelo().texto(1).marco_tamanyo);
    EXPECT_DOUBLE_EQ(p->modelo().texto(1).width, 70);
    p->refrescar();
    EXPECT_FALSE(editor(p, 1)->marcoTamanyo());
}

// Pressed twice while it shows the border, the annotation still loses the border with the
// focus.
TEST_F(Anotaciones, PulsarDosVecesNoDejaElBorde) {
    nueva(p, 10, 10);
    h().Text1_MouseDown(*p, 1, 1, 0, 0, 0);
    h().Text1_MouseDown(*p, 1, 1, 0, 0, 0);
    h().Text1_LostFocus(*p, 1);
    EXPECT_FALSE(p->modelo().texto(1).marco_tamanyo);
}

// A click on a box or on the board gives the current annotation its focus loss.
TEST_F(Anotaciones, UnClicFueraLeQuitaElBorde) {
    const int caja = this->caja(p, "SL540/4K", 100, 100);
    this->caja(p, "SL540/4K", 150, 100);
    nueva(p, 10, 10);
    for (int caso = 0; caso < 2; ++caso) {
        h().Text1_MouseDown(*p, 1, 1, 0, 0, 0);
        ASSERT_TRUE(p->modelo().texto(1).marco_tamanyo);
        if (caso == 0)
            h().Imagen_Click(*p, caja);
        else
            h().Form_Click(*p);
        EXPECT_FALSE(p->modelo().texto(1).marco_tamanyo) << caso;
        EXPECT_TRUE(botones(false, false)) << caso;
    }
}

// Through Qt: the focus of the editor shows and enables the buttons; the board taking the
// focus disables them and takes the sizing border away.
TEST_F(Anotaciones, ElFocoConEventos) {
    p->show();
    QApplication::setActiveWindow(p);
    nueva(p, 10, 10);
    CuadroTexto* e = editor(p, 1);
    ASSERT_NE(e, nullptr);
    e->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(e->hasFocus());
    EXPECT_TRUE(botones(true, true));

    // A press inside the text: current, with its border, dragged.
    const QPoint dentro(12, 8);
    raton(e->viewport(), QEvent::MouseButtonPress, dentro);
    raton(e->viewport(), QEvent::MouseButtonRelease, dentro);
    EXPECT_EQ(estado().cuadro_actual, 1);
    EXPECT_TRUE(e->marcoTamanyo());
    EXPECT_FALSE(p->arrastre().has_value()) << "released over itself: dropped nowhere";

    p->lienzo()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(botones(true, false));
    EXPECT_FALSE(e->marcoTamanyo());

    // Deleted while it has the focus: the board takes the focus back, the buttons stay hidden.
    e->setFocus(Qt::TabFocusReason);
    h().Text1_MouseDown(*p, 1, 1, 0, 0, 0);
    prompts.answer(prompts::Button::Yes);
    p->pulsarCommand(5);
    EXPECT_TRUE(p->lienzo()->hasFocus());
    EXPECT_TRUE(botones(false, false));
    p->hide();
}

// The sizing border resizes the annotation: its size in millimetres follows.
TEST_F(Anotaciones, ElBordeDeTamanyoLaRedimensiona) {
    nueva(p, 10, 10);
    h().Text1_MouseDown(*p, 1, 1, 0, 0, 0);
    p->refrescar();
    CuadroTexto* e = editor(p, 1);
    ASSERT_TRUE(e->marcoTamanyo());
    p->modelo().guardado = true;
    const QRect antes = e->geometry();
    const QPoint esquina(e->width() - 2, e->height() - 2);
    raton(e, QEvent::MouseButtonPress, esquina);
    raton(e, QEvent::MouseMove, esquina + QPoint(40, 30), Qt::LeftButton);
    raton(e, QEvent::MouseButtonRelease, esquina + QPoint(40, 30));
    EXPECT_EQ(e->geometry().size(), antes.size() + QSize(40, 30));
    EXPECT_NEAR(p->modelo().texto(1).width, (antes.width() + 40) / p->pxPorMmX(), 1e-6);
    EXPECT_NEAR(p->modelo().texto(1).height, (antes.height() + 30) / p->pxPorMmY(), 1e-6);
    EXPECT_DOUBLE_EQ(p->modelo().texto(1).left, antes.x() / p->pxPorMmX());
    EXPECT_FALSE(p->modelo().guardado);
    EXPECT_EQ(estado().cuadro_actual, 1);
    EXPECT_FALSE(p->arrastre().has_value() && p->arrastre()->indice != 1);
}

// Dragged with the mouse onto the empty board, the annotation stands at the drop point less
// the point where it was grabbed.
TEST_F(Anotaciones, ArrastrarUnaAnotacion) {
    nueva(p, 10, 10);
    p->refrescar();
    CuadroTexto* e = editor(p, 1);
    const QPoint dentro(20, 10);
    raton(e->viewport(), QEvent::MouseButtonPress, dentro);
    ASSERT_EQ(p->arrastre(), (Arrastrado{Arrastrado::Tipo::Anotacion, 1}));
    const QPoint hasta = px(p, 150, 120);
    const QPoint en_editor = e->viewport()->mapFromGlobal(p->lienzo()->mapToGlobal(hasta));
    raton(e->viewport(), QEvent::MouseMove, en_editor, Qt::LeftButton);
    raton(e->viewport(), QEvent::MouseButtonRelease, en_editor);
    const auto& m = p->modelo();
    EXPECT_NEAR(m.texto(1).left, hasta.x() / p->pxPorMmX() - m.desplaz_x, 1e-4);
    EXPECT_NEAR(m.texto(1).top, hasta.y() / p->pxPorMmY() - m.desplaz_y, 1e-4);
    EXPECT_NEAR(m.desplaz_x, (dentro.x() + 1) * 25.4 / e->logicalDpiX(), 1e-6);
    EXPECT_FALSE(m.guardado);
}

// ---- keys and typing ----

TEST_F(Anotaciones, IntroLaHaceMasAlta) {
    nueva(p, 10, 10);
    p->modelo().texto(1).tamanyo = 12;
    p->refrescar();
    CuadroTexto* e = editor(p, 1);
    tecla(e, Qt::Key_A, Qt::NoModifier, "a");
    tecla(e, Qt::Key_Return, Qt::NoModifier, "\r");
    tecla(e, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_DOUBLE_EQ(p->modelo().texto(1).height, 22);
    EXPECT_EQ(p->modelo().texto(1).texto, QStringLiteral("a\r\n\r\n"));
    tecla(e, Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_DOUBLE_EQ(p->modelo().texto(1).height, 22);
}

// Typing into an annotation changes the board; a text put there by the program does not.
TEST_F(Anotaciones, EscribirCambiaLaPizarra) {
    nueva(p, 10, 10);
    p->modelo().texto(1).texto = QStringLiteral("Cuadro general");
    p->modelo().guardado = true;
    p->refrescar();
    EXPECT_EQ(editor(p, 1)->toPlainText(), QStringLiteral("Cuadro general"));
    EXPECT_TRUE(p->modelo().guardado);
    tecla(editor(p, 1), Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_FALSE(p->modelo().guardado);
}

// Lines typed into an annotation are kept apart by CR LF, as the project stores them, and the
// printout prints each line, also the last of a text that ends with Enter.
TEST_F(Anotaciones, LasLineasEscritasSeGuardanConCrLfYSeImprimenUnaAUna) {
    if (!testing_support::hayPdftotext()) GTEST_SKIP() << "pdftotext no está instalado";
    sheet::sustituirListaSistema(sheet::ListaImpresoras{{}, {}});
    testing_support::TempFolder salida;
    const struct {
        const char* escrito;   // "\r" is Enter
        const char* guardado;
        QStringList impresas;
    } casos[] = {
        {"Hola\rMundo", "Hola\r\nMundo", {"Hola", "Mundo"}},
        {"Hola\r", "Hola\r\n", {"Hola"}},
        {"Uno\r\rTres", "Uno\r\n\r\nTres", {"Uno", "Tres"}},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        Pizarra* q = pizarra();
        const int i = nueva(q, 20, 40);
        q->refrescar();
        CuadroTexto* e = editor(q, i);
        ASSERT_NE(e, nullptr);
        e->setFocus(Qt::MouseFocusReason);
        for (QChar ch : QString::fromUtf8(c.escrito)) {
            if (ch == QLatin1Char('\r'))
                tecla(e, Qt::Key_Return, Qt::NoModifier, "\r");
            else
                tecla(e, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        }
        EXPECT_EQ(q->modelo().texto(i).texto, QString::fromUtf8(c.guardado));

        const QString fichero = salida.file(QStringLiteral("nota%1.pdf").arg(++n));
        prompts.clear();
        prompts.answer(prompts::Button::Yes);
        prompts.answerFile(fichero);
        printing::MarcosDatos marcos;
        printing::imprimir_esquema(*q, app, marcos, q);
        const auto palabras = testing_support::palabrasPdf(fichero);
        std::optional<testing_support::PalabraPdf> anterior;
        for (const QString& linea : c.impresas) {
            const auto w = testing_support::palabraPdf(palabras, linea);
            ASSERT_TRUE(w) << linea.toStdString() << " | " << testing_support::textoPdf(fichero).toStdString();
            if (anterior) {
                EXPECT_NEAR(w->x, anterior->x, 0.5) << "every line starts at the same left edge";
                EXPECT_GT(w->y, anterior->y) << "each line below the one before";
            }
            anterior = w;
        }
        EXPECT_FALSE(testing_support::palabraPdf(palabras, c.impresas.join(QString())) && c.impresas.size() > 1);
        q->modelo().guardado = true;
        q->cerrar();
    }
    sheet::sustituirListaSistema(std::nullopt);
}

// A text stored with CR LF, as a project holds it, or with LF or CR alone, as older ones may,
// shows its lines and leaves the board unchanged: a board just loaded closes without the
// question.
TEST_F(Anotaciones, UnTextoGuardadoSeMuestraSinCambiarLaPizarra) {
    const struct {
        const char* guardado;
        const char* mostrado;
    } casos[] = {
        {"Hola\r\nMundo", "Hola\nMundo"},
        {"Hola\nMundo", "Hola\nMundo"},
        {"Hola\rMundo", "Hola\nMundo"},
        {"Hola\r\n", "Hola\n"},
        {"Uno\r\n\r\nTres", "Uno\n\nTres"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        Pizarra* q = pizarra();
        // As the project load makes it.
        board::BoardModel& m = q->modelo();
        board::Anotacion& a = m.crear_texto(1);
        a.left = 10;
        a.top = 10;
        a.width = 48;
        a.height = 20;
        a.fuente = QStringLiteral("Arial");
        a.tamanyo = 10;
        a.texto = QString::fromUtf8(c.guardado);
        a.visible = true;
        m.cuadros_usados(1) = 1;
        m.guardado = true;
        q->refrescar();
        ASSERT_NE(editor(q, 1), nullptr);
        EXPECT_EQ(editor(q, 1)->toPlainText(), QString::fromUtf8(c.mostrado));
        EXPECT_EQ(m.texto(1).texto, QString::fromUtf8(c.guardado));
        EXPECT_TRUE(m.guardado);
        prompts.clear();
        EXPECT_TRUE(q->cerrar());
        EXPECT_TRUE(prompts.questions().isEmpty());
    }

    // Typed into afterwards, the whole text is kept with CR LF.
    Pizarra* q = pizarra();
    board::Anotacion& a = q->modelo().crear_texto(1);
    a.width = 48;
    a.height = 20;
    a.texto = QStringLiteral("Hola\nMundo");
    a.visible = true;
    q->modelo().guardado = true;
    q->refrescar();
    CuadroTexto* e = editor(q, 1);
    e->setFocus(Qt::MouseFocusReason);
    e->moveCursor(QTextCursor::End);
    tecla(e, Qt::Key_Exclam, Qt::NoModifier, "!");
    EXPECT_EQ(q->modelo().texto(1).texto, QStringLiteral("Hola\r\nMundo!"));
    EXPECT_FALSE(q->modelo().guardado);
}

}  // namespace
}  // namespace bw_test
