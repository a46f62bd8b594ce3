// Moving boxes by a click on the board and by dragging, and the keys that drop the
// selection, copy the selected box or delete it.

#include <cmath>
#include <map>
#include <optional>

#include "board/column_edges.h"
#include "board/column_ops.h"
#include "board/grid_ops.h"
#include "board/sitio.h"
#include "common/solapes.h"
#include "prueba_herramientas.h"

namespace bw_test {
namespace {

using board_window::Arrastrado;
using board_window::Pizarra;

// Every box of a board as it stands, by index.
std::map<int, board::Caja> cajasDe(const board::BoardModel& m) {
    std::map<int, board::Caja> r;
    for (int i : m.indices_imagen()) r.emplace(i, m.imagen(i));
    return r;
}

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
    QPointF encima2() { return {m().imagen(5).left + 2, m().imagen(5).top - 5}; }
protected:
    // The last mouse point of a board (the fixture's own board unless another is named).
    void ratonEn(const QPointF& punto, Pizarra* en = nullptr) {
        board::BoardModel& n = (en ? en : p)->modelo();
        n.raton_x = int(std::lround(punto.x()));
        n.raton_y = int(std::lround(punto.y()));
    }
    // Another board laid out automatically, `ancho` pixels wide: column 1 holds 16 boxes,
    // column 2 a box standing on a fuse unit.
    Columnas junto_a_columna_llena(Pizarra* q, int ancho) {
        q->resize(ancho, 900);
        q->Form_Resize();
        return columnas(q, {QStringList(16, QStringLiteral("SL270/1K")), {"SLF540", "SL270/1K"}});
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

// On a board laid out by hand a box goes where the user puts it (dragged, clicked there or
// copied there): flush against a neighbour's edge, or the board's, that the place misses by up
// to half a millimetre, over it or short of it; where it would lie further over another box or
// off the board, it stays where it was, the user is told why, and nothing changes, the board's
// changed mark and the selection included. Boxes that only touch, edge to edge, lie over none.
// A click's point is in whole millimetres: B's left edge is at 100.3 and C's at 250.7. (A copy
// has its component's size: 19.44 x 10.8 mm.)
TEST_F(Mover, EnUnaPizarraManualNadaSePoneSobreOtraCajaNiFuera) {
    enum class Como { Arrastre, Clic, Copia };
    // Boxes A at (20, 50), B at (100.3, 50) and C at (250.7, 50), all 30 x 20; A is put with its
    // corner at the point.
    const struct {
        const char* caso;
        Como como;
        double x, y;
        std::optional<QPointF> puesta;
    } casos[] = {
        {"dragged to a free place", Como::Arrastre, 200, 80, QPointF(200, 80)},
        {"dragged over B", Como::Arrastre, 90, 60, std::nullopt},
        {"dragged against B", Como::Arrastre, 70.3, 50, QPointF(70.3, 50)},
        {"dragged 0.3 mm over B", Como::Arrastre, 70.6, 50, QPointF(70.3, 50)},
        {"dragged 0.4 mm short of B", Como::Arrastre, 69.9, 52, QPointF(70.3, 52)},
        {"dragged 0.6 mm over B", Como::Arrastre, 70.9, 50, std::nullopt},
        {"dragged off the board's top", Como::Arrastre, 200, -2, std::nullopt},
        {"dragged 0.3 mm off the board's top", Como::Arrastre, 200, -0.3, QPointF(200, 0)},
        {"clicked to a free place", Como::Clic, 200, 80, QPointF(200, 80)},
        {"clicked over B", Como::Clic, 90, 60, std::nullopt},
        {"clicked at B's edge, 0.3 mm short of it", Como::Clic, 70, 50, QPointF(70.3, 50)},
        {"clicked at C's edge, 0.3 mm over it", Como::Clic, 221, 50, QPointF(220.7, 50)},
        {"clicked over itself, a little lower", Como::Clic, 22, 55, QPointF(22, 55)},
        {"copied to a free place", Como::Copia, 200, 80, QPointF(200, 80)},
        {"copied over B", Como::Copia, 110, 40, std::nullopt},
        {"copied over A itself", Como::Copia, 30, 55, std::nullopt},
        {"copied against A", Como::Copia, 50, 50, QPointF(50, 50)},
        {"copied at B's right edge, 0.3 mm over it", Como::Copia, 130, 50, QPointF(130.3, 50)},
        {"copied at C's right edge, 0.3 mm short of it", Como::Copia, 281, 55, QPointF(280.7, 55)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prompts.clear();
        Pizarra* q = pizarraManual();
        auto& n = q->modelo();
        const int a = cajaEn(q, 20, 50, 30, 20);
        const int b = cajaEn(q, double(100.3f), 50, 30, 20);
        const int k = cajaEn(q, double(250.7f), 50, 30, 20);
        n.rejilla.matriz(1, 1) = a;
        n.rejilla.matriz(1, 2) = b;
        n.rejilla.matriz(1, 3) = k;
        n.rejilla.filas_columna(1) = n.rejilla.filas_columna(2) = n.rejilla.filas_columna(3) = 1;
        n.rejilla.num_columnas = 3;
        q->refrescar();
        h().seleccionar_caja(*q, a);
        n.guardado = true;
        const auto cajas_antes = cajasDe(n);
        switch (c.como) {
        case Como::Arrastre:
            n.desplaz_x = 0;
            n.desplaz_y = 0;
            h().Form_DragDrop(*q, Arrastrado{Arrastrado::Tipo::Caja, a}, c.x, c.y);
            break;
        case Como::Clic:
            ratonEn({c.x, c.y}, q);
            h().Form_Click(*q);
            break;
        case Como::Copia:
            ratonEn({c.x, c.y}, q);
            h().Form_KeyDown(*q, 'C', 0);
            break;
        }
        const QString mensaje = c.como == Como::Copia ? board_window::kCopiaNoCabe : board_window::kCajaNoCabe;
        EXPECT_EQ(prompts.messages(), c.puesta ? QStringList() : QStringList{mensaje});
        if (c.puesta) {
            const int puesta = c.como == Como::Copia ? n.imagen_maxima() : a;
            if (c.como == Como::Copia) EXPECT_EQ(n.indices_imagen().size(), cajas_antes.size() + 1);
            // Places are kept in single precision.
            EXPECT_NEAR(n.imagen(puesta).left, c.puesta->x(), 1e-4);
            EXPECT_NEAR(n.imagen(puesta).top, c.puesta->y(), 1e-4);
            EXPECT_FALSE(n.guardado);
        } else {
            EXPECT_EQ(cajasDe(n), cajas_antes) << "a refused move or copy changes nothing";
            EXPECT_EQ(n.elemento_sel, a) << "a refused move or copy keeps the selection";
            EXPECT_TRUE(n.guardado) << "a refused move or copy leaves the board unchanged";
        }
        EXPECT_EQ(testing_support::solapes(n, board::kHolguraSitio), QStringList());
    }
}

// A board laid out by hand whose column stands as the design lays it, each box on the one
// under it: a box of it dragged a few millimetres sideways by the mouse goes there, whatever
// height it was grabbed at (the grab offset, taken in about-millimetres, puts it a fraction of
// a millimetre up and left of the mouse), standing on the box under it with the box above on
// it, over neither; dragged back, it comes back. The mouse is let go over the box's own place.
TEST_F(Mover, UnaCajaDeUnaColumnaSeArrastraDeLadoYVuelve) {
    for (const double alto : {0.05, 0.5, 0.95})
        for (const double dx : {3.0, 8.0}) {
            SCOPED_TRACE(QStringLiteral("grabbed at %1 of its height, dragged %2 mm").arg(alto).arg(dx).toStdString());
            prompts.clear();
            Pizarra* q = pizarraManual();
            q->resize(900, 1000);   // the column stands in sight: the mouse is let go on the board
            auto& n = q->modelo();
            const Columnas c = columnas(q, {{"SLF540", "SLAR315", "SL540/4K"}}, false);
            q->refrescar();
            const int caja = c[0][1];
            const board::Caja antes = n.imagen(caja);
            n.guardado = true;
            const auto arrastrar = [&](double mm) {
                const board::Caja& k = n.imagen(caja);
                const QPoint desde = px(q, k.left + k.width / 2, k.top + k.height * alto);
                const QPoint hasta = desde + QPoint(int(std::lround(mm * q->pxPorMmX())), 0);
                raton(q->lienzo(), QEvent::MouseButtonPress, desde);
                raton(q->lienzo(), QEvent::MouseMove, hasta, Qt::LeftButton);
                raton(q->lienzo(), QEvent::MouseButtonRelease, hasta);
            };
            arrastrar(dx);
            EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
            EXPECT_NEAR(n.imagen(caja).left, antes.left + dx, 0.5);
            EXPECT_NEAR(n.imagen(caja).top, antes.top, 1e-4);
            EXPECT_EQ(testing_support::solapes(n, board::kHolguraSitio), QStringList());
            EXPECT_FALSE(n.guardado);
            arrastrar(-dx);
            EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
            EXPECT_NEAR(n.imagen(caja).left, antes.left, 0.5);
            EXPECT_NEAR(n.imagen(caja).top, antes.top, 1e-4);
            EXPECT_EQ(testing_support::solapes(n, board::kHolguraSitio), QStringList());
            EXPECT_EQ(columnasDe(n), c);
        }
}

// Edge to edge by mouse: a box dragged beside another, aimed at its edge to within a pixel
// either side (a quarter of a millimetre), stands flush against it.
TEST_F(Mover, UnaCajaArrastradaJuntoAOtraQuedaContraElla) {
    for (const bool a_su_derecha : {true, false})
        for (const int pixeles : {-1, 0, 1}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 px").arg(a_su_derecha ? "right of it" : "left of it").arg(pixeles).toStdString());
            prompts.clear();
            Pizarra* q = pizarraManual();
            q->resize(900, 1000);
            auto& n = q->modelo();
            const Columnas c = columnas(q, {{"SLF540", "SL540/4K"}, {"SL540/4K"}}, false);
            const int movida = c[0][1];
            const int otra = c[1][0];
            n.imagen(otra).left = 120;
            n.imagen(otra).top = 60;
            q->refrescar();
            const board::Caja& k = n.imagen(movida);
            const board::Caja& o = n.imagen(otra);
            // Where its left edge should go, and a pixel off it.
            const double objetivo = a_su_derecha ? o.left + o.width : o.left - k.width;
            const double apuntado = objetivo + pixeles / q->pxPorMmX();
            const QPoint desde = px(q, k.left + k.width / 2, k.top + k.height / 2);
            const QPoint hasta = px(q, apuntado + k.width / 2, o.top + 2 + k.height / 2);
            raton(q->lienzo(), QEvent::MouseButtonPress, desde);
            raton(q->lienzo(), QEvent::MouseMove, hasta, Qt::LeftButton);
            raton(q->lienzo(), QEvent::MouseButtonRelease, hasta);
            EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
            EXPECT_NEAR(k.left, objetivo, 1e-4);
            EXPECT_NEAR(k.top, o.top + 2, 0.5);
            EXPECT_EQ(testing_support::solapes(n, board::kHolguraSitio), QStringList());
        }
}

// On a board laid out by hand a box dragged onto another, let go over that box, is refused as
// a drop beside it would be: the user is told why, the box stays where it was, selected as its
// press left it, and the board keeps its saved mark: closing it asks nothing.
TEST_F(Mover, UnaCajaArrastradaSobreOtraEnUnaPizarraManualSeRehusaConSuMotivo) {
    Pizarra* q = pizarraManual();
    auto& n = q->modelo();
    const Columnas c = columnas(q, {{"SLF540", "SL540/4K"}, {"SLF540"}}, false);
    q->refrescar();
    n.guardado = true;
    const int movida = c[0][1];
    const auto antes = cajasDe(n);
    const board::Caja& k = n.imagen(movida);
    const board::Caja& otra = n.imagen(c[1][0]);
    raton(q->lienzo(), QEvent::MouseButtonPress, px(q, k.left + 2, k.top + 2));
    ASSERT_EQ(n.elemento_sel, movida);
    const QPoint sobre = px(q, otra.left + 4, otra.top + 4);
    ASSERT_EQ(q->lienzo()->cajaEn(sobre), c[1][0]);
    raton(q->lienzo(), QEvent::MouseMove, sobre, Qt::LeftButton);
    raton(q->lienzo(), QEvent::MouseButtonRelease, sobre);
    EXPECT_EQ(prompts.messages(), QStringList{board_window::kCajaNoCabe});
    EXPECT_EQ(cajasDe(n).at(movida).left, antes.at(movida).left);
    EXPECT_EQ(cajasDe(n).at(movida).top, antes.at(movida).top);
    EXPECT_EQ(n.elemento_sel, movida);
    EXPECT_TRUE(n.guardado);
    prompts.clear();
    EXPECT_TRUE(q->close());
    EXPECT_TRUE(prompts.calls().isEmpty()) << "nothing is asked when the board closes";
}

// A box that already lay over another (its component grown in the catalogue since the board
// was saved) may be moved where it lies over it as much or less, never deeper.
TEST_F(Mover, UnaCajaQueYaEstabaSobreOtraNoSeHundeMas) {
    const struct {
        const char* caso;
        double abajo;   // millimetres moved down from where it stands, by a click
        bool puesta;
    } casos[] = {
        {"a click 2 mm lower: deeper over the box under it", 2, false},
        {"a click 10 mm higher: over it no more", -10, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prompts.clear();
        Pizarra* q = pizarraManual();
        auto& n = q->modelo();
        const Columnas cols = columnas(q, {{"SLF540", "SLAR315"}}, false);
        const int ar = cols[0][1];
        // Its picture is 1.08 mm taller than when it was put on the fuse unit.
        n.imagen(ar).top = std::round(n.imagen(ar).top);
        n.imagen(ar).height = n.imagen(cols[0][0]).top - n.imagen(ar).top + 1.08;
        q->refrescar();
        n.guardado = true;
        const board::Caja antes = n.imagen(ar);
        h().seleccionar_caja(*q, ar);
        ratonEn({antes.left, antes.top + c.abajo}, q);
        h().Form_Click(*q);
        if (c.puesta) {
            EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
            EXPECT_NEAR(n.imagen(ar).top, antes.top + c.abajo, 1e-4);
        } else {
            EXPECT_EQ(prompts.messages(), QStringList{board_window::kCajaNoCabe});
            EXPECT_EQ(n.imagen(ar).top, antes.top);
            EXPECT_TRUE(n.guardado);
        }
    }
}

// A box dropped onto the technical-data frame (shown while the board prints) moves as a box
// dropped on the board: on an automatic board only into a cell, which this drop never
// chooses; on a board laid out by hand only where it lies over no other box.
TEST_F(Mover, UnaCajaSoltadaSobreElMarcoDeDatos) {
    const struct {
        const char* caso;
        bool manual;
        double x, y;
        bool movida;
    } casos[] = {
        {"automatic", false, 300, 20, false},
        {"by hand, to a free place", true, 300, 20, true},
        {"by hand, over another box", true, 100, 55, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Pizarra* q = c.manual ? pizarraManual() : pizarra();
        auto& n = q->modelo();
        const int a = cajaEn(q, 20, 50, 30, 20);
        cajaEn(q, 100, 50, 30, 20);
        n.desplaz_x = 0;
        n.desplaz_y = 0;
        h().Frame3_DragDrop(*q, Arrastrado{Arrastrado::Tipo::Caja, a}, c.x, c.y);
        EXPECT_DOUBLE_EQ(n.imagen(a).left, c.movida ? c.x : 20);
        EXPECT_DOUBLE_EQ(n.imagen(a).top, c.movida ? c.y : 50);
    }
}

// On a board laid out by hand a new box stands at 145, 15 mm, or, where a box stands there,
// just right of the boxes in its way.
TEST_F(Mover, UnaCajaInsertadaEnUnaPizarraManualNoCaeSobreOtra) {
    Pizarra* q = pizarraManual();
    auto& n = q->modelo();
    app.principal_.componente = "SL450/3K";
    n.imagen(0).tag = "SL450/3K";
    std::vector<double> lefts;
    for (int k = 0; k < 3; ++k) {
        q->escribirActuar("0");
        q->escribirActuar("9");
        const int nueva = n.imagen_maxima();
        EXPECT_DOUBLE_EQ(n.imagen(nueva).top, 15);
        lefts.push_back(n.imagen(nueva).left);
    }
    const double ancho = n.imagen(n.imagen_maxima()).width;
    ASSERT_EQ(lefts.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(lefts[k], 145 + k * ancho, 1e-9) << k;
    EXPECT_EQ(testing_support::solapes(n), QStringList());
    EXPECT_TRUE(prompts.calls().isEmpty());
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

// The first drop after the palette was opened from the board only clears that mark: nothing
// is laid out, an annotation dragged stays where it was dropped, and a box dragged, which
// goes into no cell, stays where it was, in its place of the arrangement.
TEST_F(Mover, LaPrimeraSueltaTrasAbrirLaPaletaSoloBorraLaMarca) {
    board::Anotacion& a = m().crear_texto(1);
    a.visible = true;
    for (const Arrastrado& arrastrado : {Arrastrado{Arrastrado::Tipo::Caja, 2}, Arrastrado{Arrastrado::Tipo::Anotacion, 1}}) {
        SCOPED_TRACE(arrastrado.tipo == Arrastrado::Tipo::Caja ? "a box dragged" : "an annotation dragged");
        const board::Caja antes = m().imagen(2);
        h().seleccionar_caja(*p, 2);
        m().paleta_abierta = true;
        m().guardado = true;
        m().desplaz_x = 1;
        m().desplaz_y = 2;
        h().Form_DragDrop(*p, arrastrado, izquierda().x(), 150);
        EXPECT_FALSE(m().paleta_abierta);
        EXPECT_EQ(columnasDe(m()), inicial);
        EXPECT_EQ(m().imagen(2).left, antes.left);
        EXPECT_EQ(m().imagen(2).top, antes.top);
        if (arrastrado.tipo == Arrastrado::Tipo::Anotacion) {
            EXPECT_NEAR(m().texto(1).left, izquierda().x() - 1, 1e-4);
            EXPECT_DOUBLE_EQ(m().texto(1).top, 148);
        }
        EXPECT_EQ(m().elemento_sel, 2);
        EXPECT_FALSE(m().guardado);
        h().soltar_seleccion(*p);
    }
}

// With automatic layout on, a press on the selected box drops its selection; the box under the
// user's hand is still the box that moves: dragged to another place it goes into the cell
// under the drop, as a box dragged there without being selected first does.
TEST_F(Mover, UnaCajaElegidaPulsadaOtraVezYArrastradaVaALaCeldaDondeSeSuelta) {
    const struct {
        const char* caso;
        QPointF (Mover::*punto)();
        Columnas despues;
    } casos[] = {
        {"left of the first column", &Mover::izquierda, {{2}, {1, 3}, {4, 5}}},
        {"right of the last column", &Mover::derecha, {{1, 3}, {4, 5}, {2}}},
        {"on top of column 2", &Mover::encima2, {{1, 3}, {4, 5, 2}}},
    };
    for (const bool elegida : {true, false})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.caso) + (elegida ? ", selected before" : ", not selected before"));
            SetUp();
            if (elegida) h().seleccionar_caja(*p, 2);
            const QPointF hasta = (this->*c.punto)();
            const board::Caja& k = m().imagen(2);
            raton(p->lienzo(), QEvent::MouseButtonPress, px(p, k.left + 4, k.top + 4));
            ASSERT_EQ(m().elemento_sel, elegida ? 0 : 2);
            raton(p->lienzo(), QEvent::MouseMove, px(p, hasta.x(), hasta.y()), Qt::LeftButton);
            raton(p->lienzo(), QEvent::MouseButtonRelease, px(p, hasta.x(), hasta.y()));
            EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
            EXPECT_EQ(columnasDe(m()), c.despues);
            EXPECT_EQ(m().elemento_sel, 0);
            EXPECT_FALSE(m().imagen(2).borde);
            EXPECT_EQ(testing_support::solapes(m()), QStringList());
            EXPECT_FALSE(m().guardado);
        }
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

// ---- refused moves ----

// Moves the grid refuses: onto a column of 16 boxes (the point below its bottom box, where a
// drag that grabbed the box low draws it over that box), and left or right of 16 columns; by
// a click on the board and by a drag with the mouse, on a board laid out automatically and on
// one laid out by hand (whose drag never changes the grid, so only its click is refused).
// Every box stays exactly where it was, the moved one selected with its border, the grid as it
// was, the board not marked changed, and the refusal's own message is the only one.
TEST_F(Mover, UnMovimientoRehusadoLoDejaTodoComoEstaba) {
    enum class Destino { ColumnaLlena, IzquierdaDe16, DerechaDe16 };
    const struct {
        const char* caso;
        bool manual, arrastre;
        Destino destino;
        QString mensaje;
    } casos[] = {
        {"automatic, click, full column", false, false, Destino::ColumnaLlena, board::kNoMasFilas},
        {"automatic, drag, full column", false, true, Destino::ColumnaLlena, board::kNoMasFilas},
        {"automatic, click, left of 16 columns", false, false, Destino::IzquierdaDe16, board::kNoMasColumnas},
        {"automatic, drag, left of 16 columns", false, true, Destino::IzquierdaDe16, board::kNoMasColumnas},
        {"automatic, click, right of 16 columns", false, false, Destino::DerechaDe16, board::kNoMasColumnas},
        {"automatic, drag, right of 16 columns", false, true, Destino::DerechaDe16, board::kNoMasColumnas},
        {"by hand, click, full column", true, false, Destino::ColumnaLlena, board::kNoMasFilas},
        {"by hand, click, left of 16 columns", true, false, Destino::IzquierdaDe16, board::kNoMasColumnas},
        {"by hand, click, right of 16 columns", true, false, Destino::DerechaDe16, board::kNoMasColumnas},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        prompts.clear();
        Pizarra* q = c.manual ? pizarraManual() : pizarra();
        q->resize(1400, 900);   // room left and right of 16 columns, and under 16 boxes
        q->Form_Resize();
        auto& n = q->modelo();
        // The box moved stands on another box, so that taking it out leaves its column.
        std::vector<QStringList> codigos;
        if (c.destino == Destino::ColumnaLlena) {
            codigos = {QStringList(16, QStringLiteral("SL270/1K")), {"SLF540", "SL270/1K"}};
        } else {
            codigos = std::vector<QStringList>(16, QStringList{"SL270/1K"});
            codigos[3] = QStringList{"SLF540", "SL270/1K"};
        }
        const Columnas rejilla = columnas(q, codigos, !c.manual);
        const int movida = c.destino == Destino::ColumnaLlena ? rejilla[1][1] : rejilla[3][1];
        const board::Caja& abajo1 = n.caja_en(1, 1);
        const board::Caja& ultima = n.caja_en(1, n.rejilla.num_columnas);
        QPointF punto;
        switch (c.destino) {
        case Destino::ColumnaLlena: punto = {abajo1.left + 3, abajo1.top + abajo1.height + 2}; break;
        case Destino::IzquierdaDe16: punto = {abajo1.left - 3, abajo1.top}; break;
        case Destino::DerechaDe16: punto = {ultima.left + ultima.width + 3, ultima.top}; break;
        }

        if (c.arrastre) {
            // Grabbed low on the box, as a drop below the column's bottom box is made.
            const board::Caja& caja = n.imagen(movida);
            raton(q->lienzo(), QEvent::MouseButtonPress, px(q, caja.left + 2, caja.top + caja.height - 1));
            ASSERT_EQ(n.elemento_sel, movida);
        } else {
            h().seleccionar_caja(*q, movida);
        }
        const auto cajas = cajasDe(n);
        ASSERT_TRUE(cajas.at(movida).borde);
        n.guardado = true;
        if (c.arrastre) {
            const QPoint hasta = px(q, punto.x(), punto.y());
            ASSERT_TRUE(q->lienzo()->rect().contains(hasta));
            ASSERT_EQ(q->lienzo()->cajaEn(hasta), 0) << "the drop is on the empty board";
            raton(q->lienzo(), QEvent::MouseMove, hasta, Qt::LeftButton);
            raton(q->lienzo(), QEvent::MouseButtonRelease, hasta);
        } else {
            ratonEn(punto, q);
            h().Form_Click(*q);
        }

        EXPECT_EQ(prompts.messages(), QStringList{c.mensaje});
        EXPECT_EQ(columnasDe(n), rejilla);
        EXPECT_EQ(cajasDe(n), cajas) << "every box where it was";
        EXPECT_EQ(n.elemento_sel, movida);
        EXPECT_TRUE(n.imagen(movida).borde);
        EXPECT_TRUE(n.guardado) << "a refused move leaves the board unchanged";
    }
}

// An annotation dropped while a box is selected goes where it was dropped, as any drop puts
// what was dragged; when the grid refuses the selected box the cell under the drop point, every
// box stays where it was and the refusal's message is the only one.
TEST_F(Mover, UnaAnotacionSoltadaVaDondeSeSueltaAunqueLaCajaSeRehuse) {
    Pizarra* q = pizarra();
    auto& n = q->modelo();
    const Columnas rejilla = junto_a_columna_llena(q, 1400);
    board::Anotacion& a = n.crear_texto(1);
    a.visible = true;
    n.desplaz_x = 0;
    n.desplaz_y = 0;
    h().seleccionar_caja(*q, rejilla[1][1]);
    const auto cajas = cajasDe(n);
    const board::Caja& abajo1 = n.caja_en(1, 1);
    const QPointF punto{abajo1.left + 3, abajo1.top + abajo1.height + 2};
    prompts.clear();
    h().Form_DragDrop(*q, Arrastrado{Arrastrado::Tipo::Anotacion, 1}, punto.x(), punto.y());
    EXPECT_EQ(prompts.messages(), QStringList{board::kNoMasFilas});
    EXPECT_EQ(columnasDe(n), rejilla);
    EXPECT_EQ(cajasDe(n), cajas);
    EXPECT_NEAR(n.texto(1).left, punto.x(), 1e-4);
    EXPECT_NEAR(n.texto(1).top, punto.y(), 1e-4);
}

// The only box on the board (not box 1: the other column was deleted) moves as any box does:
// into the grid's first column, without a message. Laid out automatically the board's rules
// put it back exactly where it stood; by hand it stays where it was put.
TEST_F(Mover, LaUnicaCajaDeLaPizarraSeMueveSinError) {
    const struct {
        const char* caso;
        bool manual, arrastre;
    } casos[] = {
        {"automatic, click", false, false},
        {"automatic, drag", false, true},
        {"by hand, click", true, false},
        {"by hand, drag", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        prompts.clear();
        Pizarra* q = c.manual ? pizarraManual() : pizarra();
        auto& n = q->modelo();
        columnas(q, {{"SLF540"}, {"SL540/4K"}}, !c.manual);
        ASSERT_TRUE(board::borrar_columna(n, 1));
        if (!c.manual) {
            ASSERT_TRUE(board::ordenar_cajas(n, estado()));
        }
        q->refrescar();
        ASSERT_EQ(columnasDe(n), (Columnas{{2}}));
        const board::Caja antes = n.imagen(2);
        const QPointF punto{antes.left + antes.width + 30, antes.top - 20};

        if (c.arrastre) {
            raton(q->lienzo(), QEvent::MouseButtonPress, px(q, antes.left + 4, antes.top + 4));
            ASSERT_EQ(n.elemento_sel, 2);
            const QPoint hasta = px(q, punto.x(), punto.y());
            raton(q->lienzo(), QEvent::MouseMove, hasta, Qt::LeftButton);
            raton(q->lienzo(), QEvent::MouseButtonRelease, hasta);
        } else {
            h().seleccionar_caja(*q, 2);
            ratonEn(punto, q);
            h().Form_Click(*q);
        }

        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(" | ").toStdString();
        EXPECT_EQ(columnasDe(n), (Columnas{{2}}));
        EXPECT_EQ(n.elemento_sel, 0);
        EXPECT_FALSE(n.imagen(2).borde);
        EXPECT_TRUE(n.imagen(2).visible);
        if (!c.manual) {
            EXPECT_DOUBLE_EQ(n.imagen(2).left, antes.left);
            EXPECT_DOUBLE_EQ(n.imagen(2).top, antes.top);
        } else if (!c.arrastre) {
            EXPECT_DOUBLE_EQ(n.imagen(2).left, n.raton_x);
            EXPECT_DOUBLE_EQ(n.imagen(2).top, n.raton_y);
        } else {
            EXPECT_NEAR(n.imagen(2).left, punto.x() - n.desplaz_x, 0.5);
            EXPECT_NEAR(n.imagen(2).top, punto.y() - n.desplaz_y, 0.5);
        }
    }
}

// Where the grid has room the same drag still moves the box: beside the full column, a drop
// right of the last column makes a new column for it, and the board is laid out again.
TEST_F(Mover, UnArrastreQueLaRejillaAceptaMueveLaCaja) {
    Pizarra* q = pizarra();
    auto& n = q->modelo();
    const Columnas rejilla = junto_a_columna_llena(q, 900);
    const int movida = rejilla[1][1];
    const board::Caja& caja = n.imagen(movida);
    raton(q->lienzo(), QEvent::MouseButtonPress, px(q, caja.left + 2, caja.top + 2));
    const board::Caja& abajo2 = n.caja_en(1, 2);
    const QPoint hasta = px(q, abajo2.left + abajo2.width + 20, caja.top);
    raton(q->lienzo(), QEvent::MouseMove, hasta, Qt::LeftButton);
    raton(q->lienzo(), QEvent::MouseButtonRelease, hasta);

    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(" | ").toStdString();
    EXPECT_EQ(columnasDe(n), (Columnas{rejilla[0], {rejilla[1][0]}, {movida}}));
    EXPECT_EQ(n.elemento_sel, 0);
    EXPECT_FALSE(caja.borde);
    EXPECT_TRUE(caja.visible);
    // Laid out: the new column starts where column 2 ends, its box on the bottom line.
    const board::Caja& abajo1 = n.caja_en(1, 1);
    EXPECT_DOUBLE_EQ(caja.left, n.caja_en(1, 2).left + n.caja_en(1, 2).width);
    EXPECT_NEAR(caja.top + caja.height, abajo1.top + abajo1.height, 1e-9);
    EXPECT_FALSE(n.guardado);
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

// A copy refused by the grid leaves the board as it was: no element, no cell, the selected box
// still selected with its border; the refusal's message is the only one, and the status stays
// on the copy.
TEST_F(Mover, UnaCopiaRehusadaNoDejaNada) {
    Pizarra* q = pizarra();
    auto& n = q->modelo();
    const Columnas dieciseis = columnas(q, std::vector<QStringList>(16, QStringList{"SL270/1K"}));
    h().seleccionar_caja(*q, 3);
    n.guardado = true;
    n.raton_x = int(n.imagen(1).left) - 3;
    n.raton_y = 20;
    const auto antes = cajasDe(n);
    linea.textos.clear();
    h().Form_KeyDown(*q, 67, 0);
    EXPECT_EQ(prompts.messages(), QStringList{board::kNoMasColumnas});
    EXPECT_EQ(cajasDe(n), antes);
    EXPECT_TRUE(n.imagen(3).borde);
    EXPECT_EQ(n.elemento_sel, 3);
    EXPECT_EQ(columnasDe(n), dieciseis);
    EXPECT_EQ(linea.textos.last(), QStringLiteral("Opción Copiar Objeto SELVANE"));
    EXPECT_TRUE(n.guardado);
}

}  // namespace
}  // namespace bw_test
