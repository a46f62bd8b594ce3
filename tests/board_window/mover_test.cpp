// Moving boxes by a click on the board and by dragging, and the keys that drop the
// selection, copy the selected box or delete it.

#include "board/column_edges.h"
#include "board/grid_ops.h"
#include "prueba_herramientas.h"

namespace bw_test {
namespace {

using board_window::Arrastrado;
using board_window::Pizarra;

// A board laid out automatically: column 1 F, SL540/4K, SL540/4K (boxes 1, 2, 3), column 2
// F, SL315/2K (boxes 4, 5).
class Mover : public PruebaHerramientas {
protected:
    void SetUp() override {
        PruebaHerramientas::SetUp();
        p = pizarra();
        inicial = columnas(p, {{"SLF540", "SL540/4K", "SL540/4K"}, {"SLF540", "SL315/2K"}});
        ASSERT_EQ(inicial, (Columnas{{1, 2, 3}, {4, 5}}));
        p->modelo().guardado = true;
    }
public:
    board::BoardModel& m() { return p->modelo(); }
    // Left of the first column, right of the last, above column 1, on box 4.
    QPointF izquierda() { return {m().imagen(1).left - 3, m().imagen(1).top}; }
    QPointF derecha() { return {m().imagen(4).left + m().imagen(4).width + 3, m().imagen(4).top}; }
    QPointF encima1() { return {m().imagen(3).left + 2, m().imagen(3).top - 5}; }
    QPointF sobre4() { return {m().imagen(4).left + 2, m().imagen(4).top + 3}; }
protected:
    void ratonEn(const QPointF& punto) {
        m().raton_x = int(std::lround(punto.x()));
        m().raton_y = int(std::lround(punto.y()));
    }
    Pizarra* p = nullptr;
    Columnas inicial;
};

// ---- click on the board ----

TEST_F(Mover, ElClicMueveLaCajaElegidaASuCelda) {
    const struct {
        const char* caso;
        QPointF (Mover::*punto)();
        Columnas rejilla;
    } casos[] = {
        {"left of the first column: a new first column", &Mover::izquierda, {{2}, {1, 3}, {4, 5}}},
        {"right of the last column: a new last column", &Mover::derecha, {{1, 3}, {4, 5}, {2}}},
        {"above its own column: on top", &Mover::encima1, {{1, 3, 2}, {4, 5}}},
        {"onto a box: in its place", &Mover::sobre4, {{1, 3}, {2, 4, 5}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        ratonEn((this->*c.punto)());
        h().seleccionar_caja(*p, 2);
        h().Form_Click(*p);
        EXPECT_EQ(columnasDe(m()), c.rejilla);
        EXPECT_EQ(m().elemento_sel, 0);
        EXPECT_FALSE(m().imagen(2).borde);
        EXPECT_TRUE(m().imagen(2).visible);
        EXPECT_FALSE(m().guardado);
        EXPECT_TRUE(prompts.calls().isEmpty());
        // Laid out again: the moved box stands in its column.
        const board::Celda celda = [&] {
            board::Celda r;
            board::buscar_caja(m(), 2, r);
            return r;
        }();
        EXPECT_NEAR(m().imagen(2).left, m().caja_en(1, celda.columna).left, 10);
    }
}

// Through Qt's events: the mouse moves to the point, then clicks the empty board there.
TEST_F(Mover, ElClicConEventos) {
    h().seleccionar_caja(*p, 2);
    const QPoint punto = px(p, derecha().x(), derecha().y());
    moverA(p, derecha().x(), derecha().y());
    raton(p->lienzo(), QEvent::MouseButtonPress, punto);
    raton(p->lienzo(), QEvent::MouseButtonRelease, punto);
    EXPECT_EQ(columnasDe(m()), (Columnas{{1, 3}, {4, 5}, {2}}));
}

TEST_F(Mover, ConCajasEnLaListaElClicSoloLaVacia) {
    h().Imagen_MouseDown(*p, 4, 1, 1, 0, 0);
    h().seleccionar_caja(*p, 2);
    ratonEn(izquierda());
    const double left = m().imagen(2).left;
    h().Form_Click(*p);
    EXPECT_EQ(estado().num_seleccion, 0);
    EXPECT_FALSE(m().imagen(4).borde);
    EXPECT_EQ(m().elemento_sel, 2);
    EXPECT_EQ(columnasDe(m()), inicial);
    EXPECT_DOUBLE_EQ(m().imagen(2).left, left);
    EXPECT_TRUE(m().guardado);
}

TEST_F(Mover, ConUnaSolaCajaElClicNoHaceNada) {
    Pizarra* q = pizarra();
    const Columnas una = columnas(q, {{"SLF540"}});
    h().seleccionar_caja(*q, 1);
    q->modelo().raton_x = 2;
    q->modelo().raton_y = 2;
    h().Form_Click(*q);
    EXPECT_EQ(columnasDe(q->modelo()), una);
    EXPECT_EQ(q->modelo().elemento_sel, 1);
}

// A 17th column is refused: its message, then "Error : "; the box keeps its cell, its place,
// its border and the selection.
TEST_F(Mover, UnDestinoRehusadoLoDejaTodoComoEstaba) {
    Pizarra* q = pizarra();
    auto& n = q->modelo();
    std::vector<QStringList> codigos(16, QStringList{"SL270/1K"});
    codigos[3] = QStringList{"SLF540", "SL270/1K"};
    const Columnas dieciseis = columnas(q, codigos);
    const int caja = dieciseis[3][1];
    h().seleccionar_caja(*q, caja);
    const board::Caja antes = n.imagen(caja);
    n.guardado = true;
    n.raton_x = int(n.imagen(dieciseis[0][0]).left) - 3;
    n.raton_y = 20;
    h().Form_Click(*q);
    EXPECT_EQ(prompts.messages(), (QStringList{"No puede añadir ni una columna más", "Error : "}));
    EXPECT_EQ(columnasDe(n), dieciseis);
    EXPECT_EQ(n.imagen(caja), antes);
    EXPECT_TRUE(n.imagen(caja).borde);
    EXPECT_EQ(n.elemento_sel, caja);
    EXPECT_TRUE(n.guardado);
}

// On a board laid out by hand the click moves the box into its new cell too, but the board
// is not laid out again: the box's corner stays at the mouse point.
TEST_F(Mover, ElClicEnUnaPizarraManual) {
    Pizarra* q = pizarraManual();
    auto& n = q->modelo();
    const Columnas c = columnas(q, {{"SLF540", "SL540/4K"}, {"SLF540"}}, false);
    h().seleccionar_caja(*q, 2);
    n.raton_x = 400;
    n.raton_y = 33;
    h().Form_Click(*q);
    EXPECT_EQ(columnasDe(n), (Columnas{{1}, {3}, {2}}));
    EXPECT_DOUBLE_EQ(n.imagen(2).left, 400);
    EXPECT_DOUBLE_EQ(n.imagen(2).top, 33);
    EXPECT_DOUBLE_EQ(n.imagen(1).left, 5) << "nothing else moves";
    (void)c;
}

// A double click on the empty board while a box is selected: its first click moves the box to
// the point, under the mouse, and the double click still belongs to the board: the technical
// data, not the box's information.
TEST_F(Mover, ElDobleClicQueMueveLaCajaDaLosDatosTecnicos) {
    Pizarra* q = pizarraManual();
    q->resize(900, 600);
    const Columnas c = columnas(q, {{"SLF540", "SL540/4K"}, {"SLF540"}}, false);
    h().seleccionar_caja(*q, 2);
    app.servicios_llamados.clear();
    const QPoint punto = px(q, 300.3, 33.3);
    moverA(q, 300.3, 33.3);
    raton(q->lienzo(), QEvent::MouseButtonPress, punto);
    raton(q->lienzo(), QEvent::MouseButtonRelease, punto);
    ASSERT_DOUBLE_EQ(q->modelo().imagen(2).left, 300);
    ASSERT_EQ(q->lienzo()->childAt(punto), nullptr);
    raton(q->lienzo(), QEvent::MouseButtonDblClick, punto);
    raton(q->lienzo(), QEvent::MouseButtonRelease, punto);
    EXPECT_EQ(app.servicios_llamados, QStringList{QStringLiteral("datos")});
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(" | ").toStdString();
    (void)c;
}

// ---- drag and drop ----

// A plain press on a box begins its drag; released over the empty board, the box is dropped
// there: into the cell under the point, and the board is laid out again.
TEST_F(Mover, ArrastrarUnaCajaConElRaton) {
    const board::Caja& c = m().imagen(2);
    const QPoint desde = px(p, c.left + 4, c.top + 4);
    const QPoint hasta = px(p, izquierda().x(), izquierda().y());
    raton(p->lienzo(), QEvent::MouseButtonPress, desde);
    ASSERT_EQ(p->arrastre(), (Arrastrado{Arrastrado::Tipo::Caja, 2}));
    raton(p->lienzo(), QEvent::MouseMove, hasta, Qt::LeftButton);
    raton(p->lienzo(), QEvent::MouseButtonRelease, hasta);
    EXPECT_FALSE(p->arrastre().has_value());
    EXPECT_EQ(columnasDe(m()), (Columnas{{2}, {1, 3}, {4, 5}}));
    EXPECT_EQ(m().elemento_sel, 0);
    EXPECT_FALSE(m().guardado);
}

// Released over another box, or outside the board, a drag drops nothing.
TEST_F(Mover, SoltarSobreOtraCajaNoHaceNada) {
    const board::Caja& c = m().imagen(2);
    const board::Caja antes = c;
    raton(p->lienzo(), QEvent::MouseButtonPress, px(p, c.left + 4, c.top + 4));
    const QPoint sobre = px(p, sobre4().x(), sobre4().y());
    raton(p->lienzo(), QEvent::MouseMove, sobre, Qt::LeftButton);
    raton(p->lienzo(), QEvent::MouseButtonRelease, sobre);
    EXPECT_EQ(columnasDe(m()), inicial);
    EXPECT_EQ(m().imagen(2).left, antes.left);
    EXPECT_EQ(m().elemento_sel, 2) << "the press selected it; no click follows the drag";
    EXPECT_TRUE(m().guardado);
}

TEST_F(Mover, SoltarSobreUnaAnotacionNoHaceNada) {
    m().raton_x = 20;
    m().raton_y = 20;
    p->pulsarCommand(2);
    p->refrescar();
    m().guardado = true;
    const board::Caja& c = m().imagen(2);
    raton(p->lienzo(), QEvent::MouseButtonPress, px(p, c.left + 4, c.top + 4));
    const QPoint sobre = px(p, 30, 25);
    raton(p->lienzo(), QEvent::MouseMove, sobre, Qt::LeftButton);
    raton(p->lienzo(), QEvent::MouseButtonRelease, sobre);
    EXPECT_EQ(columnasDe(m()), inicial);
    EXPECT_EQ(m().elemento_sel, 2);
    EXPECT_TRUE(m().guardado);
}

// On a board laid out by hand the box stands where it was dropped, less its grab offset; the
// grid does not change; the selection is dropped and the column edges rebuilt.
TEST_F(Mover, ArrastrarEnUnaPizarraManual) {
    Pizarra* q = pizarraManual();
    auto& n = q->modelo();
    const Columnas c = columnas(q, {{"SLF540", "SL540/4K"}, {"SLF540"}}, false);
    q->refrescar();
    estado().borde_ultima_columna = -1;
    const board::Caja& caja = n.imagen(2);
    const QPoint desde = px(q, caja.left + 6, caja.top + 4);
    raton(q->lienzo(), QEvent::MouseButtonPress, desde);
    ASSERT_EQ(n.elemento_sel, 2);
    const QPoint hasta = px(q, 200, 40);
    raton(q->lienzo(), QEvent::MouseMove, hasta, Qt::LeftButton);
    raton(q->lienzo(), QEvent::MouseButtonRelease, hasta);
    const double punto_x = hasta.x() / q->pxPorMmX(), punto_y = hasta.y() / q->pxPorMmY();
    EXPECT_NEAR(n.imagen(2).left, punto_x - n.desplaz_x, 1e-4);
    EXPECT_NEAR(n.imagen(2).top, punto_y - n.desplaz_y, 1e-4);
    EXPECT_NEAR(n.desplaz_x, 6, 0.5);
    EXPECT_NEAR(n.desplaz_y, 4, 0.5);
    EXPECT_EQ(columnasDe(n), c);
    EXPECT_EQ(n.elemento_sel, 0);
    EXPECT_FALSE(n.imagen(2).borde);
    EXPECT_NEAR(estado().borde_ultima_columna, n.imagen(2).left + n.imagen(2).width, 1e-4);
    EXPECT_FALSE(n.guardado);
}

// The first drop after the palette was opened from the board only clears that mark: the
// element stays where it was dropped and nothing is laid out.
TEST_F(Mover, LaPrimeraSueltaTrasAbrirLaPaletaSoloBorraLaMarca) {
    h().seleccionar_caja(*p, 2);
    m().paleta_abierta = true;
    m().desplaz_x = 1;
    m().desplaz_y = 2;
    h().Form_DragDrop(*p, Arrastrado{Arrastrado::Tipo::Caja, 2}, izquierda().x(), 150);
    EXPECT_FALSE(m().paleta_abierta);
    EXPECT_EQ(columnasDe(m()), inicial);
    EXPECT_NEAR(m().imagen(2).left, izquierda().x() - 1, 1e-4);
    EXPECT_DOUBLE_EQ(m().imagen(2).top, 148);
    EXPECT_EQ(m().elemento_sel, 2);
    EXPECT_FALSE(m().guardado);
}

// With automatic layout on, the selected box moves whatever element was dropped: an
// annotation dropped while a box is selected moves that box too.
TEST_F(Mover, SoltarUnaAnotacionMueveLaCajaElegida) {
    board::Anotacion& a = m().crear_texto(1);
    a.visible = true;
    m().desplaz_x = 0;
    m().desplaz_y = 0;
    h().seleccionar_caja(*p, 2);
    const QPointF punto = derecha();
    h().Form_DragDrop(*p, Arrastrado{Arrastrado::Tipo::Anotacion, 1}, punto.x(), punto.y());
    EXPECT_NEAR(m().texto(1).left, punto.x(), 1e-4);
    EXPECT_EQ(columnasDe(m()), (Columnas{{1, 3}, {4, 5}, {2}}));
}

// ---- keys ----

TEST_F(Mover, LasTeclasDeCopia) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        bool copia;
    } casos[] = {
        {Qt::Key_C, Qt::NoModifier, true},
        {Qt::Key_C, Qt::ControlModifier, true},
        {Qt::Key_C, Qt::ShiftModifier, false},
        {Qt::Key_3, Qt::KeypadModifier, true},   // key code 99, the letter c
        {Qt::Key_Insert, Qt::NoModifier, true},
        {Qt::Key_Insert, Qt::ShiftModifier, false},
        {Qt::Key_Insert, Qt::ControlModifier, false},
        {Qt::Key_X, Qt::NoModifier, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.key << " " << int(c.mods));
        SetUp();
        h().seleccionar_caja(*p, 2);
        moverA(p, derecha().x(), derecha().y());
        linea.textos.clear();
        tecla(p->lienzo(), c.key, c.mods);
        const bool solo_shift = c.mods == Qt::ShiftModifier;
        if (c.copia) {
            EXPECT_EQ(columnasDe(m()), (Columnas{{1, 2, 3}, {4, 5}, {6}}));
            EXPECT_EQ(m().imagen(6).tag, QStringLiteral("SL540/4K"));
            EXPECT_TRUE(m().imagen(6).visible);
            EXPECT_FALSE(m().imagen(6).borde);
            EXPECT_EQ(m().elemento_sel, 0);
            EXPECT_FALSE(m().imagen(2).borde);
            ASSERT_FALSE(linea.textos.isEmpty());
            EXPECT_EQ(linea.textos.first(), QStringLiteral("Opción Copiar Objeto SELVANE"));
        } else {
            EXPECT_EQ(columnasDe(m()), inicial);
            EXPECT_EQ(m().elemento_sel, 2);
        }
        // Every key but Shift alone marks the board changed and ends on the board's mode.
        EXPECT_EQ(m().guardado, solo_shift);
        if (!solo_shift) {
            ASSERT_FALSE(linea.textos.isEmpty());
            EXPECT_EQ(linea.textos.last(), board_window::kEstadoPizarra);
        }
        EXPECT_TRUE(prompts.calls().isEmpty());
    }
}

TEST_F(Mover, SinCajaElegidaLasTeclasNoHacenNada) {
    linea.textos.clear();
    for (int key : {Qt::Key_C, Qt::Key_Delete, Qt::Key_Escape}) tecla(p->lienzo(), key);
    EXPECT_EQ(columnasDe(m()), inicial);
    EXPECT_TRUE(m().guardado);
    EXPECT_TRUE(linea.textos.isEmpty());
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(Mover, EscSueltaLaSeleccion) {
    h().seleccionar_caja(*p, 2);
    tecla(p->lienzo(), Qt::Key_Escape);
    EXPECT_EQ(m().elemento_sel, 0);
    EXPECT_FALSE(m().imagen(2).borde);
    EXPECT_FALSE(m().guardado);
}

TEST_F(Mover, SuprimirPreguntaAntesDeBorrar) {
    h().seleccionar_caja(*p, 2);
    prompts.answer(prompts::Button::No);
    linea.textos.clear();
    tecla(p->lienzo(), Qt::Key_Delete);
    ASSERT_EQ(prompts.calls().size(), 1);
    EXPECT_EQ(prompts.calls()[0].text, QStringLiteral("¿Desea Borrar este elemento?"));
    EXPECT_EQ(prompts.calls()[0].title, QStringLiteral("SELVANE"));
    EXPECT_EQ(prompts.calls()[0].buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(prompts.calls()[0].defaultButton, prompts::Button::No);
    EXPECT_EQ(prompts.calls()[0].icon, prompts::Icon::Question);
    EXPECT_EQ(linea.textos.first(), QStringLiteral("Opción Borrar Objeto SELVANE"));
    EXPECT_EQ(columnasDe(m()), inicial);
    EXPECT_EQ(m().elemento_sel, 0);
    EXPECT_FALSE(m().guardado) << "the answer No still marks the board changed";

    // Yes: the box goes from the board, the grid and the multi-selection.
    h().Imagen_MouseDown(*p, 2, 1, 1, 0, 0);
    h().Imagen_Click(*p, 2);
    ASSERT_EQ(m().elemento_sel, 2);
    const double left3 = m().imagen(3).left, top3 = m().imagen(3).top;
    prompts.answer(prompts::Button::Yes);
    tecla(p->lienzo(), Qt::Key_Delete);
    EXPECT_FALSE(m().existe_imagen(2));
    EXPECT_EQ(columnasDe(m()), (Columnas{{1, 3}, {4, 5}}));
    EXPECT_EQ(estado().num_seleccion, 0);
    EXPECT_EQ(m().elemento_sel, 0);
    EXPECT_DOUBLE_EQ(m().imagen(3).left, left3);
    EXPECT_GT(m().imagen(3).top, top3) << "laid out again: box 3 comes down a row";
    EXPECT_EQ(linea.textos.last(), board_window::kEstadoPizarra);
}

// A copy refused by the grid leaves no element and no cell; the status stays on the copy.
TEST_F(Mover, UnaCopiaRehusadaNoDejaNada) {
    Pizarra* q = pizarra();
    auto& n = q->modelo();
    const Columnas dieciseis = columnas(q, std::vector<QStringList>(16, QStringList{"SL270/1K"}));
    h().seleccionar_caja(*q, 3);
    n.guardado = true;
    n.raton_x = int(n.imagen(1).left) - 3;
    n.raton_y = 20;
    const auto antes = n.indices_imagen();
    linea.textos.clear();
    h().Form_KeyDown(*q, 67, 0);
    EXPECT_EQ(prompts.messages(), (QStringList{"No puede añadir ni una columna más", "Error : "}));
    EXPECT_EQ(n.indices_imagen(), antes);
    EXPECT_EQ(columnasDe(n), dieciseis);
    EXPECT_EQ(linea.textos.last(), QStringLiteral("Opción Copiar Objeto SELVANE"));
    EXPECT_TRUE(n.guardado);
}

}  // namespace
}  // namespace bw_test
