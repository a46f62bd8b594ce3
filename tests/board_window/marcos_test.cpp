// The printing frames on the board while board command "4" runs: the title block, the data
// frame and the measures frame shown with their texts while the question is up, hidden
// afterwards; the data frame dragged by the mouse meanwhile.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board_window/textos.h"
#include "common/prompts_con_accion.h"
#include "printing/imprimir_esquema.h"
#include "printing/marcos_datos.h"
#include "prueba_ventanas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;

using testing_support::PromptsConAccion;

void raton(QWidget* w, QEvent::Type tipo, const QPoint& punto) {
    const Qt::MouseButton boton = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons botones = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, QPointF(punto), QPointF(w->mapToGlobal(punto)), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class Marcos : public ::testing::Test {
protected:
    void SetUp() override {
        app.arrancar();
        app.paleta().ponerCia(QStringLiteral("ENX"));
        app.paleta().ponerNomArchivo(QStringLiteral("Obra Centro"));
        // Board command "4" runs the printout with this board as the frames' window.
        app.ventanas->servicios().imprimir_esquema = [this](Pizarra& p) {
            printing::imprimir_esquema(p, app, datos, &p);
        };
        prompts.answer(prompts::Button::No);
    }

    // A board designed for ENX, 8 / 2 / 1, laid out.
    Pizarra* disenyada() {
        Pizarra* p = app.disenyada();
        p->resize(900, 700);
        p->modelo().cap_element = QStringLiteral("11");   // the meter total, as the design dialog leaves it
        return p;
    }

    static void imprimir(Pizarra* p) {
        p->escribirActuar(QStringLiteral("0"));
        p->escribirActuar(QStringLiteral("4"));
    }

    template <class T = QLabel>
    static T* control(Pizarra* p, const char* nombre) {
        return p->lienzo()->findChild<T*>(QString::fromUtf8(nombre));
    }
    static bool visible(Pizarra* p, const char* nombre) {
        QWidget* w = control<QWidget>(p, nombre);
        return w && w->isVisibleTo(p);
    }
    static QString texto(Pizarra* p, const char* nombre) {
        QLabel* l = control(p, nombre);
        return l ? l->text() : QStringLiteral("<sin control>");
    }

    printing::MarcosDatos datos;
    PromptsConAccion prompts;
    LineaEstado linea;
    AppPrueba app;
};

TEST_F(Marcos, SeVenConSusTextosMientrasSePreguntaYSeOcultanDespues) {
    Pizarra* p = disenyada();
    bool preguntado = false;
    prompts.al_preguntar = [&] {
        preguntado = true;
        EXPECT_TRUE(p->imprimiendo());
        EXPECT_TRUE(visible(p, "Frame2"));
        EXPECT_TRUE(visible(p, "Frame3"));
        EXPECT_TRUE(visible(p, "Frame4"));
        EXPECT_FALSE(visible(p, "Frame5"));
        EXPECT_EQ(control<QGroupBox>(p, "Frame3")->title(), QStringLiteral("Datos Técnicos"));
        EXPECT_EQ(control<QGroupBox>(p, "Frame4")->title(), QStringLiteral("Medidas (mm)"));
        EXPECT_EQ(texto(p, "Label2"), p->modelo().titulo);
        const struct {
            const char* control;
            const char* texto;
        } textos[] = {
            {"Label3(0)", "Proyecto :"},        {"Datos_Tecnicos(1)", "Obra Centro"},
            {"Label3(7)", "Cía. Eléctrica :"},   {"Label3(1)", "Nº Monofásicos :"},
            {"Datos_Tecnicos(2)", "8"},          {"Datos_Tecnicos(3)", "2"},
            {"Datos_Tecnicos(4)", "1"},          {"Datos_Tecnicos(10)", "SEGÚN NORMA"},
            {"Label3(5)", "Altura     :"},       {"Label3(6)", "Anchura  :"},
        };
        for (const auto& t : textos) {
            EXPECT_EQ(texto(p, t.control), QString::fromUtf8(t.texto)) << t.control;
            EXPECT_TRUE(visible(p, t.control)) << t.control;
        }
        EXPECT_EQ(texto(p, "Datos_Tecnicos(0)"), datos.datos_tecnicos(0).texto);
        EXPECT_EQ(texto(p, "Datos_Tecnicos(7)"), datos.datos_tecnicos(7).texto);
        EXPECT_NE(texto(p, "Datos_Tecnicos(7)"), QStringLiteral("Text1"));

        // Placed on the board in its scale: the title block centred across the board, the
        // data frame at its design place.
        const QRect f2 = control<QWidget>(p, "Frame2")->geometry();
        EXPECT_NEAR(f2.x(), (p->modelo().ancho_interior - datos.frame2.ancho) / 2 * p->pxPorMmX(), 1);
        EXPECT_NEAR(f2.width(), 14173 / printing::kTwipsPorMm * p->pxPorMmX(), 1);
        const QRect f3 = control<QWidget>(p, "Frame3")->geometry();
        EXPECT_NEAR(f3.x(), 6360 / printing::kTwipsPorMm * p->pxPorMmX(), 1);
        EXPECT_NEAR(f3.y(), 1020 / printing::kTwipsPorMm * p->pxPorMmY(), 1);
        // The title is red; the title block lies over the boxes.
        EXPECT_EQ(control(p, "Label2")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(control(p, "Label2")->font().pointSizeF(), 9.75);
    };

    imprimir(p);

    ASSERT_TRUE(preguntado);
    for (const char* f : {"Frame2", "Frame3", "Frame5"}) EXPECT_FALSE(visible(p, f)) << f;
    EXPECT_FALSE(p->imprimiendo());
    EXPECT_EQ(linea.textos.last(), board_window::kEstadoPizarra);
    // The restore leaves the title at 8.25 points for the next printout.
    EXPECT_EQ(control(p, "Label2")->font().pointSizeF(), 8.25);
}

TEST_F(Marcos, UnaPizarraDibujadaAManoMuestraSusMedidasEnFrame5) {
    Pizarra* p = disenyada();
    p->modelo().cap_element = QStringLiteral("0");
    bool preguntado = false;
    prompts.al_preguntar = [&] {
        preguntado = true;
        EXPECT_TRUE(visible(p, "Frame2"));
        EXPECT_FALSE(visible(p, "Frame3"));
        EXPECT_TRUE(visible(p, "Frame5"));
        EXPECT_FALSE(visible(p, "Label3(7)"));
        EXPECT_FALSE(visible(p, "Datos_Tecnicos(0)"));
        EXPECT_TRUE(visible(p, "Datos_Tecnicos(1)"));
        EXPECT_EQ(control<QGroupBox>(p, "Frame5")->title(), QStringLiteral("Medidas (mm)"));
        EXPECT_EQ(texto(p, "etiqueta_alt"), QStringLiteral("Altura    :"));
        EXPECT_EQ(texto(p, "etiqueta_anc"), QStringLiteral("Anchura  :"));
        EXPECT_EQ(texto(p, "alt"), datos.alt.texto);
        EXPECT_EQ(texto(p, "anc"), datos.anc.texto);
        EXPECT_NE(texto(p, "alt"), QStringLiteral("Text1"));
    };
    imprimir(p);
    ASSERT_TRUE(preguntado);
    EXPECT_FALSE(visible(p, "Frame5"));
    EXPECT_FALSE(visible(p, "Frame2"));
}

// The read-out of the column and row stays hidden from the restore's hiding of it to its
// showing again, whatever the mouse does meanwhile.
TEST_F(Marcos, LaLecturaDeColumnaYFilaSeOcultaMientrasLaPizarraSeRestaura) {
    Pizarra* p = disenyada();
    p->ponerLecturaXy(QStringLiteral("Co.: 1  x  Fi.: 1"));
    QLabel* xy = p->findChild<QLabel*>(QStringLiteral("Poner_Xy"));
    ASSERT_TRUE(xy && xy->isVisibleTo(p));
    p->poner_xy_visible(false);
    p->ponerLecturaXy(QStringLiteral("Co.: 2  x  Fi.: 1"));
    EXPECT_FALSE(xy->isVisibleTo(p));
    p->poner_xy_visible(true);
    EXPECT_TRUE(xy->isVisibleTo(p));
    EXPECT_EQ(p->lecturaXy(), QStringLiteral("Co.: 2  x  Fi.: 1"));
}

TEST_F(Marcos, ElMarcoDeDatosSeArrastraYQuedaDondeSeSuelta) {
    Pizarra* p = disenyada();
    p->modelo().guardado = true;
    QPoint antes, despues;
    prompts.al_preguntar = [&] {
        QWidget* f3 = p->marcoDatos();
        antes = f3->pos();
        // A press on a caption inside the frame drags the frame.
        QLabel* etiqueta = control(p, "Label3(1)");
        const QPoint agarre = etiqueta->geometry().center();
        raton(f3, QEvent::MouseButtonPress, agarre);
        ASSERT_TRUE(p->arrastre().has_value());
        EXPECT_EQ(p->arrastre()->tipo, board_window::Arrastrado::Tipo::MarcoDatos);
        raton(f3, QEvent::MouseMove, agarre + QPoint(20, 10));
        raton(f3, QEvent::MouseButtonRelease, agarre + QPoint(40, 30));   // over the frame itself
        EXPECT_FALSE(p->arrastre().has_value());
        despues = f3->pos();
    };
    imprimir(p);
    EXPECT_NEAR(despues.x() - antes.x(), 40, 1);
    EXPECT_NEAR(despues.y() - antes.y(), 30, 1);
    // Moving the frame onto itself changes nothing of the board.
    EXPECT_TRUE(p->modelo().guardado);

    // The next printout shows the frame where it was left.
    QPoint otra_vez;
    prompts.answer(prompts::Button::No);
    prompts.al_preguntar = [&] { otra_vez = p->marcoDatos()->pos(); };
    imprimir(p);
    EXPECT_EQ(otra_vez, despues);
}

TEST_F(Marcos, SoltadoSobreLaPizarraVaciaElMarcoSeMueveComoLoQueSeSueltaEnElla) {
    Pizarra* p = disenyada();
    p->modelo().guardado = true;
    QPoint antes, despues;
    prompts.al_preguntar = [&] {
        QWidget* f3 = p->marcoDatos();
        antes = f3->pos();
        // A point of the empty board below the frame.
        const QPoint destino_lienzo = f3->geometry().bottomLeft() + QPoint(30, 60);
        ASSERT_EQ(p->lienzo()->cajaEn(destino_lienzo), 0);
        ASSERT_TRUE(p->lienzo()->rect().contains(destino_lienzo));
        const QPoint agarre(10, 10);
        raton(f3, QEvent::MouseButtonPress, agarre);
        raton(f3, QEvent::MouseButtonRelease, f3->mapFrom(p->lienzo(), destino_lienzo));
        despues = f3->pos();
        EXPECT_NEAR(despues.x(), destino_lienzo.x() - agarre.x(), 1);
        EXPECT_NEAR(despues.y(), destino_lienzo.y() - agarre.y(), 1);
    };
    imprimir(p);
    EXPECT_NE(antes, despues);
    // The board's own drop: the board counts as changed.
    EXPECT_FALSE(p->modelo().guardado);
}

TEST_F(Marcos, ElBloqueDelTituloNoSeArrastraNiPulsaLaPizarra) {
    Pizarra* p = disenyada();
    const int seleccionada = p->modelo().elemento_sel;
    prompts.al_preguntar = [&] {
        QWidget* f2 = control<QWidget>(p, "Frame2");
        raton(f2, QEvent::MouseButtonPress, QPoint(5, 5));
        EXPECT_FALSE(p->arrastre().has_value());
        raton(f2, QEvent::MouseButtonRelease, QPoint(5, 5));
    };
    imprimir(p);
    EXPECT_EQ(p->modelo().elemento_sel, seleccionada);
}

}  // namespace
}  // namespace bw_test
