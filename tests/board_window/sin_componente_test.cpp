// A box whose component is not in the catalogue on the board, as a project with such a box
// opens: drawn as a frame with its code at every zoom, selected with its own size, its
// information saying why the catalogue gives nothing of it, and no copy made of it.

#include "board/grid_ops.h"
#include "board/numero_texto.h"
#include "platform/db/database.h"
#include "prueba_herramientas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;

const QColor kGrisMarco(96, 96, 96);

// One column F, A/R, SL540/4K, terminal, laid out automatically, with SLAR315 then deleted
// from the catalogue: its box stands as a board opened from a project holds it, without a
// picture and marked without its component.
class SinComponente : public PruebaHerramientas {
protected:
    void SetUp() override {
        PruebaHerramientas::SetUp();
        p = pizarra();
        c = columnas(p, {{"SLF540", "SLAR315", "SL540/4K", "SLB540"}});
        sin = c[0][1];
        app.muestra.db().exec(QStringLiteral("DELETE FROM {Componentes} WHERE {Componentes.Codigo} = ?"),
                              {QStringLiteral("SLAR315")});
        board::Caja& caja = p->modelo().imagen(sin);
        caja.imagen.clear();
        caja.sin_componente = board::SinComponente{};
        p->modelo().guardado = true;
    }
    // Whether some pixel of the box's inside, off its frame, is dark: its code.
    static bool hayCodigo(const QImage& img, const QRect& caja) {
        for (int y = caja.top() + 2; y < caja.bottom() - 1; ++y)
            for (int x = caja.left() + 2; x < caja.right() - 1; ++x)
                if (qGray(img.pixel(x, y)) < 80) return true;
        return false;
    }
    QRect enPixeles(const board::Caja& k) const {
        return p->enPixeles(k.left, k.top, k.width, k.height).toRect();
    }
    Pizarra* p = nullptr;
    Columnas c;
    int sin = 0;
};

// The frame is grey on the box's edges and its code stands inside, at zoom 100 and with the box
// drawn as small as zoom 50 draws it; selected, it takes the black border of any box.
TEST_F(SinComponente, SeDibujaComoUnMarcoConSuCodigoATodoZoom) {
    auto& m = p->modelo();
    for (const double escala : {1.0, 0.4}) {
        SCOPED_TRACE(escala);
        board::Caja& caja = m.imagen(sin);
        caja.width *= escala;
        caja.height *= escala;
        const QImage img = p->dibujo();
        const QRect r = enPixeles(caja);
        EXPECT_EQ(img.pixelColor(r.left(), r.center().y()), kGrisMarco);
        EXPECT_EQ(img.pixelColor(r.center().x(), r.top()), kGrisMarco);
        EXPECT_TRUE(hayCodigo(img, r));
    }
    h().Imagen_Click(*p, sin);
    const QImage img = p->dibujo();
    const QRect r = enPixeles(m.imagen(sin));
    EXPECT_EQ(img.pixelColor(r.left(), r.center().y()), QColor(Qt::black));
}

// A box drawn as a frame lies above every picture: a box with its picture at its very place,
// drawn after it in index order, leaves the frame and its code in sight, and a press there
// takes the box without its component.
TEST_F(SinComponente, SuMarcoQuedaSobreLasImagenes) {
    auto& m = p->modelo();
    p->dibujo();   // the board laid out in its window
    const board::Caja marco = m.imagen(sin);
    const int encima = caja(p, QStringLiteral("SL540/4K"), marco.left, marco.top);
    ASSERT_GT(encima, sin);
    m.imagen(encima).width = marco.width;
    m.imagen(encima).height = marco.height;
    const QImage img = p->dibujo();
    const QRect r = enPixeles(marco);
    EXPECT_EQ(img.pixelColor(r.left(), r.center().y()), kGrisMarco);
    EXPECT_EQ(img.pixelColor(r.center().x(), r.top()), kGrisMarco);
    EXPECT_EQ(p->lienzo()->cajaEn(r.center()), sin);
    // Elsewhere the picture is the box a press takes.
    m.imagen(encima).left += marco.width / 2;
    const QRect solo = enPixeles(m.imagen(encima));
    EXPECT_EQ(p->lienzo()->cajaEn(QPoint(solo.right() - 1, solo.center().y())), encima);
}

// Selected after another box, the outline takes its own size, not the other box's.
TEST_F(SinComponente, SeleccionadaElMarcoTomaSuPropioTamanyo) {
    auto& m = p->modelo();
    h().Imagen_Click(*p, c[0][0]);
    const int ancho_fusibles = m.ancho_sel;
    h().Imagen_Click(*p, sin);
    EXPECT_EQ(m.elemento_sel, sin);
    EXPECT_EQ(m.ancho_sel, board::redondear16(m.imagen(sin).width));
    EXPECT_EQ(m.alto_sel, board::redondear16(m.imagen(sin).height));
    EXPECT_NE(m.ancho_sel, ancho_fusibles);
}

TEST_F(SinComponente, SuInformacionDiceQueSuComponenteNoEstaEnElCatalogo) {
    using namespace board_window;
    EXPECT_EQ(h().informacion_caja(*p, sin), kInfoCodigo + "SLAR315" + kInfoFinLinea + kInfoFila + "2" + kInfoFinLinea +
                                                 kInfoColumna + "1" + kInfoFinLinea + kInfoFinLinea + kInfoObservaciones +
                                                 "Su componente no está en el catálogo." + kInfoFinLinea);
}

// The keyboard copy ("C", Ins) is refused with the box's code and the reason; the board and
// the grid stay as they were, the box selected with its border.
TEST_F(SinComponente, NoSeCopiaConElTeclado) {
    auto& m = p->modelo();
    h().Imagen_Click(*p, sin);
    moverA(p, 300, 100);
    const board::BoardModel antes = m;
    for (const int tecla : {67, 45}) {
        SCOPED_TRACE(tecla);
        prompts.clear();
        h().Form_KeyDown(*p, tecla, 0);
        EXPECT_EQ(prompts.messages(),
                  QStringList{"No se puede copiar la caja SLAR315: su componente no está en el catálogo."});
        EXPECT_EQ(m.rejilla, antes.rejilla);
        EXPECT_EQ(m.indices_imagen(), antes.indices_imagen());
        EXPECT_EQ(m.elemento_sel, sin);
        EXPECT_TRUE(m.imagen(sin).borde);
        EXPECT_TRUE(m.guardado);
    }
}

// Deleted with Del as any box: it leaves the board and the grid.
TEST_F(SinComponente, SeBorraComoCualquierCaja) {
    auto& m = p->modelo();
    h().Imagen_Click(*p, sin);
    prompts.answer(prompts::Button::Yes);
    h().Form_KeyDown(*p, 46, 0);
    EXPECT_FALSE(m.existe_imagen(sin));
    EXPECT_EQ(columnasDe(m), (Columnas{{c[0][0], c[0][2], c[0][3]}}));
}

}  // namespace
}  // namespace bw_test
